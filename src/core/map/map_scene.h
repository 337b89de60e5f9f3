#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/map/area_layout.h"

namespace brg {

// What an area map draws on one level, in map units (a pixel at zoom 1, y
// downwards). The editor paints it, printing and PNG export scale it, and
// the SVG writer writes it, so every front end draws the same picture.
inline constexpr double kMapCellPitch = 120;  // from one room's box to the next
inline constexpr double kMapBoxSize = 80;
inline constexpr double kMapStubLength = 16;  // an exit out of the area or to another level
inline constexpr double kMapMargin = 40;      // around the drawing

struct MapPoint {
  double x = 0, y = 0;
  bool operator==(const MapPoint&) const = default;
};

struct MapRect {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool contains(const MapPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool intersects(const MapRect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

struct SceneRoom {
  int room = 0;  // index into the layout
  MapRect box;
  // Markers for up and down exits; the error colour when one leads nowhere.
  bool up = false, down = false;
  bool up_error = false, down_error = false;
};

// One exit drawn as a line from `a` to `b`; curved (a cubic through c1 and
// c2) when bent or a loop. A stub (an exit out of the area, or to a room on
// another level) ends in a label with the destination's vnum.
struct SceneLink {
  int exit = 0;  // index into the layout's exits
  MapPoint a, c1, c2, b;
  bool curved = false;
  bool error = false;  // leads nowhere
  bool arrow = false;  // one-way: two strokes at b
  MapPoint arrow_left, arrow_right;
  int door = 0;  // 1 closed, 2 locked: a bar across the line at door_from..door_to
  MapPoint door_from, door_to;
  std::string label;
  MapPoint label_at;  // the label's centre
};

struct MapScene {
  std::vector<SceneRoom> rooms;
  std::vector<SceneLink> links;
};

// The box of a laid-out room and the whole level's extent with its margin.
MapRect room_box(const LaidRoom& room);
MapRect level_extent(const AreaLayout& layout, int level);

// The rooms of one level (all of them, or those whose box meets `visible`)
// and their exits; an exit drawn by its pair is left out.
MapScene map_scene(const AreaLayout& layout, int level);
MapScene map_scene(const AreaLayout& layout, int level, const MapRect& visible);

// The room whose box holds a point of a level, or -1.
int room_at_point(const AreaLayout& layout, int level, const MapPoint& point);

// Box fills by sector, matching the sector pictures' colours in light
// tints so that the dark text on them reads on any window theme.
uint32_t sector_fill(int sector);
inline constexpr uint32_t kMapInk = 0x3a3f44;
inline constexpr uint32_t kMapErrorColour = 0xc62828;

}  // namespace brg
