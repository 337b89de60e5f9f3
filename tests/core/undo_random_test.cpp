// Random edits of real areas, then undo all and redo all: the history must
// give back the very documents it came through.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/docops/edit_step.h"
#include "core/docops/paste.h"
#include "core/docops/record_ops.h"
#include "core/docops/reset_maintenance.h"
#include "core/docops/vnum_index.h"
#include "core/io/write/record_writers.h"
#include "core/io/write/section_writers.h"
#include "corpus_walk.h"
#include "support/doc_compare.h"
#include "support/test_app.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

// One area per dialect, of a size that exercises every kind of record.
struct Sample {
  const char* file;
  AreaFormat format;
};
constexpr Sample kSamples[] = {
    {"rom24/genealogy-rom24b6/midgaard.are", AreaFormat::ROM24},
    {"rom23/rom23-mudomnibus/haon.are", AreaFormat::ROM23},
    {"merc2/genealogy-merc21/midgaard.are", AreaFormat::Merc2},
    {"envy1/genealogy-envy10/midgaard.are", AreaFormat::Envy1},
    {"envy2/genealogy-envy20/midgaard.are", AreaFormat::Envy2},
    {"tfc1/zucchini-yaegar/warner.are", AreaFormat::TFC1},
};

// The whole area as the save writes it (ROM 2.3 areas in ROM 2.4 layout,
// since ROM 2.3 is not written).
std::string saved_text(TAreaDocument& doc) {
  // ROM 2.3 documents are written with the ROM 2.4 writer; every other dialect is written in its
  // own format.
  AreaFormat format = doc.format() == AreaFormat::ROM23 ? AreaFormat::ROM24 : doc.format();
  std::string text;
  // The writer appends into text; whether mobprogs are written, and the library and ui it uses,
  // come from the document's own app.
  WriteContext ctx{doc, text, format, doc.app().mobprogs_enabled(), doc.app().library(), doc.app().ui()};
  write_area(ctx);
  return text;
}

// Applies random document operations, each as one step, the same way for
// the same seed and document.
class RandomEdits {
 public:
  // Each pick depends only on the generator and on collection sizes, so two documents with equal
  // contents and equal seeds take the very same operations in the same order.
  RandomEdits(TAreaDocument& doc, unsigned seed) : doc_(doc), rng_(seed) {}

  // Runs one operation (nothing when it finds nothing to work on).
  void run_one() {
    // Fifteen cases, 0 to 14. Case 13 renumbers only when a second pick of 8 gives 0, so a zone
    // renumber comes about once in 120 operations.
    switch (pick(15)) {
      case 0: add_mobile(); break;
      case 1: edit_mobile(); break;
      case 2: add_object(); break;
      case 3: edit_object(); break;
      case 4: add_room(); break;
      case 5: edit_room(); break;
      case 6: help_or_shop(); break;
      case 7: delete_or_cut(); break;
      case 8: store_single_reset(); break;
      case 9: store_placement(); break;
      case 10: delete_placement(); break;
      case 11: paste(); break;
      case 12: linked_rooms(); break;
      case 13: if (pick(8) == 0) renumber(); break;
      case 14: delete_room_led_to(); break;
    }
  }

 private:
  // Uniform over 0 to n - 1; for example, pick(6) gives 0 to 5. With n of 0 it returns 0 without
  // drawing, so callers check for empty collections first.
  int pick(size_t n) { return n == 0 ? 0 : int(std::uniform_int_distribution<size_t>(0, n - 1)(rng_)); }
  std::string word() { return "w" + std::to_string(pick(1000)); }
  // Gives vnum 0 when the area has no rooms, so exits and resets built from it may name vnum 0.
  int16_t some_room_vnum() { return doc_.rooms.empty() ? 0 : doc_.rooms[pick(doc_.rooms.size())].vnum; }
  int16_t some_object_vnum() { return doc_.objects.empty() ? 0 : doc_.objects[pick(doc_.objects.size())].vnum; }

  void add_mobile() {
    // A position of -1 stores a new record; the edit methods pass an index to replace the record
    // there.
    auto mobile = new_mobile(doc_);
    mobile->short_descr = word();
    store_mobile(doc_, *mobile, -1);
  }
  void edit_mobile() {
    if (doc_.mobiles.empty()) return;
    const long at = pick(doc_.mobiles.size());
    // The record is changed on a copy and handed whole to the store, never edited in place.
    TMobile copy = doc_.mobiles[at];
    copy.level = int16_t(copy.level + 1);
    copy.long_descr = copy.long_descr + word();
    // One edit in three also drops the last mobprog, when there is one.
    if (pick(3) == 0 && !copy.mobprogs.empty()) copy.mobprogs.pop_back();
    store_mobile(doc_, copy, at);
  }
  void add_object() {
    auto object = new_object(doc_);
    object->name = word();
    store_object(doc_, *object, -1);
  }
  void edit_object() {
    if (doc_.objects.empty()) return;
    const long at = pick(doc_.objects.size());
    TObject copy = doc_.objects[at];
    copy.weight += 1;
    copy.extra_descrs.push_back({word(), word()});
    // One edit in four also moves the object to a free vnum.
    if (pick(4) == 0) copy.vnum = next_free_object_vnum(doc_);
    store_object(doc_, copy, at);
  }
  void add_room() {
    TRoom& room = new_room(doc_);
    room.name = word();
    if (!doc_.rooms.empty()) {
      room.exit_present[kUp] = 1;
      // The up exit gets a vnum, and find_room resolves that vnum to the room pointer, so the link
      // and the vnum agree.
      room.exits[kUp].to_vnum = some_room_vnum();
      room.exits[kUp].to_room = doc_.find_room(room.exits[kUp].to_vnum);
    }
    store_room(doc_, room, -1);
  }
  void edit_room() {
    if (doc_.rooms.empty()) return;
    const long at = pick(doc_.rooms.size());
    TRoom copy = doc_.rooms[at];
    copy.name = copy.name + word();
    const int d = pick(kDirectionCount);
    // Flips whether one random exit is present; its target is set either way.
    copy.exit_present[d] = !copy.exit_present[d];
    copy.exits[d].to_vnum = some_room_vnum();
    copy.exits[d].to_room = doc_.find_room(copy.exits[d].to_vnum);
    if (pick(3) == 0) copy.extra_descrs.clear();
    // One edit in six also moves the room to a free vnum.
    if (pick(6) == 0) copy.vnum = next_free_room_vnum(doc_);
    store_room(doc_, copy, at);
  }
  void help_or_shop() {
    if (pick(2) == 0) {
      THelpData help(&doc_);
      help.keywords = word();
      // Half the time, when helps exist, the new help replaces one at a random position; otherwise
      // it is appended.
      if (!doc_.helps.empty() && pick(2) == 0)
        store_help(doc_, help, pick(doc_.helps.size()));
      else
        store_help(doc_, help, -1);
    } else {
      TShopData shop(&doc_);
      // Keeper vnum 1 when the area has no mobiles.
      shop.keeper = doc_.mobiles.empty() ? 1 : doc_.mobiles[pick(doc_.mobiles.size())].vnum;
      shop.profit_buy = int16_t(pick(200));
      // Appends when there are no shops or when pick(2) gives 1; otherwise replaces a random shop.
      store_shop(doc_, shop, doc_.shops.empty() || pick(2) ? -1 : long(pick(doc_.shops.size())));
    }
  }
  void delete_or_cut() {
    // Any collection that collection_size does not name falls to its default case and counts
    // mob_resets.
    const int collection = pick(kCollectionCount);
    const size_t size = collection_size(collection);
    if (size == 0) return;
    const long at = pick(size);
    // Delete and cut are taken equally often.
    if (pick(2) == 0)
      delete_record(doc_, collection, at);
    else
      cut_record(doc_, collection, at);
  }
  size_t collection_size(int collection) const {
    switch (collection) {
      case kMobiles: return doc_.mobiles.size();
      case kObjects: return doc_.objects.size();
      case kRooms: return doc_.rooms.size();
      case kHelps: return doc_.helps.size();
      case kShops: return doc_.shops.size();
      case kResets: return doc_.resets.size();
      default: return doc_.mob_resets.size();
    }
  }
  // A room other rooms lead to: their exits go with it.
  void delete_room_led_to() {
    if (doc_.rooms.empty()) return;
    const TRoom& from = doc_.rooms[pick(doc_.rooms.size())];
    // Only the first present exit whose target is found in this area is followed; that one room is
    // deleted, and the method returns.
    for (int d = 0; d < kDirectionCount; ++d)
      if (from.exit_present[d])
        if (const TRoom* to = doc_.find_room(from.exits[d].to_vnum)) {
          delete_record(doc_, kRooms, room_position(doc_, to));
          return;
        }
  }
  void store_single_reset() {
    // Half the time, when resets exist, an existing reset has argument2 raised by one and its
    // comment replaced.
    if (!doc_.resets.empty() && pick(2) == 0) {
      const long at = pick(doc_.resets.size());
      TReset copy = doc_.resets[at];
      copy.argument2 = int16_t(copy.argument2 + 1);
      copy.comment = " " + word();
      store_reset(doc_, copy, at);
      return;
    }
    TReset reset(&doc_, 'O');
    reset.argument1 = some_object_vnum();
    reset.argument3 = some_room_vnum();
    store_reset(doc_, reset, -1);
  }
  void store_placement() {
    std::unique_ptr<TMobReset> placement;
    long at = -1;
    // Half the time, when placements exist, a copy of a random one is edited and replaces it at
    // 'at'; otherwise a new one is stored with at still -1.
    if (!doc_.mob_resets.empty() && pick(2) == 0) {
      at = pick(doc_.mob_resets.size());
      placement = std::make_unique<TMobReset>(*doc_.mob_resets.at(at));
      if (pick(2) == 0) placement->argument3 = some_room_vnum();
    } else {
      placement = new_mob_reset(doc_);
      placement->argument1 = doc_.mobiles.empty() ? 1 : doc_.mobiles[pick(doc_.mobiles.size())].vnum;
      placement->argument3 = some_room_vnum();
    }
    // Raised by one on both paths.
    placement->argument2 = int16_t(placement->argument2 + 1);
    TReset item(&doc_, 'G');
    item.argument1 = some_object_vnum();
    // Adds zero to two 'G' items, all naming the same object.
    for (int n = pick(3); n > 0; --n) placement->add_owned_inventory(item);
    store_mob_reset(doc_, *placement, at);
  }
  void delete_placement() {
    if (!doc_.mob_resets.empty()) delete_mob_reset(doc_, pick(doc_.mob_resets.size()));
  }
  void paste() {
    // Helps are left out of pasting.
    static constexpr int kKinds[] = {kMobiles, kObjects, kRooms, kShops, kResets, kMobResets};
    const int collection = kKinds[pick(6)];
    const size_t size = collection_size(collection);
    if (size == 0) return;
    // Copies a random record of the chosen kind, then pastes it into the same collection.
    copy_record(doc_, collection, pick(size));
    paste_record(doc_, collection);
  }
  // A dialog's apply: a room, its neighbour's reverse exit and a door reset.
  void linked_rooms() {
    if (doc_.rooms.size() < 2) return;
    const long a = pick(doc_.rooms.size()), b = pick(doc_.rooms.size());
    // The step lives until the method ends, so the two room stores and the door reset are taken
    // together as one "Edit Room" step.
    EditStep step(doc_, "Edit Room");
    TRoom first = doc_.rooms[a];
    first.exit_present[kNorth] = 1;
    // Unlike add_room, to_room is not resolved here.
    first.exits[kNorth].to_vnum = doc_.rooms[b].vnum;
    first.exits[kNorth].exit_flags = kExitDoor;
    store_room(doc_, first, a);
    // The copy is taken after the first store, so when a equals b the same room keeps its north
    // door and gains the south exit too.
    TRoom second = doc_.rooms[b];
    second.exit_present[kSouth] = 1;
    second.exits[kSouth].to_vnum = doc_.rooms[a].vnum;
    store_room(doc_, second, b);
    TReset door(&doc_, 'D');
    door.argument1 = doc_.rooms[a].vnum;
    door.argument3 = 1;
    store_reset(doc_, door, -1);
  }
  void renumber() {
    EditStep step(doc_, "Renumber Zone");
    // The new base vnum lies in 1000 to 20999.
    doc_.renumber(1000 + pick(20000));
  }

  TAreaDocument& doc_;
  std::mt19937 rng_;
};

constexpr int kOperations = 300;

TEST(UndoRandomTest, UndoAllGivesBackTheAreaAndRedoAllTheEditedOne) {
  if (!corpus_present()) GTEST_SKIP() << "no corpus at " << corpus_root();
  int walked = 0;
  for (const Sample& sample : kSamples) {
    const fs::path file = corpus_root() / sample.file;
    // Sample files missing from the corpus are passed over; walked counts the areas run.
    if (!fs::exists(file)) continue;
    SCOPED_TRACE(corpus_name(file));
    TestApp app(sample.format);
    app.ui.default_answer = Answer::Yes;

    // original stays unedited, edited is edited then undone and redone, and reference gets the
    // same edits and is only compared.
    auto original = app.new_document();
    auto edited = app.new_document();
    auto reference = app.new_document();
    ASSERT_TRUE(original->Open(file.string()));
    ASSERT_TRUE(edited->Open(file.string()));
    ASSERT_TRUE(reference->Open(file.string()));
    // Room for twice as many steps as there are operations, so no step falls out of the history.
    edited->history().set_limits(kOperations * 2, EditHistory::kDefaultByteLimit);
    // Writing trims the texts it writes in the records themselves; all
    // three are written once first, so that no later write (Copy) differs.
    const std::string original_text = saved_text(*original);
    saved_text(*edited);
    saved_text(*reference);

    // Seed 15 for both, so edited and reference go through identical operations.
    RandomEdits random(*edited, 15);
    RandomEdits same(*reference, 15);
    for (int n = 0; n < kOperations; ++n) {
      random.run_one();
      same.run_one();
    }
    // The two documents must match before any undo, showing both took the same edits.
    ASSERT_TRUE(compare_documents(*reference, *edited).empty());
    ASSERT_GT(edited->history().step_count(), size_t(kOperations / 2));
    EXPECT_TRUE(edited->is_dirty());

    while (edited->history().can_undo()) ASSERT_TRUE(edited->history().undo());
    for (const std::string& diff : compare_documents(*original, *edited)) ADD_FAILURE() << "after undo: " << diff;
    // Undoing everything must give back the text saved before any edit and clear the dirty flag.
    EXPECT_EQ(saved_text(*edited), original_text);
    EXPECT_FALSE(edited->is_dirty());

    while (edited->history().can_redo()) ASSERT_TRUE(edited->history().redo());
    for (const std::string& diff : compare_documents(*reference, *edited)) ADD_FAILURE() << "after redo: " << diff;
    EXPECT_EQ(saved_text(*edited), saved_text(*reference));
    EXPECT_TRUE(edited->is_dirty());
    ++walked;
  }
  // The test counts as skipped, not passed, when no sample area was found.
  if (walked == 0) GTEST_SKIP() << "none of the sample areas is in the corpus";
}

}  // namespace
}  // namespace brg
