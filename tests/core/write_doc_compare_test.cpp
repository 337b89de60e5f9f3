/*
 * Checks compare_documents on two Merc 2 fixtures filled the same way: with no change it reports
 * nothing. After four fields are changed in one copy, it gives one message per field naming the
 * list, index, vnum or reset command, the field path and both values. Messages come mobiles first,
 * then rooms, then resets.
 */
#include <gtest/gtest.h>

#include "support/doc_compare.h"
#include "write_fixture.h"

namespace brg {
namespace {

// Two documents holding the same small area.
void fill(WriteFixture& f) {
  f.doc->name = "Zone";
  TRoom& room = f.add(f.doc->rooms, 3001);
  room.exit_present[kNorth] = 1;
  room.exits[kNorth].to_vnum = 3001;
  room.exits[kNorth].to_room = &room;
  TMobile& mob = f.add(f.doc->mobiles, 3000);
  mob.mobprogs.emplace_back(f.doc.get());
  auto group = std::make_unique<TMobReset>(f.doc.get());
  // m is taken before the move so the same group can be listed in mob_resets, in the room and as
  // owner of the worn reset.
  TMobReset* m = group.get();
  f.doc->resets.append(std::move(group));
  f.doc->mob_resets.append(m);
  TReset& worn = f.doc->resets.append(std::make_unique<TReset>(f.doc.get(), 'E'));
  m->equipment.push_back(&worn);
  room.room_mob_resets.push_back(m);
}

TEST(DocCompareTest, SameAreaGivesNoDifference) {
  WriteFixture a(AreaFormat::Merc2), b(AreaFormat::Merc2);
  fill(a);
  fill(b);
  EXPECT_TRUE(compare_documents(*a.doc, *b.doc).empty());
}

TEST(DocCompareTest, NamesEachDifferingField) {
  WriteFixture a(AreaFormat::Merc2), b(AreaFormat::Merc2);
  fill(a);
  fill(b);
  // An unset exit key compares as -1, as the expected message shows.
  b.doc->rooms[0].exits[kNorth].key = 7;
  b.doc->mobiles[0].mobprogs[0].file_name = "x.prg";
  b.doc->resets[1].comment = "\tworn";
  // resets[0] is the TMobReset appended first in fill, so the cast matches the stored type.
  static_cast<TMobReset&>(b.doc->resets[0]).equipment.clear();
  const std::vector<std::string> diffs = compare_documents(*a.doc, *b.doc);
  const std::vector<std::string> expected = {
      "mobiles[0] #3000 mobprogs[0].file_name: expected \"\", got \"x.prg\"",
      "rooms[0] #3001 exits[0].key: expected -1, got 7",
      "resets[0] M equipment count: expected 1, got 0",
      "resets[1] E comment: expected \"\", got \"\\tworn\"",
  };
  EXPECT_EQ(diffs, expected);
}

}  // namespace
}  // namespace brg
