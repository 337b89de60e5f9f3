/*
 * Tests for copying one record of each kind to the clipboard as area-file text, and for cutting a
 * record. build_area fills one document with a mobile, an object, a room, a help, a shop and six
 * resets. copy_record then runs under each area format and mobprog setting. The expected clipboard
 * text shows how each dialect writes its fields, and any warning is checked against the UI log.
 * Copying must leave the document unchanged: no notifications and no dirty flag. Cutting is a copy
 * followed by a delete that announces the removal.
 */
#include <gtest/gtest.h>

#include "core/docops/record_ops.h"
#include "support/recording_observer.h"
#include "support/test_app.h"

namespace brg {
namespace {

// One record of each kind, at position 0 of its collection (resets at the
// positions noted).
void build_area(TAreaDocument& doc) {
  // Records are appended straight into the collections, so no view sees them; the
  // RecordingObserver is only attached afterwards in each test.
  auto& wizard = doc.mobiles.append(std::make_unique<TMobile>(&doc));
  wizard.vnum = 3000;
  wizard.name = "wizard";
  wizard.short_descr = "the wizard";
  wizard.long_descr = "A wizard is here.";
  // The trailing blank line is not written back: kMercMobile ends this text with a single "\r\n"
  // before its "~".
  wizard.look_descr = "He looks wise.\r\n\r\n";
  // The copied text writes these flags in split form as "1|64". The object's wear flags of 8193
  // likewise come out as "1|8192".
  wizard.act_flags = 1 | 64;
  wizard.alignment = -350;
  wizard.level = 10;
  wizard.hitroll = 2;
  wizard.armor = 5;
  // These dice form "2d6+-1" in the copied text. A negative bonus is written after a plus sign
  // rather than replacing it.
  wizard.hit_number = 2;
  wizard.hit_size = 6;
  wizard.hit_bonus = -1;
  wizard.dam_number = 1;
  wizard.dam_size = 4;
  wizard.gold = 100;
  wizard.sex = 3;
  wizard.race_name = "Elf";
  // The program sets a file name but is still written inline into the copy, with a warning, only
  // when mobprogs are enabled.
  TMobProgData program(&doc);
  program.trigger = "greet_prog";
  program.argument = "100";
  program.commands = "say hi";
  program.file_name = "wizard.prg";
  wizard.mobprogs.push_back(program);

  auto& sword = doc.objects.append(std::make_unique<TObject>(&doc));
  sword.vnum = 3010;
  sword.name = "sword";
  sword.short_descr = "a sword";
  sword.long_descr = "A sword rests here.";
  sword.item_type = 5;
  // With no type name, the values are written as plain numbers, and Envy1 adds a tilde after each.
  // Only the first four of the five values appear in every expected object text.
  sword.type_name = "";  // no database entry: the values are plain numbers
  sword.extra_flags = 1 | 64;
  sword.wear_flags = 8193;
  sword.values = {"0", "5", "10", "0", "7"};
  sword.weight = 5;
  sword.cost = 100;
  sword.applies.push_back({18, 2});
  sword.extra_descrs.push_back({"sword", "A fine blade."});

  auto& temple = doc.rooms.append(std::make_unique<TRoom>(&doc));
  temple.vnum = 3001;
  temple.name = "The Temple";
  temple.description = "You are in the temple.\r\n\r\n";
  temple.room_flags = 8 | 1024;
  temple.sector = 1;
  // The ROM 2.4 room text checked below contains neither these rates nor the clan and owner.
  temple.heal_rate = 120;
  temple.mana_rate = 80;
  temple.clan = "guild";
  temple.owner = "bob";
  temple.exit_present[kNorth] = 1;
  temple.exits[kNorth].to_vnum = 3005;
  temple.exits[kNorth].description = "You see the square.";
  temple.extra_descrs.push_back({"altar", "A stone altar."});

  auto& help = doc.helps.append(std::make_unique<THelpData>(&doc));
  help.keywords = "SCORE";

  auto& shop = doc.shops.append(std::make_unique<TShopData>(&doc));
  shop.keeper = 3001;
  shop.buy_types = {1, 2, 0, 0, 0};
  shop.profit_buy = 110;
  shop.profit_sell = 90;
  shop.open_hour = 6;
  shop.close_hour = 22;
  shop.shop_comment = "the baker";

  // Only 'M' builds a TMobReset, which can hold dependent resets. The int16_t casts keep each
  // argument within 16 bits. The returned reference points into the document's resets, so
  // dependents can be linked by address.
  auto reset = [&doc](char command, int a1, int a2, int a3, const std::string& comment = "") -> TReset& {
    auto r = command == 'M' ? std::make_unique<TMobReset>(&doc) : std::make_unique<TReset>(&doc, command);
    r->argument1 = int16_t(a1);
    r->argument2 = int16_t(a2);
    r->argument3 = int16_t(a3);
    r->comment = comment;
    return doc.resets.append(std::move(r));
  };
  reset('*', 0, 0, 0, " the temple");                                    // 0
  auto& placement = static_cast<TMobReset&>(reset('M', 3000, 1, 3001));  // 1
  // The dependents sit in the resets at positions 2 and 3 and are also linked into the placement.
  // The G is linked before the E, yet the group is written M, E, G, so equipment comes before
  // inventory.
  placement.inventory.push_back(&reset('G', 3011, 1, 0));                // 2
  placement.equipment.push_back(&reset('E', 3010, 1, 16));               // 3
  reset('O', 3010, 1, 3001, "a sword");                                  // 4
  // Only ROM 2.4 writes this fourth argument, as the two P cases below show.
  reset('P', 3012, 1, 3021).argument4 = 4;                               // 5
  // The placement is in both doc.resets at position 1 and doc.mob_resets at position 0. Copying
  // either one yields the same group text.
  doc.mob_resets.append(&placement);
  doc.is_open = 1;
}

// The shared Merc form of the wizard: "10 2 5" is level, hitroll and armour, and "100 0" starts
// with the gold. Each case appends its own last line.
constexpr const char* kMercMobile =
    "#3000\r\nwizard~\r\nthe wizard~\r\nA wizard is here.\r\n~\r\nHe looks wise.\r\n~\r\n"
    "1|64 0 -350 S\r\n10 2 5 2d6+-1 1d4+0\r\n100 0\r\n";
// The greet program as it looks when inlined after the mobile when mobprogs are enabled.
constexpr const char* kInlinedProgram = ">greet_prog 100~\r\nsay hi~\r\n|\r\n";
constexpr const char* kMercObjectHead =
    "#3010\r\nsword~\r\na sword~\r\nA sword rests here.~\r\n~\r\n5 1|64 1|8192\r\n";
// The object's weight 5 and cost 100, then its apply "A" and its extra description "E".
constexpr const char* kObjectTail = "5 100 0\r\nA\r\n18 2\r\nE\r\nsword~\r\nA fine blade.~\r\n";
// The group copied from either the M reset or the mob placement. Each line puts a 1 after the
// letter, ahead of the reset's arguments; the G line writes no third argument.
constexpr const char* kPlacement = "M 1 3000 1 3001\r\nE 1 3010 1 16\r\nG 1 3011 1\r\n";

// One row of the parameterised suite. It sets the format and mobprog option the app is created
// with, the collection code and position passed to copy_record, and the exact clipboard text and
// UI messages expected.
struct CopyCase {
  const char* name;
  AreaFormat format;
  bool mobprogs;
  int collection;
  long position;
  std::string text;
  std::vector<std::string> messages;
};

class CopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyTest, PutsTheRecordsAreaFileTextOnTheClipboard) {
  const CopyCase& c = GetParam();
  // The app is built with this format and mobprog option, so copy_record sees them through the
  // document's application.
  TestApp app(c.format, c.mobprogs);
  auto doc = app.new_document();
  build_area(*doc);
  RecordingObserver view(*doc);

  copy_record(*doc, c.collection, c.position);

  // Exactly one write happens even when the text is empty, as in the dependent reset case.
  EXPECT_EQ(app.clipboard.writes, 1);
  EXPECT_EQ(app.clipboard.text, c.text);
  EXPECT_EQ(app.ui.messages(), c.messages);
  // Copying only reads the document: no notifications reach the view and the dirty flag stays
  // clear.
  EXPECT_TRUE(view.events.empty());
  EXPECT_FALSE(doc->is_dirty());
}

const std::vector<std::string> kInliningWarning{"Warning: mprog file being inlined"};

INSTANTIATE_TEST_SUITE_P(
    EachKind, CopyTest,
    ::testing::Values(
        CopyCase{"MercMobileWithProgramsOff", AreaFormat::Merc2, false, 0, 0,
                 std::string(kMercMobile) + "8 8 0\r\n", {}},
        CopyCase{"MercMobileInlinesItsProgram", AreaFormat::Merc2, true, 0, 0,
                 std::string(kMercMobile) + "8 8 0\r\n" + kInlinedProgram, kInliningWarning},
        CopyCase{"Envy2MobileWritesItsRace", AreaFormat::Envy2, false, 0, 0,
                 std::string(kMercMobile) + "8 Elf~ 0\r\n", {}},
        CopyCase{"Rom24MobileInMercForm", AreaFormat::ROM24, true, 0, 0,
                 std::string(kMercMobile) + "8 8 0\r\n" + kInlinedProgram, kInliningWarning},
        CopyCase{"MercObject", AreaFormat::Merc2, false, 1, 0,
                 std::string(kMercObjectHead) + "0 5 10 0\r\n" + kObjectTail, {}},
        CopyCase{"Envy1ObjectValuesWithTildes", AreaFormat::Envy1, false, 1, 0,
                 std::string(kMercObjectHead) + "0~ 5~ 10~ 0~\r\n" + kObjectTail, {}},
        CopyCase{"Rom24ObjectInMercForm", AreaFormat::ROM24, false, 1, 0,
                 std::string(kMercObjectHead) + "0 5 10 0\r\n" + kObjectTail, {}},
        CopyCase{"Rom24RoomInDecimalFormWithoutRates", AreaFormat::ROM24, false, 2, 0,
                 "#3001\r\nThe Temple~\r\nYou are in the temple.\r\n~\r\n0 8|1024 1\r\n"
                 "D0\r\nYou see the square.~\r\n~\r\n0 -1 3005\r\nE\r\naltar~\r\nA stone altar.~\r\nS\r\n",
                 {}},
        CopyCase{"Shop", AreaFormat::Merc2, false, 4, 0, "3001 1 2 0 0 0 110 90 6 22\t\t\tthe baker\r\n", {}},
        CopyCase{"CommentReset", AreaFormat::Merc2, false, 5, 0, "* the temple\r\n", {}},
        CopyCase{"PlacementInTheResets", AreaFormat::Merc2, false, 5, 1, kPlacement, {}},
        CopyCase{"DependentResetGivesNothing", AreaFormat::Merc2, false, 5, 3, "", {}},
        CopyCase{"ObjectReset", AreaFormat::Envy1, false, 5, 4, "O 1 3010 1 3001\t\t\ta sword\r\n", {}},
        CopyCase{"Envy1PutResetHasThreeArguments", AreaFormat::Envy1, false, 5, 5, "P 1 3012 1 3021\r\n", {}},
        CopyCase{"Rom24PutResetHasFour", AreaFormat::ROM24, false, 5, 5, "P 1 3012 1 3021 4\r\n", {}},
        CopyCase{"MobReset", AreaFormat::Merc2, false, 6, 0, kPlacement, {}},
        CopyCase{"Rom24MobResetRepeatsTheLimit", AreaFormat::ROM24, false, 6, 0,
                 "M 1 3000 1 3001 1\r\nE 1 3010 1 16\r\nG 1 3011 1\r\n", {}}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// Helps are never copied, and out-of-range positions copy nothing. In each case the clipboard is
// neither written nor changed, so "before" survives.
TEST(CopyLimits, NothingIsCopiedForHelpsNegativeOrMissingPositions) {
  TestApp app;
  auto doc = app.new_document();
  build_area(*doc);
  app.clipboard.text = "before";
  copy_record(*doc, kHelps, 0);
  copy_record(*doc, kMobiles, -1);
  // Only one room exists, so position 1 is past the end.
  copy_record(*doc, kRooms, 1);
  EXPECT_EQ(app.clipboard.writes, 0);
  EXPECT_EQ(app.clipboard.text, "before");
}

TEST(CopyLimits, LongTextsAreCutTo32767Bytes) {
  TestApp app(AreaFormat::Merc2, false);
  auto doc = app.new_document();
  build_area(*doc);
  // A 40000-byte description makes the text longer than the limit. It is cut from the end, so the
  // record header stays and the last byte is still from the description.
  doc->mobiles[0].look_descr = std::string(40000, 'x');
  copy_record(*doc, kMobiles, 0);
  ASSERT_EQ(app.clipboard.text.size(), 32767u);
  EXPECT_EQ(app.clipboard.text.substr(0, 7), "#3000\r\n");
  EXPECT_EQ(app.clipboard.text.back(), 'x');
}

TEST(CutRecord, OfAResetCopiesItThenDeletesIt) {
  TestApp app;
  auto doc = app.new_document();
  build_area(*doc);
  RecordingObserver view(*doc);
  // The address is taken before the cut because the removal notification carries the removed
  // record's address.
  const TReset* sword = &doc->resets[4];
  cut_record(*doc, kResets, 4);
  EXPECT_EQ(app.clipboard.text, "O 1 3010 1 3001\t\t\ta sword\r\n");
  EXPECT_TRUE(app.ui.messages().empty());
  // Six resets less the cut O leaves five. Only the O's removal is announced.
  EXPECT_EQ(doc->resets.size(), 5u);
  EXPECT_EQ(view.events, (std::vector<Notification>{{kRecordRemoved, kResets, 4, sword}}));
}

TEST(CutRecord, OfARoomCopiesItThenDeletesIt) {
  TestApp app;
  auto doc = app.new_document();
  build_area(*doc);
  RecordingObserver view(*doc);
  const TRoom* temple = &doc->rooms[0];
  // What is placed in the room stays, without a question, for the room's
  // Paste to find again.
  cut_record(*doc, kRooms, 0);
  // The placement in build_area is not listed in the temple's room_mob_resets, and no question is
  // asked before the delete.
  EXPECT_TRUE(app.ui.questions().empty());
  EXPECT_EQ(app.clipboard.text.substr(0, 7), "#3001\r\n");
  EXPECT_TRUE(doc->rooms.empty());
  // All six resets remain, including the M aimed at room 3001.
  EXPECT_EQ(doc->resets.size(), 6u);
  EXPECT_EQ(view.events, (std::vector<Notification>{{kRecordRemoved, kRooms, 0, temple}}));
}

}  // namespace
}  // namespace brg
