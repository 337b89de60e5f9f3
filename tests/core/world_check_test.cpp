// The world check over areas held together: one small world per finding
// class, the severity each server gives it, and worlds read through an
// area list.
#include <gtest/gtest.h>

#include <functional>

#include "core/docops/edit_step.h"
#include "core/servers/server_profile.h"
#include "core/world/area_list.h"
#include "core/world/listed_areas.h"
#include "core/world/world_areas.h"
#include "core/world/world_check.h"
#include "support/rom_rooms.h"
#include "support/temp_dir.h"
#include "support/test_app.h"

namespace brg {
namespace {

// Two areas of one world, built straight into their collections.
struct TwoAreas {
  // The app is declared before the two documents, so it already exists when their initializers
  // call new_document.
  TestApp app;
  std::unique_ptr<TAreaDocument> a = app.new_document();
  std::unique_ptr<TAreaDocument> b = app.new_document();

  // Each pair is a direction and a target vnum; going by the messages below, 0 is North, 1 East
  // and 2 South. Only the vnum of an exit is set, never to_room.
  static TRoom& room(TAreaDocument& doc, int vnum, std::initializer_list<std::pair<int, int>> exits = {}) {
    auto made = std::make_unique<TRoom>(&doc);
    made->vnum = int16_t(vnum);
    for (auto [direction, to] : exits) {
      made->exit_present[direction] = 1;
      made->exits[direction].to_vnum = int16_t(to);
    }
    return doc.rooms.append(std::move(made));
  }
  static void mobile(TAreaDocument& doc, int vnum) {
    auto made = std::make_unique<TMobile>(&doc);
    made->vnum = int16_t(vnum);
    doc.mobiles.append(std::move(made));
  }
  static void object(TAreaDocument& doc, int vnum) {
    auto made = std::make_unique<TObject>(&doc);
    made->vnum = int16_t(vnum);
    doc.objects.append(std::move(made));
  }
  // The arguments are stored in order after the command letter.
  static void reset(TAreaDocument& doc, char command, int a1, int a2, int a3) {
    auto made = std::make_unique<TReset>(&doc, command);
    made->argument1 = int16_t(a1);
    made->argument2 = int16_t(a2);
    made->argument3 = int16_t(a3);
    doc.resets.append(std::move(made));
  }
  static void shop(TAreaDocument& doc, int keeper) {
    auto made = std::make_unique<TShopData>(&doc);
    made->keeper = int16_t(keeper);
    doc.shops.append(std::move(made));
  }
};

// Compared field by field with each finding; file also picks which of the two documents the
// finding must point to.
struct Expected {
  const char* file;
  const char* kind;
  int collection;
  // Zero-based index in that document's collection; for example, position 2 of kResets is the
  // record named "reset 3".
  int position;
  const char* record;
  const char* message;
  Severity severity;
};

struct ClassCase {
  const char* name;
  std::function<void(TAreaDocument& a, TAreaDocument& b)> build;
  // In the order the check reports them; an empty list means no findings.
  std::vector<Expected> expected;  // with the ROM 2.4b6 server
};

// Short names that keep the severities in the table below readable.
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

const ClassCase kClasses[] = {
    {"exits between the two areas resolve",
     [](TAreaDocument& a, TAreaDocument& b) {
       // North from 100 to 200 and South back resolve across the two areas, so nothing is found.
       TwoAreas::room(a, 100, {{0, 200}});
       TwoAreas::room(b, 200, {{2, 100}});
     },
     {}},
    {"duplicate vnum is told in the second area",
     [](TAreaDocument& a, TAreaDocument& b) {
       TwoAreas::room(a, 100);
       TwoAreas::room(b, 200);
       // Room 100 is first defined in a, so the finding is at b's room position 1 and names a.are.
       TwoAreas::room(b, 100);
     },
     {{"b.are", "duplicate-vnum", kRooms, 1, "room #100", "room #100 is also defined in a.are", E}}},
    {"exit to a room that exists nowhere",
     [](TAreaDocument& a, TAreaDocument&) { TwoAreas::room(a, 100, {{1, 555}}); },
     {{"a.are", "missing-room", kRooms, 0, "room #100", "exit East leads to room #555, which exists nowhere", E}}},
    {"one-way exit is only logged",
     [](TAreaDocument& a, TAreaDocument& b) {
       TwoAreas::room(a, 100, {{0, 200}});
       TwoAreas::room(b, 200);
     },
     {{"a.are", "one-way-exit", kRooms, 0, "room #100",
       "exit North leads to room #200, whose South exit does not lead back", W}}},
    {"door reset on an exit without a door",
     [](TAreaDocument& a, TAreaDocument& b) {
       TwoAreas::room(a, 100, {{0, 200}});
       TwoAreas::room(b, 200, {{2, 100}});
       // Argument2 0 is the North exit of room 100, which has no door flag.
       TwoAreas::reset(b, 'D', 100, 0, 1);
     },
     {{"b.are", "door-reset-without-door", kResets, 0, "reset 1 (D 100 0 1)",
       "door reset on the North exit of room #100, which is not a door", E}}},
    {"resets name records of the other area or nothing",
     [](TAreaDocument& a, TAreaDocument& b) {
       TwoAreas::room(a, 100);
       TwoAreas::mobile(a, 100);
       TwoAreas::object(b, 300);
       // M 100 and G 300 find their mobile, room and object across the areas; the next four
       // resets, positions 2 to 5, each miss one vnum.
       TwoAreas::reset(b, 'M', 100, 1, 100);
       TwoAreas::reset(b, 'G', 300, 1, 0);
       TwoAreas::reset(b, 'O', 301, 0, 100);
       TwoAreas::reset(b, 'P', 300, 0, 302);
       TwoAreas::reset(b, 'R', 101, 6, 0);
       TwoAreas::reset(b, 'M', 101, 1, 100);
     },
     {{"b.are", "missing-object", kResets, 2, "reset 3 (O 301 0 100)", "object #301 exists nowhere", E},
      {"b.are", "missing-object", kResets, 3, "reset 4 (P 300 0 302)", "container #302 exists nowhere", E},
      {"b.are", "missing-room", kResets, 4, "reset 5 (R 101 6 0)", "room #101 exists nowhere", E},
      {"b.are", "missing-mobile", kResets, 5, "reset 6 (M 101 1 100)", "mobile #101 exists nowhere", E}}},
    {"shopkeeper that exists nowhere",
     [](TAreaDocument& a, TAreaDocument& b) {
       TwoAreas::mobile(a, 100);
       TwoAreas::shop(b, 100);
       // Keeper 100 is a mobile of a; only the shop at position 1, with keeper 101, is reported.
       TwoAreas::shop(b, 101);
     },
     {{"b.are", "missing-mobile", kShops, 1, "shop 101", "shopkeeper #101 exists nowhere", E}}},
    {"trigger line naming a program that exists nowhere",
     [](TAreaDocument& a, TAreaDocument& b) {
       a.programs = {{9801, "say hi\n"}};
       TwoAreas::mobile(b, 100);
       TwoAreas::mobile(b, 101);
       // Program 9801 is defined in a and resolves for b's first mobile; the second names 9802,
       // and the message keeps the trigger's own case.
       b.mobiles[0].triggers = {{"greet", 9801, "100"}};
       b.mobiles[1].triggers = {{"SPEECH", 9802, "bread"}};
     },
     {{"b.are", "missing-program", kMobiles, 1, "mobile #101",
       "trigger line SPEECH names program #9802, which exists nowhere", E}}},
    {"vnum outside the usable range",
     [](TAreaDocument& a, TAreaDocument&) { TwoAreas::object(a, -5); },
     {{"a.are", "vnum-range", kObjects, 0, "object #-5", "object vnum -5 is outside 1 to 32767", E}}},
};

// Both areas are checked and share the complete flag; no dropped specials are given, and the
// server, possibly null, is the only profile.
std::vector<WorldFinding> check(const TwoAreas& world, const ServerProfile* server, bool complete = true) {
  return check_world({{"a.are", world.a.get(), true, complete}, {"b.are", world.b.get(), true, complete}}, {},
                     {server});
}

TEST(WorldCheckTest, EveryFindingClassAcrossTwoDocuments) {
  for (const ClassCase& c : kClasses) {
    SCOPED_TRACE(c.name);
    TwoAreas world;
    c.build(*world.a, *world.b);
    const std::vector<WorldFinding> found = check(world, find_server_profile("rom24b6"));
    // Each case runs on a fresh world and must give exactly its expected findings, in order.
    ASSERT_EQ(found.size(), c.expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
      const Expected& e = c.expected[i];
      EXPECT_EQ(found[i].file, e.file);
      EXPECT_EQ(found[i].doc, std::string(e.file) == "a.are" ? world.a.get() : world.b.get());
      EXPECT_EQ(found[i].kind, e.kind);
      EXPECT_EQ(found[i].collection, e.collection);
      EXPECT_EQ(found[i].position, e.position);
      EXPECT_EQ(found[i].record, e.record);
      EXPECT_EQ(found[i].message, e.message);
      EXPECT_EQ(found[i].severity, e.severity);
    }
  }
}

// An exit into nothing stops every stock server's boot; without a server
// nothing is said to stop one; without the whole world it may lead into an
// area nobody opened.
TEST(WorldCheckTest, SeverityFollowsTheServerAndWhetherTheWorldIsWhole) {
  const struct {
    const char* server;
    bool complete;
    Severity missing_room;
    const char* message;
  } cases[] = {
      {"rom24b6", true, E, "exit East leads to room #555, which exists nowhere"},
      {"merc22", true, E, "exit East leads to room #555, which exists nowhere"},
      {"envy20", true, E, "exit East leads to room #555, which exists nowhere"},
      {"merc21", true, E, "exit East leads to room #555, which exists nowhere"},
      {nullptr, true, W, "exit East leads to room #555, which exists nowhere"},
      {"rom24b6", false, W, "exit East leads to room #555, not found in the open areas"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server ? c.server : "no server");
    const ServerProfile* server = c.server ? find_server_profile(c.server) : nullptr;
    if (c.server) ASSERT_NE(server, nullptr);
    TwoAreas world;
    // North to 200 with no way back gives the one-way warning first; East to 555 gives the
    // missing-room finding second.
    TwoAreas::room(*world.a, 100, {{0, 200}, {1, 555}});
    TwoAreas::room(*world.b, 200);
    const std::vector<WorldFinding> found = check(world, server, c.complete);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].kind, "one-way-exit");
    EXPECT_EQ(found[0].severity, W);
    // An error on each named server when the world is whole; a warning with no server, and also
    // when the world is incomplete, where the message changes as well.
    EXPECT_EQ(found[1].severity, c.missing_room);
    EXPECT_EQ(found[1].message, c.message);
  }
}

// An area read only to resolve references is not reported on, but a clash
// with it is told in the checked area that has the other definition.
TEST(WorldCheckTest, AreasOnlyLookedUpAreNotReported) {
  TwoAreas world;
  TwoAreas::room(*world.a, 100, {{0, 555}});
  TwoAreas::room(*world.b, 200, {{0, 666}});
  TwoAreas::room(*world.b, 100);
  // b is only looked up (third field false): its exit to 666 is not reported, but its room 100
  // clashes with a's and is told in a, naming b.are.
  const std::vector<WorldFinding> found =
      check_world({{"a.are", world.a.get(), true, true}, {"b.are", world.b.get(), false, true}}, {}, {});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].kind, "duplicate-vnum");
  EXPECT_EQ(found[0].doc, world.a.get());
  EXPECT_EQ(found[0].message, "room #100 is also defined in b.are");
  EXPECT_EQ(found[1].kind, "missing-room");
  EXPECT_EQ(found[1].doc, world.a.get());
}

TEST(WorldCheckTest, CountsReadAsTheStatusBarShowsThem) {
  // Singular and plural follow each count; a zero count is left out, and both zero read "no
  // problems".
  EXPECT_EQ(finding_counts_text(2, 14), "2 errors, 14 warnings");
  EXPECT_EQ(finding_counts_text(1, 0), "1 error");
  EXPECT_EQ(finding_counts_text(0, 1), "1 warning");
  EXPECT_EQ(finding_counts_text(0, 0), "no problems");
}

// The world of an area list ("Area.Lst", any case): the open document
// stands in for its listed copy, the others only resolve references.
TEST(WorldCheckTest, AnAreaListCompletesTheWorldOfTheOpenDocument) {
  TempDir folder;
  // The third entry leads out of the list's folder; "$" ends the list.
  folder.write("Area.Lst", "town.are\nroad.are\n../outside.are\n$\n");
  // Town's room 100 goes North to road's room 200, which leads South back, and East to 999, which
  // is nowhere.
  const std::string town = folder.write("town.are", rom_rooms("town", {{100, {{0, 200}, {1, 999}}}}));
  folder.write("road.are", rom_rooms("road", {{200, {{2, 100}}}}));
  EXPECT_EQ(area_list_beside(town), folder.file("Area.Lst"));

  TestApp app(AreaFormat::ROM24);
  auto open = app.new_document();
  ASSERT_TRUE(open->Open(town));
  const std::unique_ptr<ListedAreas> list =
      ListedAreas::read(folder.file("Area.Lst"), AreaFormat::ROM24, true, app.settings.private_file().path());
  ASSERT_EQ(list->areas().size(), 3u);
  // The entry outside the folder is refused, so it has no document.
  EXPECT_EQ(list->areas()[2].doc, nullptr);  // leaves the list's folder: refused

  // The open document takes the place of its listed town.are, and the refused entry is left out,
  // leaving the open area (checked) and road (looked up only).
  const World world = world_of({{open.get(), canonical_path(town)}}, {list.get()});
  ASSERT_EQ(world.areas.size(), 2u);
  EXPECT_EQ(world.areas[0].doc, open.get());
  EXPECT_TRUE(world.areas[0].checked);
  EXPECT_FALSE(world.areas[1].checked);
  const std::vector<WorldFinding> found = check_world(world.areas, world.dropped_specials,
                                                      {find_server_profile("rom24b6")});
  // The road exit resolves and leads back, so only the exit to 999 is found, as an error since the
  // world is whole.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].message, "exit East leads to room #999, which exists nowhere");
  EXPECT_EQ(found[0].severity, E);

  // Alone, the road north is not found in the open areas either.
  const World alone = world_of({{open.get(), canonical_path(town)}}, {});
  // Without the list the world is not whole: the North exit to 200 becomes a warning, and the exit
  // to 999 is the second finding.
  const std::vector<WorldFinding> guessed = check_world(alone.areas, {}, {find_server_profile("rom24b6")});
  ASSERT_EQ(guessed.size(), 2u);
  EXPECT_EQ(guessed[0].message, "exit North leads to room #200, not found in the open areas");
  EXPECT_EQ(guessed[0].severity, W);
}

}  // namespace
}  // namespace brg
