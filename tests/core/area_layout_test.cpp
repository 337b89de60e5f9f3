// The whole-area layout: small areas as tables of rooms and exits, with the
// cells and exit kinds they must give; then what the drawing makes of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "core/map/area_layout.h"
#include "core/map/map_scene.h"
#include "core/map/map_svg.h"
#include "core/model/area_document.h"
#include "support/test_app.h"

namespace brg {
namespace {

// Short names keep the tables below readable.
constexpr int N = kNorth, E = kEast, S = kSouth, W = kWest, U = kUp, D = kDown;

struct RoomSpec {
  int vnum;
  std::vector<std::pair<int, int>> exits;  // direction, destination vnum
};
// Where a room was laid: its level and grid cell. The defaulted == lets whole vectors be compared.
struct Placed {
  int vnum, level, x, y;
  bool operator==(const Placed&) const = default;
};
struct ExitSpec {
  int vnum, direction;
  ExitKind kind;
  bool one_way;
  bool operator==(const ExitSpec&) const = default;
};
// One table case. start names the room to lay out from, or none for lay_out_area's default. placed
// lists every room in document order, and only the listed exits are compared.
struct LayoutCase {
  const char* name;
  std::vector<RoomSpec> rooms;
  std::optional<int> start;
  std::vector<Placed> placed;  // every room, in document order
  std::vector<ExitSpec> exits;  // only those listed are compared
};

// These printers let gtest show readable values when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
  return out << "#" << p.vnum << " level " << p.level << " at " << p.x << "," << p.y;
}
std::ostream& operator<<(std::ostream& out, const ExitSpec& e) {
  return out << "#" << e.vnum << " " << direction_name(e.direction) << " kind " << int(e.kind)
             << (e.one_way ? " one-way" : "");
}

// The ring shows the grid: room 1 sits at 0,0, room 2 east of it at 1,0, and room 3 south of that
// at 1,1, so x grows east and y grows south. Up raises the level by one, and starting from room 3
// makes its level 0 and the others -1 and -2. Islands follow the main group after one empty
// column: rooms 1 and 2 fill x 0 and 1, the three-room island starts at 3, and room 20 sits at 7.
const std::vector<LayoutCase> kCases = {
    {"a ring of four rooms",
     {{1, {{E, 2}, {S, 4}}}, {2, {{W, 1}, {S, 3}}}, {3, {{N, 2}, {W, 4}}}, {4, {{E, 3}, {N, 1}}}},
     {},
     {{1, 0, 0, 0}, {2, 0, 1, 0}, {3, 0, 1, 1}, {4, 0, 0, 1}},
     {{1, E, ExitKind::Straight, false}, {3, W, ExitKind::Straight, false}, {4, N, ExitKind::Straight, false}}},
    {"a corridor with a one-way exit",
     {{1, {{E, 2}}}, {2, {{E, 3}}}, {3, {{W, 2}}}},
     {},
     {{1, 0, 0, 0}, {2, 0, 1, 0}, {3, 0, 2, 0}},
     {{1, E, ExitKind::Straight, true}, {2, E, ExitKind::Straight, false}, {3, W, ExitKind::Straight, false}}},
    {"two rooms claiming one cell: the later one moves on, its exit bends",
     {{1, {{N, 2}, {E, 3}}}, {2, {{S, 1}, {E, 4}}}, {3, {{W, 1}, {N, 5}}}, {4, {{W, 2}}}, {5, {{S, 3}}}},
     {},
     {{1, 0, 0, 0}, {2, 0, 0, -1}, {3, 0, 1, 0}, {4, 0, 1, -1}, {5, 0, 1, -2}},
     {{2, E, ExitKind::Straight, false}, {3, N, ExitKind::Bent, false}, {5, S, ExitKind::Bent, false}}},
    {"stairs over three levels",
     {{1, {{U, 2}}}, {2, {{D, 1}, {U, 3}}}, {3, {{D, 2}}}},
     {},
     {{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}},
     {{1, U, ExitKind::UpDown, false}, {3, D, ExitKind::UpDown, false}}},
    {"stairs walked from the top room",
     {{1, {{U, 2}}}, {2, {{D, 1}, {U, 3}}}, {3, {{D, 2}}}},
     3,
     {{1, -2, 0, 0}, {2, -1, 0, 0}, {3, 0, 0, 0}},
     {}},
    {"two islands beside the main group, largest first",
     {{1, {{E, 2}}}, {2, {{W, 1}}}, {10, {{E, 11}}}, {11, {{W, 10}, {E, 12}}}, {12, {{W, 11}}}, {20, {}}},
     {},
     {{1, 0, 0, 0}, {2, 0, 1, 0}, {10, 0, 3, 0}, {11, 0, 4, 0}, {12, 0, 5, 0}, {20, 0, 7, 0}},
     {}},
    {"a room reached only by a one-way exit sits beside its neighbour",
     {{1, {}}, {2, {{W, 1}}}},
     {},
     {{1, 0, 0, 0}, {2, 0, 1, 0}},
     {{2, W, ExitKind::Straight, true}}},
    {"a maze whose exits do not agree with a grid",
     {{1, {{N, 2}, {S, 3}, {E, 1}}}, {2, {{N, 3}, {S, 1}}}, {3, {{N, 1}, {S, 2}}}},
     {},
     {{1, 0, 0, 0}, {2, 0, 0, -1}, {3, 0, 0, 1}},
     {{1, N, ExitKind::Straight, false},
      {1, E, ExitKind::Loop, false},
      {2, N, ExitKind::Bent, false},
      {3, N, ExitKind::Straight, false},
      {3, S, ExitKind::Bent, false}}},
    {"exits into the void, to -1, 0 and another area",
     {{5, {{N, -1}, {E, 0}, {S, 7}, {W, 3001}}}, {8, {}}},
     {},
     {{5, 0, 0, 0}, {8, 0, 2, 0}},
     {{5, N, ExitKind::Nowhere, false},
      {5, E, ExitKind::Nowhere, false},
      {5, S, ExitKind::Nowhere, false},
      {5, W, ExitKind::OtherArea, false}}},
    {"six exits to itself",
     {{1, {{N, 1}, {E, 1}, {S, 1}, {W, 1}, {U, 1}, {D, 1}}}},
     {},
     {{1, 0, 0, 0}},
     {{1, U, ExitKind::Loop, false}, {1, W, ExitKind::Loop, false}}},
    {"an area with no rooms", {}, {}, {}, {}},
};

class AreaLayoutTest : public ::testing::Test {
 protected:
  // Builds a fresh open document from the specs, naming each room after its vnum and setting only
  // the present flag and destination of each exit. link_exits runs only after every room is in the
  // document.
  void build(const std::vector<RoomSpec>& rooms) {
    doc = app.new_document();
    doc->is_open = 1;
    for (const RoomSpec& spec : rooms) {
      auto room = std::make_unique<TRoom>(doc.get());
      room->vnum = int16_t(spec.vnum);
      room->name = "Room " + std::to_string(spec.vnum);
      for (auto [d, to] : spec.exits) {
        room->exit_present[d] = 1;
        room->exits[d].to_vnum = int16_t(to);
      }
      doc->rooms.append(std::move(room));
    }
    doc->link_exits();
  }

  TestApp app;
  std::unique_ptr<TAreaDocument> doc;
};

// No two rooms share a cell, and each room is placed once.
void expect_cells_unique(const AreaLayout& layout) {
  std::set<std::tuple<int, int, int>> cells;
  for (const LaidRoom& r : layout.rooms) EXPECT_TRUE(cells.insert({r.level, r.x, r.y}).second) << "#" << r.vnum;
  // The cell map must also hold exactly one entry per room.
  EXPECT_EQ(layout.cells.size(), layout.rooms.size());
}

// For each case, the positions must match the table exactly. Every listed exit must exist with the
// given kind and one-way mark. A second layout from the same start must put every room in the same
// place.
TEST_F(AreaLayoutTest, SmallAreasLayOutAsTheTableSays) {
  for (const LayoutCase& c : kCases) {
    SCOPED_TRACE(c.name);
    build(c.rooms);
    const AreaLayout layout = lay_out_area(*doc, c.start);
    std::vector<Placed> placed;
    for (const LaidRoom& r : layout.rooms) placed.push_back({r.vnum, r.level, r.x, r.y});
    EXPECT_EQ(placed, c.placed);
    expect_cells_unique(layout);
    for (const ExitSpec& want : c.exits) {
      const LaidExit* found = nullptr;
      for (const LaidExit& e : layout.exits)
        if (layout.rooms[e.from].vnum == want.vnum && e.direction == want.direction) found = &e;
      ASSERT_TRUE(found) << want;
      // Building the whole ExitSpec from what was found makes a failure print both sides.
      EXPECT_EQ((ExitSpec{want.vnum, want.direction, found->kind, found->one_way}), want);
    }
    // The same area always gives the same picture.
    const AreaLayout again = lay_out_area(*doc, c.start);
    for (size_t i = 0; i < layout.rooms.size(); ++i)
      EXPECT_EQ(std::tie(again.rooms[i].level, again.rooms[i].x, again.rooms[i].y),
                std::tie(layout.rooms[i].level, layout.rooms[i].x, layout.rooms[i].y));
  }
}

// Room 1's group is island 0. The pair 10 and 11 is larger than room 20, so it gets 1 and room 20
// gets 2.
TEST_F(AreaLayoutTest, IslandsAreNumberedLargestFirst) {
  build({{1, {}}, {10, {{E, 11}}}, {11, {{W, 10}}}, {20, {}}});
  const AreaLayout layout = lay_out_area(*doc);
  std::vector<int> islands;
  for (const LaidRoom& r : layout.rooms) islands.push_back(r.island);
  EXPECT_EQ(islands, (std::vector<int>{0, 1, 1, 2}));
}

TEST_F(AreaLayoutTest, ALongCorridorAgainstAShortOneStaysApart) {
  // Two ways from 1 to 4: east then north (short), north three times then
  // east (long); the long way's rooms are pushed on, never stacked.
  build({{1, {{E, 2}, {N, 5}}},
         {2, {{W, 1}, {N, 4}}},
         {4, {{S, 2}, {W, 7}}},
         {5, {{S, 1}, {N, 6}}},
         {6, {{S, 5}, {N, 7}}},
         {7, {{S, 6}, {E, 4}}}});
  const AreaLayout layout = lay_out_area(*doc);
  expect_cells_unique(layout);
  int bent = 0;
  for (const LaidExit& e : layout.exits) bent += e.kind == ExitKind::Bent;
  // Pushing the long way's rooms aside leaves at least one exit bent.
  EXPECT_GT(bent, 0);
}

// Room 1 has a two-way exit east, a one-way exit north to room 3, an exit west to vnum 3001
// outside the area, and stairs up to room 4, whose way down leads to vnum 0.
TEST_F(AreaLayoutTest, TheSceneDrawsEachExitOnceWithItsMarks) {
  build({{1, {{E, 2}, {N, 3}, {W, 3001}, {U, 4}}}, {2, {{W, 1}}}, {3, {}}, {4, {{D, 0}}}});
  doc->rooms[0].exits[kEast].door_state = 2;  // locked
  const AreaLayout layout = lay_out_area(*doc);
  const MapScene scene = map_scene(layout, 0);
  ASSERT_EQ(scene.rooms.size(), 3u);  // room 4 is on level +1
  EXPECT_TRUE(scene.rooms[0].up);
  ASSERT_EQ(scene.links.size(), 3u);  // north, east (with its pair), west
  const SceneLink& east = scene.links[1];
  EXPECT_EQ(east.door, 2);
  // East has a way back, so it gets no arrow; north is one-way, so it does.
  EXPECT_FALSE(east.arrow);
  const SceneLink& north = scene.links[0];
  EXPECT_TRUE(north.arrow);
  // Scene points are centred on the first room with y growing south, so the north link ends at the
  // bottom edge of the box one cell up.
  EXPECT_EQ(north.b, (MapPoint{0, -kMapCellPitch + kMapBoxSize / 2}));
  const SceneLink& west = scene.links[2];
  // An exit to another area carries the destination vnum as its label and is not an error.
  EXPECT_EQ(west.label, "3001");
  EXPECT_FALSE(west.error);
  const MapScene upper = map_scene(layout, 1);
  ASSERT_EQ(upper.rooms.size(), 1u);
  // Room 4's way down to vnum 0 shows as a faulty down marker on level +1.
  EXPECT_TRUE(upper.rooms[0].down_error);

  // room_at_point gives the room's index in layout.rooms. At one cell pitch east it finds index 1,
  // which is room 2; halfway there, where no box is, it gives -1.
  EXPECT_EQ(room_at_point(layout, 0, {kMapCellPitch, 0}), 1);
  EXPECT_EQ(room_at_point(layout, 0, {kMapCellPitch / 2, 0}), -1);  // between the boxes
  // Only what meets the visible part is drawn.
  EXPECT_EQ(map_scene(layout, 0, {1000, 1000, 1200, 1200}).rooms.size(), 0u);
}

TEST_F(AreaLayoutTest, ABendFarAcrossTheMapIsALabelledStub) {
  // Four rooms east, one north, and a way west straight back to the first.
  build({{1, {{E, 2}}}, {2, {{W, 1}, {E, 3}}}, {3, {{W, 2}, {E, 4}}}, {4, {{W, 3}, {E, 5}}},
         {5, {{W, 4}, {N, 6}}}, {6, {{S, 5}, {W, 1}}}});
  // Room 6 lands at 4,-1, so its way west back to room 1 at 0,0 cannot be straight. The scene
  // draws it as a straight arrowed stub labelled with the target vnum instead of a curve.
  const AreaLayout layout = lay_out_area(*doc);
  const MapScene scene = map_scene(layout, 0);
  // Finds the link drawn for room 6's west exit.
  const auto back = std::find_if(scene.links.begin(), scene.links.end(), [&](const SceneLink& link) {
    return layout.rooms[layout.exits[link.exit].from].vnum == 6 && layout.exits[link.exit].direction == W;
  });
  ASSERT_NE(back, scene.links.end());
  EXPECT_EQ(layout.exits[back->exit].kind, ExitKind::Bent);
  EXPECT_FALSE(back->curved);
  EXPECT_TRUE(back->arrow);
  EXPECT_EQ(back->label, "1");
}

// The room name holds a byte 0xE9, the characters SVG must escape, and a control byte 0x01. The
// byte 0xE9 comes out as the character reference &#233; and the markup characters as entities,
// while the control byte is dropped, so every output byte is ASCII. Levels are titled with
// level_name, the higher level first.
TEST_F(AreaLayoutTest, SvgEscapesAreaTextsAndNamesTheLevels) {
  build({{1, {{U, 2}}}, {2, {{D, 1}}}});
  doc->rooms[0].name = "Caf\xe9 <&> \"x\"\x01";
  const AreaLayout layout = lay_out_area(*doc);
  const std::string svg = map_svg_all_levels(layout, "Test & area");
  EXPECT_NE(svg.find("Caf&#233; &lt;&amp;&gt; &quot;x&quot;"), std::string::npos);
  EXPECT_EQ(svg.find('\x01'), std::string::npos);
  EXPECT_NE(svg.find(">Level +1<"), svg.npos);
  EXPECT_LT(svg.find(">Level +1<"), svg.find(">Level 0<"));
  for (unsigned char c : svg) EXPECT_LT(c, 0x80);
}

// Names are broken at blanks into lines of at most 14 characters, three lines at most. 'The Temple
// Of' is 13 characters, and adding ' Mota' would make 18, so Mota starts a new line. A 17-letter
// word with no blank is cut after 14. When words remain after the third line, that line ends in
// '...', as 'seven eight...' fills exactly 14.
TEST(BoxNameLinesTest, CutsAtBlanksAndMarksWhatDoesNotFit) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"Temple", {"Temple"}},
      {"The Temple Of Mota", {"The Temple Of", "Mota"}},
      {"Abcdefghijklmnopq", {"Abcdefghijklmn", "opq"}},
      {"one two three four five six seven eight nine", {"one two three", "four five six", "seven eight..."}},
  };
  for (const Case& c : cases) EXPECT_EQ(box_name_lines(c.name, 14, 3), c.lines) << c.name;
}

// Positive offsets get a plus sign; zero gets none.
TEST(LevelNameTest, NamesByOffset) {
  EXPECT_EQ(level_name(0), "0");
  EXPECT_EQ(level_name(1), "+1");
  EXPECT_EQ(level_name(-2), "-2");
}

}  // namespace
}  // namespace brg
