#pragma once

#include <string>

namespace brg {

class TAreaDocument;
class UserInteraction;

// What a save puts in the document's file: the area (or, for a dialect that
// writes C source, the rooms) in the application's current dialect, with
// the document's line ending. `ui` hears the writers' remarks.
std::string area_file_bytes(TAreaDocument& doc, UserInteraction& ui);

}  // namespace brg
