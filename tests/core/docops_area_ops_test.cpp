// Area-wide operations: the renumber range, what a renumber maps, levels
// made stronger and weaker, the area data stored, the texts of an area.
#include <gtest/gtest.h>

#include "core/docops/area_ops.h"
#include "docops_fixture.h"

namespace brg {
namespace {

// The default dialect is Merc2. add_rooms adds count rooms with consecutive vnums, starting at
// from.
class AreaOpsTest : public DocOpsTest {
 protected:
  explicit AreaOpsTest(AreaFormat format = AreaFormat::Merc2) : DocOpsTest(format) {}

  void add_rooms(int count, int from) {
    for (int i = 0; i < count; ++i) add_room(from + i);
  }
  // Sets both the type name and the numeric item type; the tests here use 18 for keys and 15 for
  // containers.
  TObject& add_typed_object(int vnum, const char* type, int item_type) {
    TObject& object = add_object(vnum);
    object.type_name = type;
    object.item_type = int16_t(item_type);
    return object;
  }
};

// The same fixture, read and written in the ROM24 dialect.
class RomAreaOpsTest : public AreaOpsTest {
 protected:
  RomAreaOpsTest() : AreaOpsTest(AreaFormat::ROM24) {}
};

// The longest record list decides whether a first vnum fits. Three rooms from 32765 use 32765 to
// 32767 and are accepted, while 32766 would need 32768. With five mobiles, 32763 plus 4 reaches
// exactly 32767. With no records at all, the first vnum must still be between 1 and 32767.
TEST_F(AreaOpsTest, RenumberAcceptsOnlyFirstVnumsWhoseRangeFits) {
  struct Case {
    int rooms, mobiles, objects;
    int64_t first;
    bool accepted;
  };
  const Case cases[] = {
      {3, 1, 1, 1, true},          {3, 1, 1, 0, false},       {3, 1, 1, -5, false},
      {3, 1, 1, 32765, true},      {3, 1, 1, 32766, false},   {1, 5, 2, 32763, true},
      {1, 5, 2, 32764, false},     {1, 2, 7, 32761, true},    {1, 2, 7, 32762, false},
      {0, 0, 0, 32767, true},      {0, 0, 0, 32768, false},   {2, 0, 0, 9999999, false},
      {100, 0, 0, 32668, true},    {100, 0, 0, 32669, false},
  };
  for (const Case& c : cases) {
    auto area = app.new_document();
    // Records get vnums 10, 11, and so on, whatever the first vnum under test.
    for (int i = 0; i < c.rooms; ++i) area->rooms.append(std::make_unique<TRoom>(area.get())).vnum = int16_t(10 + i);
    for (int i = 0; i < c.mobiles; ++i) area->mobiles.append(std::make_unique<TMobile>(area.get())).vnum = int16_t(10 + i);
    for (int i = 0; i < c.objects; ++i) area->objects.append(std::make_unique<TObject>(area.get())).vnum = int16_t(10 + i);
    SCOPED_TRACE(testing::Message() << c.rooms << "/" << c.mobiles << "/" << c.objects << " from " << c.first);
    // renumber_fits and renumber_zone must agree, and a refused renumber must leave the area
    // unchanged and not dirty.
    EXPECT_EQ(renumber_fits(*area, c.first), c.accepted);
    EXPECT_EQ(renumber_zone(*area, c.first), c.accepted);
    EXPECT_EQ(area->is_dirty(), c.accepted);
    if (c.accepted && c.rooms) {
      EXPECT_EQ(area->rooms[0].vnum, c.first);
      // The last room stays positive, so its vnum did not wrap in 16 bits.
      EXPECT_GT(area->rooms.back().vnum, 0);
    }
  }
}

// Rooms 3001 and 3005 become 200 and 201, objects 3020 to 3023 become 200 to 203, and mobile 3040
// becomes 200. Vnums of another area, like exit 5000 and key 4000, stay as they are.
TEST_F(AreaOpsTest, RenumberMapsRecallKeysContainerKeysAndCounters) {
  TRoom& temple = add_room(3001);
  TRoom& vault = add_room(3005);
  add_exit(temple, kNorth, 3005);
  add_exit(temple, kEast, 5000);  // another area
  add_exit(vault, kSouth, 3001);
  temple.exits[kNorth].key = 3020;
  temple.exits[kEast].key = 3021;    // a key of this area on a door out of it
  vault.exits[kSouth].key = 4000;    // a key of another area
  add_typed_object(3020, "key", 18);
  add_typed_object(3021, "key", 18);
  TObject& chest = add_typed_object(3022, "container", 15);
  chest.values = {"100", "5", "3021", "0", "0"};
  TObject& strongbox = add_typed_object(3023, "container", 15);
  strongbox.values = {"100", "5", "4000", "0", "0"};
  add_mobile(3040);
  doc->recall = 3005;
  doc->next_room_vnum = 3006;
  doc->next_obj_vnum = 3024;
  doc->next_mob_vnum = 3041;
  doc->link_exits();

  ASSERT_TRUE(renumber_zone(*doc, 200));

  EXPECT_EQ(doc->recall, 201);
  EXPECT_EQ(temple.exits[kNorth].to_vnum, 201);
  EXPECT_EQ(temple.exits[kNorth].key, 200);
  EXPECT_EQ(temple.exits[kEast].to_vnum, 5000);
  EXPECT_EQ(temple.exits[kEast].key, 201);
  EXPECT_EQ(vault.exits[kSouth].key, 4000);
  EXPECT_EQ(chest.values[2], "201");
  EXPECT_EQ(strongbox.values[2], "4000");
  EXPECT_EQ(chest.values[0], "100");  // not a vnum, though it names one
  // Each counter becomes one past the area's new last vnum of its kind: room 3006 becomes 202,
  // object 3024 becomes 204, and mobile 3041 becomes 201.
  EXPECT_EQ(doc->next_room_vnum, 202);
  EXPECT_EQ(doc->next_obj_vnum, 204);
  EXPECT_EQ(doc->next_mob_vnum, 201);
  // The whole renumber sends one revert notification.
  EXPECT_EQ(view.reverts(), 1);
}

// A recall outside the area, and -1, both survive a renumber unchanged.
TEST_F(AreaOpsTest, RenumberKeepsARecallOfAnotherArea) {
  add_room(3001);
  doc->recall = 7000;
  ASSERT_TRUE(renumber_zone(*doc, 100));
  EXPECT_EQ(doc->recall, 7000);
  doc->recall = -1;
  ASSERT_TRUE(renumber_zone(*doc, 500));
  EXPECT_EQ(doc->recall, -1);
}

// The range a builder gave the area's header moves with it, in both modes.
TEST_F(AreaOpsTest, RenumberMovesTheHeadersVnumRange) {
  // Rooms 9900 and 9905 move to start at 5000, so the range 9900 to 9999 shifts by the same amount
  // to 5000 to 5099. The KeepGaps renumber then shifts the range from 5000 up to 6010.
  add_room(9900);
  add_room(9905);
  doc->vnum_range = AreaVnumRange{9900, 9999};
  ASSERT_TRUE(renumber_zone(*doc, 5000));
  EXPECT_EQ(doc->vnum_range, (AreaVnumRange{5000, 5099}));
  ASSERT_TRUE(renumber_zone(*doc, 6010, RenumberMode::KeepGaps));
  EXPECT_EQ(doc->vnum_range, (AreaVnumRange{6010, 6109}));
}

// Rooms 3001 and 3002 become 10 and 11, and key 3020 becomes 10. A portal pointing at 3002 follows
// it to 11, while the gate's 9000, outside the area, is kept.
TEST_F(RomAreaOpsTest, RenumberMapsAPortalDestinationAndAContainerKeyInTheArea) {
  add_room(3001);
  add_room(3002);
  add_typed_object(3020, "key", 18);
  TObject& chest = add_typed_object(3022, "container", 15);
  chest.values = {"100", "A", "3020", "50", "100"};
  TObject& portal = add_typed_object(3050, "portal", 0);
  portal.values = {"0", "0", "0", "3002", "0"};
  TObject& gate = add_typed_object(3051, "portal", 0);
  gate.values = {"0", "0", "0", "9000", "0"};
  ASSERT_TRUE(renumber_zone(*doc, 10));
  EXPECT_EQ(portal.values[3], "11");
  EXPECT_EQ(gate.values[3], "9000");
  EXPECT_EQ(chest.values[2], "10");  // the ROM database gives the key no meaning
  EXPECT_EQ(chest.values[3], "50");
}

// The rows show a rise or fall of about a tenth. Level 1 still gains one when made stronger and
// drops to 0 when made weaker. Levels -5 to -11 stay as they are. Results are clamped, so 30000
// made stronger stops at 32767.
TEST_F(AreaOpsTest, LevelsChangeByATenthAndStayIn16Bits) {
  struct Case {
    int level, stronger, weaker;
  };
  const Case cases[] = {
      {0, 0, 0},       {1, 2, 0},        {15, 17, 13},        {50, 55, 45},        {-5, -5, -5},
      {-9, -9, -9},    {-10, -10, -10},  {-11, -11, -11}, {-20, -21, -19}, {32767, 32767, 29490},
      {30000, 32767, 27000}, {-32768, -32768, -29493},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(stronger_level(int16_t(c.level)), c.stronger);
    EXPECT_EQ(weaker_level(int16_t(c.level)), c.weaker);
  }
}

// Making mobiles stronger sends one record-changed notification per mobile, including the one at
// -3 whose level does not move. Forty weaker steps bring 15 and 1 down to 0 and leave -3 alone.
TEST_F(AreaOpsTest, StrongerStoresEveryMobileAndWeakerDrivesLevelsToZero) {
  add_mobile(3000).level = 15;
  add_mobile(3001).level = 1;
  add_mobile(3002).level = -3;
  make_mobiles_stronger(*doc);
  EXPECT_EQ(doc->mobiles[0].level, 17);
  EXPECT_EQ(doc->mobiles[1].level, 2);
  EXPECT_EQ(doc->mobiles[2].level, -3);
  EXPECT_EQ(view.events.size(), 3u);
  EXPECT_EQ(view.events[2], (Notification{kRecordChanged, kMobiles, 2}));
  for (int i = 0; i < 40; ++i) make_mobiles_weaker(*doc);
  EXPECT_EQ(doc->mobiles[0].level, 0);
  EXPECT_EQ(doc->mobiles[1].level, 0);
  EXPECT_EQ(doc->mobiles[2].level, -3);
}

// Setting a timezone turns has_weather from 0 to 1 when the settings are stored. Storing marks the
// area dirty but sends no notification.
TEST_F(AreaOpsTest, StoringAreaSettingsMarksChangedAndSetsTheWeather) {
  AreaSettings settings = area_settings_of(*doc);
  EXPECT_EQ(settings.area_data.has_weather, 0);
  settings.name = "Midgaard";
  settings.recall = 3001;
  settings.area_data.timezone = -24;
  store_area_settings(*doc, settings);
  EXPECT_TRUE(doc->is_dirty());
  EXPECT_EQ(doc->name, "Midgaard");
  EXPECT_EQ(doc->recall, 3001);
  EXPECT_EQ(doc->area_data.timezone, -24);
  EXPECT_EQ(doc->area_data.has_weather, 1);
  EXPECT_TRUE(view.events.empty());
}

// The mobile's and the room's 600000-character texts are both kept whole. The object's text lies
// between them, which gives the order mobiles, then objects, then rooms.
TEST_F(AreaOpsTest, AreaTextsHoldEveryRecordWhateverTheSize) {
  std::string long_text(600000, 'x');
  add_mobile(1).long_descr = long_text;
  add_object(1).short_descr = "the last object";
  add_room(1).description = long_text;
  const std::string text = area_texts(*doc);
  EXPECT_GT(text.size(), 1200000u);
  const size_t object_at = text.find("the last object");
  ASSERT_NE(object_at, std::string::npos);
  EXPECT_LT(object_at, text.rfind(long_text));
  EXPECT_GT(object_at, text.find(long_text));
}

}  // namespace
}  // namespace brg
