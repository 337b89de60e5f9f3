/*
 * Writes an area map as a self-contained US-ASCII SVG document from the same scenes the other
 * front ends draw. svg_document stacks the requested levels from top to bottom, each sized by its
 * extent and optionally under a heading. It then writes the style sheet and hands each level to
 * SvgLevelWriter, which emits one translated group per level. Within a group, links go first, room
 * boxes cover their ends, and stub labels come last so no box hides them. All text passes through
 * escaped, and every coordinate goes through number.
 */
#include "core/map/map_svg.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/map/map_scene.h"
#include "core/model/room.h"

namespace brg {
namespace {

constexpr double kHeadingHeight = 36;
constexpr double kLevelGap = 24;
constexpr size_t kNameWidth = 14;  // characters of the 9-unit font in a box
// Names longer than this many lines end in "...".
constexpr size_t kNameLines = 3;

// One decimal, with a trailing ".0" dropped: 40.0 gives "40", 2.5 stays "2.5".
std::string number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  std::string text = buffer;
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

// The low 24 bits as six hex digits: 0x3a3f44 gives "#3a3f44". The buffer holds '#', six digits
// and the terminator.
std::string colour(uint32_t rgb) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%06x", unsigned(rgb & 0xffffff));
  return buffer;
}

// Markup-safe ASCII: the five special characters and bytes above 127 as
// references, control characters dropped (XML cannot hold them).
std::string escaped(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default:
        if (c >= 0x80)
          out += "&#" + std::to_string(int(c)) + ";";
        else if (c >= 0x20 && c != 0x7f)
          out += char(c);
        else if (c == '\t' || c == '\n')
          out += ' ';
    }
  }
  return out;
}

// The "x,y" pair form used in path data.
std::string point(const MapPoint& p) { return number(p.x) + "," + number(p.y); }

// The tooltip of an exit's line: the direction's name, then "to" and the destination vnum.
std::string exit_tip(const LaidExit& exit) {
  return std::string(direction_name(exit.direction)) + " to " + std::to_string(exit.to_vnum);
}

// Appends to a caller's string that it holds by reference, so the string must outlive the writer.
class SvgLevelWriter {
 public:
  SvgLevelWriter(const AreaLayout& layout, std::string& out) : layout_(layout), out_(out) {}

  // Draws a level with its extent's top left corner at (x, y).
  void write(int level, const MapRect& extent, double x, double y) {
    const MapScene scene = map_scene(layout_, level);
    // Shifts the extent's top left corner, which may be negative, onto (x, y). An extent starting
    // at -96 with x = 0 gives a shift of 96.
    out_ += "<g transform=\"translate(" + number(x - extent.left) + "," + number(y - extent.top) + ")\">\n";
    // Lines first so that the boxes drawn over them hide their ends; labels last so that no box
    // covers them.
    for (const SceneLink& link : scene.links) write_link(link);
    for (const SceneRoom& room : scene.rooms) write_room(room);
    for (const SceneLink& link : scene.links)
      if (!link.label.empty()) write_label(link);
    out_ += "</g>\n";
  }

 private:
  void write_link(const SceneLink& link) {
    const std::string cls = link.error ? "exit error" : "exit";
    out_ += "<path class=\"" + cls + "\" d=\"M" + point(link.a);
    // A cubic through c1 and c2 when curved, else a straight segment.
    out_ += link.curved ? " C" + point(link.c1) + " " + point(link.c2) + " " + point(link.b) : " L" + point(link.b);
    out_ += "\"><title>" + escaped(exit_tip(layout_.exits[link.exit])) + "</title></path>\n";
    // Two strokes meeting at b form the one-way arrowhead.
    if (link.arrow)
      out_ += "<path class=\"" + cls + "\" d=\"M" + point(link.arrow_left) + " L" + point(link.b) + " L" +
              point(link.arrow_right) + "\"/>\n";
    if (link.door)
      out_ += "<path class=\"" + std::string(link.door == 2 ? "door locked" : "door") + "\" d=\"M" +
              point(link.door_from) + " L" + point(link.door_to) + "\"/>\n";
  }

  void write_label(const SceneLink& link) {
    // Three units down moves the text's baseline so the label sits around label_at.
    out_ += "<text class=\"label" + std::string(link.error ? " error" : "") + "\" x=\"" + number(link.label_at.x) +
            "\" y=\"" + number(link.label_at.y + 3) + "\">" + escaped(link.label) + "</text>\n";
  }

  void write_room(const SceneRoom& shown) {
    const LaidRoom& room = layout_.rooms[shown.room];
    const MapRect& box = shown.box;
    // The room's description becomes the hover tooltip of the whole group.
    out_ += "<g class=\"room\"><title>" + escaped(room.room->describe()) + "</title>\n";
    out_ += "<rect x=\"" + number(box.left) + "\" y=\"" + number(box.top) + "\" width=\"" + number(box.width()) +
            "\" height=\"" + number(box.height()) + "\" rx=\"4\" fill=\"" + colour(sector_fill(room.room->sector)) +
            "\"/>\n";
    const double middle = (box.left + box.right) / 2;
    out_ += "<text class=\"vnum\" x=\"" + number(middle) + "\" y=\"" + number(box.top + 15) + "\">" +
            std::to_string(room.vnum) + "</text>\n";
    const std::vector<std::string> lines = box_name_lines(room.room->name, kNameWidth, kNameLines);
    // Name lines start 32 units below the box top, 12 apart, under the vnum at 15.
    for (size_t n = 0; n < lines.size(); ++n)
      out_ += "<text class=\"name\" x=\"" + number(middle) + "\" y=\"" + number(box.top + 32 + 12 * double(n)) +
              "\">" + escaped(lines[n]) + "</text>\n";
    if (shown.up) write_marker(box, true, shown.up_error);
    if (shown.down) write_marker(box, false, shown.down_error);
    out_ += "</g>\n";
  }

  // A small triangle in the box's right corner: pointing up at the top,
  // down at the bottom.
  void write_marker(const MapRect& box, bool up, bool error) {
    // For an up marker on a box whose top is -40, the tip is at -36 and the base at -28, 12 units
    // in from the right edge.
    const double x = box.right - 12, tip = up ? box.top + 4 : box.bottom - 4, base = up ? tip + 8 : tip - 8;
    out_ += "<path class=\"marker" + std::string(error ? " error" : "") + "\" d=\"M" + number(x - 5) + "," +
            number(base) + " L" + number(x) + "," + number(tip) + " L" + number(x + 5) + "," + number(base) +
            " Z\"/>\n";
  }

  const AreaLayout& layout_;
  std::string& out_;
};

struct LevelPlace {
  int level;
  MapRect extent;
  // Where the level's extent starts in document coordinates.
  double top;
};

std::string svg_document(const AreaLayout& layout, const std::string& title, const std::vector<int>& levels,
                         bool headings) {
  std::vector<LevelPlace> places;
  // The document is at least 240 wide. y ends as the total height.
  double width = 240, y = 0;
  for (int level : levels) {
    // Each heading takes 36 units above its level, and 24 units of gap follow it.
    if (headings) y += kHeadingHeight;
    // With no rooms each level gets a fixed 320 by 120 extent that holds the notice text.
    const MapRect extent = layout.empty() ? MapRect{0, 0, 320, 120} : level_extent(layout, level);
    places.push_back({level, extent, y});
    y += extent.height() + (headings ? kLevelGap : 0);
    width = std::max(width, extent.width());
  }
  std::string out = "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + number(width) + "\" height=\"" +
         number(y) + "\" viewBox=\"0 0 " + number(width) + " " + number(y) + "\">\n";
  out += "<title>" + escaped(title) + "</title>\n";
  out += "<style>\n"
         ".exit{fill:none;stroke:" + colour(kMapInk) + ";stroke-width:1.5}\n"
         ".door{fill:none;stroke:" + colour(kMapInk) + ";stroke-width:4}\n"
         ".door.locked{stroke-width:7}\n"
         ".error{stroke:" + colour(kMapErrorColour) + ";fill:" + colour(kMapErrorColour) + "}\n"
         ".exit.error{fill:none}\n"
         ".room rect{stroke:" + colour(kMapInk) + ";stroke-width:1.2}\n"
         ".marker{fill:" + colour(kMapInk) + "}\n"
         "text{font-family:sans-serif;fill:" + colour(kMapInk) + ";text-anchor:middle}\n"
         ".vnum{font-size:12px;font-weight:bold}\n"
         ".name{font-size:9px}\n"
         ".label{font-size:10px}\n"
         ".label.error{stroke:none}\n"
         ".heading{font-size:16px;font-weight:bold;text-anchor:start}\n"
         ".empty{font-size:14px}\n"
         "</style>\n";
  // A white backdrop so the map reads against any viewer background.
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  if (layout.empty()) {
    out += "<text class=\"empty\" x=\"" + number(width / 2) + "\" y=\"" + number(y / 2) +
           "\">This area has no rooms.</text>\n</svg>\n";
    return out;
  }
  SvgLevelWriter writer(layout, out);
  for (const LevelPlace& place : places) {
    if (headings)
      out += "<text class=\"heading\" x=\"12\" y=\"" + number(place.top - 12) + "\">Level " +
             level_name(place.level) + "</text>\n";
    writer.write(place.level, place.extent, 0, place.top);
  }
  out += "</svg>\n";
  return out;
}

}  // namespace

// Skips leading blanks, then takes up to width characters at a time. A line breaks at the last
// blank at or just past its end, when that blank lies after the line's start; otherwise it cuts
// mid-word. With width 14, "The Dark Cave Entrance" gives "The Dark Cave" and "Entrance". Once
// max_lines are full and text remains, the last line is cut to width - 3 and gets "...".
std::vector<std::string> box_name_lines(const std::string& name, size_t width, size_t max_lines) {
  std::vector<std::string> lines;
  size_t i = 0;
  while (i < name.size() && name[i] == ' ') ++i;
  while (i < name.size()) {
    if (lines.size() == max_lines) {
      std::string& last = lines.back();
      if (last.size() + 3 > width) last.resize(width > 3 ? width - 3 : 0);
      last += "...";
      break;
    }
    size_t end = std::min(name.size(), i + width);
    if (end < name.size()) {
      const size_t blank = name.rfind(' ', end);
      if (blank != std::string::npos && blank > i) end = blank;
    }
    std::string line = name.substr(i, end - i);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    i = end;
    while (i < name.size() && name[i] == ' ') ++i;
  }
  return lines;
}

std::string map_svg(const AreaLayout& layout, const std::string& title, int level) {
  // A single level, without heading or gap.
  return svg_document(layout, title, {level}, false);
}

std::string map_svg_all_levels(const AreaLayout& layout, const std::string& title) {
  std::vector<int> levels;
  // From the highest level down, so upper levels sit above lower ones.
  for (int level = layout.max_level; level >= layout.min_level; --level) levels.push_back(level);
  return svg_document(layout, title, levels, true);
}

}  // namespace brg
