// Renumbering with the world in mind: the two ways of giving new vnums,
// the references other areas hold into the renumbered one, and a world of
// three files behind an area list.
#include <gtest/gtest.h>

#include "core/docops/area_ops.h"
#include "core/world/listed_areas.h"
#include "core/world/renumber_references.h"
#include "support/rom_rooms.h"
#include "support/temp_dir.h"
#include "support/test_app.h"

namespace brg {
namespace {

// Zone builds one ROM 2.4 app that holds two documents. The zone has rooms 3001, 3005 and 3010, an
// exit from 3001 to 3010, mobile 3001 and object 3010. The second document starts empty and
// receives references in the tests. Members are built in declaration order, so app exists before
// new_document is called on it.
struct Zone {
  TestApp app{AreaFormat::ROM24};
  std::unique_ptr<TAreaDocument> zone = app.new_document();
  std::unique_ptr<TAreaDocument> other = app.new_document();

  Zone() {
    for (int vnum : {3001, 3005, 3010}) add_room(*zone, vnum);
    // Room index 0 is vnum 3001 because rooms are appended in loop order. Exit direction 0 goes to
    // 3010, and the key stays at its default of -1.
    add_exit(*zone, 0, 0, 3010);
    zone->link_exits();
    add_mobile(*zone, 3001);
    add_object(*zone, 3010);
  }
  // The int vnum is narrowed to int16_t. The reference that append returns lets a caller keep
  // editing the new room.
  static TRoom& add_room(TAreaDocument& doc, int vnum) {
    auto room = std::make_unique<TRoom>(&doc);
    room->vnum = int16_t(vnum);
    return doc.rooms.append(std::move(room));
  }
  // room is a position in doc.rooms, not a vnum. The exit counts only once exit_present[direction]
  // is 1.
  static void add_exit(TAreaDocument& doc, size_t room, int direction, int to, int key = -1) {
    doc.rooms[room].exit_present[direction] = 1;
    doc.rooms[room].exits[direction].to_vnum = int16_t(to);
    doc.rooms[room].exits[direction].key = int16_t(key);
  }
  static void add_mobile(TAreaDocument& doc, int vnum) {
    auto mobile = std::make_unique<TMobile>(&doc);
    mobile->vnum = int16_t(vnum);
    doc.mobiles.append(std::move(mobile));
  }
  static void add_object(TAreaDocument& doc, int vnum) {
    auto object = std::make_unique<TObject>(&doc);
    object->vnum = int16_t(vnum);
    doc.objects.append(std::move(object));
  }
  // The reset command letter goes to the constructor, and its three arguments are narrowed to
  // int16_t like the vnums.
  static void add_reset(TAreaDocument& doc, char command, int a1, int a2, int a3) {
    auto reset = std::make_unique<TReset>(&doc, command);
    reset->argument1 = int16_t(a1);
    reset->argument2 = int16_t(a2);
    reset->argument3 = int16_t(a3);
    doc.resets.append(std::move(reset));
  }
};

// CloseGaps numbers rooms 100, 101, 102 in order, and numbers mobiles and objects in their own
// runs, so object 3010 becomes 100. KeepGaps shifts everything by first - 3001. With first 100,
// 3005 becomes 104 and 3010 becomes 109, and the object follows to 109. next_room_vnum is one past
// the last new room.
TEST(WorldRenumberTest, ClosingOrKeepingGapsGivesTheseVnums) {
  const struct {
    RenumberMode mode;
    int first;
    std::vector<int> rooms;
    int exit_to, mobile, object, next_room;
  } cases[] = {
      {RenumberMode::CloseGaps, 100, {100, 101, 102}, 102, 100, 100, 103},
      {RenumberMode::KeepGaps, 100, {100, 104, 109}, 109, 100, 109, 110},
      {RenumberMode::KeepGaps, 5001, {5001, 5005, 5010}, 5010, 5001, 5010, 5011},
  };
  for (const auto& c : cases) {
    Zone world;
    // The moves are taken from the zone before it changes. Comparing moves.rooms.at(3010) with the
    // renumbered room shows both paths agree. at throws if 3010 has no move.
    const VnumMoves moves = renumber_moves(*world.zone, c.first, c.mode);
    ASSERT_TRUE(renumber_zone(*world.zone, c.first, c.mode));
    std::vector<int> rooms;
    for (const TRoom& room : world.zone->rooms) rooms.push_back(room.vnum);
    EXPECT_EQ(rooms, c.rooms);
    EXPECT_EQ(world.zone->rooms[0].exits[0].to_vnum, c.exit_to);
    EXPECT_EQ(world.zone->mobiles[0].vnum, c.mobile);
    EXPECT_EQ(world.zone->objects[0].vnum, c.object);
    EXPECT_EQ(world.zone->next_room_vnum, c.next_room);
    // The moves the question is built from are the renumber's own.
    EXPECT_EQ(moves.rooms.at(3010), c.rooms[2]);
  }
}

// KeepGaps needs ten vnums for 3001..3010. From 32758 the last is 32767, the int16_t maximum,
// while 32759 would need 32768. CloseGaps needs only three, 32765..32767. A first vnum of 0 is
// refused.
TEST(WorldRenumberTest, KeepingGapsFitsOnlyWhenTheWholeSpanFits) {
  Zone world;  // spans 3001..3010
  EXPECT_TRUE(renumber_fits(*world.zone, 32758, RenumberMode::KeepGaps));
  EXPECT_FALSE(renumber_fits(*world.zone, 32759, RenumberMode::KeepGaps));
  EXPECT_TRUE(renumber_fits(*world.zone, 32765, RenumberMode::CloseGaps));
  EXPECT_FALSE(renumber_fits(*world.zone, 0, RenumberMode::KeepGaps));
}

// Every kind of reference another area holds; a vnum the other area
// defines itself is its own record and stays.
TEST(WorldRenumberTest, ReferencesOfAnotherAreaAreListedThenUpdatedInOneStep) {
  // other defines room 200 at index 0 and its own room 3005 at index 1.
  Zone world;
  TAreaDocument& other = *world.other;
  Zone::add_room(other, 200);
  Zone::add_room(other, 3005);  // its own room of that number
  // This exit of room 200 gives two references, its target 3001 and its key 3010. The next exit
  // leads to 3005, which other defines itself, so it is neither listed nor changed.
  Zone::add_exit(other, 0, 0, 3001, 3010);
  Zone::add_exit(other, 0, 1, 3005);
  // The M reset names mobile 3001 and other's own room 200, which is one reference. The O reset
  // names object 3010 and room 3001, which is two. The R reset names other's room 3005, which is
  // none.
  Zone::add_reset(other, 'M', 3001, 1, 200);
  Zone::add_reset(other, 'O', 3010, 0, 3001);
  Zone::add_reset(other, 'R', 3005, 6, 0);
  auto shop = std::make_unique<TShopData>(&other);
  shop->keeper = 3001;
  other.shops.append(std::move(shop));

  const VnumMoves moves = renumber_moves(*world.zone, 100, RenumberMode::CloseGaps);
  const std::vector<OutsideReference> found = references_into(other, moves);
  // References come in record order: rooms, then resets numbered from 1 with their command and
  // arguments, then shops named by keeper.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"room #200", "exit North leads to room #3001"},
      {"room #200", "key of exit North is object #3010"},
      {"reset 1 (M 3001 1 200)", "mobile #3001"},
      {"reset 2 (O 3010 0 3001)", "object #3010"},
      {"reset 2 (O 3010 0 3001)", "room #3001"},
      {"shop 3001", "shopkeeper #3001"},
  };
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].record, expected[i].first);
    EXPECT_EQ(found[i].text, expected[i].second);
  }

  // update_references returns how many values it rewrote. It marks the document dirty and records
  // one undo step, so a single undo restores all six.
  EXPECT_EQ(update_references(other, moves), 6);
  EXPECT_TRUE(other.is_dirty());
  EXPECT_EQ(other.rooms[0].exits[0].to_vnum, 100);
  EXPECT_EQ(other.rooms[0].exits[0].key, 100);
  EXPECT_EQ(other.rooms[0].exits[1].to_vnum, 3005);
  EXPECT_EQ(other.resets[0].argument1, 100);
  EXPECT_EQ(other.resets[1].argument1, 100);
  EXPECT_EQ(other.resets[1].argument3, 100);
  EXPECT_EQ(other.resets[2].argument1, 3005);
  EXPECT_EQ(other.shops[0].keeper, 100);
  EXPECT_TRUE(references_into(other, moves).empty());

  EXPECT_EQ(other.history().undo_name(), std::string("Update References"));
  ASSERT_TRUE(other.history().undo());
  EXPECT_EQ(other.rooms[0].exits[0].to_vnum, 3001);
  EXPECT_EQ(other.resets[1].argument3, 3001);
  EXPECT_EQ(other.shops[0].keeper, 3001);
}

// A container's value 2 is its key wherever the database leaves the value
// without a meaning, in another area as in the zone itself.
TEST(WorldRenumberTest, AContainerOfAnotherAreaKeepsItsKey) {
  // The chest has item type 15 and holds the zone's object 3010 as the text of value 2.
  Zone world;
  TAreaDocument& other = *world.other;
  auto chest = std::make_unique<TObject>(&other);
  chest->vnum = 200;
  chest->item_type = 15;
  chest->values[2] = "3010";
  other.objects.append(std::move(chest));

  // Under CloseGaps, object 3010 is the zone's only object and becomes 100. The text value is
  // rewritten as "100".
  const VnumMoves moves = renumber_moves(*world.zone, 100, RenumberMode::CloseGaps);
  const std::vector<OutsideReference> found = references_into(other, moves);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, "value 2 names object #3010");
  EXPECT_EQ(update_references(other, moves), 1);
  EXPECT_EQ(other.objects[0].values[2], "100");
}

// Three files behind an area list: the zone and the east road are open,
// the north road is only listed. Each area with references is named once,
// the open ones first.
TEST(WorldRenumberTest, AThreeFileWorldNamesEveryAreaThatWouldBreak) {
  // area.lst lists three files and ends with "$". The zone's room 3001 leads to 200 and 300.
  // North's room 200 leads back to 3001. East's room 300 leads to 3001 and 3010, which is two
  // references.
  TempDir folder;
  folder.write("area.lst", "zone.are\nnorth.are\neast.are\n$\n");
  const std::string zone_path =
      folder.write("zone.are", rom_rooms("zone", {{3001, {{0, 200}, {1, 300}}}, {3005, {}}, {3010, {}}}));
  folder.write("north.are", rom_rooms("north", {{200, {{2, 3001}}}}));
  const std::string east_path = folder.write("east.are", rom_rooms("east", {{300, {{3, 3001}, {0, 3010}}}}));

  TestApp app(AreaFormat::ROM24);
  auto zone = app.new_document();
  auto east = app.new_document();
  // Only the zone and east are opened. North is reached through the list and read from disk.
  ASSERT_TRUE(zone->Open(zone_path));
  ASSERT_TRUE(east->Open(east_path));
  const auto list = ListedAreas::read(folder.file("area.lst"), AreaFormat::ROM24, true,
                                      app.settings.private_file().path());
  // Open documents are paired with canonical paths. The zone's own exits into 200 and 300 are not
  // counted. East comes first because it is open, and north comes second with the path from the
  // folder.
  const std::vector<OpenArea> open = {{zone.get(), canonical_path(zone_path)}, {east.get(), canonical_path(east_path)}};
  // KeepGaps from 9000 moves 3001 to 9000 and 3010 to 9009.
  const VnumMoves moves = renumber_moves(*zone, 9000, RenumberMode::KeepGaps);

  const std::vector<AreaReferences> found = world_references_into(*zone, moves, open, list.get());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].file, "east.are");
  EXPECT_EQ(found[0].references.size(), 2u);
  EXPECT_EQ(found[1].file, "north.are");
  EXPECT_EQ(found[1].path, folder.file("north.are"));
  EXPECT_EQ(found[1].references.size(), 1u);
  // The question totals the references and areas. It lists each one as file, record and text, with
  // direction 2 shown as South and 0 as North.
  const std::string question = broken_references_question(found);
  EXPECT_NE(question.find("3 references from 2 other areas"), std::string::npos);
  EXPECT_NE(question.find("north.are: room #200: exit South leads to room #3001"), std::string::npos);
  EXPECT_NE(question.find("east.are: room #300: exit North leads to room #3010"), std::string::npos);
}

}  // namespace
}  // namespace brg
