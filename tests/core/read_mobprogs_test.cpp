// MOBprograms: inline after a mobile, in program files, and in #MOBPROGS.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "read_fixture.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

// One Merc mobile, vnum 3001, followed by `programs`.
std::string mobile_with(const std::string& programs, const std::string& after = "") {
  return kMercHeader + "#MOBILES\n#3001\nguard~\nthe guard~\nA guard.\n~\n~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n" +
         programs + "#0\n\n" + after + "#$\n";
}

using Programs = std::vector<std::vector<std::string>>;

// trigger, argument, commands and file name of each program of a mobile.
Programs programs_of(const TMobile& mobile) {
  Programs out;
  // Flattening each program into four strings lets EXPECT_EQ compare a whole mobile's list at once
  // and print it on failure; an empty file name marks a program read inline.
  for (const TMobProgData& p : mobile.mobprogs) out.push_back({p.trigger, p.argument, p.commands, p.file_name});
  return out;
}

// The blank line before the second program checks that the file reader skips blank lines, and the
// final ~| with no line end checks that no trailing newline is needed; because that ~ follows
// "smile" on the same line, its commands carry no newline.
const char* kThreePrograms =
    ">greet_prog 100~\nsay Hello.\n~\n"
    "\n>fight_prog 20~\nsay Ouch.\n~\n"
    ">act_prog p smiles~\nsmile~|";

// Runs in another working folder while it lives.
class WorkingFolder {
 public:
  // The working folder is process-wide, so the constructor saves it before switching and the
  // destructor puts it back, keeping later tests from resolving relative paths against this
  // folder.
  explicit WorkingFolder(const std::string& folder) : saved_(fs::current_path()) { fs::current_path(folder); }
  ~WorkingFolder() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

TEST(ReadMobprogsTest, InlineProgramsInFileOrder) {
  ReadFixture f;
  // Text after the trigger's ~, after the commands' ~ and after the closing | is ignored: the
  // expected argument is just "100" and the commands just "say Hello.\n".
  ASSERT_TRUE(f.open(mobile_with(">greet_prog 100~ dropped\nsay Hello.\n~ dropped\n"
                                 ">rand_prog 5~\nemote yawns.\n~\n| dropped\n")))
      << f.report();
  EXPECT_EQ(programs_of(f.doc->mobiles[0]), (Programs{{"greet_prog", "100", "say Hello.\n", ""},
                                                      {"rand_prog", "5", "emote yawns.\n", ""}}));
}

TEST(ReadMobprogsTest, InFileProgBringsTheProgramsOfTheFile) {
  ReadFixture f;
  f.files.write("guard.prg", kThreePrograms);
  // The in_file_prog line itself yields no program; it is replaced by the file's three, in file
  // order, each tagged with the file name.
  ASSERT_TRUE(f.open(mobile_with(">in_file_prog guard.prg~\n|\n"))) << f.report();
  EXPECT_EQ(programs_of(f.doc->mobiles[0]),
            (Programs{{"greet_prog", "100", "say Hello.\n", "guard.prg"},
                      {"fight_prog", "20", "say Ouch.\n", "guard.prg"},
                      {"act_prog", "p smiles", "smile", "guard.prg"}}));

  ReadFixture g;
  g.files.write("guard.prg", kThreePrograms);
  // Inline programs after an in_file_prog line are appended after the file's programs and keep an
  // empty file name.
  ASSERT_TRUE(g.open(mobile_with(">in_file_prog guard.prg~\n>speech_prog hi~\nwave\n~\n|\n"))) << g.report();
  Programs four = programs_of(g.doc->mobiles[0]);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_EQ(four[3], (std::vector<std::string>{"speech_prog", "hi", "wave\n", ""}));
}

TEST(ReadMobprogsTest, ProgramFilesAreLookedUpBesideTheAreaThenInMobprogsThenInTheWorkingFolder) {
  ReadFixture f;
  TempDir working;
  fs::create_directories(f.files.file("MOBProgs"));
  // Each file's single command names where it was found: "beside" in the area's own folder, "sub"
  // in MOBProgs under it, "working" in the working folder.
  f.files.write("MOBProgs/both.prg", ">greet_prog 1~\nsub~|");
  f.files.write("both.prg", ">greet_prog 1~\nbeside~|");
  f.files.write("MOBProgs/sub.prg", ">greet_prog 1~\nsub~|");
  working.write("both.prg", ">greet_prog 1~\nworking~|");
  working.write("sub.prg", ">greet_prog 1~\nworking~|");
  working.write("work.prg", ">greet_prog 1~\nworking~|");
  // Declared after f and working, so it is destroyed first and restores the working folder before
  // either temporary folder object is destroyed.
  WorkingFolder in_working(working.path());
  ASSERT_TRUE(f.open(mobile_with(">in_file_prog both.prg~\n>in_file_prog sub.prg~\n>in_file_prog work.prg~\n"
                                 ">in_file_prog " + working.file("work.prg") + "~\n|\n")))
      << f.report();
  std::vector<std::string> found;
  for (const TMobProgData& p : f.doc->mobiles[0].mobprogs) found.push_back(p.commands);
  // both.prg exists in all three places and the area's folder wins; sub.prg is missing there and
  // comes from MOBProgs; work.prg exists only in the working folder; the absolute path is read as
  // given.
  EXPECT_EQ(found, (std::vector<std::string>{"beside", "sub", "working", "working"}));
}

TEST(ReadMobprogsTest, MobprogsSectionAttachesFilesToMobiles) {
  ReadFixture f;
  f.files.write("greet.prg", ">greet_prog 100~\nsay Hello.~\n|");
  f.files.write("fight.prg", ">fight_prog 20~\nsay Ouch.~\n|");
  // The '*' line is a comment, M and m both attach a file, text after the file name ("greets") is
  // skipped, and a lowercase s closes the section.
  ASSERT_TRUE(f.open(mobile_with("", "#MOBPROGS\n* the guard\nM 3001 greet.prg  greets\nm 3001 fight.prg\ns\n")))
      << f.report();
  // Each ~ here ends the commands on the same line, so neither command list ends in a newline.
  EXPECT_EQ(programs_of(f.doc->mobiles[0]), (Programs{{"greet_prog", "100", "say Hello.", "greet.prg"},
                                                      {"fight_prog", "20", "say Ouch.", "fight.prg"}}));
}

TEST(ReadMobprogsTest, ProblemsInTheAreaFile) {
  struct Case {
    std::string text;
    const char* operation;
    const char* problem;
    int line;
  } cases[] = {
      {mobile_with(">greet_prog 1~\nx~\n>rand_prog 1~\nx~\n#\n"), "Reading MOBprogram",
       "Mobile vnum #3001 expected > or |, got '#'", 18},
      {mobile_with(">in_file_prog absent.prg~\n|\n"), "Opening MOBprogram file",
       "Couldn't open MOBprogram for Mobile #3001", 14},
      {mobile_with(">in_file_prog MOBProgs~\n|\n"), "Opening MOBprogram file",
       "Couldn't open MOBprogram for Mobile #3001", 14},
      {mobile_with(">in_file_prog ~\n|\n"), "Opening MOBprogram file", "Couldn't open MOBprogram for Mobile #3001",
       14},
      {mobile_with(">in_file_prog one.prg~\nX\n"), "Reading MOBprogram",
       "Mobile vnum #3001 expected > or | in MOBprogram, got X", 15},
      {mobile_with("", "#MOBPROGS\nM 3002 one.prg\nS\n"), "Loading MOBprograms",
       "MOBprogram for unknown mobile vnum #3002", 17},
      {mobile_with("", "#MOBPROGS\nX 3001 one.prg\nS\n"), "Reading a MOBprogram file name",
       "Expected one of these characters: S, M, or *.  Got X", 17},
      {mobile_with("", "#MOBPROGS\nM 3001 absent.prg\nS\n"), "Opening MOBprogram file",
       "Couldn't open MOBprogram for Mobile #3001", 17},
  };
  for (const Case& c : cases) {
    ReadFixture f;
    // Every case gets one.prg and a MOBProgs folder, so only the area text differs between cases;
    // a fresh fixture per case keeps one failure from carrying into the next.
    f.files.write("one.prg", ">greet_prog 1~\nx~\n|");
    fs::create_directories(f.files.file("MOBProgs"));
    EXPECT_FALSE(f.open(c.text)) << c.text;
    EXPECT_EQ(f.operation(), c.operation) << c.text;
    EXPECT_EQ(f.problem(), c.problem) << c.text;
    EXPECT_EQ(f.line(), c.line) << c.text;
  }
}

TEST(ReadMobprogsTest, ProblemsInAProgramFileCountItsOwnLines) {
  struct Case {
    const char* file;
    const char* operation;
    const char* problem;
    int line;
  } cases[] = {
      {"|\n", "Reading MOBprogram", "Empty MOBprogram file", 1},
      {"\n\n  x\n", "Reading MOBprogram", "Expected > or | in MOBprogram, got x", 3},
      {">greet_prog 1~\nx~\n>in_file_prog other.prg~\n", "Loading MOBprogram file",
       "MOBprogram file contains another in_file_prog", 3},
      {">greet_prog 1~\nx~\n\n>rand_prog 1~\nx~\n@\n", "Reading MOBprograms", "Expecting > or |, got '@'", 6},
      {">greet_prog 1~\nno end\n", "Reading MOBprogram command list", "Unexpected End of File", 2},
  };
  for (const Case& c : cases) {
    for (bool from_section : {false, true}) {
      // The second argument turns MOBprogram support off, so a successful load would add a
      // warning; the single log entry expected below shows that the failure report is the only
      // message.
      ReadFixture f(AreaFormat::Merc2, false);
      f.files.write("bad.prg", c.file);
      EXPECT_FALSE(f.open(from_section ? mobile_with("", "#MOBPROGS\nM 3001 bad.prg\nS\n")
                                       : mobile_with(">in_file_prog bad.prg~\n|\n")))
          << c.file;
      // The Section field still names the area section whose entry pulled the file in.
      EXPECT_EQ(f.field("Section"), from_section ? "#MOBPROGS" : "#MOBILES");
      EXPECT_EQ(f.operation(), c.operation) << c.file;
      EXPECT_EQ(f.problem(), c.problem) << c.file;
      EXPECT_EQ(f.line(), c.line) << c.file;
      // A failed load gives no MOBprogram warning.
      EXPECT_EQ(f.app.ui.log.size(), 1u);
    }
  }
}

TEST(ReadMobprogsTest, WarningFollowsEveryWayOfReadingPrograms) {
  const char* kWarningStart = "Warning:  You have MOBprograms";
  struct Case {
    const char* label;
    std::string text;
  } cases[] = {
      {"inline", mobile_with(">greet_prog 1~\nx~\n|\n")},
      {"in_file_prog", mobile_with(">in_file_prog one.prg~\n|\n")},
      {"#MOBPROGS", mobile_with("", "#MOBPROGS\nM 3001 one.prg\nS\n")},
  };
  for (const Case& c : cases) {
    ReadFixture f(AreaFormat::Merc2, false);
    f.files.write("one.prg", ">greet_prog 1~\nx~\n|");
    // Each reading path on its own must add exactly one message, the warning.
    ASSERT_TRUE(f.open(c.text)) << c.label << f.report();
    ASSERT_EQ(f.messages().size(), 1u) << c.label;
    // rfind(..., 0) == 0 is a starts-with check, so only the fixed opening of the warning is
    // compared here; its full text is checked in ReadOpenTest.
    EXPECT_EQ(f.messages()[0].rfind(kWarningStart, 0), 0u) << c.label;
  }
  // An empty #MOBPROGS section reads no programs.
  ReadFixture g(AreaFormat::Merc2, false);
  ASSERT_TRUE(g.open(mobile_with("", "#MOBPROGS\nS\n"))) << g.report();
  EXPECT_TRUE(g.messages().empty());
}

}  // namespace
}  // namespace brg
