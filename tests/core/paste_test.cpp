/*
 * Tests copying, cutting and pasting records through the application clipboard between two open
 * areas, for four dialects. The fixture fills the source area with a room, an object, a mobile, a
 * shop and a placement with E and G dependents. It also sets the target's next-vnum counters to
 * 3100. The tests check that a paste reproduces the copied text, that a colliding vnum takes the
 * counter's next number, and that bad clipboard text is refused without changing anything.
 */
#include <gtest/gtest.h>

#include "core/docops/paste.h"
#include "core/docops/record_ops.h"
#include "core/docops/reset_maintenance.h"
#include "core/docops/vnum_index.h"
#include "docops_fixture.h"

namespace brg {
namespace {

// Two open areas of one application: records are copied from `doc` and
// pasted into `other`.
class PasteTest : public DocOpsTest, public ::testing::WithParamInterface<AreaFormat> {
 protected:
  // Source records: room 3001 has a pick-proof door north to 3002, opened by key object 3010.
  // Mobile 3000 has a shop and a placement in room 3001 that equips and gives it object 3010.
  PasteTest() : DocOpsTest(GetParam()) {
    doc->name = "Source";
    other->name = "Target";
    other->is_open = 1;
    TRoom& temple = add_room(3001, "The Temple");
    temple.description = "A quiet temple.\r\n";
    temple.room_flags = 8;
    temple.sector = 1;
    add_exit(temple, kNorth, 3002);
    temple.exits[kNorth].exit_flags = kExitDoor | kExitPickProof;
    temple.exits[kNorth].key = 3010;
    temple.exits[kNorth].keyword = "door";
    temple.extra_descrs.push_back({"altar", "A stone altar.\r\n"});
    TMobile& wizard = add_mobile(3000, "the wizard");
    wizard.name = "wizard";
    wizard.long_descr = "A wizard stands here.";
    wizard.look_descr = "He looks wise.\r\n";
    wizard.level = 20;
    wizard.act_flags = 2 | 64;
    TObject& staff = add_object(3010, "a staff");
    staff.name = "staff";
    staff.long_descr = "A staff lies here.";
    staff.item_type = 5;
    staff.type_name = "weapon";
    staff.wear_flags = 8193;
    staff.applies.push_back({18, 2});
    add_shop(3000).profit_buy = 120;
    TMobReset& placement = add_placement(3000, 1, 3001);
    add_dependent(placement, 'E', 3010, 1, 16);
    add_dependent(placement, 'G', 3010, 1);
    // A colliding paste takes its vnum from these counters, so it gets 3100.
    other->next_room_vnum = 3100;
    other->next_obj_vnum = 3100;
    other->next_mob_vnum = 3100;
  }

  std::string copied(TAreaDocument& from, int collection, long position) {
    // Clears the clipboard first, so a copy that writes nothing yields an empty text rather than
    // stale text.
    app.clipboard.text.clear();
    copy_record(from, collection, position);
    return app.clipboard.text;
  }

  // Made by the same application, so both areas share one clipboard and one message log.
  std::unique_ptr<TAreaDocument> other = app.new_document();
};

struct Kind {
  int collection;
  const char* name;
};
constexpr Kind kKinds[] = {{kRooms, "room"},   {kObjects, "object"}, {kMobiles, "mobile"},
                           {kShops, "shop"},   {kMobResets, "mobile reset"}, {kResets, "reset"}};

TEST_P(PasteTest, ARecordCopiedFromOneAreaPastesIntoAnotherAsItWas) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const long source_at = kind.collection == kResets ? 0 : 0;
    // Each kind is copied from the source's first record, pasted into the target and copied back.
    // The texts must match, with no note, since nothing collides yet.
    const std::string text = copied(*doc, kind.collection, source_at);
    ASSERT_FALSE(text.empty());
    PasteResult result = paste_record(*other, kind.collection);
    ASSERT_TRUE(result.pasted) << (app.ui.messages().empty() ? "" : app.ui.messages().back());
    EXPECT_TRUE(result.note.empty());
    EXPECT_EQ(copied(*other, kind.collection, result.position), text);
    EXPECT_EQ(other->history().undo_name().rfind("Paste ", 0), 0u) << other->history().undo_name();
  }
  EXPECT_TRUE(app.ui.messages().empty());
  ASSERT_EQ(other->rooms.size(), 1u);
  // The pasted shop links to the pasted keeper, mobile 3000, in the target.
  EXPECT_EQ(other->mobiles[0].shop, &other->shops[0]);
  EXPECT_EQ(other->rooms[0].room_mob_resets.size(), 2u);  // pasted twice: as placement and as reset
}

TEST_P(PasteTest, ATakenVnumGetsTheNextFreeOne) {
  const struct {
    int collection;
    int16_t expected;
  } cases[] = {{kRooms, 3100}, {kObjects, 3100}, {kMobiles, 3100}};
  for (const auto& c : cases) {
    copy_record(*doc, c.collection, 0);
    // The first paste keeps the source vnum. The second collides with it, takes 3100 from the
    // counter and says so in its note.
    ASSERT_TRUE(paste_record(*other, c.collection).pasted);
    PasteResult again = paste_record(*other, c.collection);
    ASSERT_TRUE(again.pasted);
    const auto* pasted = dynamic_cast<TVNumObj*>(record_at(*other, c.collection, again.position));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->vnum, c.expected);
    EXPECT_NE(again.note.find("pasted as #3100"), std::string::npos) << again.note;
  }
  // Undo takes the record and the counter's move back.
  ASSERT_TRUE(other->history().undo());
  EXPECT_EQ(other->mobiles.size(), 1u);
  // Undoing the second mobile paste puts the counter back at 3100 and leaves no mobile 3100.
  EXPECT_EQ(other->next_mob_vnum, 3100);
  EXPECT_EQ(other->find_mobile(3100), nullptr);
}

TEST_P(PasteTest, TextThatIsNotSuchARecordIsRefusedAndChangesNothing) {
  const struct {
    int collection;
    const char* text;
    const char* message;
  } cases[] = {
      {kRooms, "hello world", "The clipboard holds no rooms (it must start with #vnum)."},
      {kRooms, "", "The clipboard holds no rooms (it must start with #vnum)."},
      {kObjects, "#3010\r\nstaff~\r\n", "The clipboard holds no objects (it must start with #vnum)."},  // cut short
      {kMobiles, "#3000\r\nwizard~\r\n#3001\r\n",  // not a whole mobile
       "The clipboard holds no mobiles (it must start with #vnum)."},
      {kShops, "3000 x", "The clipboard holds no shops (it must start with the keeper's vnum)."},
      {kMobResets, "O 0 3010 0 3001\r\n",  // a reset, but no placement
       "The clipboard holds no mobile resets (it must start with M)."},
      {kResets, "Hello there\r\n", "The clipboard holds no resets (it must start with a reset letter)."},
      {kHelps, "0 TEMPLE~\r\ntext~\r\n", "Helps cannot be pasted."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    app.clipboard.text = c.text;
    const size_t messages = app.ui.messages().size();
    // Each refused paste adds exactly one Stop message and leaves the target as it was: not dirty
    // and with no history step.
    EXPECT_FALSE(paste_record(*other, c.collection).pasted);
    ASSERT_EQ(app.ui.messages().size(), messages + 1);
    EXPECT_EQ(app.ui.messages().back(), c.message);
    // The reader's report stands behind the details button.
    EXPECT_FALSE(app.ui.log.back().details.empty());
    EXPECT_EQ(app.ui.log.back().icon, MessageIcon::Stop);
  }
  EXPECT_FALSE(other->is_dirty());
  EXPECT_EQ(other->history().step_count(), 0u);
  EXPECT_TRUE(other->rooms.empty() && other->objects.empty() && other->mobiles.empty() && other->resets.empty());
}

TEST_P(PasteTest, CutThenPasteMovesARecordBetweenAreas) {
  // Cutting removes the object from the source and leaves its text on the clipboard, applies
  // included.
  cut_record(*doc, kObjects, 0);
  EXPECT_EQ(doc->find_object(3010), nullptr);
  ASSERT_TRUE(paste_record(*other, kObjects).pasted);
  EXPECT_NE(other->find_object(3010), nullptr);
  EXPECT_EQ(other->objects[0].applies, (std::vector<TAffect>{{18, 2}}));
}

// Runs every test under four dialects, naming each instance by the dialect's short name.
INSTANTIATE_TEST_SUITE_P(Dialects, PasteTest,
                         ::testing::Values(AreaFormat::Merc2, AreaFormat::ROM24, AreaFormat::Envy2, AreaFormat::TFC1),
                         [](const auto& info) { return std::string(dialect(info.param).short_name); });

}  // namespace
}  // namespace brg
