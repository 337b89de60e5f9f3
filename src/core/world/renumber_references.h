#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/area_document.h"
#include "core/world/world_areas.h"

namespace brg {

// Where each vnum of an area goes when it is renumbered: old vnum to new
// vnum per kind, for the first record of each vnum (the one lookups find).
struct VnumMoves {
  std::unordered_map<int, int> rooms;
  std::unordered_map<int, int> objects;
  std::unordered_map<int, int> mobiles;
};

VnumMoves renumber_moves(const TAreaDocument& doc, int first_vnum, RenumberMode mode);

// A reference of another area into the renumbered one, which the renumber
// would leave naming nothing (or the wrong record).
struct OutsideReference {
  std::string record;  // "room #3054", "reset 12 (M 3000 1 3001)", "shop 3000"
  std::string text;    // "exit north leads to room #3001"
};

// The references of `other` into the moved vnums. A vnum `other` defines
// itself is its own record, not a reference into the renumbered area.
std::vector<OutsideReference> references_into(const TAreaDocument& other, const VnumMoves& moves);

// The references of one other area of the world.
struct AreaReferences {
  std::string path;  // the area's file
  std::string file;  // its file name, as the question shows it
  std::vector<OutsideReference> references;
};

// The references into the moved vnums from the world of `doc`: the other
// open documents, and the areas of `list` (when one lies beside its file)
// that are not open, each once, open ones first.
std::vector<AreaReferences> world_references_into(const TAreaDocument& doc, const VnumMoves& moves,
                                                  const std::vector<OpenArea>& open, const ListedAreas* list);

// The question before a renumber that would break them.
std::string broken_references_question(const std::vector<AreaReferences>& found);

// Rewrites those references to the new vnums in one undoable step "Update
// References"; the document is marked changed and its views rebuilt when
// anything changed. Answers how many references changed.
int update_references(TAreaDocument& other, const VnumMoves& moves);

}  // namespace brg
