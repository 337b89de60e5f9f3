/*
 * Tests the area document model through a fixture holding a bare application and a document tied
 * to it. Helpers append rooms, objects, mobiles and resets to the document's lists and return a
 * reference to the stored record. The tests check record defaults, which fields equality compares,
 * and how copies treat owned resets and shop links. They also check the describe and text-dump
 * output, exit linking, renumbering and vnum lookup. The free tests at the end check the race,
 * word, lock and dialect tables, which need no document.
 */
#include <gtest/gtest.h>

#include "core/model/area_document.h"
#include "core/model/mobile_tables.h"
#include "support/bare_app.h"

namespace brg {
namespace {

class ModelTest : public ::testing::Test {
 protected:
  BareApp app;
  // doc is constructed from app, so app must be declared first. describe output also follows
  // app.format.
  TAreaDocument doc{app};

  TRoom& add_room(int vnum, const std::string& name = "A room") {
    auto room = std::make_unique<TRoom>(&doc);
    // Vnums are stored as int16_t, so values above 32767 would wrap.
    room->vnum = int16_t(vnum);
    room->name = name;
    return doc.rooms.append(std::move(room));
  }
  TObject& add_object(int vnum, const std::string& short_descr = "a thing") {
    auto object = std::make_unique<TObject>(&doc);
    object->vnum = int16_t(vnum);
    object->short_descr = short_descr;
    return doc.objects.append(std::move(object));
  }
  TMobile& add_mobile(int vnum, const std::string& short_descr = "a mob") {
    auto mobile = std::make_unique<TMobile>(&doc);
    mobile->vnum = int16_t(vnum);
    mobile->short_descr = short_descr;
    return doc.mobiles.append(std::move(mobile));
  }
  TReset& add_reset(char command, int a1, int a2, int a3) {
    // An 'M' reset is made as TMobReset, which keeps the static_cast in MobResetCopiesAndCompares
    // valid.
    auto reset = command == 'M' ? std::make_unique<TMobReset>(&doc) : std::make_unique<TReset>(&doc, command);
    reset->argument1 = int16_t(a1);
    reset->argument2 = int16_t(a2);
    reset->argument3 = int16_t(a3);
    return doc.resets.append(std::move(reset));
  }
  static void add_exit(TRoom& room, int direction, int to) {
    // Both the present flag and the target are set; room equality ignores an exit whose flag is
    // clear.
    room.exit_present[direction] = 1;
    room.exits[direction].to_vnum = int16_t(to);
  }
};

TEST_F(ModelTest, FreshRecordsHaveTheirDefaults) {
  EXPECT_EQ(doc.recall, -1);
  EXPECT_EQ(doc.next_room_vnum, -1);
  EXPECT_EQ(doc.next_obj_vnum, -1);
  EXPECT_EQ(doc.next_mob_vnum, -1);
  const TAreaData& w = doc.area_data;
  EXPECT_EQ((std::vector<int>{w.has_weather, w.min_temp, w.max_temp, w.min_precip, w.max_precip, w.min_wind,
                              w.max_wind, w.min_magic, w.max_magic, w.max_change}),
            (std::vector<int>{0, 40, 80, 0, 100, 0, 50, 50, 50, 5}));

  TRoom room(&doc);
  EXPECT_EQ(room.vnum, -1);
  for (const TExit& exit : room.exits) {
    EXPECT_EQ(exit.to_vnum, -1);
    EXPECT_EQ(exit.key, -1);
    EXPECT_EQ(exit.door_state, 3);
  }
  // No present flag is set, so the room has no exit even though each TExit has defaults.
  EXPECT_FALSE(room.has_any_exit());
  EXPECT_EQ(room.heal_rate, 100);
  EXPECT_EQ(room.mana_rate, 100);

  TObject object(&doc);
  EXPECT_EQ(object.condition, 'P');
  EXPECT_EQ(object.reset_limit, 100);
  EXPECT_TRUE(object.applies.empty());

  TMobile mobile(&doc);
  EXPECT_EQ(mobile.sex, 1);
  EXPECT_EQ(mobile.size, 2);
  EXPECT_EQ(mobile.form, 2101377u);
  EXPECT_EQ(mobile.parts, 63u);
  EXPECT_EQ(mobile.dam_type_name, "pound");

  TShopData shop(&doc);
  EXPECT_EQ(shop.keeper, -1);
  EXPECT_EQ(shop.close_hour, 23);
  TReset reset(&doc);
  EXPECT_EQ(reset.command, '*');
  EXPECT_EQ(reset.argument4, -1);
}

// Extra descriptions, exits not flagged present and door states are ignored, while a present
// exit's target and the owner count.
TEST_F(ModelTest, RoomEqualityIgnoresExtrasAndAbsentExits) {
  TRoom a(&doc), b(&doc);
  a.extra_descrs.push_back({"sign", "It reads: go away."});
  EXPECT_TRUE(a == b);
  b.exits[kNorth].to_vnum = 3001;  // absent exit: ignored
  EXPECT_TRUE(a == b);
  b.exit_present[kNorth] = 1;
  EXPECT_FALSE(a == b);
  a.exit_present[kNorth] = 1;
  a.exits[kNorth].to_vnum = 3001;
  EXPECT_TRUE(a == b);
  a.exits[kNorth].door_state = 1;  // door states do not count
  EXPECT_TRUE(a == b);
  a.owner = "Rufus";
  EXPECT_FALSE(a == b);
}

// A copy holds new reset records equal to the originals, not the same pointers. Assignment also
// makes fresh copies, so the room's resets differ in address from copy's.
TEST_F(ModelTest, RoomCopyOwnsCopiesOfObjectResets) {
  TRoom& room = add_room(3001, "The Temple");
  TReset& o = add_reset('O', 3010, 0, 3001);
  room.room_obj_resets.push_back(&o);
  room.exit_present[kEast] = 1;
  room.exits[kEast].to_vnum = 3002;
  room.extra_descrs.push_back({"altar", "A stone altar."});

  TRoom copy(room);
  ASSERT_EQ(copy.room_obj_resets.size(), 1u);
  EXPECT_NE(copy.room_obj_resets[0], &o);
  EXPECT_TRUE(*copy.room_obj_resets[0] == o);
  EXPECT_EQ(copy.exits[kEast].to_vnum, 3002);
  EXPECT_EQ(copy.extra_descrs, room.extra_descrs);

  copy.name = "Changed";
  copy.extra_descrs.clear();
  room = copy;  // assignment refills the lists
  EXPECT_EQ(room.name, "Changed");
  EXPECT_TRUE(room.extra_descrs.empty());
  ASSERT_EQ(room.room_obj_resets.size(), 1u);
  EXPECT_NE(room.room_obj_resets[0], copy.room_obj_resets[0]);
}

// Apply lists must match in order, the vnum is ignored, and every value string counts.
TEST_F(ModelTest, ObjectEqualityComparesListsInOrder) {
  TObject a(&doc), b(&doc);
  a.applies = {{1, 2}, {3, 4}};
  b.applies = {{3, 4}, {1, 2}};
  EXPECT_FALSE(a == b);
  b.applies = a.applies;
  EXPECT_TRUE(a == b);
  b.vnum = 99;  // the vnum does not count
  EXPECT_TRUE(a == b);
  b.values[4] = "x";
  EXPECT_FALSE(a == b);
}

// A copy gets no shop link but its own programs, so clearing them leaves the source intact.
// Equality ignores programs but not level.
TEST_F(ModelTest, MobileCopyKeepsProgramsAndDropsShop) {
  TMobile a(&doc);
  TShopData shop(&doc);
  a.shop = &shop;
  a.mobprogs.resize(2);
  a.mobprogs[0].trigger = "greet_prog";
  TMobile copy(a);
  EXPECT_EQ(copy.shop, nullptr);
  EXPECT_EQ(copy.mobprogs, a.mobprogs);
  copy.mobprogs.clear();
  EXPECT_EQ(a.mobprogs.size(), 2u);
  EXPECT_TRUE(copy == a);  // MOBprograms do not count
  TMobile target(&doc);
  target.shop = &shop;
  target = copy;
  EXPECT_EQ(target.shop, &shop);  // assignment keeps the document's link
  copy.level = 7;
  EXPECT_FALSE(copy == a);
}

// Object tags follow the app's current format. Flag 16384 shows (Poisoned) under Envy1 and Envy2,
// (Metallic) under TFC1, and nothing under Merc2 or ROM24. Alignment -350 adds a red aura, -349
// adds none, and 350 adds a blue aura. A shop describes its keeper's mobile when the keeper is in
// the document, and otherwise notes that it is not a member.
TEST_F(ModelTest, DescribeLines) {
  TRoom& room = add_room(3001, "The Temple");
  EXPECT_EQ(room.describe(), "#3001: The Temple");

  TObject& object = add_object(3010, "a glowing orb");
  object.extra_flags = 32 | 64 | 1;
  EXPECT_EQ(object.describe(), "#3010: (Invis) (Magical) (Glowing) a glowing orb");
  object.extra_flags = 16384;
  struct TagCase {
    AreaFormat format;
    const char* line;
  } tags[] = {{AreaFormat::Envy1, "#3010: (Poisoned) a glowing orb"},
              {AreaFormat::Envy2, "#3010: (Poisoned) a glowing orb"},
              {AreaFormat::TFC1, "#3010: (Metallic) a glowing orb"},
              {AreaFormat::Merc2, "#3010: a glowing orb"},
              {AreaFormat::ROM24, "#3010: a glowing orb"}};
  for (const TagCase& c : tags) {
    app.format = c.format;
    EXPECT_EQ(object.describe(), c.line);
  }

  TMobile& mobile = add_mobile(3000, "the wizard");
  mobile.alignment = -350;
  mobile.affect_flags = 2;
  EXPECT_EQ(mobile.describe(), "#3000: (Invis) (Red Aura) the wizard");
  mobile.alignment = -349;
  mobile.affect_flags = 128 | 256 | 65536 | 1048576;
  EXPECT_EQ(mobile.describe(), "#3000: (Hide) (Translucent) (Pink Aura) (White Aura) the wizard");
  mobile.alignment = 350;
  mobile.affect_flags = 0;
  EXPECT_EQ(mobile.describe(), "#3000: (Blue Aura) the wizard");

  THelpData help(&doc);
  help.help_level = 0;
  help.keywords = "SCORE";
  EXPECT_EQ(help.describe(), "0: SCORE");

  TShopData shop(&doc);
  shop.keeper = 3005;
  EXPECT_EQ(shop.describe(), "#3005 (Shopkeeper is not a member of this zone)");
  shop.keeper = 3000;
  EXPECT_EQ(shop.describe(), "#3000: (Blue Aura) the wizard");
}

// Each record appends its texts as lines ending in \r\n, then one empty line. A room writes its
// name, description and each extra description in order. An object writes its short then long
// description, and a mobile its look then long description.
TEST_F(ModelTest, TextDumps) {
  TRoom room(&doc);
  room.name = "Hall";
  room.description = "Bare.";
  room.extra_descrs = {{"a", "One."}, {"b", "Two."}};
  TObject object(&doc);
  object.short_descr = "a cup";
  object.long_descr = "A cup is here.";
  TMobile mobile(&doc);
  mobile.look_descr = "Tall.";
  mobile.long_descr = "A man.";
  std::string out;
  room.append_texts(out);
  object.append_texts(out);
  mobile.append_texts(out);
  EXPECT_EQ(out, "Hall\r\nBare.\r\nOne.\r\nTwo.\r\n\r\n" "a cup\r\nA cup is here.\r\n\r\n" "Tall.\r\nA man.\r\n\r\n");
}

TEST_F(ModelTest, ResetDescribeLines) {
  add_room(3001, "The Temple");
  add_object(3010, "a sword");
  add_mobile(3000, "the guard");
  struct Case {
    char command;
    int a1, a2, a3;
    const char* comment;
    const char* line;
  } cases[] = {
      {'*', 0, 0, 0, " a comment", " a comment"},
      {'M', 3000, 2, 3001, "", "#3000: the guard to #3001: The Temple (2)"},
      {'O', 3010, 0, 3001, "", "#3010: a sword to #3001: The Temple"},
      {'P', 3010, 0, 4000, "", "#4000: ??? contains a #3010: a sword"},
      {'G', 3010, 5, 0, "", "Inventory: #3010: a sword (Limit: 5)"},
      {'E', 3010, 100, 16, " ;wield", "Wields/Wears a #3010: a sword at 16 (Limit: 100) ;wield"},
      {'C', 2, 7, 0, "", "Inventory: RANDOM POTION (7)"},
      {'F', 0, 3, 0, "", "Wears/Wields: RANDOM WEAPON (3)"},
      {'D', 3001, 2, 1, "", "Room #3001: The Temple Door 2 is 1"},
      {'R', 9999, 4, 0, "", "Room #9999: ??? Random doors 0-4"},
      {'X', 1, 2, 3, "tail", "UNKNOWN RESET X (1, 2, 3) tail"},
  };
  for (const Case& c : cases) {
    TReset reset(&doc, c.command);
    reset.argument1 = int16_t(c.a1);
    reset.argument2 = int16_t(c.a2);
    reset.argument3 = int16_t(c.a3);
    reset.comment = c.comment;
    EXPECT_EQ(reset.describe(), c.line);
  }
}

// The copy's equipment resets are new records. Changing one breaks equality but leaves the
// original at 16. release_owned hands the copy's equipment out as owning pointers to the records
// it still lists.
TEST_F(ModelTest, MobResetCopiesAndCompares) {
  TMobReset& m = static_cast<TMobReset&>(add_reset('M', 3000, 1, 3001));
  TReset& e = add_reset('E', 3010, 100, 16);
  m.equipment.push_back(&e);
  TMobReset copy(m);
  ASSERT_EQ(copy.equipment.size(), 1u);
  EXPECT_NE(copy.equipment[0], &e);
  EXPECT_TRUE(copy == m);
  copy.equipment[0]->argument3 = 17;
  EXPECT_FALSE(copy == m);
  EXPECT_EQ(e.argument3, 16);
  auto owned = copy.release_owned();
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(owned[0].get(), copy.equipment[0]);
}

// Target 0 and a vnum absent from the document stay unlinked and keep their to_vnum. A room
// without exits gains kRoomNoExits, and a room with exits does not.
TEST_F(ModelTest, LinkExits) {
  TRoom& a = add_room(3001);
  TRoom& b = add_room(3002);
  TRoom& lonely = add_room(3003);
  add_exit(a, kNorth, 3002);
  add_exit(a, kSouth, 0);
  add_exit(a, kEast, 9999);
  add_exit(b, kSouth, 3001);
  doc.link_exits();
  EXPECT_EQ(a.exits[kNorth].to_room, &b);
  EXPECT_EQ(a.exits[kSouth].to_room, nullptr);
  EXPECT_EQ(a.exits[kEast].to_room, nullptr);
  EXPECT_EQ(a.exits[kEast].to_vnum, 9999);
  EXPECT_EQ(b.exits[kSouth].to_room, &a);
  EXPECT_EQ(lonely.room_flags & kRoomNoExits, kRoomNoExits);
  EXPECT_EQ(a.room_flags & kRoomNoExits, 0u);
}

// Counts revert notices so renumbering can be checked to send exactly one.
class RecordingObserver : public DocumentObserver {
 public:
  int reverts = 0;
  void document_changed(int, const ChangeHint&) override {}
  void document_reverted() override { ++reverts; }
};

// Each list is renumbered from 100 in list order, separately. Rooms 3001, 3005 and 3010 become
// 100, 101 and 102; objects 3020 and 3030 become 100 and 101; mobile 3040 becomes 100. Exit
// targets and keys, reset arguments by kind, and shop keepers all follow, while vnums outside the
// document, such as 5000 and 7777, stay as they are.
TEST_F(ModelTest, RenumberFollowsEveryReference) {
  TRoom& r1 = add_room(3001);
  add_room(3005);
  TRoom& r3 = add_room(3010);
  add_exit(r1, kNorth, 3010);
  add_exit(r1, kEast, 5000);  // another area: kept
  r1.exits[kNorth].key = 3020;
  add_object(3020);
  add_object(3030);
  add_mobile(3040);
  TShopData& shop = doc.shops.append(std::make_unique<TShopData>(&doc));
  shop.keeper = 3040;
  TReset& m = add_reset('M', 3040, 1, 3010);
  TReset& p = add_reset('P', 3030, 1, 3020);
  TReset& d = add_reset('D', 3005, 0, 1);
  TReset& o = add_reset('O', 7777, 0, 3001);
  doc.link_exits();
  RecordingObserver observer;
  doc.attach(&observer);

  doc.renumber(100);

  EXPECT_EQ(r1.vnum, 100);
  EXPECT_EQ(r3.vnum, 102);
  EXPECT_EQ(r1.exits[kNorth].to_vnum, 102);
  EXPECT_EQ(r1.exits[kNorth].key, 100);
  EXPECT_EQ(r1.exits[kEast].to_vnum, 5000);
  EXPECT_EQ(m.argument1, 100);
  EXPECT_EQ(m.argument3, 102);
  EXPECT_EQ(p.argument1, 101);
  EXPECT_EQ(p.argument3, 100);
  EXPECT_EQ(d.argument1, 101);
  EXPECT_EQ(o.argument1, 7777);
  EXPECT_EQ(o.argument3, 100);
  EXPECT_EQ(shop.keeper, 100);
  EXPECT_EQ(doc.find_room(102), &r3);
  EXPECT_EQ(doc.find_room(3010), nullptr);
  EXPECT_TRUE(doc.is_dirty());
  EXPECT_EQ(observer.reverts, 1);
}

// Lookup compares the low 16 bits and returns the first match in list order. 70000 minus 65536 is
// 4464, so it finds the first of the two 4464 rooms; after that room is removed, the other is
// found.
TEST_F(ModelTest, VnumLookupIsFirstInListOrderBy16Bits) {
  TRoom& first = add_room(4464);
  add_room(4464);
  EXPECT_EQ(doc.find_room(70000), &first);
  doc.rooms.remove_at(0);
  EXPECT_EQ(doc.find_room(4464), &doc.rooms[0]);
  EXPECT_EQ(doc.find_room(1), nullptr);
}

// Race words match by prefix regardless of case, in separate ROM and Envy 2 tables; words not
// found give 0.
TEST(Tables, RaceLookups) {
  struct Case {
    const char* text;
    int rom, envy2;
  } cases[] = {{"hob", 14, 7}, {"School", 21, 0}, {"humanoid", 0, 0}, {"", 0, 0},
               {"elf", 2, 2},   {"human", 1, 1},    {"Wyv", 27, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(rom_race_lookup(c.text), c.rom) << c.text;
    EXPECT_EQ(envy2_race_lookup(c.text), c.envy2) << c.text;
  }
  EXPECT_EQ(envy2_race(2).abilities, 544u);
  EXPECT_EQ(rom_race(27).parts, 0xa106bdu);
}

// Position and size words match regardless of case, but sex words match only in lower case.
// Position 4 has no word, and an unknown item type gives position 0.
TEST(Tables, Words) {
  EXPECT_EQ(position_lookup("SLEEP"), 3);
  EXPECT_EQ(position_lookup("dead"), 0);
  EXPECT_EQ(position_word(4), nullptr);
  EXPECT_EQ(sex_lookup("female"), 2);
  EXPECT_EQ(sex_lookup("Female"), 0);
  EXPECT_EQ(size_lookup("Large"), 2);
  EXPECT_EQ(size_lookup("giant"), 5);
  EXPECT_EQ(rom24_item_type_position("weapon"), 5);
  EXPECT_EQ(rom24_item_type_position("light"), 1);
  EXPECT_EQ(rom24_item_type_position("container"), 15);
  EXPECT_EQ(rom24_item_type_position("gizmo"), 0);
  EXPECT_STREQ(rom24_item_type_word(26), "pill");
}

// ROM23 and ROM24 give the same flags. Lock numbers 9 and -1 give 0 in every format, and the ROM
// formats also give 0 for 5 and 8.
TEST(Tables, LockConversion) {
  struct Case {
    int locks;
    int16_t merc, rom;
  } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 33, 33}, {3, 17, 65}, {4, 49, 97},
               {5, 65, 0}, {8, 113, 0}, {9, 0, 0}, {-1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(exit_flags_from_locks(AreaFormat::Merc2, c.locks), c.merc) << c.locks;
    EXPECT_EQ(exit_flags_from_locks(AreaFormat::ROM24, c.locks), c.rom) << c.locks;
    EXPECT_EQ(exit_flags_from_locks(AreaFormat::ROM23, c.locks), c.rom) << c.locks;
  }
}

// An unknown short name gives an empty optional. ROM23 is marked not writable and Ogham16NT not
// readable.
TEST(Tables, Dialects) {
  EXPECT_EQ(format_from_mode(9), AreaFormat::Merc2);
  EXPECT_EQ(format_from_mode(6), AreaFormat::ROM24);
  EXPECT_EQ(format_from_short_name("rom24"), AreaFormat::ROM24);
  EXPECT_FALSE(format_from_short_name("rom25").has_value());
  EXPECT_STREQ(dialect(AreaFormat::Ogham16NT).display_name, "Ogham 1.6/NT");
  EXPECT_FALSE(dialect(AreaFormat::ROM23).writable);
  EXPECT_FALSE(dialect(AreaFormat::Ogham16NT).readable);
}

}  // namespace
}  // namespace brg
