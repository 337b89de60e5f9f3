#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/world/world_check.h"

namespace brg {

class ListedAreas;
class TAreaDocument;

// What a world check of the open documents looks at.
struct World {
  std::vector<WorldArea> areas;
  std::vector<std::pair<std::string, int>> dropped_specials;
};

// The world the open documents belong to, each area named by its file
// name: the areas of each list in the list's order (an open document in
// the place of its file, the others only for looking up), then the open
// documents no list names. An open document is complete when a list names
// it.
// `open` pairs each open document with its canonical_path().
using OpenArea = std::pair<const TAreaDocument*, std::string>;
World world_of(const std::vector<OpenArea>& open, const std::vector<const ListedAreas*>& lists);

}  // namespace brg
