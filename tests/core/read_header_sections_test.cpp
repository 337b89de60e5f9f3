// #AREA, #HELPS, #RECALL and #AREADATA.

#include <gtest/gtest.h>

#include "read_fixture.h"

namespace brg {
namespace {

// The ROM 2.4 header holds four lines: a file name string, the short name, the credits string and
// a vnum range. The second string becomes short_name and the third becomes name.
TEST(ReadAreaSectionTest, Rom24HeaderFillsShortNameAndCredits) {
  ReadFixture f(AreaFormat::ROM24);
  ASSERT_TRUE(f.open("#AREA\nmidgaard.are~\nMidgaard~\n{ All } Diku    Midgaard~\n3000 3399\n\n#$\n")) << f.report();
  EXPECT_EQ(f.doc->short_name, "Midgaard");
  EXPECT_EQ(f.doc->name, "{ All } Diku    Midgaard");
}

TEST(ReadAreaSectionTest, Rom24HeaderInMercFailsAtItsSecondString) {
  ReadFixture f(AreaFormat::Merc2);
  EXPECT_FALSE(f.open("#AREA\nmidgaard.are~\nMidgaard~\n{ All } Diku    Midgaard~\n3000 3399\n\n#$\n"));
  EXPECT_EQ(f.doc->name, "midgaard.are");
  EXPECT_EQ(f.operation(), "Looking for new section");
  EXPECT_EQ(f.problem(), "# not found");
  EXPECT_EQ(f.line(), 3);
}

// An #AREA read after a #RECALL sets recall back to -1. A #RECALL read after #AREA keeps its
// value, here written with the number on the next line.
TEST(ReadAreaSectionTest, AreaForgetsAnEarlierRecall) {
  ReadFixture f(AreaFormat::Envy1);
  ASSERT_TRUE(f.open("#RECALL 3001\n#AREA Test~\n#$\n")) << f.report();
  EXPECT_EQ(f.doc->recall, -1);
  ReadFixture g(AreaFormat::Envy1);
  ASSERT_TRUE(g.open("#AREA Test~\n#RECALL\n3001\n#$\n")) << g.report();
  EXPECT_EQ(g.doc->recall, 3001);
}

// Zero, a negative number and 65536 each fail the same way, so the reader accepts only a range
// between them.
TEST(ReadRecallSectionTest, RecallMustBePositive) {
  for (const char* value : {"0", "-5", "65536"}) {
    ReadFixture f(AreaFormat::Envy2);
    EXPECT_FALSE(f.open(std::string("#AREA Test~\n#RECALL\n") + value + "\n#$\n")) << value;
    EXPECT_EQ(f.operation(), "Reading recall room number");
    EXPECT_EQ(f.problem(), "Invalid room number") << value;
  }
}

// The "$" keyword ends the section and makes no help of its own. A level may be negative, and
// quotes in keywords stay. The blank first line of the second text is not kept.
TEST(ReadHelpsSectionTest, HelpsUntilTheDollarKeyword) {
  ReadFixture f;
  ASSERT_TRUE(f.open("#HELPS\n0 SCORE~\nYour score.\n~\n-1 'MOTD' NEWS~\n\nWelcome.\n~\n0 $~\n#$\n")) << f.report();
  ASSERT_EQ(f.doc->helps.size(), 2u);
  EXPECT_EQ(f.doc->helps[0].help_level, 0);
  EXPECT_EQ(f.doc->helps[0].keywords, "SCORE");
  EXPECT_EQ(f.doc->helps[0].help_text, "Your score.\n");
  EXPECT_EQ(f.doc->helps[1].help_level, -1);
  EXPECT_EQ(f.doc->helps[1].keywords, "'MOTD' NEWS");
  EXPECT_EQ(f.doc->helps[1].help_text, "Welcome.\n");
}

// A word where the level is expected fails as a number, and Last Success names the last help read
// whole. A help text with no tilde runs out at the file's last line, 3.
TEST(ReadHelpsSectionTest, ProblemsNameTheLastHelp) {
  ReadFixture f;
  EXPECT_FALSE(f.open("#HELPS\n0 SCORE~\nYour score.\n~\nLEVEL WHO~\n"));
  EXPECT_EQ(f.field("Last Success"), "SCORE");
  EXPECT_EQ(f.operation(), "Reading help level");
  EXPECT_EQ(f.problem(), "Bad number format");
  ReadFixture g;
  EXPECT_FALSE(g.open("#HELPS\n0 SCORE~\nYour score.\n"));
  EXPECT_EQ(g.operation(), "Reading help text");
  EXPECT_EQ(g.problem(), "Unexpected End of File");
  EXPECT_EQ(g.line(), 3);
}

// Keys match without regard to case ("recall"), and the Reset line is skipped whole. Weather
// values are held to ranges: -300 becomes -200, 300 becomes 200, -5 becomes 0, 150 becomes 100, -1
// becomes 0, 250 becomes 200, -2 becomes 0 and 120 becomes 100. The last value, 7, is kept.
// Reaching End sets areadata_end, and nothing is logged.
TEST(ReadAreadataSectionTest, KeysFillTheHeaderAndTheAreaData) {
  ReadFixture f(AreaFormat::ROM24);
  ASSERT_TRUE(f.open("#AREADATA\nName The Keep~\nrecall 3001\nREPOP The walls shudder.~\n"
                     "Flags -1\nTimezone -24\nReset this line is dropped 12\n"
                     "Weather -300 300 -5 150 -1 250 -2 120 7\nEnd\n#$\n"))
      << f.report();
  const TAreaData& data = f.doc->area_data;
  EXPECT_EQ(f.doc->name, "The Keep");
  EXPECT_EQ(f.doc->recall, 3001);
  EXPECT_EQ(data.repop, "The walls shudder.");
  EXPECT_EQ(data.flags, -1);
  EXPECT_EQ(data.timezone, -24);
  EXPECT_EQ(f.doc->areadata_end, 1);
  EXPECT_EQ(data.has_weather, 1);
  EXPECT_EQ((std::vector<int>{data.min_temp, data.max_temp, data.min_precip, data.max_precip, data.min_wind,
                              data.max_wind, data.min_magic, data.max_magic, data.max_change}),
            (std::vector<int>{-200, 200, 0, 100, 0, 200, 0, 100, 7}));
  EXPECT_TRUE(f.app.ui.log.empty());
}

// 65535 keeps only its low 16 bits, read as signed, giving -1.
TEST(ReadAreadataSectionTest, FlagsAreCutTo16BitsWithTheirSign) {
  ReadFixture f;
  ASSERT_TRUE(f.open("#AREADATA\nFlags 65535\nEnd\n#$\n")) << f.report();
  EXPECT_EQ(f.doc->area_data.flags, -1);
}

TEST(ReadAreadataSectionTest, UnknownKeys) {
  ReadFixture f;
  // Ename has a branch (E) but is no key: skipped silently, and so is its
  // value, read as the next key (N, no Name). Zone has no branch.
  ASSERT_TRUE(f.open("#AREADATA\nEname Nothing\nZone 12\nEnd\n#$\n")) << f.report();
  // Zone and its value 12 are each reported as an unknown member, in that order, with the stop
  // icon under the program's own caption.
  ASSERT_EQ(f.app.ui.log.size(), 2u);
  EXPECT_EQ(f.app.ui.log[0].caption, kCaptionBRG);
  EXPECT_EQ(f.app.ui.log[0].icon, MessageIcon::Stop);
  EXPECT_EQ(f.app.ui.log[0].text, "Unknown #AREADATA member: Zone.  MEMBER WILL NOT SAVE!");
  EXPECT_EQ(f.app.ui.log[1].text, "Unknown #AREADATA member: 12.  MEMBER WILL NOT SAVE!");
}

TEST(ReadAreadataSectionTest, Problems) {
  struct Case {
    const char* text;
    const char* operation;
    const char* problem;
    int line;
  } cases[] = {
      {"#AREADATA\nName Keep~\nRecall 0\nEnd\n", "Reading recall point", "Load_recall:  Keep invalid recall point", 3},
      {"#AREADATA\nTimezone 25\nEnd\n", "Reading Timezone", "Invalid timezone", 2},
      {"#AREADATA\nTimezone -25\nEnd\n", "Reading Timezone", "Invalid timezone", 2},
      {"#AREADATA\nFlags A\nEnd\n", "Reading Flags", "Bad number format", 2},
      {"#AREADATA\nWeather 1 2 3\nEnd\n", "Reading Max Precip", "Bad number format", 3},
      // The end of the file inside the section ends the load instead of
      // showing the unknown-member message for ever.
      {"#AREADATA\nName Keep~\n", "Reading 'word'", "Unexpected End of File", 2},
      {"#AREADATA\nName Keep~", "Reading 'word'", "Unexpected End of File", 2},
  };
  for (const Case& c : cases) {
    ReadFixture f;
    EXPECT_FALSE(f.open(c.text)) << c.text;
    EXPECT_EQ(f.field("Section"), "#AREADATA") << c.text;
    EXPECT_EQ(f.operation(), c.operation) << c.text;
    EXPECT_EQ(f.problem(), c.problem) << c.text;
    EXPECT_EQ(f.line(), c.line) << c.text;
  }
}

// With no #AREA header, a Name from #AREADATA is enough for the #ROOMS and #RESETS readers to
// accept their sections.
TEST(ReadAreadataSectionTest, AreadataNameLetsRoomsAndResetsBeRead) {
  ReadFixture f;
  ASSERT_TRUE(f.open("#AREADATA\nName Keep~\nEnd\n#ROOMS\n#100\nR~\n~\n0 0 0\nS\n#0\n#RESETS\nS\n#$\n")) << f.report();
  EXPECT_EQ(f.doc->rooms.size(), 1u);
}

}  // namespace
}  // namespace brg
