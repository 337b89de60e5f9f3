// The #RESETS reader: groups, links to rooms, exits and objects, and the
// two repair questions.

#include <gtest/gtest.h>

#include "read_fixture.h"

namespace brg {
namespace {

// Rooms 3001 (a south exit that is no door, an east door) and 3002,
// objects 3010 and 3011, then the resets.
std::string area_with_resets(const std::string& resets, AreaFormat format = AreaFormat::Merc2) {
  // The dialect chooses the header and the object layout. ROM 2.4 objects have a word item type
  // and a trailing line ending in P, while the other layout has a numeric type and shorter value
  // lines.
  const bool rom24 = dialect(format).rom24_layout;
  std::string text = rom24 ? kRom24Header : kMercHeader;
  // Room 3001's south exit (D2) has locks 0, so it is present but is no door. Its east exit (D1)
  // has locks 1 and the keyword "door". Both lead to 3002, and the hall has no up exit. The
  // door-reset cases below depend on each of these facts.
  text += "#ROOMS\n#3001\nHall~\n~\n0 0 0\nD2\n~\n~\n0 -1 3002\nD1\n~\ndoor~\n1 -1 3002\nS\n"
          "#3002\nYard~\n~\n0 0 0\nS\n#0\n\n";
  if (rom24)
    text += "#OBJECTS\n#3010\nx~\nx~\nx~\nx~\ntrash 0 0\n0 0 0 0 0\n0 0 0 P\n"
            "#3011\ny~\ny~\ny~\ny~\ntrash 0 0\n0 0 0 0 0\n0 0 0 P\n#0\n\n";
  else
    text += "#OBJECTS\n#3010\nx~\nx~\nx~\n~\n13 0 0\n0 0 0 0\n0 0 0\n#3011\ny~\ny~\ny~\n~\n13 0 0\n0 0 0 0\n0 0 0\n#0\n\n";
  // The caller's reset lines go between #RESETS and the S that ends the section.
  return text + "#RESETS\n" + resets + "S\n\n#$\n";
}

// Plain copy of one TReset's parsed values, so a whole reset list can be compared in one
// EXPECT_EQ. argument4 is -1 whenever no fourth number was read.
struct ResetFields {
  char command;
  int argument1, argument2, argument3, argument4;
  std::string comment;
  bool operator==(const ResetFields&) const = default;
};

// The copies keep document order, so indexes here match the indexes into doc.resets used by the
// link checks.
std::vector<ResetFields> fields_of(const TAreaDocument& doc) {
  std::vector<ResetFields> out;
  for (const TReset& r : doc.resets)
    out.push_back({r.command, r.argument1, r.argument2, r.argument3, r.argument4, r.comment});
  return out;
}

TEST(ReadResetsTest, GroupsAndLinks) {
  ReadFixture f;
  ASSERT_TRUE(f.open(area_with_resets("* the guard\n"
                                      "M 0 3000 1 3001  ; guard\n"
                                      "O 0 3010 0 3002\n"
                                      "E 1 3010 100 16\n"
                                      "G 1 3011 5\n"
                                      "M 0 3002 1 3001\n"
                                      "C 0 1 5\nF 0 2 9\n"
                                      "R 0 3002 4\n")))
      << f.report();
  const TAreaDocument& doc = *f.doc;
  // The leading if-flag number is not stored. Comment text keeps what follows the last number
  // minus one separator: "3001  ; guard" gives " ; guard", and "* the guard" gives " the guard"
  // with all numbers 0.
  EXPECT_EQ(fields_of(doc), (std::vector<ResetFields>{{'*', 0, 0, 0, -1, " the guard"},
                                                      {'M', 3000, 1, 3001, -1, " ; guard"},
                                                      {'O', 3010, 0, 3002, -1, ""},
                                                      {'E', 3010, 100, 16, -1, ""},
                                                      {'G', 3011, 5, 0, -1, ""},
                                                      {'M', 3002, 1, 3001, -1, ""},
                                                      {'C', 1, 5, 0, -1, ""},
                                                      {'F', 2, 9, 0, -1, ""},
                                                      {'R', 3002, 4, 0, -1, ""}}));
  // Only the two M lines start groups. Comparing addresses shows the first group is the reset read
  // at index 1 itself, not a copy.
  ASSERT_EQ(doc.mob_resets.size(), 2u);
  const TMobReset& first = doc.mob_resets[0];
  const TMobReset& second = doc.mob_resets[1];
  EXPECT_EQ(&first, &doc.resets[1]);
  // E and G attach to the most recent M, E as equipment and G as inventory.
  EXPECT_EQ(first.equipment, std::vector<TReset*>{&doc.resets[3]});
  EXPECT_EQ(first.inventory, std::vector<TReset*>{&doc.resets[4]});
  // C and F after the second M join its inventory as well.
  EXPECT_EQ(second.inventory, (std::vector<TReset*>{&doc.resets[6], &doc.resets[7]}));
  EXPECT_TRUE(second.equipment.empty());

  const TRoom& hall = *doc.find_room(3001);
  const TRoom& yard = *doc.find_room(3002);
  // Both M resets name room 3001 as their third number, so the hall lists both groups in reading
  // order.
  EXPECT_EQ(hall.room_mob_resets, (std::vector<TMobReset*>{doc.mob_resets.at(0), doc.mob_resets.at(1)}));
  EXPECT_EQ(yard.room_obj_resets, std::vector<TReset*>{&doc.resets[2]});
  EXPECT_EQ(yard.random_reset, &doc.resets[8]);
  // reset_limit takes the second number of the E or G reset for that object: 100 for 3010 and 5
  // for 3011.
  EXPECT_EQ(doc.find_object(3010)->reset_limit, 100);
  EXPECT_EQ(doc.find_object(3011)->reset_limit, 5);
}

TEST(ReadResetsTest, ResetsOutsideAnyGroupOrArea) {
  ReadFixture f;
  // G comes before any M, so it joins no group. 9999 is no room of this area, so the M, D and R
  // that name it link to nothing, and P places 3010 inside 3011. No reset here raises a question.
  ASSERT_TRUE(f.open(area_with_resets("G 1 3011 5\nM 0 3000 1 9999\nD 0 9999 6 1\nP 0 3010 1 3011\nR 0 9999 0\n")))
      << f.report();
  const TAreaDocument& doc = *f.doc;
  EXPECT_EQ(doc.resets.size(), 5u);
  ASSERT_EQ(doc.mob_resets.size(), 1u);
  // The G was read before the M, so the group stays empty.
  EXPECT_TRUE(doc.mob_resets[0].inventory.empty());
  EXPECT_TRUE(doc.find_room(3001)->room_mob_resets.empty());
  EXPECT_TRUE(f.questions().empty());
}

TEST(ReadResetsTest, FourthArgumentInRom24Only) {
  // In ROM 2.4 a fourth number is read when present; an O line without one stores 0 rather than
  // -1.
  const std::string resets = "M 0 3000 1 3001 2\nO 0 3010 0 3001\nP 0 3010 1 3011 4\n";
  ReadFixture rom(AreaFormat::ROM24);
  ASSERT_TRUE(rom.open(area_with_resets(resets, AreaFormat::ROM24))) << rom.report();
  EXPECT_EQ(fields_of(*rom.doc), (std::vector<ResetFields>{{'M', 3000, 1, 3001, 2, ""},
                                                           {'O', 3010, 0, 3001, 0, ""},
                                                           {'P', 3010, 1, 3011, 4, ""}}));
  // Elsewhere the fourth number is part of the comment.
  ReadFixture merc(AreaFormat::Merc2);
  ASSERT_TRUE(merc.open(area_with_resets(resets))) << merc.report();
  // Merc2 reads only three numbers, so "2" and "4" become the comment with the separating space
  // consumed.
  EXPECT_EQ(fields_of(*merc.doc), (std::vector<ResetFields>{{'M', 3000, 1, 3001, -1, "2"},
                                                            {'O', 3010, 0, 3001, -1, ""},
                                                            {'P', 3010, 1, 3011, -1, "4"}}));
}

TEST(ReadResetsTest, DoorResets) {
  // Each case reads one D reset on the hall with one queued answer. South is present but not a
  // door: Yes sets flags to 1 and No leaves 0. Up is absent: Yes adds it as a door and No leaves
  // it absent. East is already a door, so "D0" without a space asks nothing. The door state is
  // copied in every case.
  struct Case {
    const char* reset;
    Answer answer;
    int direction;
    int present;
    int16_t flags;
    int state;
    const char* question;
  } cases[] = {
      {"D 0 3001 2 1", Answer::Yes, kSouth, 1, 1, 1, "#3001: Hall: South door is set into position, but isn't a door.  Make it a door?"},
      {"D 0 3001 2 1", Answer::No, kSouth, 1, 0, 1, "#3001: Hall: South door is set into position, but isn't a door.  Make it a door?"},
      {"D 0 3001 4 2", Answer::Yes, kUp, 1, 1, 2, "#3001: Hall: Up door is set into position, but isn't a door.  Make it a door?"},
      {"D 0 3001 4 2", Answer::No, kUp, 0, 0, 2, "#3001: Hall: Up door is set into position, but isn't a door.  Make it a door?"},
      {"D0 3001 1 0", Answer::No, kEast, 1, 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    ReadFixture f;
    // The answer is queued before open so that the question asked while reading takes it.
    f.app.ui.answers.push_back(c.answer);
    ASSERT_TRUE(f.open(area_with_resets(std::string(c.reset) + "\n"))) << c.reset << f.report();
    const TRoom& hall = *f.doc->find_room(3001);
    const TExit& exit = hall.exits[c.direction];
    EXPECT_EQ(hall.exit_present[c.direction], c.present) << c.reset;
    EXPECT_EQ(exit.exit_flags, c.flags) << c.reset;
    EXPECT_EQ(exit.door_state, c.state) << c.reset;
    // The D reset is linked to the exit whatever the answer was.
    EXPECT_EQ(exit.door_reset, &f.doc->resets[0]) << c.reset;
    if (c.question) {
      EXPECT_EQ(f.questions(), std::vector<std::string>{c.question});
      EXPECT_EQ(f.app.ui.log[0].caption, kCaptionApp);
    } else {
      EXPECT_TRUE(f.questions().empty());
    }
  }
}

TEST(ReadResetsTest, UnknownLetters) {
  // Yes keeps the reset and reads on; letters are case-sensitive.
  ReadFixture f;
  // Every question asked during this load gets Yes.
  f.app.ui.default_answer = Answer::Yes;
  ASSERT_TRUE(f.open(area_with_resets("X 0 1 2 3 what\ns 0 4 5 6\nO 0 3010 0 3001\n"))) << f.report();
  // 'X' and lower-case 's' are unknown letters. With Yes each is kept with its numbers and
  // trailing text, and reading goes on to the O.
  EXPECT_EQ(fields_of(*f.doc), (std::vector<ResetFields>{{'X', 1, 2, 3, -1, "what"},
                                                         {'s', 4, 5, 6, -1, ""},
                                                         {'O', 3010, 0, 3001, -1, ""}}));
  EXPECT_EQ(f.questions(), (std::vector<std::string>{
                               "TAreaDocument::load_resets(): Unknown reset 'X'.  Try to continue?",
                               "TAreaDocument::load_resets(): Unknown reset 's'.  Try to continue?"}));

  // No ends the load with an empty report.
  ReadFixture g;
  // Here the question is answered No and the load fails. Only the O read before the X remains, and
  // the one logged message has the unhandled caption and empty text.
  EXPECT_FALSE(g.open(area_with_resets("O 0 3010 0 3001\nX 0 1 2 3\nO 0 3011 0 3001\n")));
  EXPECT_EQ(g.report(), "");
  ASSERT_EQ(g.messages().size(), 1u);
  EXPECT_EQ(g.app.ui.log.back().caption, kCaptionUnhandled);
  EXPECT_EQ(g.app.ui.log.back().text, "");
  EXPECT_EQ(g.doc->resets.size(), 1u);
}

TEST(ReadResetsTest, Problems) {
  struct Case {
    std::string text;
    const char* operation;
    const char* problem;
  } cases[] = {
      {"#RESETS\nS\n#$\n", "Loading resets", "There must be an #AREA section before the #RESETS section"},
      {area_with_resets("D 0 3001 6 1\n"), "Reading D reset", "#3001: Hall: Door reset specifies invalid door 6."},
      {area_with_resets("D 0 3001 -1 1\n"), "Reading D reset", "#3001: Hall: Door reset specifies invalid door -1."},
      {area_with_resets("D 0 3001 1 3\n"), "Checking for valid door position",
       "#3001: Hall: East door is set into invalid position 3.  Make it a door?"},
      {area_with_resets("R 0 3001 7\n"), "Reading R randomize reset", "R reset specifies invalid number of exits"},
      {area_with_resets("R 0 9999 -1\n"), "Reading R randomize reset", "R reset specifies invalid number of exits"},
      {area_with_resets("M 0 3000 1\n"), "Reading reset arg3", "Bad number format"},
      {kMercHeader + "#RESETS\nM 0 3000 1 3001\n", "Ignoring reset if-flag", "Bad number format"},
  };
  // Every case fails the load with an operation and problem text and asks no question, even when
  // the problem text is worded as one. Doors outside 0 to 5, door state 3 and R exit counts of 7
  // or -1 are rejected. An M line with three numbers fails when S is read as arg3. The last case
  // ends after the M line with neither S nor #$.
  for (const Case& c : cases) {
    ReadFixture f;
    EXPECT_FALSE(f.open(c.text)) << c.text;
    EXPECT_EQ(f.operation(), c.operation) << c.text;
    EXPECT_EQ(f.problem(), c.problem) << c.text;
    EXPECT_TRUE(f.questions().empty()) << c.text;
  }
}

}  // namespace
}  // namespace brg
