// Programs converted between Merc 2.2 and QuickMUD by the facts' pairs.
#include "core/mobprog/prog_conversion.h"

#include <gtest/gtest.h>

#include "core/io/read/area_loader.h"
#include "core/io/read/text_stream.h"
#include "corpus_walk.h"
#include "support/test_app.h"

namespace brg {
namespace {

// The language table must contain merc22 and quickmud, since each helper dereferences the lookup
// without a check.
const ProgLanguage& merc() { return *find_prog_language("merc22"); }

}  // namespace

// It sits in brg, outside the unnamed namespace, so GoogleTest finds it by argument-dependent
// lookup and prints a failed ProgramSource as trigger, argument and escaped text.
void PrintTo(const ProgramSource& p, std::ostream* os) {
  *os << "{" << p.trigger << " | " << p.argument << " | " << testing::PrintToString(p.text) << "}";
}

namespace {

const ProgLanguage& quickmud() { return *find_prog_language("quickmud"); }

// Worked cases: Merc rand(30) becomes QuickMUD rand 70, and QuickMUD rand 30 becomes Merc
// rand(70), so each way the number is 100 minus the source's. Merc level($n) >= 10 becomes level
// $n <= 10. QuickMUD level $n >= 10 becomes level($n) > 9, and vnum $n <= 3000 becomes number($n)
// < 3001. Lines that cannot be carried over stay as written and add a report line.
TEST(ProgConversionTest, TextLineByLine) {
  const struct {
    bool to_quickmud;
    const char* text;
    const char* converted;
    // The number of report lines expected; each must begin with "line ".
    size_t report_lines;
  } cases[] = {
      // Merc 2.2 to QuickMUD
      {true, "if ispc($n)\n  say Stop, $n!\nendif\n", "if ispc $n\n  say Stop, $n!\nendif\n", 0},
      {true, "if rand(30)\n  mpecho hi\nendif\n", "if rand 70\n  mob echo hi\nendif\n", 0},
      {true, "if level($n) >= 10\nendif\n", "if level $n <= 10\nendif\n", 2},  // >= and trust
      {true, "if hitprcnt($i) < 50\nendif\n", "if hpcnt $i < 50\nendif\n", 0},
      {true, "if inroom($n) == 3001\nor number($n) != 3\nendif\n", "if room $n == 3001\nor vnum $n != 3\nendif\n", 0},
      {true, "if isfight($n)\nendif\n", "if pos $n fighting\nendif\n", 0},
      {true, "if position($n) == 7\nendif\n", "if pos $n standing\nendif\n", 1},
      {true, "if name($n) == fido\nendif\n", "if name $n fido\nendif\n", 1},
      {true, "if name($n) != fido\nendif\n", "if name($n) != fido\nendif\n", 2},
      {true, "if isaffected($n)\nendif\n", "if isaffected($n)\nendif\n", 1},
      {true, "if level($n) & 3\nendif\n", "if level($n) & 3\nendif\n", 2},
      {true, "mpjunk all\r\nmpstat guard\r\nmptransfer $n 3001\r\n",
       "mob junk all\r\nmpstat guard\r\nmob transfer $n 3001\r\n", 0},
      {true, "say $a thing\n", "say $a thing\n", 1},
      {true, "say a\n\nsay b", "say a\n\nsay b", 1},
      {true, "if ispc($n)\nand isgood($n)\n  bow\nendif\n", "if ispc $n\n  bow\nendif\n", 1},
      {true, "if ispc($n)\n  bow\nor isgood($n)\nendif\n", "if ispc $n\n  bow\nor isgood $n\nendif\n", 1},
      // QuickMUD to Merc 2.2
      {false, "if ispc $n\n  say hi\nendif\n", "if ispc($n)\n  say hi\nendif\n", 0},
      {false, "if rand 30\nendif\n", "if rand(70)\nendif\n", 0},
      {false, "if vnum $n <= 3000\nendif\n", "if number($n) < 3001\nendif\n", 0},
      {false, "if level $n >= 10\nendif\n", "if level($n) > 9\nendif\n", 1},  // trust
      {false, "if pos $n standing\nendif\n", "if position($n) == 7\nendif\n", 0},
      {false, "if pos $n sitting\nendif\n", "if pos $n sitting\nendif\n", 1},
      {false, "* greet them\nsay a\n\nsay b\n", "say a\nsay b\n", 2},
      {false, "mob echo hi\n  mob cast 'armor'\n", "mpecho hi\n  mob cast 'armor'\n", 1},
      {false, "if people > 2\nendif\n", "if people > 2\nendif\n", 1},
      {false, "if ispc $n\nand isgood $n\nendif\n", "if ispc($n)\nand isgood $n\nendif\n", 1},
      {false, "if ispc $n\n  break\nendif\n", "if ispc($n)\n  break\nendif\n", 1},
      {false, "if ispc $n\n  if isgood $n\n  endif\nendif\n", "if ispc($n)\n  if isgood($n)\n  endif\nendif\n", 1},
      {false, "if ispc $n\n  say a\nor isgood $n\nendif\n", "if ispc($n)\n  say a\nor isgood($n)\nendif\n", 1},
      {false, "say $q\n", "say $q\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> report;
    const ProgLanguage& from = c.to_quickmud ? merc() : quickmud();
    const ProgLanguage& to = c.to_quickmud ? quickmud() : merc();
    EXPECT_EQ(convert_program_text(from, to, c.text, report), c.converted);
    // On a count mismatch, the first report line is printed to show the complaint.
    EXPECT_EQ(report.size(), c.report_lines) << (report.empty() ? "" : report.front());
    for (const std::string& line : report) EXPECT_TRUE(line.starts_with("line ")) << line;
  }
}

// One source program may yield none, one or several programs. Merc act_prog "p pokes you" drops
// its "p ", and QuickMUD act gets it back. speech_prog "hello 'good day'" splits into one speech
// program per phrase, with a report line. bribe 10 becomes 1000 and 1000 becomes 10, while 150
// becomes 2 with a report line. in_file_prog, foo_prog and QuickMUD exit give no program and one
// report line. The short name "r" is read as random.
TEST(ProgConversionTest, TriggersAndArguments) {
  using Programs = std::vector<ProgramSource>;
  const struct {
    bool to_quickmud;
    ProgramSource program;
    Programs converted;
    // The number of report lines expected; each must begin with the source trigger and a space.
    size_t report_lines;
  } cases[] = {
      {true, {"act_prog", "p pokes you", "say hi\n"}, {{"act", "pokes you", "say hi\n"}}, 0},
      {true, {"speech_prog", "hello 'good day'", "say hi\n"},
       {{"speech", "hello", "say hi\n"}, {"speech", "good day", "say hi\n"}}, 1},
      {true, {"bribe_prog", "10", "say thanks\n"}, {{"bribe", "1000", "say thanks\n"}}, 0},
      {true, {"rand_prog", "5", "emote yawns.\n"}, {{"random", "5", "emote yawns.\n"}}, 0},
      {true, {"all_greet_prog", "100", "bow\n"}, {{"grall", "100", "bow\n"}}, 0},
      {true, {"in_file_prog", "guard.prg", ""}, {}, 1},
      {true, {"foo_prog", "1", ""}, {}, 1},
      {false, {"act", "pokes you", "say hi\n"}, {{"act_prog", "p pokes you", "say hi\n"}}, 0},
      {false, {"bribe", "1000", "say thanks\n"}, {{"bribe_prog", "10", "say thanks\n"}}, 0},
      {false, {"bribe", "150", "say thanks\n"}, {{"bribe_prog", "2", "say thanks\n"}}, 1},
      {false, {"give", "3010", "mob junk $o\n"}, {{"give_prog", "3010", "mpjunk $o\n"}}, 1},
      {false, {"hpcnt", "20", "say Mercy\n"}, {{"hitprcnt_prog", "20", "say Mercy\n"}}, 0},
      {false, {"exit", "0", "say no\n"}, {}, 1},
      {false, {"r", "5", "emote yawns.\n"}, {{"rand_prog", "5", "emote yawns.\n"}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program.trigger + " " + c.program.argument);
    const ProgLanguage& from = c.to_quickmud ? merc() : quickmud();
    const ProgLanguage& to = c.to_quickmud ? quickmud() : merc();
    ConvertedPrograms result = convert_program(from, to, c.program);
    EXPECT_EQ(result.programs, c.converted);
    EXPECT_EQ(result.report.size(), c.report_lines);
    // Each report line names the program it is about.
    for (const std::string& line : result.report) EXPECT_TRUE(line.starts_with(c.program.trigger + " ")) << line;
  }
}

// Merc tries programs in file order, QuickMUD its trigger lines last first:
// the converted list is reversed so the same program wins.
TEST(ProgConversionTest, TheOrderKeepsWhichProgramWins) {
  // Two greet programs that can both fire, followed by a rand_prog.
  const std::vector<ProgramSource> merc_programs = {
      {"greet_prog", "50", "say first\n"}, {"greet_prog", "100", "say second\n"}, {"rand_prog", "5", "yawn\n"}};
  // After reversal, index 0 holds the converted rand_prog and the greet program with argument 50
  // comes last.
  ConvertedPrograms to_quickmud = convert_programs(merc(), quickmud(), merc_programs);
  ASSERT_EQ(to_quickmud.programs.size(), 3u);
  EXPECT_EQ(to_quickmud.programs[0].trigger, "random");
  EXPECT_EQ(to_quickmud.programs[1].text, "say second\n");
  EXPECT_EQ(to_quickmud.programs[2].text, "say first\n");
  // Converting back reverses the list again, so the round trip restores the original list exactly
  // and reports nothing.
  ConvertedPrograms back = convert_programs(quickmud(), merc(), to_quickmud.programs);
  EXPECT_EQ(back.programs, merc_programs);
  EXPECT_TRUE(back.report.empty());
  // Converting within one language keeps the programs and their order.
  EXPECT_EQ(convert_programs(merc(), merc(), merc_programs).programs, merc_programs);
}

}  // namespace
}  // namespace brg

namespace brg {
namespace {

// The programs of the Merc 2.2 set: each converts to QuickMUD and back to
// the same text, unless the report names what changed on the way.
TEST(ProgConversionTest, CorpusProgramsSurviveTheWayThereAndBack) {
  const std::filesystem::path folder = corpus_root() / "merc2/merc22-mobprogs";
  std::error_code error;
  // If the corpus folder is missing, the test is skipped rather than failed; the error_code
  // overload keeps is_directory from throwing.
  if (!std::filesystem::is_directory(folder, error)) GTEST_SKIP() << "no corpus";
  int programs = 0, unchanged = 0;
  for (const std::filesystem::path& file : corpus_area_files("merc2/merc22-mobprogs")) {
    TestApp app;
    std::unique_ptr<TAreaDocument> doc = app.new_document();
    TextStream in;
    // Files that fail to read or load are passed over without failing the test.
    if (!in.load_file(file.string()) || !load_area(*doc, in, folder.string())) continue;
    for (const TMobile& mobile : doc->mobiles)
      for (const TMobProgData& p : mobile.mobprogs) {
        ++programs;
        SCOPED_TRACE(corpus_name(file) + " #" + std::to_string(mobile.vnum) + " " + p.trigger);
        const ProgramSource source{p.trigger, p.argument, p.commands};
        ConvertedPrograms there = convert_program(merc(), quickmud(), source);
        ConvertedPrograms back = convert_programs(quickmud(), merc(), there.programs);
        // Programs with a report in either direction are counted but not compared.
        if (!there.report.empty() || !back.report.empty()) continue;
        ASSERT_EQ(back.programs.size(), 1u);
        // A Merc keyword comes back as the phrase it became.
        ProgramSource expected = source;
        // A Phrase argument such as "hello" is expected back as "p hello"; an argument that
        // already starts with "p " is expected unchanged.
        if (merc().find_trigger(p.trigger)->argument == TriggerArgKind::Phrase && !p.argument.starts_with("p "))
          expected.argument = "p " + p.argument;
        EXPECT_EQ(back.programs[0], expected);
        ++unchanged;
      }
  }
  // Both counts must be above zero, so a corpus that loads nothing, or a converter that reports on
  // every program, fails the test.
  EXPECT_GT(programs, 0);
  EXPECT_GT(unchanged, 0);
}

}  // namespace
}  // namespace brg
