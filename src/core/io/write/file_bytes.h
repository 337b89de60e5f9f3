#pragma once

#include <string>

#include "core/io/atomic_file.h"

namespace brg {

class TAreaDocument;
class UserInteraction;

// What a save puts in the document's file: the area (or, for a dialect that
// writes C source, the rooms) in the application's current dialect, with
// the document's line ending. `ui` hears the writers' remarks.
std::string area_file_bytes(TAreaDocument& doc, UserInteraction& ui);
// The same text handed to `sink` in pieces as it is made; false when the
// sink failed.
bool write_area_file(TAreaDocument& doc, UserInteraction& ui, const ByteSink& sink);

}  // namespace brg
