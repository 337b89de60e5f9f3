/*
 * Tests for the record operations on an area document: creating, storing, deleting, editing and
 * cutting records of each kind. New records come from new_* and are handed back through store_*,
 * which either appends at a negative position or replaces the record at a given position. The
 * view's notifications and the dirty flag are checked after each operation. Other checks cover the
 * links that have to survive: shop keepers, room resets, exits into a deleted room, and the
 * pending new room kept in the application settings. Delete asks the UI before removing a room
 * that mobiles are placed in, and the tests answer through queued answers.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "core/docops/record_editor.h"
#include "core/docops/record_ops.h"
#include "core/docops/rom_mobile_levels.h"
#include "core/docops/vnum_index.h"
#include "docops_fixture.h"

namespace brg {
namespace {

using RecordOpsTest = DocOpsTest;
using Events = std::vector<Notification>;

TEST_F(RecordOpsTest, NewRecordsFollowThePrototypes) {
  add_mobile(3000);
  add_object(3010);
  // With next_mob_vnum at 3000 and 3000 already taken, the new mobile gets 3001. The object
  // likewise gets 3011.
  doc->next_mob_vnum = 3000;
  doc->next_obj_vnum = 3010;

  auto mobile = new_mobile(*doc);
  EXPECT_EQ(mobile->vnum, 3001);
  EXPECT_EQ(mobile->name, "mob");
  EXPECT_EQ(mobile->short_descr, "the mob");
  EXPECT_EQ(mobile->long_descr, "the mob stands here, completely clueless.");
  EXPECT_EQ(mobile->look_descr, "the mob looks back at you!\r\n");
  EXPECT_EQ(mobile->sex, 1);
  EXPECT_EQ(mobile->level, 1);
  EXPECT_EQ(mobile->act_flags, 64u);
  EXPECT_EQ(mobile->affect_flags, 0u);
  EXPECT_EQ(mobile->doc, doc.get());

  auto object = new_object(*doc);
  EXPECT_EQ(object->vnum, 3011);
  EXPECT_EQ(object->name, "sword");
  EXPECT_EQ(object->short_descr, "a sword");
  EXPECT_EQ(object->long_descr, "A sword rests here.");
  EXPECT_EQ(object->item_type, 5);
  EXPECT_EQ(object->wear_flags, 8193u);
  EXPECT_EQ(object->weight, 5);

  // New helps and shops mark themselves with -1 as level and keeper.
  EXPECT_EQ(new_help(*doc)->help_level, -1);
  EXPECT_EQ(new_shop(*doc)->keeper, -1);
  // new_* functions only build records; nothing is added to the document until a store.
  EXPECT_TRUE(view.events.empty());
  EXPECT_FALSE(doc->is_dirty());
}

// A new ROM 2.4 mobile can fight: the dice, armour and hitroll typical of
// its level in the stock areas, and a material the servers know. The other
// dialects have no such fields to fill.
TEST_F(RecordOpsTest, NewRom24MobilesGetTheValuesOfTheirLevel) {
  // The format is read when new_mobile runs, so switching settings between calls changes what the
  // next mobile gets.
  app.settings.set_file_format(AreaFormat::ROM24);
  auto mobile = new_mobile(*doc);
  const RomLevelValues& level1 = rom_level_values(1);
  EXPECT_EQ(mobile->material, "unknown");
  EXPECT_EQ((std::array{mobile->hit_number, mobile->hit_size, mobile->hit_bonus}),
            (std::array{level1.hit.number, level1.hit.size, level1.hit.bonus}));
  EXPECT_EQ((std::array{int32_t(mobile->mana_number), int32_t(mobile->mana_size), int32_t(mobile->mana_bonus)}),
            (std::array{level1.mana.number, level1.mana.size, level1.mana.bonus}));
  EXPECT_EQ((std::array{mobile->dam_number, mobile->dam_size, mobile->dam_bonus}),
            (std::array{level1.damage.number, level1.damage.size, level1.damage.bonus}));
  EXPECT_EQ((std::array{mobile->ac_pierce, mobile->ac_bash, mobile->ac_slash, mobile->ac_exotic}), level1.armor);
  // The rolled hit points and damage at level 1 must both be positive.
  EXPECT_GT(mobile->hit_number * mobile->hit_size + mobile->hit_bonus, 0);
  EXPECT_GT(mobile->dam_number * mobile->dam_size, 0);

  app.settings.set_file_format(AreaFormat::Merc2);
  auto merc = new_mobile(*doc);
  // In Merc form these dice stay zero, so the sum is zero.
  EXPECT_EQ(merc->hit_number + merc->hit_size + merc->dam_number, 0);
  EXPECT_EQ(merc->material, "");
}

// One row per level, mobiles of higher levels with more hit points and
// better (lower) armour classes; levels beyond the stock ones take the
// nearest row.
TEST(RomLevelValues, GrowWithTheLevel) {
  auto average_hit = [](int level) {
    const LevelDice& d = rom_level_values(level).hit;
    // The mean of NdS+B is N*(S+1)/2+B in integer arithmetic; for example 2d6+1 gives 2*7/2+1 = 8.
    return d.number * (d.size + 1) / 2 + d.bonus;
  };
  for (int level = 1; level <= 60; ++level) {
    EXPECT_EQ(rom_level_values(level).level, level);
    // Level 1 is compared with level 0, the lowest row.
    EXPECT_GE(average_hit(level), average_hit(level - 1)) << level;
  }
  EXPECT_LT(rom_level_values(60).armor[0], rom_level_values(1).armor[0]);
  // Comparing addresses shows that out-of-range levels return the same table row, not an equal
  // copy.
  EXPECT_EQ(&rom_level_values(-3), &rom_level_values(0));
  EXPECT_EQ(&rom_level_values(500), &rom_level_values(60));
}

TEST_F(RecordOpsTest, NewMobileInheritsTheFlagsOfTheLastStoredOne) {
  auto first = new_mobile(*doc);
  first->act_flags = 2 | 64;
  first->affect_flags = 32;
  // The second mobile takes its flags from this stored one, not from the prototype's act flags of
  // 64.
  store_mobile(*doc, *first, -1);
  auto second = new_mobile(*doc);
  EXPECT_EQ(second->act_flags, 2u | 64u);
  EXPECT_EQ(second->affect_flags, 32u);
}

TEST_F(RecordOpsTest, NewRoomIsThePendingRoomAndStoreAppendsThatObject) {
  add_room(3050);
  doc->next_room_vnum = 3050;
  doc->new_room_flags = 8;
  doc->new_room_sector = 2;

  TRoom& room = new_room(*doc);
  // new_room gives out the object held by the settings as the pending new room, not a fresh copy.
  EXPECT_EQ(app.settings.pending_new_room().get(), &room);
  EXPECT_EQ(room.vnum, 3051);
  EXPECT_EQ(room.name, "A room");
  EXPECT_EQ(room.description, "You are standing in room #3051.\r\n");
  EXPECT_EQ(room.room_flags, 8u);
  EXPECT_EQ(room.sector, 2);

  TRoom edited(room);  // the dialog's working copy
  edited.name = "A new room";
  edited.room_flags = 4 | 8;
  edited.sector = 5;
  // Storing the dialog's copy at -1 copies its fields into the pending object and appends that
  // object.
  TRoom* stored = store_room(*doc, edited, -1);
  EXPECT_EQ(stored, &room);  // the very pending object
  EXPECT_EQ(stored, room_at(*doc, 1));
  EXPECT_EQ(stored->name, "A new room");
  EXPECT_EQ(app.settings.pending_new_room(), nullptr);
  // The stored room's flags 4|8 = 12 and sector 5 become the defaults for the next new room.
  EXPECT_EQ(doc->new_room_flags, 12u);
  EXPECT_EQ(doc->new_room_sector, 5);
  EXPECT_EQ(view.events, (Events{{kRecordAdded, kRooms, 1}}));
  EXPECT_TRUE(doc->is_dirty());
}

TEST_F(RecordOpsTest, StoringARoomWithoutPendingRoomStillAppendsIt) {
  TRoom room(doc.get());
  room.vnum = 42;
  room.name = "orphan";
  TRoom* stored = store_room(*doc, room, -1);
  ASSERT_NE(stored, nullptr);
  // With no pending room, a copy is appended, so the caller's local room can safely go out of
  // scope.
  EXPECT_NE(stored, &room);
  EXPECT_EQ(room_by_vnum(*doc, 42), stored);
  EXPECT_EQ(stored->name, "orphan");
}

// Each kind stored at -1 is appended as a copy with an "added" notification.
TEST_F(RecordOpsTest, StoreAtMinusOneAppendsACopy) {
  add_mobile(1);
  add_object(1);
  add_help(0, "x");
  add_shop(1);
  TMobile mobile(doc.get());
  mobile.vnum = 7;
  TObject object(doc.get());
  object.vnum = 8;
  THelpData help(doc.get());
  help.keywords = "NEW";
  TShopData shop(doc.get());
  shop.keeper = 9;

  store_mobile(*doc, mobile, -1);
  store_object(*doc, object, -1);
  store_help(*doc, help, -5);  // any negative position appends
  store_shop(*doc, shop, -1);

  EXPECT_EQ(view.events, (Events{{kRecordAdded, kMobiles, 1},
                                 {kRecordAdded, kObjects, 1},
                                 {kRecordAdded, kHelps, 1},
                                 {kRecordAdded, kShops, 1}}));
  // The stored mobile is a copy, yet it is found by its vnum.
  EXPECT_NE(mobile_at(*doc, 1), &mobile);
  EXPECT_EQ(mobile_by_vnum(*doc, 7), mobile_at(*doc, 1));
  EXPECT_EQ(object_by_vnum(*doc, 8), object_at(*doc, 1));
  EXPECT_EQ(help_at(*doc, 1)->keywords, "NEW");
  EXPECT_EQ(shop_at(*doc, 1)->keeper, 9);
  EXPECT_TRUE(doc->is_dirty());
}

// Storing a record at its position: "changed" is always announced; the
// document is marked changed only when something an edit can change differs.
TEST_F(RecordOpsTest, StoreAtAPositionMarksChangedOnlyWhenSomethingDiffers) {
  TMobile& mobile = add_mobile(3000, "the wizard");
  mobile.mobprogs.push_back(TMobProgData(doc.get()));
  mobile.mobprogs.back().trigger = "greet_prog";
  TShopData& shop = add_shop(3000);
  mobile.shop = &shop;
  TObject& object = add_object(3010, "a sword");
  object.applies.push_back({18, 2});
  TRoom& room = add_room(3001, "The Temple");
  room.extra_descrs.push_back({"altar", "A stone altar."});
  add_exit(room, kNorth, 3002);
  add_help(0, "SCORE").help_text = "Shows your score.";
  shop.open_hour = 6;

  struct Case {
    const char* name;
    int collection;
    std::function<void()> store;
    bool changed;
    // Runs after the store to show that the edit actually reached the document's record.
    std::function<bool()> stored;  // the change is in the document
  };
  // The cases run in order on the same records. The unchanged ones come first, and each later edit
  // starts from a record that already holds the earlier edits.
  const Case cases[] = {
      {"mobile unchanged", kMobiles, [&] { store_mobile(*doc, TMobile(mobile), 0); }, false, [] { return true; }},
      {"object unchanged", kObjects, [&] { store_object(*doc, TObject(object), 0); }, false, [] { return true; }},
      {"room unchanged", kRooms, [&] { store_room(*doc, TRoom(room), 0); }, false, [] { return true; }},
      {"help unchanged", kHelps, [&] { store_help(*doc, THelpData(doc->helps[0]), 0); }, false,
       [] { return true; }},
      {"shop unchanged", kShops, [&] { store_shop(*doc, TShopData(shop), 0); }, false, [] { return true; }},
      {"room: only the extra descriptions", kRooms,
       [&] {
         TRoom edit(room);
         edit.extra_descrs[0].description = "A cracked altar.";
         store_room(*doc, edit, 0);
       },
       true, [&] { return room.extra_descrs[0].description == "A cracked altar."; }},
      {"mobile: only the MOBprograms", kMobiles,
       [&] {
         TMobile edit(mobile);
         edit.mobprogs.clear();
         store_mobile(*doc, edit, 0);
       },
       true, [&] { return mobile.mobprogs.empty(); }},
      {"object: an apply", kObjects,
       [&] {
         TObject edit(object);
         edit.applies[0].modifier = 3;
         store_object(*doc, edit, 0);
       },
       true, [&] { return object.applies[0].modifier == 3; }},
      {"room: an exit", kRooms,
       [&] {
         TRoom edit(room);
         edit.exits[kNorth].key = 3010;
         store_room(*doc, edit, 0);
       },
       true, [&] { return room.exits[kNorth].key == 3010; }},
      {"help: its text", kHelps,
       [&] {
         THelpData edit(doc->helps[0]);
         edit.help_text = "Shows it.";
         store_help(*doc, edit, 0);
       },
       true, [&] { return doc->helps[0].help_text == "Shows it."; }},
      {"shop: its hours", kShops,
       [&] {
         TShopData edit(shop);
         edit.open_hour = 7;
         store_shop(*doc, edit, 0);
       },
       true, [&] { return shop.open_hour == 7; }},
  };
  for (const Case& c : cases) {
    // The dirty flag and the view are reset per case, so each check sees only its own store.
    doc->set_dirty(false);
    view.clear();
    c.store();
    EXPECT_EQ(view.events, (Events{{kRecordChanged, c.collection, 0}})) << c.name;
    EXPECT_EQ(doc->is_dirty(), c.changed) << c.name;
    EXPECT_TRUE(c.stored()) << c.name;
  }
  // The stored copies never take the mobile's shop link away.
  EXPECT_EQ(mobile.shop, &shop);
  // Storing at position 0 replaced the records in place and added none.
  EXPECT_EQ(doc->mobiles.size(), 1u);
  EXPECT_EQ(doc->rooms.size(), 1u);
}

// The room dialog edits a copy, which owns copies of the room's object
// resets; the stored room must list the document's own resets again, or
// renumbering and later stores would miss them.
TEST_F(RecordOpsTest, StoredRoomListsTheDocumentsObjectResets) {
  TRoom& room = add_room(3001, "The Temple");
  add_object(3010);
  TReset& placed = add_reset('O', 3010, 0, 3001);
  add_reset('O', 3010, 0, 3002);
  room.room_obj_resets.push_back(&placed);

  TRoom copy(room);
  // The copy constructor gave the copy its own reset, not the document's.
  ASSERT_NE(copy.room_obj_resets[0], &placed);
  copy.name = "The Old Temple";
  TRoom* stored = store_room(*doc, copy, 0);
  ASSERT_EQ(stored, &room);
  // Only the reset for room 3001 is listed again; the one for room 3002 is not.
  EXPECT_EQ(room.room_obj_resets, (std::vector<TReset*>{&placed}));

  doc->renumber(100);
  // With renumber(100) the object and the room both get 100, and the listed reset follows both.
  EXPECT_EQ(room.room_obj_resets[0]->argument1, 100);  // followed the object
  EXPECT_EQ(room.room_obj_resets[0]->argument3, 100);
}

// Storing and deleting shops keeps each mobile's link to the shop it keeps.
TEST_F(RecordOpsTest, ShopStoresKeepTheKeepersLinks) {
  TMobile& smith = add_mobile(3000, "the smith");
  TMobile& baker = add_mobile(3001, "the baker");
  TShopData fresh;
  fresh.keeper = 3000;
  store_shop(*doc, fresh, -1);
  // The keeper link is set by the shop's store, pointing at the document's shop rather than the
  // local one.
  EXPECT_EQ(smith.shop, &doc->shops[0]);
  EXPECT_EQ(baker.shop, nullptr);

  TShopData moved(doc->shops[0]);
  moved.keeper = 3001;
  store_shop(*doc, moved, 0);
  // Moving the keeper to 3001 clears the smith's link and sets the baker's.
  EXPECT_EQ(smith.shop, nullptr);
  EXPECT_EQ(baker.shop, &doc->shops[0]);

  delete_record(*doc, kShops, 0);
  EXPECT_EQ(baker.shop, nullptr);
}

// A mobile stored as a shop's keeper, new or by a change of vnum, keeps it.
TEST_F(RecordOpsTest, MobileStoresFindTheShopTheyKeep) {
  TShopData shop;
  shop.keeper = 3005;
  store_shop(*doc, shop, -1);
  TMobile grocer(doc.get());
  grocer.vnum = 3005;
  store_mobile(*doc, grocer, -1);
  EXPECT_EQ(doc->mobiles[0].shop, &doc->shops[0]);

  TMobile renamed(doc->mobiles[0]);
  renamed.vnum = 3006;
  store_mobile(*doc, renamed, 0);
  // A new vnum that keeps no shop clears the link; returning to 3005 finds the shop again.
  EXPECT_EQ(doc->mobiles[0].shop, nullptr);
  renamed.vnum = 3005;
  store_mobile(*doc, renamed, 0);
  EXPECT_EQ(doc->mobiles[0].shop, &doc->shops[0]);
}

TEST_F(RecordOpsTest, StoreBeyondTheEndDoesNothing) {
  add_mobile(1);
  store_mobile(*doc, TMobile(doc.get()), 1);
  store_object(*doc, TObject(doc.get()), 0);
  // Only store_room returns a pointer, which is null past the end.
  EXPECT_EQ(store_room(*doc, TRoom(doc.get()), 3), nullptr);
  EXPECT_TRUE(view.events.empty());
  EXPECT_FALSE(doc->is_dirty());
}

TEST_F(RecordOpsTest, DeleteRemovesTheRecordAndKeepsItAlive) {
  add_mobile(3000);
  TMobile& doomed = add_mobile(3001, "the doomed");
  TObject& sword = add_object(3010, "a sword");
  THelpData& help = add_help(0, "A");
  add_help(1, "B");
  TShopData& shop = add_shop(3000);
  add_room(3001);
  add_reset('O', 3010, 1, 3001);
  add_reset('P', 3010, 1, 3011);
  TMobReset& placement = add_placement(3001, 1, 3001);
  add_dependent(placement, 'E', 3010, 1, 16);
  add_dependent(placement, 'G', 3010, 1);

  delete_record(*doc, kMobiles, 1);
  delete_record(*doc, kObjects, 0);
  delete_record(*doc, kHelps, 0);
  delete_record(*doc, kShops, 0);

  // Each removal event carries the removed record's address, which stays valid afterwards.
  EXPECT_EQ(view.events, (Events{{kRecordRemoved, kMobiles, 1, &doomed},
                                 {kRecordRemoved, kObjects, 0, &sword},
                                 {kRecordRemoved, kHelps, 0, &help},
                                 {kRecordRemoved, kShops, 0, &shop}}));
  EXPECT_TRUE(doc->is_dirty());
  // The removed records are still there to be read.
  EXPECT_EQ(doomed.describe(), "#3001: the doomed");
  EXPECT_EQ(help.describe(), "0: A");
  EXPECT_EQ(mobile_by_vnum(*doc, 3001), nullptr);
  EXPECT_EQ(object_by_vnum(*doc, 3010), nullptr);
  // Deleting help 0 moved "B" to position 0.
  EXPECT_EQ(help_at(*doc, 0)->keywords, "B");
  // Nothing that names the records goes with them.
  EXPECT_EQ(resets_text(), "O P M E G ");
  EXPECT_EQ(doc->mob_resets.size(), 1u);
}

TEST_F(RecordOpsTest, DeletingARoom) {
  struct Case {
    const char* name;
    bool mobile_reset_here;
    Answer answer;
    bool deleted;
    bool placement_stays;
  };
  const Case cases[] = {
      {"mobiles reset here, Yes", true, Answer::Yes, true, false},
      {"mobiles reset here, No", true, Answer::No, true, true},
      {"mobiles reset here, Cancel", true, Answer::Cancel, false, true},
      {"no mobiles reset here", false, Answer::No, true, true},
  };
  for (const Case& c : cases) {
    // Each case gets its own app and document, so answers, events and records do not carry between
    // cases.
    TestApp fresh_app;
    auto fresh = fresh_app.new_document();
    fresh->is_open = 1;
    RecordingObserver fresh_view(*fresh);
    auto room = [&](int vnum) -> TRoom& {
      auto r = std::make_unique<TRoom>(fresh.get());
      r->vnum = int16_t(vnum);
      return fresh->rooms.append(std::move(r));
    };
    TRoom& temple = room(3001);
    TRoom& square = room(3005);
    TRoom& hall = room(3010);
    add_exit(temple, kSouth, 3005);
    add_exit(square, kNorth, 3001);
    add_exit(square, kEast, 3010);
    add_exit(hall, kUp, 3005);
    // An exit to a vnum outside the area must survive the delete.
    add_exit(hall, kDown, 9999);  // out of the area
    square.exits[kNorth].to_room = &temple;
    hall.exits[kUp].to_room = &square;
    auto placement = std::make_unique<TMobReset>(fresh.get());
    placement->argument1 = 3000;
    // The placement is listed in the square's room_mob_resets in every case. Only this argument
    // decides whether a question is asked, since the square is 3005.
    placement->argument3 = int16_t(c.mobile_reset_here ? 3005 : 3001);
    TMobReset& m = static_cast<TMobReset&>(fresh->resets.append(std::move(placement)));
    fresh->mob_resets.append(&m);
    square.room_mob_resets.push_back(&m);
    // One answer is queued. It stays unused when no question is asked.
    fresh_app.ui.answers.push_back(c.answer);

    // Position 1 is the square, vnum 3005.
    delete_record(*fresh, kRooms, 1);

    const std::vector<std::string> asked =
        c.mobile_reset_here ? std::vector<std::string>{"Room #3005 has 1 mobile reset to it. Delete their "
                                                       "placements with the room?"}
                            : std::vector<std::string>{};
    EXPECT_EQ(fresh_app.ui.questions(), asked) << c.name;
    if (c.mobile_reset_here) {
      EXPECT_EQ(fresh_app.ui.log[0].caption, "BRAMBLEGATE") << c.name;
    }
    EXPECT_EQ(fresh->rooms.size(), c.deleted ? 2u : 3u) << c.name;
    EXPECT_EQ(fresh->is_dirty(), c.deleted) << c.name;
    const Events expected = !c.deleted          ? Events{}
                            : c.placement_stays ? Events{{kRecordRemoved, kRooms, 1, &square}}
                                                : Events{{kRecordRemoved, kResets, 0, &m},
                                                         {kRecordRemoved, kMobResets, 0, &m},
                                                         {kRecordRemoved, kRooms, 1, &square}};
    EXPECT_EQ(fresh_view.events, expected) << c.name;
    // Exits into the deleted room go; others stay.
    EXPECT_EQ(temple.has_exit(kSouth), !c.deleted) << c.name;
    EXPECT_EQ(hall.has_exit(kUp), !c.deleted) << c.name;
    EXPECT_TRUE(hall.has_exit(kDown)) << c.name;
    EXPECT_EQ(hall.exits[kUp].to_vnum, 3005) << c.name;  // only the presence is cleared
    // The placement stays in the document unless Yes took it, and the
    // removed room stays readable through the exit reference that still
    // points at it.
    EXPECT_EQ(fresh->resets.size(), c.placement_stays ? 1u : 0u) << c.name;
    EXPECT_EQ(fresh->mob_resets.size(), c.placement_stays ? 1u : 0u) << c.name;
    // The deleted room is still readable through this to_room pointer.
    EXPECT_EQ(hall.exits[kUp].to_room->vnum, 3005) << c.name;
    EXPECT_EQ(room_by_vnum(*fresh, 3005) != nullptr, !c.deleted) << c.name;
  }
}

TEST_F(RecordOpsTest, ASingleResetIsDeletedWithoutAWord) {
  const TReset& reset = add_reset('O', 3010, 1, 3001);
  delete_record(*doc, kResets, 0);
  EXPECT_TRUE(app.ui.log.empty());
  EXPECT_TRUE(doc->resets.empty());
  // The removal is announced with the reset's address, and no question is logged.
  EXPECT_EQ(view.events, (Events{{kRecordRemoved, kResets, 0, &reset}}));
  EXPECT_TRUE(doc->is_dirty());
}

TEST_F(RecordOpsTest, DeleteOutOfRangeDoesNothing) {
  add_mobile(1);
  // Every code is tried both one past the end and at -1.
  for (int code : {kMobiles, kObjects, kRooms, kHelps, kShops, kMobResets}) {
    delete_record(*doc, code, 1);
    delete_record(*doc, code, -1);
  }
  EXPECT_TRUE(view.events.empty());
  EXPECT_FALSE(doc->is_dirty());
  EXPECT_TRUE(app.ui.log.empty());
}

// An editor that notes what it was asked to edit.
struct NotingEditor : RecordEditor {
  struct Call {
    std::string kind;
    const void* record;
    long position;
    std::string line;
  };
  std::vector<Call> calls;
  // describe() is captured at the time of the call, so the line reflects the record as it was
  // handed over.
  void note(const char* kind, const TMercObj& record, long position) {
    calls.push_back({kind, &record, position, record.describe()});
  }
  void edit_mobile(TAreaDocument&, TMobile& r, long p) override { note("mobile", r, p); }
  void edit_object(TAreaDocument&, TObject& r, long p) override { note("object", r, p); }
  void edit_room(TAreaDocument&, TRoom& r, long p) override { note("room", r, p); }
  void edit_help(TAreaDocument&, THelpData& r, long p) override { note("help", r, p); }
  void edit_shop(TAreaDocument&, TShopData& r, long p) override { note("shop", r, p); }
  void edit_mob_reset(TAreaDocument&, TMobReset& r, long p) override { note("mob reset", r, p); }
};

TEST_F(RecordOpsTest, EditHandsTheRecordOrANewOneToTheEditor) {
  TMobile& mobile = add_mobile(3000, "the wizard");
  TRoom& room = add_room(3001, "The Temple");
  TMobReset& placement = add_placement(3000, 1, 3001);
  doc->next_mob_vnum = doc->next_obj_vnum = doc->next_room_vnum = 3000;
  NotingEditor editor;

  edit_record(*doc, editor, kMobiles, 0);
  edit_record(*doc, editor, kRooms, 0);
  edit_record(*doc, editor, kMobResets, 0);
  edit_record(*doc, editor, kMobiles, -1);
  edit_record(*doc, editor, kObjects, -1);
  edit_record(*doc, editor, kRooms, -1);
  edit_record(*doc, editor, kHelps, -1);
  edit_record(*doc, editor, kShops, -1);
  edit_record(*doc, editor, kMobResets, -1);
  // These last two calls do not reach the editor. Position 0 in the empty objects does nothing,
  // and resets give a message instead, leaving nine calls.
  edit_record(*doc, editor, kObjects, 0);  // no object there
  edit_record(*doc, editor, kResets, 0);

  ASSERT_EQ(editor.calls.size(), 9u);
  EXPECT_EQ(editor.calls[0].record, &mobile);
  EXPECT_EQ(editor.calls[1].record, &room);
  EXPECT_EQ(editor.calls[2].record, &placement);
  std::vector<std::string> lines;
  for (size_t i = 3; i < editor.calls.size(); ++i) {
    lines.push_back(editor.calls[i].kind + " " + editor.calls[i].line);
    EXPECT_EQ(editor.calls[i].position, -1);
  }
  // All next vnums are 3000. The mobile gets 3001 because 3000 is taken, while the object and the
  // room get 3000.
  EXPECT_EQ(lines, (std::vector<std::string>{"mobile #3001: the mob", "object #3000: a sword",
                                             "room #3000: A room", "help -1: ",
                                             "shop #-1 (Shopkeeper is not a member of this zone)",
                                             "mob reset #0: ??? to #0: ??? (1)"}));
  // The new room is the pending one, left for the dialog's store.
  EXPECT_EQ(editor.calls[5].record, app.settings.pending_new_room().get());
  EXPECT_EQ(app.ui.messages(), (std::vector<std::string>{"Sorry, Reset editing is not ready."}));
  EXPECT_EQ(app.ui.log[0].caption, "BRG");
  EXPECT_TRUE(view.events.empty());
  EXPECT_FALSE(doc->is_dirty());
}

TEST_F(RecordOpsTest, CutOfAHelpDeletesItAndLeavesTheClipboard) {
  THelpData& help = add_help(0, "SCORE");
  app.clipboard.text = "before";
  cut_record(*doc, kHelps, 0);
  EXPECT_EQ(app.clipboard.writes, 0);
  EXPECT_EQ(app.clipboard.text, "before");
  // The help is removed as on delete, but helps are never copied, so the clipboard keeps "before".
  EXPECT_TRUE(doc->helps.empty());
  EXPECT_EQ(view.events, (Events{{kRecordRemoved, kHelps, 0, &help}}));
}

}  // namespace
}  // namespace brg
