/*
 * contains_ignoring_case matches a needle anywhere in a text regardless of letter case, folding
 * Latin-1 letters as well as ASCII. search_records goes through every record of one collection and
 * returns a SearchHit for each text that holds the needle, giving the record index, a field label
 * and the matching line without its line ending. find_record returns the index of the first
 * matching record at or after a start index, or -1 if there is none. The fixture builds one
 * document whose rooms, mobiles, objects and helps each hide "lantern" in a different field.
 */
#include <gtest/gtest.h>

#include "core/docops/record_search.h"
#include "docops_fixture.h"

namespace brg {
namespace {

// The Latin-1 pair 0xC9/0xE9 is treated as one letter in two cases, but 0xD7/0xF7 differ by the
// same bit and still do not match because they are not letters. An empty needle is found in any
// text, and an empty text holds no non-empty needle.
TEST(ContainsIgnoringCase, ComparesLettersOfEitherCase) {
  const struct {
    const char* text;
    const char* needle;
    bool found;
  } cases[] = {
      {"The Temple of Midgaard", "temple", true},
      {"the temple", "TEMPLE", true},
      {"fountain", "FoUnT", true},
      {"\xc9glise", "\xe9glise", true},  // Latin-1 capital and small E acute
      {"x \xd7 y", "x \xf7 y", false},   // multiplication and division signs are no letters
      {"sword", "swords", false},
      {"sword", "", true},
      {"", "a", false},
      {"abc", "bd", false},
  };
  for (const auto& c : cases) EXPECT_EQ(contains_ignoring_case(c.text, c.needle), c.found) << c.text << " / " << c.needle;
}

// One record of each kind, each holding "lantern" in one text only.
class RecordSearchTest : public DocOpsTest {
 protected:
  // Room 3000 holds no "lantern", so any room hit must come from room 1. The hall puts the word in
  // a description line, an extra description text, an extra keyword, an exit description and an
  // exit keyword.
  RecordSearchTest() {
    TRoom& plain = add_room(3000, "A plain room");
    plain.description = "Nothing here.\r\n";
    TRoom& hall = add_room(3001, "The Hall");
    hall.description = "A long hall.\r\nA LANTERN hangs from the ceiling.\r\n";
    hall.extra_descrs.push_back({"hook", "An iron hook that once held a Lantern.\r\n"});
    hall.extra_descrs.push_back({"lantern lamp", "It is dark.\r\n"});
    add_exit(hall, kNorth, 3000);
    hall.exits[kNorth].keyword = "gate";
    hall.exits[kNorth].description = "Beyond the gate a lantern glows.\r\n";
    add_exit(hall, kSouth, 3000);
    hall.exits[kSouth].keyword = "lanterngate";
    // A missing exit's leftovers are no text of the room.
    hall.exits[kEast].description = "lantern";

    TMobile& keeper = add_mobile(3100, "the keeper");
    keeper.name = "keeper old";
    keeper.look_descr = "He holds a lantern.\r\n";
    TMobProgData program;
    program.trigger = "speech_prog";
    program.argument = "light";
    // Only the commands line holding the word is reported. The trigger is not searched; the
    // argument is.
    program.commands = "say Here is your\r\nlantern\r\n";
    keeper.mobprogs.push_back(program);

    TObject& lamp = add_object(3200, "a brass lamp");
    lamp.extra_descrs.push_back({"brass", "A fine brass LANTERN.\r\n"});
    add_object(3201, "a lantern");

    add_help(0, "LANTERN").help_text = "Light your way.\r\n";
    add_help(0, "MAP").help_text = "Carry a lantern.\r\n";
  }
};

TEST_F(RecordSearchTest, EveryTextOfARecordIsSearched) {
  const struct {
    int collection;
    std::vector<SearchHit> hits;
  } cases[] = {
      {kRooms,
       {{1, "Description", "A LANTERN hangs from the ceiling."},
        {1, "Extra description hook", "An iron hook that once held a Lantern."},
        {1, "Extra description keywords", "lantern lamp"},
        {1, "Exit North description", "Beyond the gate a lantern glows."},
        {1, "Exit South keywords", "lanterngate"}}},
      {kMobiles,
       {{0, "Description", "He holds a lantern."}, {0, "Program speech_prog", "lantern"}}},
      {kObjects,
       {{0, "Extra description brass", "A fine brass LANTERN."}, {1, "Short description", "a lantern"}}},
      {kHelps, {{0, "Keywords", "LANTERN"}, {1, "Text", "Carry a lantern."}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.collection);
    EXPECT_EQ(search_records(*doc, c.collection, "lantern"), c.hits);
  }
}

TEST_F(RecordSearchTest, FindGoesFromAPositionAndFindsTheListLineToo) {
  // The search starts at the given index. From 0 it reaches the hall at 1; from 2 it is already
  // past both rooms and returns -1. For objects, starting at 1 finds 3201 by its short
  // description.
  EXPECT_EQ(find_record(*doc, kRooms, 0, "LANTERN"), 1);
  EXPECT_EQ(find_record(*doc, kRooms, 2, "lantern"), -1);
  EXPECT_EQ(find_record(*doc, kObjects, 1, "lantern"), 1);
  EXPECT_EQ(find_record(*doc, kMobiles, 0, "speech"), -1);  // a trigger is no text
  EXPECT_EQ(find_record(*doc, kMobiles, 0, "LIGHT"), 0);    // its argument is
  // The line the list shows counts, so a vnum is found as before.
  EXPECT_EQ(find_record(*doc, kRooms, 0, "#3001"), 1);
  // The list line from describe() is searched as a field labelled "Line", which is why a vnum
  // written with # is found.
  EXPECT_EQ(search_records(*doc, kRooms, "#3000"),
            (std::vector<SearchHit>{{0, "Line", doc->rooms[0].describe()}}));
  EXPECT_TRUE(search_records(*doc, kRooms, "nowhere").empty());
}

}  // namespace
}  // namespace brg
