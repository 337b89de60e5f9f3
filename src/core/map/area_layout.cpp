#include "core/map/area_layout.h"

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <numeric>
#include <unordered_set>

#include "core/model/area_document.h"

namespace brg {
namespace {

constexpr GridStep kSteps[kDirectionCount] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

// How far a room that finds its cell taken is pushed on along the walk's
// direction before it goes to a fresh column: far enough for corridors of
// uneven length, short enough that a maze cannot make the walk quadratic.
constexpr int kPushLimit = 16;

struct Cell {
  int x = 0, y = 0, z = 0;
};

int64_t cell_key(const Cell& c) { return AreaLayout::cell_key(c.z, c.x, c.y); }

// The cells of one walk: the main group or one island.
class Grid {
 public:
  bool taken(const Cell& c) const { return cells_.count(cell_key(c)) != 0; }
  void put(const Cell& c) {
    cells_.insert(cell_key(c));
    max_x_ = std::max(max_x_, c.x);
  }
  // The ideal cell when free; else the nearest free one further along the
  // step; else a cell right of everything placed.
  Cell free_cell(Cell ideal, const GridStep& step) const {
    Cell c = ideal;
    for (int k = 0; k < kPushLimit; ++k) {
      if (!taken(c)) return c;
      c = {c.x + step.dx, c.y + step.dy, c.z + step.dz};
    }
    return {max_x_ + 1, ideal.y, ideal.z};
  }

 private:
  std::unordered_set<int64_t> cells_;
  int max_x_ = INT_MIN / 2;
};

// The rooms' destinations inside the area (-1: none) and who leads where.
struct Links {
  std::vector<std::array<int, kDirectionCount>> to;
  // Exits into each room, as (source room, direction), sources in order.
  std::vector<int> in_begin;
  std::vector<std::pair<int, int>> in;
};

struct Walk {
  std::vector<int> rooms;  // in placement order
  std::vector<Cell> cells;
};

class Placer {
 public:
  Placer(const Links& links, std::vector<Cell>& cells, std::vector<char>& placed)
      : links_(links), cells_(cells), placed_(placed) {}

  // Breadth-first from one room, which sits at the origin, through the
  // exits out of each room. Only when those are spent does the walk go
  // back through exits that lead into the rooms placed (in the order they
  // were placed), so a room reached only by a one-way exit still sits
  // beside its neighbour, yet never takes a cell its own walk would give
  // another room.
  Walk walk_from(int start) {
    Walk walk;
    Grid grid;
    std::deque<int> queue;
    place(start, {}, grid, walk, queue);
    size_t inward = 0;  // next placed room whose incoming exits are followed
    while (!queue.empty() || inward < walk.rooms.size()) {
      if (queue.empty()) {
        const int i = walk.rooms[inward++];
        const Cell here = cells_[i];
        for (int k = links_.in_begin[i]; k < links_.in_begin[i + 1]; ++k) {
          const auto [j, d] = links_.in[k];
          if (placed_[j]) continue;
          const GridStep s{-kSteps[d].dx, -kSteps[d].dy, -kSteps[d].dz};
          place(j, grid.free_cell({here.x + s.dx, here.y + s.dy, here.z + s.dz}, s), grid, walk, queue);
        }
        continue;
      }
      const int i = queue.front();
      queue.pop_front();
      const Cell here = cells_[i];
      for (int d = 0; d < kDirectionCount; ++d) {
        const int j = links_.to[i][d];
        if (j < 0 || placed_[j]) continue;
        const GridStep s = kSteps[d];
        place(j, grid.free_cell({here.x + s.dx, here.y + s.dy, here.z + s.dz}, s), grid, walk, queue);
      }
    }
    return walk;
  }

 private:
  void place(int i, const Cell& c, Grid& grid, Walk& walk, std::deque<int>& queue) {
    placed_[i] = 1;
    cells_[i] = c;
    grid.put(c);
    walk.rooms.push_back(i);
    queue.push_back(i);
  }

  const Links& links_;
  std::vector<Cell>& cells_;
  std::vector<char>& placed_;
};

int destination(const TAreaDocument& doc, const AreaLayout& layout, const TExit& exit) {
  if (exit.to_room) {
    const int i = layout.index_of(exit.to_room);
    if (i >= 0) return i;
  }
  // A removed room may still be linked; its vnum decides.
  if (exit.to_vnum <= 0) return -1;
  return layout.index_of(doc.find_room(exit.to_vnum));
}

Links link_rooms(const TAreaDocument& doc, AreaLayout& layout) {
  const size_t n = layout.rooms.size();
  Links links;
  links.to.resize(n);
  std::vector<int> in_count(n + 1, 0);
  for (size_t i = 0; i < n; ++i) {
    const TRoom& room = *layout.rooms[i].room;
    for (int d = 0; d < kDirectionCount; ++d) {
      const int j = room.has_exit(d) ? destination(doc, layout, room.exits[d]) : -1;
      links.to[i][d] = j;
      if (j >= 0 && size_t(j) != i) ++in_count[j + 1];
    }
  }
  for (size_t i = 0; i < n; ++i) in_count[i + 1] += in_count[i];
  links.in_begin = in_count;
  links.in.resize(in_count[n]);
  std::vector<int> fill(in_count.begin(), in_count.end() - 1);
  for (size_t i = 0; i < n; ++i)
    for (int d = 0; d < kDirectionCount; ++d) {
      const int j = links.to[i][d];
      if (j >= 0 && size_t(j) != i) links.in[fill[j]++] = {int(i), d};
    }
  return links;
}

// Room indices by vnum, the first in list order first among equals.
std::vector<int> vnum_order(const AreaLayout& layout) {
  std::vector<int> order(layout.rooms.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&layout](int a, int b) { return layout.rooms[a].vnum < layout.rooms[b].vnum; });
  return order;
}

struct Bounds {
  int min_x = INT_MAX, max_x = INT_MIN, min_y = INT_MAX, max_y = INT_MIN;
  void add(const Cell& c) {
    min_x = std::min(min_x, c.x);
    max_x = std::max(max_x, c.x);
    min_y = std::min(min_y, c.y);
    max_y = std::max(max_y, c.y);
  }
  int width() const { return max_x - min_x + 1; }
  int height() const { return max_y - min_y + 1; }
};

Bounds bounds_of(const Walk& walk, const std::vector<Cell>& cells) {
  Bounds b;
  for (int i : walk.rooms) b.add(cells[i]);
  return b;
}

// The islands go beside the main group on shelves, left to right, a free
// column and row between them; a shelf is about as wide as the main group.
void place_islands(std::vector<Walk>& islands, const Bounds& main, std::vector<Cell>& cells, AreaLayout& layout) {
  std::stable_sort(islands.begin(), islands.end(),
                   [](const Walk& a, const Walk& b) { return a.rooms.size() > b.rooms.size(); });
  const int left = main.max_x + 2;
  const int shelf_width = std::max(main.width(), 8);
  int x = left, y = main.min_y, shelf_height = 0;
  for (size_t k = 0; k < islands.size(); ++k) {
    const Walk& island = islands[k];
    const Bounds b = bounds_of(island, cells);
    if (x > left && x + b.width() > left + shelf_width) {
      x = left;
      y += shelf_height + 1;
      shelf_height = 0;
    }
    for (int i : island.rooms) {
      cells[i].x += x - b.min_x;
      cells[i].y += y - b.min_y;
      layout.rooms[i].island = int(k) + 1;
    }
    x += b.width() + 1;
    shelf_height = std::max(shelf_height, b.height());
  }
}

void describe_exits(const TAreaDocument& doc, const Links& links, AreaLayout& layout) {
  const size_t n = layout.rooms.size();
  int low = INT_MAX, high = INT_MIN;
  for (const LaidRoom& r : layout.rooms) {
    low = std::min(low, r.vnum);
    high = std::max(high, r.vnum);
  }
  std::vector<std::array<int, kDirectionCount>> slot(n);
  layout.first_exit.assign(n + 1, 0);
  for (size_t i = 0; i < n; ++i) {
    const LaidRoom& from = layout.rooms[i];
    slot[i].fill(-1);
    layout.first_exit[i] = int(layout.exits.size());
    for (int d = 0; d < kDirectionCount; ++d) {
      if (!from.room->has_exit(d)) continue;
      const TExit& exit = from.room->exits[d];
      LaidExit e;
      e.from = int(i);
      e.direction = d;
      e.to = links.to[i][d];
      e.to_vnum = e.to >= 0 ? layout.rooms[e.to].vnum : exit.to_vnum;
      e.door_state = exit.door_state;
      if (e.to < 0) {
        const bool inside_range = e.to_vnum >= low && e.to_vnum <= high;
        e.kind = e.to_vnum <= 0 || inside_range ? ExitKind::Nowhere : ExitKind::OtherArea;
      } else if (size_t(e.to) == i) {
        e.kind = ExitKind::Loop;
      } else if (d == kUp || d == kDown) {
        e.kind = ExitKind::UpDown;
      } else {
        const LaidRoom& to = layout.rooms[e.to];
        const GridStep s = kSteps[d];
        const bool next_door = to.level == from.level && to.x == from.x + s.dx && to.y == from.y + s.dy;
        e.kind = next_door ? ExitKind::Straight : ExitKind::Bent;
      }
      slot[i][d] = int(layout.exits.size());
      layout.exits.push_back(e);
    }
  }
  layout.first_exit[n] = int(layout.exits.size());
  for (LaidExit& e : layout.exits) {
    if (e.to < 0 || e.to == e.from) continue;
    const int back = slot[e.to][reverse_direction(e.direction)];
    if (back >= 0 && layout.exits[back].to == e.from)
      e.pair = back;
    else
      e.one_way = true;
  }
}

}  // namespace

int AreaLayout::index_of(const TRoom* room) const {
  if (!room) return -1;
  auto it = index.find(room);
  return it == index.end() ? -1 : it->second;
}

int64_t AreaLayout::cell_key(int level, int x, int y) {
  // Each coordinate fits in 21 bits: a layout spans at most a few times the
  // 32767 rooms an area can hold.
  constexpr int64_t kBias = int64_t(1) << 20;
  return ((int64_t(level) + kBias) << 42) | ((int64_t(x) + kBias) << 21) | (int64_t(y) + kBias);
}

int AreaLayout::room_in_cell(int level, int x, int y) const {
  auto it = cells.find(cell_key(level, x, y));
  return it == cells.end() ? -1 : it->second;
}

GridStep grid_step(int direction) {
  return direction >= 0 && direction < kDirectionCount ? kSteps[direction] : GridStep{0, 0, 0};
}

std::string level_name(int level) {
  if (level > 0) return "+" + std::to_string(level);
  return std::to_string(level);
}

AreaLayout lay_out_area(const TAreaDocument& doc, std::optional<int> start_vnum) {
  AreaLayout layout;
  const size_t n = doc.rooms.size();
  if (n == 0) {
    layout.first_exit.assign(1, 0);
    return layout;
  }
  layout.rooms.reserve(n);
  layout.index.reserve(n);
  layout.cells.reserve(n);
  for (const TRoom& room : doc.rooms) {
    layout.index.emplace(&room, int(layout.rooms.size()));
    layout.rooms.push_back({&room, room.vnum});
  }
  const Links links = link_rooms(doc, layout);

  std::vector<Cell> cells(n);
  std::vector<char> placed(n, 0);
  Placer placer(links, cells, placed);
  const std::vector<int> order = vnum_order(layout);
  int start = -1;
  if (start_vnum) start = layout.index_of(doc.find_room(*start_vnum));
  if (start < 0) start = order.front();
  layout.start = start;

  const Walk home = placer.walk_from(start);
  std::vector<Walk> islands;
  for (int next : order)
    if (!placed[next]) islands.push_back(placer.walk_from(next));
  place_islands(islands, bounds_of(home, cells), cells, layout);

  layout.min_level = INT_MAX;
  layout.max_level = INT_MIN;
  for (size_t i = 0; i < n; ++i) {
    LaidRoom& r = layout.rooms[i];
    r.x = cells[i].x;
    r.y = cells[i].y;
    r.level = cells[i].z;
    layout.min_level = std::min(layout.min_level, r.level);
    layout.max_level = std::max(layout.max_level, r.level);
    layout.cells.emplace(AreaLayout::cell_key(r.level, r.x, r.y), int(i));
  }
  describe_exits(doc, links, layout);
  return layout;
}

}  // namespace brg
