/*
 * Computes, without painting, what the map draws for a room: its box in the middle of a
 * three-by-three grid, a box for each neighbour reached by an exit, connecting lines, door bars,
 * arrowheads on one-way exits, loops for exits into the same room, and pictures under each box.
 * Cells are numbered by direction, with kMapCenter for the middle; kPlaces gives each direction's
 * column, row and line ends, and the edge tables give pixel edges per column and row. The name and
 * picture of flag bit 14 depend on the area format.
 */
#include "app/views/map_geometry.h"

#include <cstdlib>
#include <iterator>

#include "app/app/qt_text.h"
#include "core/model/area_format.h"
#include "core/model/room.h"

namespace brg::app {
namespace {

// map_cell_rect() takes one off the right and bottom edges. Columns are 80 wide with 20-pixel
// gaps, rows 60 tall with 20-pixel gaps.
constexpr int kLeft[3] = {10, 110, 210};
constexpr int kRight[3] = {90, 190, 290};
constexpr int kTop[3] = {20, 100, 180};
constexpr int kBottom[3] = {80, 160, 240};

// Per direction: its cell and the two ends of its connecting line, from
// the middle box to the neighbour's.
struct DirectionPlace {
  int column, row;
  QPoint start, end;
};
// North runs from (150,100), the top middle of the centre box, to (150,79), the bottom edge of the
// north cell.
const DirectionPlace kPlaces[kDirectionCount] = {
    {1, 0, {150, 100}, {150, 79}},  {2, 1, {190, 130}, {210, 130}}, {1, 2, {150, 160}, {150, 180}},
    {0, 1, {110, 130}, {89, 130}},  {2, 0, {190, 99}, {210, 79}},   {0, 2, {110, 159}, {89, 180}},
};

constexpr int kTextInset = 5;
constexpr int kPictureStep = 17;

const char* const kSectorWords[] = {"inside", "city",         "field",      "forest", "hills", "mountain",
                                    "water_swim", "water_noswim", "underwater", "air",    "desert"};

struct FlagInfo {
  uint32_t value;
  const char* picture;
  const char* label;
};
const FlagInfo kRoomFlags[] = {
    {1, "dark", "Dark"},           {4, "no_mob", "No Mob"},         {8, "indoors", "Indoors"},
    {512, "private", "Private"},   {1024, "safe", "Safe"},          {2048, "solitary", "Solitary"},
    {4096, "pet_shop", "Pet Shop"}, {8192, "no_recall", "No Recall"},
};
// Bit 14 names a different flag per dialect, so flag14() looks it up instead of kRoomFlags.
constexpr uint32_t kFlag14 = 0x4000;

// Envy wins over letter_flags when a dialect has both; any other dialect gets Peaceful. The
// entries are static so flag_info() can return pointers to them.
const FlagInfo& flag14(AreaFormat format) {
  static const FlagInfo peaceful{kFlag14, "peaceful", "Peaceful"};
  static const FlagInfo silence{kFlag14, "silence", "Silence"};
  static const FlagInfo imp_only{kFlag14, "imp_only", "Imp Only"};
  if (dialect(format).envy) return silence;
  if (dialect(format).letter_flags) return imp_only;
  return peaceful;
}

// Takes a single flag bit; a bit with no entry gives nullptr, which callers show as "other" or as
// its number.
const FlagInfo* flag_info(uint32_t value, AreaFormat format) {
  if (value == kFlag14) return &flag14(format);
  for (const FlagInfo& info : kRoomFlags)
    if (info.value == value) return &info;
  return nullptr;
}

// Integer midpoint, rounding toward zero: (150,100) and (150,79) give (150,89).
QPoint middle(QPoint s, QPoint e) { return {(s.x() + e.x()) / 2, (s.y() + e.y()) / 2}; }

MapBox room_box(int cell, const TRoom& room, const TextWidth& width, int line_height) {
  MapBox box;
  box.cell = cell;
  box.room = &room;
  box.rect = map_cell_rect(cell);
  // Wrapped to the box width less the inset on both sides, 70 pixels for an 80-wide cell.
  box.lines = wrap_words(to_qt(room.describe()), box.rect.width() - 2 * kTextInset, width);
  box.text_origin = box.rect.topLeft() + QPoint(kTextInset, kTextInset);
  box.line_height = line_height;
  return box;
}

void add_pictures(MapDiagram& diagram, int cell, const TRoom& room, AreaFormat format) {
  // Pictures sit on the cell's bottom edge from its left edge: the sector first, then one per set
  // flag bit, each 17 pixels right of the one before.
  const QPoint below(kLeft[map_column(cell)], kBottom[map_row(cell)]);
  diagram.pictures.push_back({sector_picture(room.sector), below});
  int x = below.x();
  for (int bit = 0; bit < 32; ++bit) {
    if (!(room.room_flags & (1u << bit))) continue;
    x += kPictureStep;
    diagram.pictures.push_back({room_flag_picture(bit, format), QPoint(x, below.y())});
  }
}

void add_room(MapDiagram& diagram, int cell, const TRoom& room, AreaFormat format, const TextWidth& width,
              int line_height) {
  diagram.boxes.push_back(room_box(cell, room, width, line_height));
  add_pictures(diagram, cell, room, format);
}

// Two-way only when the neighbour's reverse exit points back at this very room object.
bool leads_back(const TRoom& neighbour, int direction, const TRoom& current) {
  const int back = reverse_direction(direction);
  return neighbour.has_exit(back) && neighbour.exits[back].to_room == &current;
}

}  // namespace

int map_column(int cell) { return cell == kMapCenter ? 1 : kPlaces[cell].column; }
int map_row(int cell) { return cell == kMapCenter ? 1 : kPlaces[cell].row; }

QRect map_cell_rect(int cell) {
  const int c = map_column(cell), r = map_row(cell);
  return QRect(QPoint(kLeft[c], kTop[r]), QPoint(kRight[c] - 1, kBottom[r] - 1));
}

int map_cell_at(QPoint point) {
  for (int d = 0; d < kDirectionCount; ++d)
    if (map_cell_rect(d).contains(point)) return d;
  // Direction cells are tried before the middle; a point in none of them gives kMapNoCell.
  return map_cell_rect(kMapCenter).contains(point) ? kMapCenter : kMapNoCell;
}

// Reaches below the lowest row's bottom (240) far enough to hold the 16-pixel pictures placed
// there.
QRect map_diagram_area() { return QRect(QPoint(10, 20), QPoint(289, 259)); }

std::vector<MapLine> MapDiagram::lines_of(MapLine::Kind kind) const {
  std::vector<MapLine> out;
  for (const MapLine& line : lines)
    if (line.kind == kind) out.push_back(line);
  return out;
}

const MapBox* MapDiagram::box_in(int cell) const {
  for (const MapBox& box : boxes)
    if (box.cell == cell) return &box;
  return nullptr;
}

// Without a current room the diagram is empty. hx and hy are the half line's extents; swapping
// them gives a short segment square to the line through its midpoint: for north, hx 0 and hy 10
// give a bar from (140,89) to (160,89).
MapDiagram map_diagram(const TRoom* current, AreaFormat format, const TextWidth& width, int line_height) {
  MapDiagram diagram;
  if (!current) return diagram;
  add_room(diagram, kMapCenter, *current, format, width, line_height);
  for (int d = 0; d < kDirectionCount; ++d) {
    if (!current->has_exit(d)) continue;
    const TExit& exit = current->exits[d];
    const QPoint s = kPlaces[d].start, e = kPlaces[d].end, m = middle(s, e);
    const int hx = std::abs(e.x() - m.x()), hy = std::abs(e.y() - m.y());
    const TRoom* to = exit.to_room;
    // An exit without a target room draws only the half from the box to the midpoint, and no
    // neighbour box.
    if (!to) {
      diagram.lines.push_back({MapLine::HalfExit, d, s, m});
      continue;
    }
    // An exit into the same room gets a loop and no neighbour box.
    if (to == current) {
      diagram.loops.push_back({d, s, QPoint(m.x() - hy, m.y() - hx), QPoint(m.x() + hy, m.y() + hx)});
      continue;
    }
    add_room(diagram, d, *to, format, width, line_height);
    diagram.lines.push_back({MapLine::Exit, d, s, e});
    // Any nonzero exit flag draws the door bar.
    if (exit.exit_flags != 0)
      diagram.lines.push_back({MapLine::DoorBar, d, QPoint(m.x() - hy, m.y() - hx), QPoint(m.x() + hy, m.y() + hx)});
    // A one-way exit gets an arrowhead at the neighbour's end, two strokes from e to halfway
    // between e and each end of the bar: for north, from (150,79) to (145,84) and to (155,84).
    if (!leads_back(*to, d, *current)) {
      diagram.lines.push_back(
          {MapLine::Arrow, d, e, QPoint((m.x() + e.x() - hy) / 2, (m.y() + e.y() - hx) / 2)});
      diagram.lines.push_back(
          {MapLine::Arrow, d, e, QPoint((m.x() + e.x() + hy) / 2, (m.y() + e.y() + hx) / 2)});
    }
  }
  return diagram;
}

// Splits on single spaces, dropping empty parts, so runs of spaces collapse; a word wider than
// room still takes a line of its own and is never broken. Empty text gives no lines.
QStringList wrap_words(const QString& text, int room, const TextWidth& width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (line.isEmpty()) {
      line = word;
      continue;
    }
    const QString longer = line + QLatin1Char(' ') + word;
    if (width(longer) <= room) {
      line = longer;
    } else {
      lines.append(line);
      line = word;
    }
  }
  if (!line.isEmpty()) lines.append(line);
  return lines;
}

int map_direction_of_key(int key) {
  switch (key) {
    case Qt::Key_Up: return kNorth;
    case Qt::Key_Right: return kEast;
    case Qt::Key_Down: return kSouth;
    case Qt::Key_Left: return kWest;
    case Qt::Key_PageUp: return kUp;
    case Qt::Key_PageDown: return kDown;
    default: return -1;
  }
}

QString sector_picture(int sector) {
  // Sector numbers outside the word table get "unknown".
  const char* word = sector >= 0 && sector < int(std::size(kSectorWords)) ? kSectorWords[sector] : "unknown";
  return QStringLiteral("sector/") + QLatin1String(word);
}

QString room_flag_picture(int bit, AreaFormat format) {
  const FlagInfo* info = bit >= 0 && bit < 32 ? flag_info(1u << bit, format) : nullptr;
  return QStringLiteral("roomflag/") + QLatin1String(info ? info->picture : "other");
}

// Set bits are listed from the lowest; a bit without a name shows as its value, 2 for bit 1.
QStringList room_flag_names(uint32_t flags, AreaFormat format) {
  QStringList names;
  for (int bit = 0; bit < 32; ++bit) {
    const uint32_t value = 1u << bit;
    if (!(flags & value)) continue;
    const FlagInfo* info = flag_info(value, format);
    names.append(info ? QLatin1String(info->label) : QString::number(value));
  }
  return names;
}

}  // namespace brg::app
