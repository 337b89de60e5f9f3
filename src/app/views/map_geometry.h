#pragma once

#include <cstdint>

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace brg {
class TRoom;
enum class AreaFormat : int;
}  // namespace brg

namespace brg::app {

// Cells of the map: the current room in the middle of a three-by-three
// grid, each neighbour in the cell of its direction.
inline constexpr int kMapCenter = 6;   // cell number of the middle cell
inline constexpr int kMapNoCell = -1;

// Column and row of a direction's cell (kMapCenter: the middle one).
int map_column(int cell);
int map_row(int cell);
// The box of a cell, right and bottom edges excluded.
QRect map_cell_rect(int cell);
// The direction whose cell holds the point, kMapCenter for the middle cell,
// or kMapNoCell (the four corners without a direction, the gaps, outside).
int map_cell_at(QPoint point);
// The part of the view that a change of the current room repaints: the
// grid with the pictures below its lowest row.
QRect map_diagram_area();
// Where the room list begins.
inline constexpr int kMapListLeft = 300;
// One room drawn in a cell: its box, the lines of its description wrapped
// to the box and the top left corner of the first line.
struct MapBox {
  int cell = kMapCenter;
  const TRoom* room = nullptr;
  QRect rect;
  QStringList lines;
  QPoint text_origin;
  int line_height = 0;
};

// A straight line: an exit's connecting line (to the neighbour's box, or
// half of it for an exit out of the area), a door bar across it, or one of
// the two strokes of an arrowhead.
struct MapLine {
  enum Kind { Exit, HalfExit, DoorBar, Arrow };
  Kind kind = Exit;
  int direction = 0;
  QPoint from;
  QPoint to;

  bool operator==(const MapLine&) const = default;
};

// An exit back into the current room: a cubic curve from the start point
// through two control points back to the start.
struct MapLoop {
  int direction = 0;
  QPoint start;
  QPoint control1;
  QPoint control2;

  bool operator==(const MapLoop&) const = default;
};

// A small picture (16 by 16) under a box: "sector/<word>" or
// "roomflag/<word>".
struct MapPicture {
  QString path;
  QPoint at;

  bool operator==(const MapPicture&) const = default;
};

// Everything drawn for one current room, in drawing order within each kind.
struct MapDiagram {
  std::vector<MapBox> boxes;
  std::vector<MapLine> lines;
  std::vector<MapLoop> loops;
  std::vector<MapPicture> pictures;

  // The lines of one kind, in order.
  std::vector<MapLine> lines_of(MapLine::Kind kind) const;
  // The box of a cell, or nullptr when none is drawn there.
  const MapBox* box_in(int cell) const;
};

// Width of a text in the diagram's font, in pixels.
using TextWidth = std::function<int(const QString&)>;

// Computes what the map draws for a current room (nothing for none). The
// widget paints this and tests read it, so no pixel is guessed at.
MapDiagram map_diagram(const TRoom* current, AreaFormat format, const TextWidth& width, int line_height);

// The description wrapped into a box: whole words per line as many as fit
// into `room`, a word wider than that on a line of its own.
QStringList wrap_words(const QString& text, int room, const TextWidth& width);

// The direction a key walks in on a map: the arrow keys, Page Up for up
// and Page Down for down; -1 for any other key.
int map_direction_of_key(int key);

// Picture names: the sector's word ("sector/inside") and a room flag bit's
// ("roomflag/dark"); bits and sectors without a picture of their own get
// "roomflag/other" and "sector/unknown".
QString sector_picture(int sector);
QString room_flag_picture(int bit, AreaFormat format);
// The room flag names of a room, for its tooltip.
QStringList room_flag_names(uint32_t flags, AreaFormat format);

}  // namespace brg::app
