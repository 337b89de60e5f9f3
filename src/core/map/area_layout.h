#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace brg {

class TAreaDocument;
class TRoom;

// How an exit sits in the laid-out map.
enum class ExitKind {
  Straight,   // to the neighbouring cell of its direction
  Bent,       // to a room of the area that sits elsewhere
  UpDown,     // up or down to a room of the area
  Loop,       // back into its own room
  OtherArea,  // to a vnum outside the area's rooms
  Nowhere,    // to -1, 0, or a vnum inside the area's range that no room has
};

// One room on the grid. Levels count from the start room's (0); north is
// y - 1, east x + 1.
struct LaidRoom {
  const TRoom* room = nullptr;
  int vnum = 0;
  int level = 0;
  int x = 0;
  int y = 0;
  int island = 0;  // 0: the start room's group; 1.. the others, largest first
};

struct LaidExit {
  int from = 0;  // index into AreaLayout::rooms
  int direction = 0;
  ExitKind kind = ExitKind::Straight;
  int to = -1;  // index of the destination room, or -1 outside the area
  int to_vnum = -1;
  // The destination has no exit in the reverse direction that leads back.
  bool one_way = false;
  // The exit that leads back the reverse way (a two-way pair is drawn once,
  // by its first exit), or -1.
  int pair = -1;
  int door_state = 3;  // 0 open, 1 closed, 2 locked, 3 no door reset

  bool drawn_by_pair(int self) const { return pair >= 0 && pair < self; }
};

// An area laid out by its exits: plain data that the map view, printing
// and the command line's SVG all draw from. Rooms are in document order, so
// a room's index is its position in the document's room list.
struct AreaLayout {
  std::vector<LaidRoom> rooms;
  std::vector<LaidExit> exits;  // grouped by room, in direction order
  std::vector<int> first_exit;  // per room: index of its first exit; size rooms + 1
  int start = -1;               // index of the start room, -1 for an empty area
  int min_level = 0;
  int max_level = 0;

  bool empty() const { return rooms.empty(); }
  // Index of a room of the document, or -1.
  int index_of(const TRoom* room) const;
  // Index of the room in a cell, or -1.
  int room_in_cell(int level, int x, int y) const;
  // The exits of room i.
  const LaidExit* exits_begin(int i) const { return exits.data() + first_exit[i]; }
  const LaidExit* exits_end(int i) const { return exits.data() + first_exit[i + 1]; }

  std::unordered_map<const TRoom*, int> index;
  std::unordered_map<int64_t, int> cells;  // by cell_key
  static int64_t cell_key(int level, int x, int y);
};

// Lays out every room of a document. The start room is the one with the
// given vnum when the area has it, else the lowest vnum. The same document
// always gives the same layout; no two rooms share a cell.
AreaLayout lay_out_area(const TAreaDocument& doc, std::optional<int> start_vnum = std::nullopt);

// A level's name by its offset from the start room: "0", "+1", "-1".
std::string level_name(int level);

// Grid steps of a direction: x, y and level.
struct GridStep {
  int dx, dy, dz;
};
GridStep grid_step(int direction);

}  // namespace brg
