// Whole-area steps (renumbering, levels) keep only the fields they moved:
// undo and redo give back the very documents, with the same records and
// links, and the history counts the heap it holds.

#include <gtest/gtest.h>

#include <malloc.h>

#include "core/docops/area_ops.h"
#include "core/docops/edit_step.h"
#include "core/docops/record_ops.h"
#include "docops_fixture.h"
#include "support/doc_compare.h"

namespace brg {
namespace {

// Rooms 100.. in a corridor with keyed doors, objects that name rooms and
// keys in their values, mobiles placed and equipped, a shop, a recall room;
// vnums with gaps, so that closing them moves everything.
class WholeAreaTest : public DocOpsTest {
 protected:
  static constexpr int kCount = 300;

  WholeAreaTest() : DocOpsTest(AreaFormat::ROM24) {
    build();
    doc->set_dirty(false);
    view.clear();
  }

  void build() {
    for (int i = 0; i < kCount; ++i) {
      TRoom& room = add_room(100 + 3 * i, "Room " + std::to_string(i));
      room.description = std::string(200, 'd');
      if (i + 1 < kCount) {
        room.exit_present[kNorth] = 1;
        room.exits[kNorth].to_vnum = int16_t(100 + 3 * (i + 1));
        room.exits[kNorth].key = int16_t(1000 + 2 * i);
        room.exits[kNorth].exit_flags = kExitDoor;
      }
      TObject& object = add_object(1000 + 2 * i, "key " + std::to_string(i));
      object.item_type = 15;  // a container: value 2 is its key
      object.values[2] = std::to_string(1000 + 2 * ((i + 1) % kCount));
      object.values[0] = "7";
      add_mobile(2000 + 5 * i, "guard " + std::to_string(i)).level = int16_t(i % 100);
    }
    doc->link_exits();
    for (int i = 0; i < kCount; ++i) {
      TMobReset& placement = add_placement(2000 + 5 * i, 1, 100 + 3 * i);
      add_dependent(placement, 'E', 1000 + 2 * i, 1, 16);
    }
    add_shop(2000);
    doc->recall = 103;
    doc->next_room_vnum = int16_t(100 + 3 * kCount);
  }

  // A second document built alike, to compare with.
  std::unique_ptr<TAreaDocument> twin() {
    auto other = app.new_document();
    std::swap(doc, other);
    build();
    std::swap(doc, other);
    return other;
  }
  void expect_same(const TAreaDocument& expected) {
    for (const std::string& diff : compare_documents(expected, *doc)) ADD_FAILURE() << diff;
  }
  EditHistory& history() { return doc->history(); }
};

TEST_F(WholeAreaTest, RenumberKeepsTheMovedFieldsAloneAndUndoesToTheSameRecords) {
  auto before = twin();
  const TRoom* first_room = &doc->rooms[0];
  const TMobile* first_mobile = &doc->mobiles[0];
  ASSERT_TRUE(renumber_zone(*doc, 1));
  EXPECT_EQ(doc->rooms[1].vnum, 2);
  EXPECT_EQ(doc->rooms[0].exits[kNorth].to_vnum, 2);
  EXPECT_EQ(doc->rooms[0].exits[kNorth].key, 1);
  EXPECT_EQ(doc->objects[0].values[2], "2");
  EXPECT_EQ(doc->resets[0].argument1, 1);  // the placement's mobile
  EXPECT_EQ(doc->shops[0].keeper, 1);
  EXPECT_EQ(doc->recall, 2);
  EXPECT_EQ(history().step_count(), 1u);
  EXPECT_EQ(view.reverts(), 1);

  // Far less than a copy of every record it touched.
  size_t full_copies = 0;
  for (const TRoom& room : doc->rooms) full_copies += sizeof(room);
  for (const TMobile& mobile : doc->mobiles) full_copies += sizeof(mobile);
  for (const TObject& object : doc->objects) full_copies += sizeof(object);
  EXPECT_LT(history().byte_count() * 4, full_copies);

  auto renumbered = twin();
  {
    EditHistory::Pause quiet(renumbered->history());
    renumbered->renumber(1);
  }

  view.clear();
  ASSERT_TRUE(history().undo());
  expect_same(*before);
  EXPECT_FALSE(doc->is_dirty());
  EXPECT_EQ(&doc->rooms[0], first_room);
  EXPECT_EQ(&doc->mobiles[0], first_mobile);
  EXPECT_EQ(doc->find_room(103), &doc->rooms[1]);
  EXPECT_EQ(doc->rooms[0].exits[kNorth].to_room, &doc->rooms[1]);
  EXPECT_EQ(view.reverts(), 1);

  ASSERT_TRUE(history().redo());
  expect_same(*renumbered);
  EXPECT_TRUE(doc->is_dirty());
  EXPECT_EQ(doc->find_room(2), &doc->rooms[1]);
  EXPECT_EQ(doc->find_room(100 + 3 * (kCount - 1)), nullptr);
}

TEST_F(WholeAreaTest, AStepThatMovesNothingRecordsAndAnnouncesNothing) {
  ASSERT_TRUE(renumber_zone(*doc, 1));
  for (TMobile& mobile : doc->mobiles) mobile.level = 0;
  history().forget();
  doc->set_dirty(false);
  view.clear();

  ASSERT_TRUE(renumber_zone(*doc, 1));  // every vnum already where it goes
  make_mobiles_stronger(*doc);          // a tenth of 0 is 0
  make_mobiles_weaker(*doc);
  EXPECT_EQ(history().step_count(), 0u);
  EXPECT_FALSE(doc->is_dirty());
  EXPECT_TRUE(view.events.empty());
}

TEST_F(WholeAreaTest, LevelStepsKeepTheLevelsAndUndoThem) {
  make_mobiles_stronger(*doc);
  EXPECT_EQ(doc->mobiles[10].level, 11);
  EXPECT_EQ(view.events.size(), size_t(kCount));  // every mobile, as stores would tell
  EXPECT_EQ(history().undo_name(), "Stronger Mobiles");
  EXPECT_LT(history().byte_count(), size_t(kCount) * 64);
  make_mobiles_weaker(*doc);
  EXPECT_EQ(doc->mobiles[10].level, 9);

  ASSERT_TRUE(history().undo());
  EXPECT_EQ(doc->mobiles[10].level, 11);
  ASSERT_TRUE(history().undo());
  expect_same(*twin());
  EXPECT_FALSE(doc->is_dirty());
  ASSERT_TRUE(history().redo());
  EXPECT_EQ(doc->mobiles[10].level, 11);
}

// Field changes and whole-record changes of the same records in one step,
// in either order, and a field changed twice: undo and redo must take them
// in the order they happened.
TEST_F(WholeAreaTest, FieldAndRecordChangesOfOneStepUndoInTheirOrder) {
  auto before = twin();
  {
    EditStep step(*doc, "Mixed");
    TRoom& room = doc->rooms[2];
    history().change_field(room, room.vnum, 7000);
    TRoom copy = room;
    copy.name = "Renamed";
    copy.description = "Short.";
    store_room(*doc, copy, 2);
    history().change_field(room, room.vnum, 7001);
    history().change_field(room, room.exits[kNorth].to_vnum, 42);
    TObject& object = doc->objects[0];
    history().change_field(object, object.values[2], "first");
    history().change_field(object, object.values[2], "second");
    record_change(*doc, object);
    object.name = "changed";
    history().change_field(object, object.values[2], "third");
    doc->rooms.vnums_changed();
  }
  const std::string after_name = doc->rooms[2].name;
  ASSERT_TRUE(history().undo());
  expect_same(*before);
  ASSERT_TRUE(history().redo());
  EXPECT_EQ(doc->rooms[2].vnum, 7001);
  EXPECT_EQ(doc->rooms[2].name, after_name);
  EXPECT_EQ(doc->rooms[2].exits[kNorth].to_vnum, 42);
  EXPECT_EQ(doc->objects[0].values[2], "third");
  EXPECT_EQ(doc->objects[0].name, "changed");
  EXPECT_EQ(doc->find_room(7001), &doc->rooms[2]);
  ASSERT_TRUE(history().undo());
  expect_same(*before);
}

TEST_F(WholeAreaTest, AFieldChangeOutsideAnyStepEndsTheHistory) {
  make_mobiles_stronger(*doc);
  ASSERT_TRUE(history().can_undo());
  history().change_field(doc->mobiles[0], doc->mobiles[0].level, 3);
  EXPECT_EQ(doc->mobiles[0].level, 3);
  EXPECT_FALSE(history().can_undo());
}

#if defined(__GLIBC__)
// The heap in use, as the C library's allocator counts it.
size_t heap_in_use() { return mallinfo2().uordblks; }

// The byte count is the heap the steps hold: forgetting them gives it back.
// (The allocator keeps a few freed blocks of each small size at hand, still
// counted in use, hence the margin.)
TEST_F(WholeAreaTest, TheByteCountIsTheHeapTheStepsHold) {
  struct Case {
    const char* name;
    void (*run)(TAreaDocument&);
  };
  const Case cases[] = {
      {"records saved whole",
       [](TAreaDocument& d) {
         EditStep step(d, "Edit");
         for (size_t i = 0; i < d.rooms.size(); ++i) {
           TRoom copy = d.rooms[i];
           copy.name = copy.name + " again, with a longer name than before";
           copy.extra_descrs.push_back({"sign", "A sign that says nothing at all, at length."});
           store_room(d, copy, long(i));
           TObject object = d.objects[i];
           object.values[4] = "a value long enough to live on the heap";
           store_object(d, object, long(i));
         }
       }},
      {"fields", [](TAreaDocument& d) { renumber_zone(d, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    history().forget();
    doc->find_room(0);  // the vnum index is built outside the measure
    c.run(*doc);
    const size_t counted = history().byte_count();
    const size_t held = heap_in_use();
    history().forget();
    const size_t freed = held - heap_in_use();
    ASSERT_GT(counted, 0u);
    EXPECT_NEAR(double(freed), double(counted), double(counted) * 0.02 + 8192);
  }
}
#endif

}  // namespace
}  // namespace brg
