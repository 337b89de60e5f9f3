#pragma once

#include <cstdint>

#include "core/model/area_document.h"

namespace brg {
class AppSettings;
}

namespace brg::app {

class TDocManager;

// Renumbers `doc` from `first_vnum` (which fits). When other areas of its
// world (the other open documents, and the areas an area list beside its
// file names) refer to vnums that move, lists them first and asks
// "Renumber and Update Them", "Renumber Only" or "Cancel". Updating opens
// each such area as a changed document with its references rewritten, in
// an undo step of its own; nothing is written until the user saves.
void renumber_in_world(TDocManager& documents, AppSettings& settings, TAreaDocument& doc, int64_t first_vnum,
                       RenumberMode mode);

}  // namespace brg::app
