// The open operation: dialect refusal, new areas, the section loop, the
// failure path and what runs after a complete load.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/flagdb/type_library.h"
#include "read_fixture.h"

namespace brg {
namespace {

using Kind = ScriptedUi::Kind;

// The area name keeps everything after the tab up to ~, inner spaces included; recall is -1 when
// the file gives none, and a clean load leaves both the report and the log empty.
TEST(ReadOpenTest, HeaderOnlyFileOpensWithNoRecords) {
  ReadFixture f;
  ASSERT_TRUE(f.open("#AREA\t{ 1 10} Test  Test Area~\n\n#$\n"));
  EXPECT_EQ(f.doc->name, "{ 1 10} Test  Test Area");
  EXPECT_EQ(f.doc->recall, -1);
  EXPECT_EQ(f.doc->is_open, 1);
  EXPECT_TRUE(f.doc->rooms.empty());
  EXPECT_TRUE(f.doc->load_report.empty());
  EXPECT_TRUE(f.app.ui.log.empty());
}

// Section names match in any case. Once #$ is seen nothing more is read, neither trailing text, a
// \x1a byte nor a whole #ROOMS section, and #$ needs no line end.
TEST(ReadOpenTest, SectionNamesIgnoreCaseAndDollarEndsTheFile) {
  struct Case {
    const char* text;
    size_t rooms;
  } cases[] = {
      {"#area Test~\n#rooms\n#100\nR~\n~\n0 0 0\nS\n#0\n#$\n", 1},
      {"#Area Test~\n#Rooms\n#100\nR~\n~\n0 0 0\nS\n#0\n#$x and anything after\x1a", 1},
      {"#AREA Test~\n#$\n#ROOMS\n#100\nR~\n~\n0 0 0\nS\n#0\n", 0},  // nothing after #$ is read
      {"#AREA Test~\n#$", 0},                                       // no line end at all
  };
  for (const Case& c : cases) {
    ReadFixture f;
    EXPECT_TRUE(f.open(c.text)) << c.text << f.report();
    EXPECT_EQ(f.doc->rooms.size(), c.rooms) << c.text;
  }
}

TEST(ReadOpenTest, SectionLevelProblems) {
  struct Case {
    const char* text;
    const char* section;
    const char* operation;
    const char* problem;
    int line;
  } cases[] = {
      {"#AREA Test~\n\n", "AREA", "Looking for new section", "# not found", 2},
      {"#AREA Test~\nAREA", "AREA", "Looking for new section", "# not found", 2},
      {"", "", "Looking for new section", "# not found", 0},
      {"#AREA Test~\n#MOBILE\n", "MOBILE", "Looking for a section", "BRG does not understand this section type", 2},
      {"#AREA Test~\n#SOCIALS\n", "SOCIALS", "Reading #SOCIALS section", "BRG cannot read ROM socials", 2},
      {"#AREA Test~\n#creator\n", "creator", "Reading #SOCIALS section", "BRG cannot read ROM creator section", 2},
      {"#AREA Test~\n#", "", "Looking for a section", "BRG does not understand this section type", 2},
  };
  for (const Case& c : cases) {
    ReadFixture f;
    EXPECT_FALSE(f.open(c.text)) << c.text;
    EXPECT_EQ(f.field("Section"), std::string("#") + c.section) << c.text;
    EXPECT_EQ(f.operation(), c.operation) << c.text;
    EXPECT_EQ(f.problem(), c.problem) << c.text;
    EXPECT_EQ(f.line(), c.line) << c.text;
  }
}

TEST(ReadOpenTest, FailureShowsTheReportAndKeepsWhatWasRead) {
  ReadFixture f;
  EXPECT_FALSE(f.open(kMercHeader +
                      "#ROOMS\n#100\nFirst~\n~\n0 0 0\nS\n"
                      "#101\nSecond~\n~\n0 0 0\nX\n"));
  EXPECT_EQ(f.report(),
            "Section: #ROOMS\r\nLast Success: First\r\n"
            "Operation: Loading room extras and doors\r\nLine: 13\r\n"
            " Bug: Vnum #101 has a flag that is not D, E, or S, or ROM flags H, M, C, or O: X");
  // The report is logged once, with the unhandled-error caption and the Stop icon.
  ASSERT_EQ(f.app.ui.log.size(), 1u);
  EXPECT_EQ(f.app.ui.log[0].caption, kCaptionUnhandled);
  EXPECT_EQ(f.app.ui.log[0].text, f.report());
  EXPECT_EQ(f.app.ui.log[0].icon, MessageIcon::Stop);
  // The first room stays; exits were not linked, so it has no "no exits" flag.
  ASSERT_EQ(f.doc->rooms.size(), 1u);
  EXPECT_EQ(f.doc->rooms[0].room_flags, 0u);
  EXPECT_EQ(f.doc->is_open, 1);
}

// D0 points at #101, which is in the file, so it is linked; D1 names #5000, which is absent, so
// to_room stays null while to_vnum keeps 5000; D2 to 0 also stays unlinked. Room #101 has no
// exits, so linking sets kRoomNoExits on that room alone.
TEST(ReadOpenTest, CompleteLoadLinksExits) {
  ReadFixture f;
  ASSERT_TRUE(f.open(kMercHeader +
                     "#ROOMS\n"
                     "#100\nHall~\n~\n0 0 0\nD0\n~\n~\n0 -1 101\nD1\n~\n~\n0 -1 5000\nD2\n~\n~\n0 -1 0\nS\n"
                     "#101\nYard~\n~\n0 0 0\nS\n#0\n#$\n"));
  const TRoom& hall = f.doc->rooms[0];
  EXPECT_EQ(hall.exits[kNorth].to_room, &f.doc->rooms[1]);
  EXPECT_EQ(hall.exits[kEast].to_room, nullptr);
  EXPECT_EQ(hall.exits[kEast].to_vnum, 5000);
  EXPECT_EQ(hall.exits[kSouth].to_room, nullptr);
  EXPECT_EQ(hall.room_flags & kRoomNoExits, 0u);
  EXPECT_EQ(f.doc->rooms[1].room_flags, kRoomNoExits);
}

// Open() with no path and opening a file both refuse the format in the same way: true is returned,
// a single Stop message is logged and nothing is read.
TEST(ReadOpenTest, OghamIsRefusedWithAnEmptyDocument) {
  for (bool with_path : {true, false}) {
    ReadFixture f(AreaFormat::Ogham16NT);
    bool result = with_path ? f.open(kMercHeader + "#$\n") : f.doc->Open();
    EXPECT_TRUE(result);
    ASSERT_EQ(f.app.ui.log.size(), 1u);
    EXPECT_EQ(f.app.ui.log[0].caption, kCaptionBRG);
    EXPECT_EQ(f.app.ui.log[0].icon, MessageIcon::Stop);
    EXPECT_EQ(f.app.ui.log[0].text, "Ogham file format is write-only.  Ogham files cannot be loaded.");
    EXPECT_TRUE(f.doc->name.empty());
    EXPECT_TRUE(f.doc->rooms.empty());
    // Counted as open, so a later lookup does not open it again.
    EXPECT_EQ(f.doc->is_open, 1);
  }
}

// The entry's leading digits give the vnum ("123abc" gives 123, "abc" gives 0), and the value is
// stored in 16 bits, so 70000 wraps to 70000 - 65536 = 4464. Cancelling (nullopt) returns false
// and leaves all three hints at -1 and the document closed, though the prototype name is already
// set.
TEST(ReadOpenTest, NewAreaAsksForTheFirstVnum) {
  struct Case {
    std::optional<std::string> entry;
    bool result;
    int16_t vnum;
  } cases[] = {
      {"9900", true, 9900}, {"123abc", true, 123}, {"abc", true, 0},
      {"70000", true, 4464}, {std::nullopt, false, -1},
  };
  for (const Case& c : cases) {
    ReadFixture f;
    f.app.ui.inputs.push_back(c.entry);
    EXPECT_EQ(f.doc->Open(), c.result);
    ASSERT_EQ(f.app.ui.log.size(), 1u);
    EXPECT_EQ(f.app.ui.log[0].caption, kCaptionApp);
    EXPECT_EQ(f.app.ui.log[0].text, "Enter beginning VNUM|9900|7");
    EXPECT_EQ(f.doc->name, "{ 5 35} B.R.G.  Prototype for New Area");
    EXPECT_EQ(f.doc->next_room_vnum, c.vnum);
    EXPECT_EQ(f.doc->next_obj_vnum, c.vnum);
    EXPECT_EQ(f.doc->next_mob_vnum, c.vnum);
    EXPECT_EQ(f.doc->is_open, c.result ? 1 : 0);
  }
}

TEST(ReadOpenTest, WhatIsNoFileFailsSilently) {
  ReadFixture f;
  // mkfifo makes a named pipe beside the other files.
  ASSERT_EQ(mkfifo(f.files.file("pipe.are").c_str(), 0600), 0);
  // A folder would read as a stream of enormous size, a pipe would wait
  // for ever.
  for (const std::string& path : {f.files.file("absent.are"), f.files.path(), f.files.file("pipe.are")}) {
    // Each path fails without any message and without marking the document open.
    EXPECT_FALSE(f.doc->Open(path)) << path;
    EXPECT_TRUE(f.app.ui.log.empty()) << path;
    EXPECT_EQ(f.doc->is_open, 0) << path;
  }
}

TEST(ReadOpenTest, MobprogramWarningOnlyWhenTheSettingIsOff) {
  const std::string text = kMercHeader +
                           "#MOBILES\n#100\ng~\ng~\nG.\n~\n~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n"
                           ">greet_prog 100~\nsay hi~\n|\n#0\n#$\n";
  // With true, MOBprogram support is on and nothing is logged; with false, the warning is logged
  // once as information.
  for (bool setting : {true, false}) {
    ReadFixture f(AreaFormat::Merc2, setting);
    ASSERT_TRUE(f.open(text)) << f.report();
    if (setting) {
      EXPECT_TRUE(f.app.ui.log.empty());
      continue;
    }
    ASSERT_EQ(f.app.ui.log.size(), 1u);
    EXPECT_EQ(f.app.ui.log[0].caption, kCaptionBRG);
    EXPECT_EQ(f.app.ui.log[0].icon, MessageIcon::Information);
    EXPECT_EQ(f.app.ui.log[0].text,
              "Warning:  You have MOBprograms, but have selected no MOBprograms in your configuration.  Your "
              "MOBprograms will be stripped when you exit unless you go into 'File|File Format' and turn on "
              "MOBprogram support");
  }
}

TEST(ReadOpenTest, NextVnumHintsFollowTheHighestVnumOfEachKind) {
  ReadFixture f;
  ASSERT_TRUE(f.open(kMercHeader +
                     "#ROOMS\n#300\nA~\n~\n0 0 0\nS\n#250\nB~\n~\n0 0 0\nS\n#310\nC~\n~\n0 0 0\nS\n#0\n"
                     "#OBJECTS\n#400\nx~\nx~\nx~\n~\n13 0 0\n0 0 0 0\n1 1 0\n#0\n#$\n"))
      << f.report();
  // Room 250 comes after 300 yet does not lower the hint, because each hint follows the highest
  // vnum seen.
  EXPECT_EQ(f.doc->next_room_vnum, 310);
  EXPECT_EQ(f.doc->next_obj_vnum, 400);
  // Seeded by the first room vnum, and never raised by other kinds.
  EXPECT_EQ(f.doc->next_mob_vnum, 300);
}

// Line ends inside a description are kept byte for byte, whether CR LF, LF CR or CR CR LF, and
// bytes above 127 pass through unchanged; a \x1a after #$ is ignored.
TEST(ReadOpenTest, LineEndsControlBytesAndHighBytesReadAsWritten) {
  struct Case {
    const char* label;
    std::string text;
    const char* description;
  } cases[] = {
      {"CR LF", "#AREA T~\r\n#ROOMS\r\n#100\r\nR~\r\nOne\r\nTwo\r\n~\r\n0 0 0\r\nS\r\n#0\r\n#$\r\n\x1a", "One\r\nTwo\r\n"},
      {"LF CR", "#AREA T~\n\r#ROOMS\n\r#100\n\rR~\n\rOne\n\r~\n\r0 0 0\n\rS\n\r#0\n\r#$\n\r", "One\n\r"},
      {"CR CR LF", "#AREA T~\r\r\n#ROOMS\r\r\n#100\r\r\nR~\r\r\nOne\r\r\n~\r\r\n0 0 0\r\r\nS\r\r\n#0\r\r\n#$", "One\r\r\n"},
      {"high bytes", "#AREA T~\n#ROOMS\n#100\nR~\nCaf\xe9 \x8c\xfe\n~\n0 0 0\nS\n#0\n#$\n", "Caf\xe9 \x8c\xfe\n"},
  };
  for (const Case& c : cases) {
    ReadFixture f;
    ASSERT_TRUE(f.open(c.text)) << c.label << "\n" << f.report();
    ASSERT_EQ(f.doc->rooms.size(), 1u) << c.label;
    EXPECT_EQ(f.doc->rooms[0].description, c.description) << c.label;
  }
}

}  // namespace
}  // namespace brg
