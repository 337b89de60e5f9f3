#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brg {

// A small ROM 2.4 area file of rooms only, each given as its vnum and its
// exits as (direction, destination) pairs, for worlds of a few files.
using RoomExits = std::vector<std::pair<int, std::vector<std::pair<int, int>>>>;

inline std::string rom_rooms(const std::string& name, const RoomExits& rooms) {
  std::string text = "#AREA\n" + name + "~\n" + name + "~\n{ 1 10} Test    " + name + "~\n1 32000\n\n#ROOMS\n";
  for (const auto& [vnum, exits] : rooms) {
    text += "#" + std::to_string(vnum) + "\nRoom " + std::to_string(vnum) + "~\nA room.\n~\n0 0 0\n";
    for (auto [direction, to] : exits)
      text += "D" + std::to_string(direction) + "\n~\n~\n0 -1 " + std::to_string(to) + "\n";
    text += "S\n";
  }
  return text + "#0\n\n#$\n";
}

}  // namespace brg
