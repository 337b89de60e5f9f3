/*
 * Turns a laid-out area into the drawing of one level, in map units where a room at grid cell (x,
 * y) is centred on (x, y) times the cell pitch. scene_of takes the rooms of the level that a
 * filter accepts, gives each box its up and down markers, and adds one SceneLink per horizontal
 * exit, leaving out an exit whose pair draws the shared line. link_of chooses the shape from the
 * exit's kind, then finish adds the arrow and door bar once the end points are fixed. room_box,
 * level_extent and room_at_point use the same box geometry for sizing and hit testing.
 */
#include "core/map/map_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "core/model/room.h"

namespace brg {
namespace {

constexpr double kHalfBox = kMapBoxSize / 2;
constexpr double kBendReach = kMapCellPitch * 0.6;  // how far a bent exit leaves its box straight
constexpr double kArrowLength = 11;
constexpr double kArrowHalfWidth = 6;
constexpr double kDoorHalfWidth = 9;
constexpr double kLoopReach = 30;
constexpr double kLabelRise = 10;
constexpr double kLabelShift = 22;
// A bent exit to a room further than this many cells off is a labelled stub
// at each end: long curves across the map hide more than they show.
constexpr int kLongestBend = 2;

MapPoint operator+(MapPoint a, MapPoint b) { return {a.x + b.x, a.y + b.y}; }
MapPoint operator-(MapPoint a, MapPoint b) { return {a.x - b.x, a.y - b.y}; }
MapPoint operator*(MapPoint a, double k) { return {a.x * k, a.y * k}; }

// A zero-length vector yields east instead of a division by zero.
MapPoint unit(MapPoint v) {
  const double length = std::hypot(v.x, v.y);
  return length > 0 ? v * (1 / length) : MapPoint{1, 0};
}
// A quarter turn: (1, 0) becomes (0, 1), which is south because y grows downwards.
MapPoint across(MapPoint v) { return {-v.y, v.x}; }

// Up and down step only in level, so they give (0, 0) here.
MapPoint direction_vector(int direction) {
  const GridStep s = grid_step(direction);
  return {double(s.dx), double(s.dy)};
}

// A room at cell (2, -1) is centred on (240, -120).
MapPoint centre_of(const LaidRoom& room) { return {room.x * kMapCellPitch, room.y * kMapCellPitch}; }
MapPoint side_of(const LaidRoom& room, int direction) {
  return centre_of(room) + direction_vector(direction) * kHalfBox;
}

bool is_vertical(int direction) { return direction == kUp || direction == kDown; }

// Only bent exits qualify: one to another level, or one more than two cells off on either axis.
// Three cells east and one north gives max(3, 1) = 3 > 2, so it becomes a stub.
bool drawn_as_stubs(const AreaLayout& layout, const LaidExit& exit) {
  if (exit.kind != ExitKind::Bent) return false;
  const LaidRoom& from = layout.rooms[exit.from];
  const LaidRoom& to = layout.rooms[exit.to];
  return to.level != from.level || std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) > kLongestBend;
}

// Open (0) and no door reset (3) both draw no bar. With a pair, the stronger of the two ends wins,
// so a line drawn once still shows a door locked from the far side.
int door_of(const AreaLayout& layout, const LaidExit& exit) {
  int state = exit.door_state == 1 || exit.door_state == 2 ? exit.door_state : 0;
  if (exit.pair >= 0) {
    const int back = layout.exits[exit.pair].door_state;
    if (back == 1 || back == 2) state = std::max(state, back);
  }
  return state;
}

// Must run after a, b, c1 and c2 are final. For a curve the door sits at the cubic's halfway
// point, (a + 3c1 + 3c2 + b) / 8, and crosses its tangent there, which points along b + c2 - c1 -
// a.
void finish(SceneLink& link, int door) {
  // The tangent at the end and in the middle of the line or curve.
  const MapPoint end_dir = unit(link.curved ? link.b - link.c2 : link.b - link.a);
  if (link.arrow) {
    const MapPoint back = link.b - end_dir * kArrowLength;
    link.arrow_left = back + across(end_dir) * kArrowHalfWidth;
    link.arrow_right = back - across(end_dir) * kArrowHalfWidth;
  }
  link.door = door;
  if (door) {
    const MapPoint middle = link.curved ? (link.a + link.c1 * 3 + link.c2 * 3 + link.b) * (1.0 / 8)
                                        : (link.a + link.b) * 0.5;
    const MapPoint tangent = unit(link.curved ? link.b + link.c2 - link.c1 - link.a : link.b - link.a);
    link.door_from = middle + across(tangent) * kDoorHalfWidth;
    link.door_to = middle - across(tangent) * kDoorHalfWidth;
  }
}

// The stub leaves the middle of the box side and runs kMapStubLength out. The label sits half the
// 40-unit gap out from the side: an east stub from a room at (0, 0) starts at (40, 0), with its
// label at (60, -10).
SceneLink stub(const LaidRoom& from, const LaidExit& exit, std::string label) {
  SceneLink link;
  const MapPoint u = direction_vector(exit.direction);
  link.a = side_of(from, exit.direction);
  link.b = link.a + u * kMapStubLength;
  link.label = std::move(label);
  // Beside the stub, in the middle of the gap between two boxes: above a
  // stub east or west, right of one north or south.
  const MapPoint beside = u.x != 0 ? MapPoint{0, -kLabelRise} : MapPoint{kLabelShift, 0};
  link.label_at = link.a + u * (kMapCellPitch - kMapBoxSize) * 0.5 + beside;
  return link;
}

// The line of a horizontal exit; up and down are markers on the box.
SceneLink link_of(const AreaLayout& layout, int index) {
  const LaidExit& exit = layout.exits[index];
  const LaidRoom& from = layout.rooms[exit.from];
  const int d = exit.direction;
  const MapPoint u = direction_vector(d);
  SceneLink link;
  // An exit to another area or to nowhere becomes a stub labelled with the raw vnum. Only the
  // nowhere kind is flagged as an error.
  switch (exit.kind) {
    case ExitKind::OtherArea:
    case ExitKind::Nowhere:
      link = stub(from, exit, std::to_string(exit.to_vnum));
      link.error = exit.kind == ExitKind::Nowhere;
      break;
    case ExitKind::Loop: {
      // Starts and ends at the same side point. The control points lie 30 units out and 21 to
      // either side, which draws a small teardrop.
      link.a = link.b = side_of(from, d);
      const MapPoint out = link.a + u * kLoopReach;
      link.c1 = out + across(u) * (kLoopReach * 0.7);
      link.c2 = out - across(u) * (kLoopReach * 0.7);
      link.curved = true;
      break;
    }
    case ExitKind::Straight:
    case ExitKind::Bent:
    case ExitKind::UpDown: {
      const LaidRoom& to = layout.rooms[exit.to];
      // A destination on another level gets a stub labelled with vnum and level, such as "3001
      // (+1)". This test runs before drawn_as_stubs, so those stubs carry no arrow.
      if (to.level != from.level) {
        link = stub(from, exit, std::to_string(to.vnum) + " (" + level_name(to.level) + ")");
        break;
      }
      if (drawn_as_stubs(layout, exit)) {
        link = stub(from, exit, std::to_string(to.vnum));
        link.arrow = exit.one_way;
        break;
      }
      link.a = side_of(from, d);
      link.b = side_of(to, reverse_direction(d));
      // The control points lie 72 units out of the start box along the exit's direction and 72
      // units before the target's opposite side. The curve therefore leaves and enters both boxes
      // square to their sides.
      if (exit.kind == ExitKind::Bent) {
        link.curved = true;
        link.c1 = link.a + u * kBendReach;
        link.c2 = link.b + u * -kBendReach;
      }
      link.arrow = exit.one_way;
      break;
    }
  }
  // When scene_of draws a pair's line, this is the pair's index, not the current exit's.
  link.exit = index;
  finish(link, door_of(layout, exit));
  return link;
}

void add_markers(const AreaLayout& layout, int i, SceneRoom& shown) {
  for (const LaidExit* e = layout.exits_begin(i); e != layout.exits_end(i); ++e) {
    if (!is_vertical(e->direction)) continue;
    const bool error = e->kind == ExitKind::Nowhere;
    if (e->direction == kUp) {
      shown.up = true;
      shown.up_error = error;
    } else {
      shown.down = true;
      shown.down_error = error;
    }
  }
}

// wanted is a predicate on LaidRoom that decides which rooms of the level are drawn.
template <class Wanted>
MapScene scene_of(const AreaLayout& layout, int level, Wanted wanted) {
  MapScene scene;
  for (size_t i = 0; i < layout.rooms.size(); ++i) {
    const LaidRoom& room = layout.rooms[i];
    if (room.level != level || !wanted(room)) continue;
    SceneRoom shown{int(i), room_box(room)};
    add_markers(layout, int(i), shown);
    scene.rooms.push_back(shown);
    for (const LaidExit* e = layout.exits_begin(int(i)); e != layout.exits_end(int(i)); ++e) {
      if (is_vertical(e->direction)) continue;
      const int index = int(e - layout.exits.data());
      // An exit draws itself unless its pair, earlier in the exit list, draws the shared line.
      // Long bent exits always draw themselves, because each end gets its own stub.
      if (!e->drawn_by_pair(index) || drawn_as_stubs(layout, *e)) {
        scene.links.push_back(link_of(layout, index));
        continue;
      }
      // The pair's first exit draws the line, unless its room is not drawn.
      const LaidRoom& other = layout.rooms[layout.exits[e->pair].from];
      // If the pair's room is filtered out, the line is still drawn, from this side, with the
      // pair's exit index.
      if (other.level != level || !wanted(other)) scene.links.push_back(link_of(layout, e->pair));
    }
  }
  return scene;
}

}  // namespace

// A room at (0, 0) gets the box (-40, -40) to (40, 40).
MapRect room_box(const LaidRoom& room) {
  const MapPoint c = centre_of(room);
  return {c.x - kHalfBox, c.y - kHalfBox, c.x + kHalfBox, c.y + kHalfBox};
}

// A level with no rooms keeps the zero rectangle, so the result is just the margin around the
// origin.
MapRect level_extent(const AreaLayout& layout, int level) {
  MapRect extent{0, 0, 0, 0};
  bool any = false;
  for (const LaidRoom& room : layout.rooms) {
    if (room.level != level) continue;
    const MapRect box = room_box(room);
    if (!any) {
      extent = box;
      any = true;
      continue;
    }
    extent.left = std::min(extent.left, box.left);
    extent.top = std::min(extent.top, box.top);
    extent.right = std::max(extent.right, box.right);
    extent.bottom = std::max(extent.bottom, box.bottom);
  }
  // Room for stubs and their labels around the boxes.
  const double margin = kMapMargin + kMapStubLength;
  return {extent.left - margin, extent.top - margin, extent.right + margin, extent.bottom + margin};
}

MapScene map_scene(const AreaLayout& layout, int level) {
  return scene_of(layout, level, [](const LaidRoom&) { return true; });
}

MapScene map_scene(const AreaLayout& layout, int level, const MapRect& visible) {
  // A room just outside still sends its lines and labels into view.
  const double reach = kMapCellPitch;
  const MapRect near{visible.left - reach, visible.top - reach, visible.right + reach, visible.bottom + reach};
  return scene_of(layout, level, [&near](const LaidRoom& room) { return room_box(room).intersects(near); });
}

// Rounds to the nearest cell, then checks the box, since the 40-unit gaps between boxes belong to
// no room. The point (170, 0) rounds to cell 1, whose box spans 80 to 160, so the result is -1.
int room_at_point(const AreaLayout& layout, int level, const MapPoint& point) {
  const int x = int(std::lround(point.x / kMapCellPitch));
  const int y = int(std::lround(point.y / kMapCellPitch));
  const int i = layout.room_in_cell(level, x, y);
  return i >= 0 && room_box(layout.rooms[i]).contains(point) ? i : -1;
}

uint32_t sector_fill(int sector) {
  static constexpr uint32_t kFills[] = {
      0xeadfcf,  // inside
      0xd9dde1,  // city
      0xd3ebc8,  // field
      0xa9d4a4,  // forest
      0xdde6b5,  // hills
      0xbfc6cd,  // mountain
      0xc3dcf3,  // water, swimmable
      0x98bde6,  // water, not swimmable
      0x86a9d6,  // underwater
      0xf0f4fb,  // air
      0xf4e0a0,  // desert
  };
  // Any sector outside the table gets the fallback fill.
  return sector >= 0 && sector < int(std::size(kFills)) ? kFills[sector] : 0xfbfbf6;
}

}  // namespace brg
