/*
 * Checks the edit history that records document changes as named undo steps. Each test starts from
 * one small area built by the fixture, marked saved, with the view's notifications cleared. Record
 * operations such as store_*, delete_* and renumber add to the open EditStep, or make a step of
 * their own outside one. Undo and redo then restore the records, room links and reset pointers,
 * send add or remove notifications, and clear the changed mark when they reach the save point.
 * twin builds an untouched area so that a full undo can be compared field by field.
 */
#include <gtest/gtest.h>

#include "core/docops/edit_step.h"
#include "core/docops/record_ops.h"
#include "core/docops/reset_maintenance.h"
#include "core/docops/vnum_index.h"
#include "docops_fixture.h"
#include "support/doc_compare.h"

namespace brg {
namespace {

// A small area: two rooms, a mobile placed in the first with an item, an
// object and a help; the document counts as saved.
class UndoTest : public DocOpsTest {
 protected:
  UndoTest() {
    build();
    doc->set_dirty(false);
    view.clear();
  }

  // The same area, untouched, to compare with.
  std::unique_ptr<TAreaDocument> twin() {
    // build fills whatever doc points to. doc is swapped with a new document around the call, so
    // the fresh area lands in "other" and the tested document is untouched.
    auto other = app.new_document();
    std::swap(doc, other);
    build();
    std::swap(doc, other);
    return other;
  }
  void build() {
    doc->name = "Test";
    add_room(3001, "Temple");
    add_room(3002, "Square");
    add_mobile(3000, "the wizard");
    add_object(3010, "a staff");
    add_help(0, "TEMPLE");
    TMobReset& placement = add_placement(3000, 1, 3001);
    add_dependent(placement, 'G', 3010, 1);
    doc->next_room_vnum = 3002;
  }

  void expect_same(const TAreaDocument& expected) {
    // compare_documents returns one text per difference, and each becomes its own failure.
    for (const std::string& diff : compare_documents(expected, *doc)) ADD_FAILURE() << diff;
  }
  EditHistory& history() { return doc->history(); }
};

TEST_F(UndoTest, OneRoomApplyWithReverseExitAndDoorResetUndoesAsOneStep) {
  auto before = twin();
  {
    // Everything stored before the step leaves its scope joins this one step, so one undo reverses
    // all of it.
    EditStep apply(*doc, "Edit Room #3001");
    TRoom temple = doc->rooms[0];
    temple.exit_present[kNorth] = 1;
    temple.exits[kNorth].to_vnum = 3002;
    temple.exits[kNorth].exit_flags = kExitDoor;
    TRoom* stored = store_room(*doc, temple, 0);
    TRoom square = doc->rooms[1];
    square.exit_present[kSouth] = 1;
    square.exits[kSouth].to_vnum = 3001;
    store_room(*doc, square, 1);
    TReset door(doc.get(), 'D');
    door.argument1 = 3001;
    door.argument3 = 1;
    // Index -1 appends the reset as a new record.
    TReset* added = store_reset(*doc, door, -1);
    // The dialog ties the door reset to the exit it prepared.
    record_change(*doc, *stored);
    stored->exits[kNorth].door_reset = added;
    stored->exits[kNorth].door_state = 1;
  }
  ASSERT_EQ(history().step_count(), 1u);
  EXPECT_EQ(history().undo_name(), "Edit Room #3001");
  EXPECT_TRUE(doc->is_dirty());

  ASSERT_TRUE(history().undo());
  expect_same(*before);
  EXPECT_EQ(doc->rooms[0].exits[kNorth].door_reset, nullptr);
  // Undoing back to the state saved at construction clears the changed mark.
  EXPECT_FALSE(doc->is_dirty());
  EXPECT_EQ(history().redo_name(), "Edit Room #3001");

  ASSERT_TRUE(history().redo());
  EXPECT_TRUE(doc->rooms[0].has_exit(kNorth));
  EXPECT_TRUE(doc->rooms[1].has_exit(kSouth));
  ASSERT_EQ(doc->resets.back().command, 'D');
  // Redo links the door back to the restored reset record itself, not to a copy.
  EXPECT_EQ(doc->rooms[0].exits[kNorth].door_reset, &doc->resets.back());
}

TEST_F(UndoTest, TheChangedMarkFollowsTheSavePoint) {
  // Each row: an action, then the expected mark.
  enum Act { Edit, Save, Undo, Redo };
  struct Row {
    Act act;
    bool dirty;
  };
  // A save is modelled by clearing the mark. The fourth table edits after undoing past the save,
  // which drops the redo branch, so that state can never be reached again and the mark stays set.
  const std::vector<std::vector<Row>> tables = {
      {{Edit, true}, {Undo, false}, {Redo, true}},
      {{Edit, true}, {Save, false}, {Undo, true}, {Redo, false}},
      {{Edit, true}, {Edit, true}, {Save, false}, {Undo, true}, {Undo, true}, {Redo, true}, {Redo, false}},
      {{Edit, true}, {Save, false}, {Undo, true}, {Edit, true}, {Undo, true}},  // the saved state is gone
      {{Edit, true}, {Undo, false}, {Save, false}, {Redo, true}, {Undo, false}},
  };
  for (size_t t = 0; t < tables.size(); ++t) {
    SCOPED_TRACE("table " + std::to_string(t));
    history().forget();
    doc->set_dirty(false);
    int edits = 0;
    for (const Row& row : tables[t]) {
      switch (row.act) {
        case Edit: {
          TObject staff = doc->objects[0];
          // Each edit gets a weight not used before in any table. An unchanged store would make no
          // step and break the sequence.
          staff.weight = ++edits + int(t) * 10;
          store_object(*doc, staff, 0);
          break;
        }
        case Save: doc->set_dirty(false); break;
        case Undo: ASSERT_TRUE(history().undo()); break;
        case Redo: ASSERT_TRUE(history().redo()); break;
      }
      EXPECT_EQ(doc->is_dirty(), row.dirty);
    }
  }
}

TEST_F(UndoTest, AnUnchangedStoreMakesNoStep) {
  store_object(*doc, doc->objects[0], 0);
  store_room(*doc, TRoom(doc->rooms[1]), 1);
  EXPECT_EQ(history().step_count(), 0u);
  EXPECT_FALSE(doc->is_dirty());
}

TEST_F(UndoTest, StepsAreNamedForTheMenuAndNestedStepsJoinTheOutermost) {
  delete_record(*doc, kObjects, 0);
  EXPECT_EQ(history().undo_name(), "Delete Object #3010");
  {
    EditStep outer(*doc, "Renumber Zone");
    // Operations run inside an open step join it instead of making steps of their own, so both
    // count as one "Renumber Zone".
    store_help(*doc, THelpData(doc.get()), -1);
    delete_mob_reset(*doc, 0);
  }
  EXPECT_EQ(history().step_count(), 2u);
  EXPECT_EQ(history().undo_name(), "Renumber Zone");
  TMobile wizard = doc->mobiles[0];
  wizard.level = 9;
  store_mobile(*doc, wizard, 0);
  EXPECT_EQ(history().undo_name(), "Edit Mobile #3000");
}

TEST_F(UndoTest, UndoOfDeletesAndAddsFollowsTheViews) {
  delete_record(*doc, kRooms, 1);
  view.clear();
  ASSERT_TRUE(history().undo());
  ASSERT_EQ(view.events.size(), 1u);
  // Undoing a delete reports the record as added back at its old index. The vnum lookup then
  // points at the restored element.
  EXPECT_EQ(view.events[0], (Notification{kRecordAdded, kRooms, 1, nullptr}));
  EXPECT_EQ(doc->find_room(3002), &doc->rooms[1]);

  store_help(*doc, THelpData(doc.get()), -1);
  view.clear();
  ASSERT_TRUE(history().undo());
  ASSERT_EQ(view.events.size(), 1u);
  EXPECT_EQ(view.events[0].event, kRecordRemoved);
  EXPECT_EQ(view.events[0].collection, kHelps);
  EXPECT_EQ(doc->helps.size(), 1u);
}

TEST_F(UndoTest, RenumberingUndoesWholeAndKeepsOnlyWhatChanged) {
  auto before = twin();
  {
    EditStep step(*doc, "Renumber Zone");
    doc->renumber(5000);
  }
  EXPECT_EQ(doc->rooms[0].vnum, 5000);
  EXPECT_EQ(doc->find_room(5001), &doc->rooms[1]);
  view.clear();
  ASSERT_TRUE(history().undo());
  expect_same(*before);
  // The vnum index is reversed with the records: 3002 is found again and 5001 is gone.
  EXPECT_EQ(doc->find_room(3002), &doc->rooms[1]);
  EXPECT_EQ(doc->find_room(5001), nullptr);

  // A wide step keeps only the records it changed.
  history().forget();
  {
    EditStep step(*doc, "Stronger");
    // Only records that actually differ when the step closes are kept, so a one-field change stays
    // under 4096 bytes.
    record_whole_document_change(*doc);
    doc->mobiles[0].level = 50;
  }
  const size_t small = history().byte_count();
  EXPECT_LT(small, 4096u);
  ASSERT_TRUE(history().undo());
  EXPECT_EQ(doc->mobiles[0].level, 0);
}

TEST_F(UndoTest, TheHistoryKeepsItsLimits) {
  history().set_limits(3, EditHistory::kDefaultByteLimit);
  for (int n = 0; n < 5; ++n) {
    THelpData help(doc.get());
    help.keywords = std::to_string(n);
    store_help(*doc, help, -1);
  }
  // Only the newest three steps remain after five adds.
  EXPECT_EQ(history().step_count(), 3u);
  while (history().can_undo()) history().undo();
  // Undo can reach only the three kept adds. The state before the two dropped adds is out of
  // reach, so the document stays marked changed.
  EXPECT_EQ(doc->helps.size(), 3u);  // two helps stay: their steps were dropped
  EXPECT_TRUE(doc->is_dirty());

  // A byte limit below one step keeps the newest step alone.
  history().set_limits(200, 1);
  store_help(*doc, THelpData(doc.get()), -1);
  store_help(*doc, THelpData(doc.get()), -1);
  // With a byte limit below one step, each new step pushes out the one before it.
  EXPECT_EQ(history().step_count(), 1u);
}

TEST_F(UndoTest, AChangeOutsideAnyStepEndsTheHistory) {
  delete_record(*doc, kHelps, 0);
  ASSERT_TRUE(history().can_undo());
  // A change made outside any record operation cannot be undone safely, so the history drops both
  // its undo and its redo steps.
  add_object(3011);  // straight into the list, as no operation does
  EXPECT_FALSE(history().can_undo());
  EXPECT_FALSE(history().can_redo());
}

TEST_F(UndoTest, PlacementEditsUndoWithTheirDependentsAndRooms) {
  auto before = twin();
  TMobReset moved(*doc->mob_resets.at(0));
  moved.argument3 = 3002;
  TReset sword(doc.get(), 'E');
  sword.argument1 = 3010;
  moved.add_owned_equipment(sword);
  store_mob_reset(*doc, moved, 0);
  // Moving the placement to 3002 moves it between the two rooms' placement lists in the same
  // store.
  EXPECT_EQ(doc->rooms[1].room_mob_resets.size(), 1u);
  EXPECT_TRUE(doc->rooms[0].room_mob_resets.empty());
  store_mob_reset(*doc, *new_mob_reset(*doc), -1);

  // Two undos reverse the added placement and then the move, which also puts back the room lists
  // and the added equipment.
  history().undo();
  history().undo();
  expect_same(*before);
  EXPECT_EQ(doc->rooms[0].room_mob_resets.size(), 1u);
  EXPECT_FALSE(doc->is_dirty());
}

}  // namespace
}  // namespace brg
