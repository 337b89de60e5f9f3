#pragma once

#include <string>
#include <vector>

namespace brg {
class TAreaDocument;
class TMobReset;
}  // namespace brg

namespace brg::app {

// A placement of one mobile with the line "Reset Rooms" shows for it: the
// room's own line, or "#%d" for a room that is not in the area.
struct PlacedRoom {
  const TMobReset* placement;
  std::string line;
};

// The placements of a mobile, in the order of `mob_resets`.
std::vector<PlacedRoom> rooms_of_mobile(const TAreaDocument& doc, int mobile_vnum);

}  // namespace brg::app
