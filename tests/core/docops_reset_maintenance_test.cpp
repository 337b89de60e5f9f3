/*
 * Tests the operations that store, create and delete resets and mob placements in an area
 * document. Each test builds records with the DocOpsTest helpers, runs one operation and then
 * compares three things: `resets_text()` (the command letters in list order), the placements'
 * dependent lists and room lists, and the `view.events` notifications in order. The parameterised
 * suite edits a copy of the first placement and stores it back at position 0. It then renumbers
 * the area and deletes the placement, which shows that the dependents the document tracks after
 * the store are the ones renumbering and deletion reach.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "core/docops/record_ops.h"
#include "core/docops/reset_maintenance.h"
#include "core/docops/vnum_index.h"
#include "docops_fixture.h"

namespace brg {
namespace {

using Events = std::vector<Notification>;

class ResetMaintenanceTest : public DocOpsTest {
 protected:
  // Builds a reset owned by the fixture's document, with the three arguments narrowed to int16_t;
  // `loose_reset` below builds the same thing with no owning document.
  TReset make_reset(char command, int a1, int a2, int a3) {
    TReset reset(doc.get(), command);
    reset.argument1 = int16_t(a1);
    reset.argument2 = int16_t(a2);
    reset.argument3 = int16_t(a3);
    return reset;
  }

  // True when `resets` holds exactly the dependents of the placements: each
  // of them once, and no other 'E', 'G', 'C' or 'F' reset.
  bool resets_hold_current_dependents() const {
    // The first pass fails as soon as a dependent held by a placement is missing from
    // `doc->resets`; otherwise it counts them. The second pass counts the list entries that report
    // is_dependent(). A stray 'E' or 'G' left in the list, or a dependent that is listed but not
    // held by any placement, makes the two counts differ.
    size_t dependents = 0;
    for (const TMobReset* placement : doc->mob_resets) {
      for (const auto* list : {&placement->equipment, &placement->inventory})
        for (const TReset* reset : *list) {
          if (doc->resets.position_of(reset) < 0) return false;
          ++dependents;
        }
    }
    size_t in_resets = 0;
    for (const TReset& reset : doc->resets) in_resets += reset.is_dependent();
    return in_resets == dependents;
  }
};

TEST_F(ResetMaintenanceTest, StoreReset) {
  add_reset('*', 0, 0, 0, "header");
  add_reset('O', 3010, 1, 3001);

  // Position -1 appends: after the header at 0 and the 'O' at 1, the 'D' lands at 2 and takes the
  // document as its owner.
  TReset* appended = store_reset(*doc, make_reset('D', 3001, 0, 1), -1);
  EXPECT_EQ(appended, reset_at(*doc, 2));
  EXPECT_EQ(appended->command, 'D');
  EXPECT_EQ(appended->doc, doc.get());
  EXPECT_TRUE(doc->is_dirty());

  doc->set_dirty(false);
  // Storing an unchanged copy back at an existing position returns that record and leaves the
  // document clean, but it still sends a kRecordChanged (the second event below).
  EXPECT_EQ(store_reset(*doc, TReset(doc->resets[1]), 1), reset_at(*doc, 1));
  EXPECT_FALSE(doc->is_dirty());

  TReset edited = doc->resets[1];
  edited.argument4 = 4;
  store_reset(*doc, edited, 1);
  EXPECT_TRUE(doc->is_dirty());
  EXPECT_EQ(doc->resets[1].argument4, 4);

  // Position 3 is past the three stored resets, so nothing is stored, null comes back and no event
  // is added.
  EXPECT_EQ(store_reset(*doc, edited, 3), nullptr);
  EXPECT_EQ(view.events, (Events{{kRecordAdded, kResets, 2},
                                 {kRecordChanged, kResets, 1},
                                 {kRecordChanged, kResets, 1}}));
}

TEST_F(ResetMaintenanceTest, NewMobResetHasALimitOfOne) {
  // The placement is built outside the document. Its limit starts at 1, argument4 at -1, and it
  // has no dependents until it is stored.
  auto placement = new_mob_reset(*doc);
  EXPECT_EQ(placement->command, 'M');
  EXPECT_EQ(placement->argument2, 1);
  EXPECT_EQ(placement->argument4, -1);
  EXPECT_TRUE(placement->equipment.empty());
  EXPECT_TRUE(placement->inventory.empty());
  EXPECT_EQ(placement->doc, doc.get());
}

TEST_F(ResetMaintenanceTest, NewPlacementLandsAtTheEndOfTheResets) {
  TRoom& temple = add_room(3001, "The Temple");
  for (int i = 0; i < 4; ++i) add_reset('O', 3010 + i, 1, 3001);
  TMobReset& existing = add_placement(3000, 1, 3001);
  add_dependent(existing, 'E', 3010, 1, 16);
  for (int i = 0; i < 4; ++i) add_reset('D', 3001, i, 1);
  ASSERT_EQ(doc->resets.size(), 10u);

  auto placement = new_mob_reset(*doc);
  placement->argument1 = 3000;
  placement->argument3 = 3001;
  placement->add_owned_equipment(make_reset('E', 3011, 1, 5));
  placement->add_owned_inventory(make_reset('G', 3012, 1, 0));
  // The case starts from 10 resets: four 'O', the existing M with its E, and four 'D'.
  TMobReset* stored = store_mob_reset(*doc, *placement, -1);

  // 10 + 4: a '*' separator, the new M, and its E and G.
  ASSERT_EQ(doc->resets.size(), 14u);
  // The new placement goes to the end of the list, not next to the room's other resets or after
  // the existing placement's group; a blank '*' comment precedes it.
  EXPECT_EQ(resets_text(), "O O O O M E D D D D * M E G ");
  const TReset& comment = doc->resets[10];
  EXPECT_EQ(comment.comment, "");
  EXPECT_EQ(comment.argument1 | comment.argument2 | comment.argument3, 0);
  EXPECT_EQ(comment.argument4, -1);
  EXPECT_EQ(reset_at(*doc, 11), stored);
  EXPECT_EQ(mob_reset_at(*doc, 1), stored);
  // The stored placement is a new record in the document, not the caller's object, so the caller
  // can discard or reuse its own copy.
  EXPECT_NE(stored, placement.get());
  ASSERT_EQ(stored->equipment.size(), 1u);
  ASSERT_EQ(stored->inventory.size(), 1u);
  EXPECT_EQ(stored->equipment[0], reset_at(*doc, 12));  // the very dependents of the placement
  EXPECT_EQ(stored->inventory[0], reset_at(*doc, 13));
  EXPECT_EQ(stored->equipment[0]->argument1, 3011);
  EXPECT_EQ(temple.room_mob_resets, (std::vector<TMobReset*>{&existing, stored}));
  // The separator is announced first, then the placement in kMobResets, then the placement and its
  // two dependents at their reset positions 11 to 13.
  EXPECT_EQ(view.events, (Events{{kRecordAdded, kResets, 10},
                                 {kRecordAdded, kMobResets, 1},
                                 {kRecordAdded, kResets, 11},
                                 {kRecordAdded, kResets, 12},
                                 {kRecordAdded, kResets, 13}}));
  EXPECT_TRUE(doc->is_dirty());
  EXPECT_TRUE(resets_hold_current_dependents());
  // The caller's placement keeps its own dependents.
  EXPECT_EQ(placement->equipment[0]->argument1, 3011);
  // The stored dependents are separate records, so changing the caller's placement afterwards does
  // not touch the document.
  EXPECT_NE(placement->equipment[0], stored->equipment[0]);

  view.clear();
  doc->set_dirty(false);
  ASSERT_TRUE(delete_mob_reset(*doc, 1));
  EXPECT_EQ(resets_text(), "O O O O M E D D D D * ");
  EXPECT_EQ(temple.room_mob_resets, (std::vector<TMobReset*>{&existing}));
  EXPECT_EQ(doc->mob_resets.size(), 1u);
  // Dependents are removed before their placement. Both report position 12, because removing the E
  // moves the G into its place. Next come the M at 11 and then the kMobResets entry.
  EXPECT_EQ(view.events, (Events{{kRecordRemoved, kResets, 12, stored->equipment[0]},
                                 {kRecordRemoved, kResets, 12, stored->inventory[0]},
                                 {kRecordRemoved, kResets, 11, stored},
                                 {kRecordRemoved, kMobResets, 1, stored}}));
  EXPECT_TRUE(doc->is_dirty());
  // The removed dependent can still be read through `stored`, so records taken out of the list are
  // not freed by the delete.
  EXPECT_EQ(stored->inventory[0]->argument1, 3012);  // kept alive
}

// Room 9001 is not in the document: the placement is still appended after its '*' separator, but
// no room lists it.
TEST_F(ResetMaintenanceTest, NewPlacementInARoomOfAnotherArea) {
  TRoom& temple = add_room(3001);
  auto placement = new_mob_reset(*doc);
  placement->argument3 = 9001;
  TMobReset* stored = store_mob_reset(*doc, *placement, -1);
  EXPECT_EQ(doc->mob_resets.size(), 1u);
  EXPECT_EQ(resets_text(), "* M ");
  EXPECT_EQ(reset_at(*doc, 1), stored);
  EXPECT_TRUE(temple.room_mob_resets.empty());
}

TEST_F(ResetMaintenanceTest, DeletingThroughTheRecordOperations) {
  add_room(3001);
  TMobReset& first = add_placement(3000, 1, 3001);
  add_dependent(first, 'G', 3010, 1);
  TMobReset& second = add_placement(3001, 1, 3001);
  // Deleting through delete_record on kMobResets takes the placement's 'G' with it and leaves the
  // second placement's M at position 0.
  delete_record(*doc, kMobResets, 0);
  EXPECT_EQ(resets_text(), "M ");
  EXPECT_EQ(mob_reset_at(*doc, 0), &second);
  EXPECT_EQ(view.events.back(), (Notification{kRecordRemoved, kMobResets, 0, &first}));
  EXPECT_EQ(doc->find_room(3001)->room_mob_resets, (std::vector<TMobReset*>{&second}));
  // Only one placement is left, so position 1 is out of range and the delete reports false.
  EXPECT_FALSE(delete_mob_reset(*doc, 1));
}

// A placement edited in the mob reset dialog and stored back.
struct EditedPlacementCase {
  const char* name;
  void (*edit)(TMobReset&);
  std::string resets;
  Events events;  // a removal carries the former 'E' reset
  std::vector<int> temple_list;  // positions in mob_resets listed by room 3001
  std::vector<int> square_list;  // and by room 3002
};

// gtest calls this to print a failing parameter, so a failure names the case rather than dumping
// its bytes.
void PrintTo(const EditedPlacementCase& c, std::ostream* out) { *out << c.name; }

// Has no owning document, so the "one more inventory object" case checks that store_mob_reset
// adopts a reset built outside the document.
TReset loose_reset(char command, int a1, int a2, int a3) {
  TReset reset(nullptr, command);
  reset.argument1 = int16_t(a1);
  reset.argument2 = int16_t(a2);
  reset.argument3 = int16_t(a3);
  return reset;
}

// An area with two placements; the first was read as M, G, E.
class EditedPlacementTest : public ResetMaintenanceTest,
                            public ::testing::WithParamInterface<EditedPlacementCase> {
 protected:
  // Resulting list: '*' at 0, the first placement at 1 with G at 2 and E at 3, an 'O' at 4, and
  // the second placement at 5 with its E at 6. The first placement holds the E as equipment and
  // the G as inventory.
  void SetUp() override {
    add_mobile(3000);
    add_room(3001, "The Temple");
    add_room(3002, "The Square");
    for (int vnum : {3010, 3011, 3012}) add_object(vnum);
    add_reset('*', 0, 0, 0, " the temple");
    first = &add_placement(3000, 1, 3001);
    former_g = &add_dependent(*first, 'G', 3011, 1);
    former_e = &add_dependent(*first, 'E', 3010, 1, 16);
    add_reset('O', 3012, 1, 3001);
    second = &add_placement(3000, 1, 3002);
    add_dependent(*second, 'E', 3012, 1, 17);
  }

  // Maps each placement a room lists to its position in `mob_resets`, keeping the room's order.
  std::vector<int> listed(const TRoom& room) const {
    std::vector<int> out;
    for (const TMobReset* m : room.room_mob_resets) out.push_back(int(doc->mob_resets.position_of(m)));
    return out;
  }
  // Reads argument1 of the first placement's dependents, equipment before inventory.
  std::vector<int> dependent_vnums() const {
    std::vector<int> out;
    for (const auto* list : {&first->equipment, &first->inventory})
      for (const TReset* r : *list) out.push_back(r->argument1);
    return out;
  }

  TMobReset* first = nullptr;
  TMobReset* second = nullptr;
  TReset* former_g = nullptr;
  TReset* former_e = nullptr;
};

TEST_F(EditedPlacementTest, UnchangedPlacementOnlyAnnouncesIt) {
  // An identical copy causes only one change event. The dependent pointers, the read order "M G E"
  // and the clean flag all stay as they were.
  store_mob_reset(*doc, TMobReset(*first), 0);
  EXPECT_EQ(view.events, (Events{{kRecordChanged, kMobResets, 0}}));
  EXPECT_FALSE(doc->is_dirty());
  EXPECT_EQ(first->inventory[0], former_g);
  EXPECT_EQ(resets_text(), "* M G E O M E ");
}

TEST_P(EditedPlacementTest, ResetsFollowTheStoredPlacement) {
  const EditedPlacementCase& c = GetParam();
  TMobReset edited(*first);
  c.edit(edited);
  TMobReset* stored = store_mob_reset(*doc, edited, 0);

  // The stored placement is updated in place, so callers holding `first` see the edit.
  EXPECT_EQ(stored, first);
  EXPECT_TRUE(*first == edited);
  EXPECT_TRUE(doc->is_dirty());
  // Every case below writes equipment before inventory, so the read order M G E becomes M E G and
  // positions 2 and 3 report changes.
  EXPECT_EQ(resets_text(), c.resets);
  EXPECT_TRUE(resets_hold_current_dependents());
  Events expected = c.events;
  // A removal event carries the removed record. The case table cannot know that pointer, so it is
  // filled in here.
  for (Notification& n : expected)
    if (n.event == kRecordRemoved) n.removed = former_e;
  EXPECT_EQ(view.events, expected);
  // The former dependents stay alive for anyone still holding them.
  EXPECT_EQ(former_g->argument1, 3011);
  EXPECT_EQ(former_e->argument1, 3010);
  EXPECT_EQ(listed(*doc->find_room(3001)), c.temple_list);
  EXPECT_EQ(listed(*doc->find_room(3002)), c.square_list);

  // Renumbering reaches the current dependents...
  std::vector<int> expected_vnums;
  // The test expects renumbering to 100 to move 3010 to 100; for example, a dependent on 3012
  // becomes 102.
  for (int vnum : dependent_vnums()) expected_vnums.push_back(vnum - 3010 + 100);
  doc->renumber(100);
  EXPECT_EQ(dependent_vnums(), expected_vnums);
  // ...and deleting the placement takes every one of them away.
  delete_mob_reset(*doc, 0);
  // With the first placement and all its dependents gone, only the separator, the 'O' and the
  // second placement with its E remain.
  EXPECT_EQ(resets_text(), "* O M E ");
  EXPECT_TRUE(resets_hold_current_dependents());
}

// In the "one more inventory object" case the extra G is announced by a kReverted notification,
// not by a kRecordAdded. In "moved to the square" the temple lists nothing and the square lists
// the moved placement after its own.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditedPlacementTest,
    ::testing::Values(
        EditedPlacementCase{"other objects, same number",
                            [](TMobReset& m) { m.equipment[0]->argument1 = 3012; },
                            "* M E G O M E ",
                            {{kRecordChanged, kResets, 2}, {kRecordChanged, kResets, 3}, {kRecordChanged, kMobResets, 0}},
                            {0},
                            {1}},
        EditedPlacementCase{"one more inventory object",
                            [](TMobReset& m) { m.add_owned_inventory(loose_reset('G', 3012, 1, 0)); },
                            "* M E G G O M E ",
                            {{kRecordChanged, kResets, 2},
                             {kRecordChanged, kResets, 3},
                             {Notification::kReverted, 0, 0},
                             {kRecordChanged, kMobResets, 0}},
                            {0},
                            {1}},
        EditedPlacementCase{"equipment taken away",
                            [](TMobReset& m) { m.equipment.clear(); },
                            "* M G O M E ",
                            {{kRecordChanged, kResets, 2}, {kRecordRemoved, kResets, 3}, {kRecordChanged, kMobResets, 0}},
                            {0},
                            {1}},
        EditedPlacementCase{"limit only",
                            [](TMobReset& m) { m.argument2 = 5; },
                            "* M E G O M E ",
                            {{kRecordChanged, kResets, 2}, {kRecordChanged, kResets, 3}, {kRecordChanged, kMobResets, 0}},
                            {0},
                            {1}},
        EditedPlacementCase{"moved to the square",
                            [](TMobReset& m) { m.argument3 = 3002; },
                            "* M E G O M E ",
                            {{kRecordChanged, kResets, 2}, {kRecordChanged, kResets, 3}, {kRecordChanged, kMobResets, 0}},
                            {},
                            {1, 0}}),
    [](const ::testing::TestParamInfo<EditedPlacementCase>& info) {
      // gtest parameter names may hold only letters, digits and underscores, so the spaces in the
      // case names are dropped.
      std::string name;
      for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

}  // namespace
}  // namespace brg
