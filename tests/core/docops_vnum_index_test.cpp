/*
 * Tests how an area document finds records by vnum and by list position. The covered calls are
 * GetVNumIndex's list text, the position and identity lookups, the vnum index behind room_by_vnum
 * and VnumRecordList::find, the mobile, object and shop lookups, the next-free-vnum counters, and
 * the list fillers. Several tests compare each index answer with a linear scan in list order,
 * which the index must match after appends, stores and deletes, with duplicate vnums and with
 * vnums wrapped to 16 bits. The opening test also shows that a lookup on a document not yet open
 * loads it from its path first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/docops/record_ops.h"
#include "core/docops/vnum_index.h"
#include "docops_fixture.h"

namespace brg {
namespace {

using VnumIndexTest = DocOpsTest;

TEST_F(VnumIndexTest, GetVNumIndexDescribesTheRecordAtAPosition) {
  add_room(3001, "The Temple");
  add_room(3002, "The Square");
  add_help(0, "SCORE");
  add_placement(3000, 1, 3001);

  struct Case {
    int collection;
    long position;
    bool found;
    std::string text;
  };
  const Case cases[] = {
      {kMobiles, 0, false, "untouched"},  // empty collection
      {kRooms, 0, true, "#3001: The Temple"},
      {kRooms, 1, true, "#3002: The Square"},  // the last position
      {kRooms, 2, false, "untouched"},
      {kRooms, -1, false, "untouched"},
      {kHelps, 0, true, "0: SCORE"},
      {kResets, 0, true, "#3000: ??? to #3001: The Temple (1)"},
      {kMobResets, 0, true, "#3000: ??? to #3001: The Temple (1)"},
  };
  for (const Case& c : cases) {
    std::string text = "untouched";
    EXPECT_EQ(GetVNumIndex(*doc, c.collection, c.position, text), c.found) << c.collection << "/" << c.position;
    EXPECT_EQ(text, c.text) << c.collection << "/" << c.position;
  }
}

TEST_F(VnumIndexTest, GetVNumIndexRefusesUnknownCollectionCodes) {
  std::string text;
  // Any code outside the known collections throws BadCollectionCode, and the loop fails if a code
  // returns normally.
  for (int code : {7, -1, 100}) {
    try {
      GetVNumIndex(*doc, code, 0, text);
      ADD_FAILURE() << "no error for code " << code;
    } catch (const BadCollectionCode& e) {
      EXPECT_STREQ(e.what(), "GetVNumIndex(): Bad nWhich");
    }
  }
}

TEST_F(VnumIndexTest, GetVNumIndexCutsTheTextToTheCallersBuffer) {
  add_room(1, std::string(600, 'x'));
  std::string text;
  // With a buffer size the text is cut to one less than that size. Without one it keeps all 4 +
  // 600 = 604 characters.
  ASSERT_TRUE(GetVNumIndex(*doc, kRooms, 0, text, kListViewTextSize));
  EXPECT_EQ(text.size(), kListViewTextSize - 1);
  EXPECT_EQ(text.substr(0, 4), "#1: ");
  ASSERT_TRUE(GetVNumIndex(*doc, kRooms, 0, text));
  EXPECT_EQ(text.size(), 604u);
}

TEST_F(VnumIndexTest, RecordsByPositionAndPositionsByIdentity) {
  TRoom& first = add_room(3001);
  TRoom& second = add_room(3001);  // same vnum, other record
  TMobReset& placement = add_placement(3000, 1, 3001);
  TReset& comment = add_reset('*', 0, 0, 0);
  TRoom copy(second);

  EXPECT_EQ(room_at(*doc, 0), &first);
  EXPECT_EQ(room_at(*doc, 2), nullptr);
  EXPECT_EQ(room_at(*doc, -1), nullptr);
  EXPECT_EQ(mob_reset_at(*doc, 0), &placement);
  EXPECT_EQ(mob_reset_at(*doc, 1), nullptr);
  EXPECT_EQ(mobile_at(*doc, 0), nullptr);
  EXPECT_EQ(object_at(*doc, 0), nullptr);

  EXPECT_EQ(room_position(*doc, &second), 1);
  // Positions are found by pointer identity: a copy with equal contents is not in the list.
  EXPECT_EQ(room_position(*doc, &copy), -1);  // equal contents do not count
  EXPECT_EQ(reset_position(*doc, &comment), 1);
  // The placement is also found in the reset list, because its M is one of the resets.
  EXPECT_EQ(reset_position(*doc, &placement), 0);
  EXPECT_EQ(mob_reset_position(*doc, &placement), 0);
  EXPECT_EQ(mob_reset_position(*doc, nullptr), -1);
}

// The lookups must answer as a scan in list order would, also after stores
// and deletes have changed the vnums and positions.
TEST_F(VnumIndexTest, LookupsFindTheFirstRecordInListOrder) {
  add_room(3001, "one");
  add_room(3002, "two");
  add_room(3003, "three");
  add_room(4464, "wrapped");
  auto scan = [this](int32_t vnum) -> TRoom* {
    for (TRoom& room : doc->rooms)
      if (room.vnum == int16_t(vnum)) return &room;
    return nullptr;
  };
  auto expect_as_scan = [&](const char* step) {
    for (int32_t vnum : {3001, 3002, 3003, 3009, 4464, 70000, -1})
      EXPECT_EQ(room_by_vnum(*doc, vnum), scan(vnum)) << step << " vnum " << vnum;
  };

  expect_as_scan("loaded");
  EXPECT_EQ(room_by_vnum(*doc, 70000)->name, "wrapped");  // low 16 bits of 70000

  TRoom edited(*room_at(*doc, 2));
  edited.vnum = 3002;  // now a duplicate of the room before it
  store_room(*doc, edited, 2);
  expect_as_scan("duplicate after a store");
  // After the store two rooms have 3002; the index must still return "two", the earlier one in
  // list order.
  EXPECT_EQ(room_by_vnum(*doc, 3002)->name, "two");

  TRoom moved(*room_at(*doc, 1));
  moved.vnum = 3009;
  store_room(*doc, moved, 1);
  expect_as_scan("first duplicate moved away");
  // Once "two" moves to 3009, "three" is the only 3002 left.
  EXPECT_EQ(room_by_vnum(*doc, 3002)->name, "three");

  delete_record(*doc, kRooms, 0);
  expect_as_scan("after a delete");
  EXPECT_EQ(room_by_vnum(*doc, 3001), nullptr);
}

// Appends between lookups, below, inside and above what the index covers,
// out to both ends of the 16-bit range, with duplicates: every lookup
// answers as a scan in list order would.
TEST(VnumRecordListTest, AppendsAfterLookupsAnswerAsAScan) {
  VnumRecordList<TRoom> rooms;
  auto scan = [&rooms](int32_t vnum) -> TRoom* {
    for (TRoom& room : rooms)
      if (room.vnum == int16_t(vnum)) return &room;
    return nullptr;
  };
  // 65636 narrows to 100, so that probe must find the first room appended with 100.
  const int32_t probes[] = {-32768, -1, 0, 1, 99, 100, 101, 150, 5000, 32700, 32767, 65636};
  EXPECT_EQ(rooms.find(100), nullptr);
  // Appends arrive out of order and repeat 100 and 101; every probe is checked after every append.
  for (int32_t vnum : {100, 101, 100, 99, 5000, -32768, 32767, 101, 0, 150, -1}) {
    auto room = std::make_unique<TRoom>();
    room->vnum = int16_t(vnum);
    rooms.append(std::move(room));
    for (int32_t probe : probes) EXPECT_EQ(rooms.find(probe), scan(probe)) << "after " << vnum << ", vnum " << probe;
  }
  EXPECT_EQ(rooms.find(100), &rooms[0]);
  EXPECT_EQ(rooms.find(101), &rooms[1]);
}

TEST_F(VnumIndexTest, MobileObjectAndShopLookups) {
  add_mobile(3000, "first");
  add_mobile(3000, "second");
  add_object(3010, "a key");
  add_shop(3005);
  add_shop(3000);
  add_shop(3000);

  // With duplicate vnums the first mobile in list order is returned. Object vnums above 65535
  // narrow to 16 bits as room vnums do.
  EXPECT_EQ(mobile_by_vnum(*doc, 3000)->short_descr, "first");
  EXPECT_EQ(mobile_by_vnum(*doc, 3001), nullptr);
  EXPECT_EQ(object_by_vnum(*doc, 3010 + 65536)->short_descr, "a key");
  EXPECT_EQ(object_by_vnum(*doc, 3000), nullptr);
  // The result is the position of the first shop whose keeper matches, so the duplicate at 2 is
  // never returned; -1 means none.
  EXPECT_EQ(shop_by_keeper(*doc, 3000), 1);
  EXPECT_EQ(shop_by_keeper(*doc, 3005 + 65536), 0);
  EXPECT_EQ(shop_by_keeper(*doc, 3001), -1);
}

TEST(VnumLookupOpening, ADocumentNotOpenYetIsOpenedFirst) {
  TempDir folder;
  const std::string area = folder.write("tiny.are",
                                        "#AREA {All} Tiny~\r\n\r\n"
                                        "#MOBILES\r\n#3000\r\nwizard~\r\nthe wizard~\r\nA wizard.\r\n~\r\n"
                                        "Wise.\r\n~\r\n1 0 0 S\r\n1 0 0 1d1+1 1d1+1\r\n0 0\r\n8 8 1\r\n#0\r\n"
                                        "#ROOMS\r\n#3001\r\nThe Temple~\r\nQuiet.\r\n~\r\n0 0 1\r\nS\r\n#0\r\n"
                                        "#SHOPS\r\n3000 1 0 0 0 0 100 100 0 23\r\n0\r\n#$\r\n");
  struct Case {
    const char* name;
    std::function<bool(TAreaDocument&)> found;
  };
  const Case cases[] = {
      {"room", [](TAreaDocument& d) { return room_by_vnum(d, 3001) != nullptr; }},
      {"mobile", [](TAreaDocument& d) { return mobile_by_vnum(d, 3000) != nullptr; }},
      {"object", [](TAreaDocument& d) { return object_by_vnum(d, 3001) == nullptr; }},
      {"shop", [](TAreaDocument& d) { return shop_by_keeper(d, 3000) == 0; }},
  };
  // Each case uses a fresh document that has a path but was never opened. Any of the lookups opens
  // it first, leaving is_open at 1.
  for (const Case& c : cases) {
    TestApp app;
    auto doc = app.new_document();
    doc->set_path(area);
    EXPECT_TRUE(c.found(*doc)) << c.name;
    EXPECT_EQ(doc->is_open, 1) << c.name;

    auto missing = app.new_document();
    missing->set_path(folder.file("missing.are"));
    missing->rooms.append(std::make_unique<TRoom>(missing.get())).vnum = 3001;
    // The file does not exist, so the open fails and the lookup finds nothing, even though a room
    // with vnum 3001 was appended by hand.
    EXPECT_EQ(room_by_vnum(*missing, 3001), nullptr) << c.name;  // the open failed
    EXPECT_EQ(shop_by_keeper(*missing, 3000), -1) << c.name;
  }
}

TEST_F(VnumIndexTest, NextFreeVnumMovesPastUsedNumbersOnly) {
  struct Case {
    const char* name;
    std::vector<int> used;
    int counter;
    int expected;
  };
  const Case cases[] = {
      {"highest read", {3001, 3002, 3005}, 3005, 3006},
      {"gap below the counter stays unused", {3001, 3002, 3005}, 3002, 3003},
      {"counter on a free number", {3001, 3005}, 3003, 3003},
      {"nothing read, no new area", {}, -1, -1},
      {"new area's beginning vnum", {}, 9900, 9900},
      {"run of used numbers", {10, 11, 12, 13}, 10, 14},
      {"16-bit wrap", {32767}, 32767, -32768},
  };
  // The counter is the starting point and used vnums are skipped, so used 3005 with counter 3005
  // gives 3006. Counter 3002 gives 3003 because 3003 is free, and the gap at 3004 is never
  // reached. A used 32767 wraps to -32768.
  for (const Case& c : cases) {
    for (int kind : {kRooms, kObjects, kMobiles}) {
      TestApp fresh_app;
      auto fresh = fresh_app.new_document();
      for (int vnum : c.used) {
        if (kind == kRooms) fresh->rooms.append(std::make_unique<TRoom>(fresh.get())).vnum = int16_t(vnum);
        if (kind == kObjects) fresh->objects.append(std::make_unique<TObject>(fresh.get())).vnum = int16_t(vnum);
        if (kind == kMobiles) fresh->mobiles.append(std::make_unique<TMobile>(fresh.get())).vnum = int16_t(vnum);
      }
      fresh->next_room_vnum = fresh->next_obj_vnum = fresh->next_mob_vnum = int16_t(c.counter);
      int16_t (*next)(TAreaDocument&) = kind == kRooms     ? next_free_room_vnum
                                        : kind == kObjects ? next_free_object_vnum
                                                           : next_free_mobile_vnum;
      // Asking twice gives the same answer, so a lookup itself does not reserve the number.
      EXPECT_EQ(next(*fresh), c.expected) << c.name << ", kind " << kind;
      EXPECT_EQ(next(*fresh), c.expected) << c.name << ", asked again, kind " << kind;
      // The other kinds' counters are their own.
      EXPECT_EQ(fresh->next_room_vnum + fresh->next_obj_vnum + fresh->next_mob_vnum,
                2 * int16_t(c.counter) + c.expected)
          << c.name << ", kind " << kind;
    }
  }
}

TEST_F(VnumIndexTest, NextFreeRoomVnumFollowsStoredRooms) {
  add_room(3001);
  add_room(3002);
  add_room(3005);
  doc->next_room_vnum = 3005;
  EXPECT_EQ(next_free_room_vnum(*doc), 3006);
  // new_room takes the next free vnum but does not reserve it; only store_room makes 3006 used,
  // moving the answer to 3007.
  TRoom& room = new_room(*doc);
  EXPECT_EQ(room.vnum, 3006);
  EXPECT_EQ(next_free_room_vnum(*doc), 3006);  // not stored yet
  store_room(*doc, room, -1);
  EXPECT_EQ(next_free_room_vnum(*doc), 3007);
}

TEST_F(VnumIndexTest, ListFillersAppendPlainEntries) {
  add_mobile(3000, "the wizard");
  add_mobile(3001, "the baker");
  add_room(3001, "The Temple");
  TObject& sword = add_object(3020, "a sword");
  sword.wear_flags = 1 | 8192;
  sword.item_type = 5;
  TObject& bag = add_object(3021, "a bag");
  bag.wear_flags = 1;
  bag.item_type = 15;
  TObject& ring = add_object(3022, "a ring");
  ring.wear_flags = 2;
  ring.item_type = 9;

  auto summary = [](const ListEntries& entries) {
    std::string out;
    for (const ListEntry& e : entries) out += e.text + "=" + std::to_string(e.vnum()) + (e.selected ? "*" : "") + "|";
    return out;
  };
  struct Case {
    const char* name;
    std::function<void(ListEntries&)> fill;
    std::string expected;
  };
  // The wearable filler keeps objects sharing any bit with the mask: 8192|2 matches the sword's
  // 8192 and the ring's 2 but not the bag's 1. Selection marks the entry whose vnum equals the one
  // passed in, after narrowing, and can match nothing (3000 in the type list).
  const Case cases[] = {
      {"mobiles", [&](ListEntries& e) { fill_mobile_list(*doc, e, 3001); },
       "#3000: the wizard=3000|#3001: the baker=3001*|"},
      {"rooms", [&](ListEntries& e) { fill_room_list(*doc, e, 3001 + 65536); }, "#3001: The Temple=3001*|"},
      {"wearable", [&](ListEntries& e) { fill_wearable_object_list(*doc, e, 8192 | 2, 3022); },
       "#3020: a sword=3020|#3022: a ring=3022*|"},
      {"wearable, nothing matches", [&](ListEntries& e) { fill_wearable_object_list(*doc, e, 4, 3020); }, ""},
      {"of a type", [&](ListEntries& e) { fill_object_type_list(*doc, e, 15, 3000); }, "#3021: a bag=3021|"},
      {"all objects", [&](ListEntries& e) { fill_object_list(*doc, e); },
       "#3020: a sword=3020|#3021: a bag=3021|#3022: a ring=3022|"},
  };
  for (const Case& c : cases) {
    // The pre-filled entry shows that every filler appends to the list rather than clearing it.
    ListEntries entries{{"kept", 1, false}};
    c.fill(entries);
    EXPECT_EQ(summary(entries), "kept=1|" + c.expected) << c.name;
  }
}

TEST_F(VnumIndexTest, PlacementListShowsRoomsAndSelectsTheFirst) {
  add_room(3001, "The Temple");
  TMobReset& here = add_placement(3000, 1, 3001);
  add_placement(3005, 1, 3001);  // another mobile
  TMobReset& elsewhere = add_placement(3000, 2, 9001);

  ListEntries entries{{"kept", 1, true}};
  // One entry per placement of mobile 3000. Its text names the target room, or only "#9001" when
  // the room is absent, and only the first placement is selected.
  fill_mobile_placement_list(*doc, entries, 3000);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].text, "#3001: The Temple");
  EXPECT_EQ(entries[1].mob_reset(), &here);
  EXPECT_TRUE(entries[1].selected);
  EXPECT_EQ(entries[2].text, "#9001");
  EXPECT_EQ(entries[2].mob_reset(), &elsewhere);
  EXPECT_FALSE(entries[2].selected);
}

}  // namespace
}  // namespace brg
