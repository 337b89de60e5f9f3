#pragma once

#include <string>

#include "core/map/area_layout.h"

namespace brg {

// A room's tooltip on the map: its one-line description, then a line per
// exit ("North to #3002 The Temple Square", "West to #3500, another area").
std::string map_room_tip(const AreaLayout& layout, int room);

// The next room after `after` (wrapping round; -1 starts at the first) whose
// vnum is the text, or whose name or description holds it, letter case
// aside. -1 when none does.
int find_map_room(const AreaLayout& layout, const std::string& text, int after);

}  // namespace brg
