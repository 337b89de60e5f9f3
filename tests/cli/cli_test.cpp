// Runs the built bramblegate-cli on small areas and on the sample area.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

#include <filesystem>
#include <set>

#include "support/mini_json.h"
#include "support/temp_dir.h"

namespace brg {
namespace {

// status is the exit code, or -1 when the process did not exit normally; out and err hold the
// captured streams.
struct CliRun {
  int status;
  std::string out;
  std::string err;
};

class CliTest : public ::testing::Test {
 protected:
  TempDir dir;
  TempDir config;

  void SetUp() override { setenv("BRAMBLEGATE_CONFIG_DIR", config.path().c_str(), 1); }

  // The command is built as in CliServerTest::cli: args are not quoted here, and the output files
  // are overwritten on every run.
  CliRun cli(const std::string& args) {
    std::string command = std::string("'") + BRG_CLI_PATH + "' " + args + " >'" + dir.file("stdout") + "' 2>'" +
                          dir.file("stderr") + "'";
    int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(dir.file("stdout")), read_file(dir.file("stderr"))};
  }

  // BRG_SOURCE_DIR is given at build time, so the sample is read from the source tree rather than
  // copied.
  static std::string sample() { return std::string(BRG_SOURCE_DIR) + "/examples/sample.are"; }
};

// Each line sets up one expected finding for CheckFindsEachKindOfProblem. Room 100's east exit
// leads to missing room 555, and room 101's west exit leads to 100. The resets give a missing
// object (777), a door reset on room 101, and an object placed in missing room 999. Shop keeper
// 888 and special 4242 have no mobile.
constexpr const char* kWorldA =
    "#AREA\t{ 1 5} Test  World A~\n\n"
    "#MOBILES\n#100\nguard~\nthe guard~\nA guard stands here.\n~\nHe looks bored.\n~\n"
    "1 0 0 S\n5 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n\n"
    "#OBJECTS\n#100\nsword~\na sword~\nA sword lies here.~\n~\n5 0 8193\n0 0 0 3\n5 10 0\n#0\n\n"
    "#ROOMS\n"
    "#100\nRoom A~\nFirst room.\n~\n0 0 1\nD0\n~\n~\n0 -1 101\nD1\n~\n~\n0 -1 555\nS\n"
    "#101\nRoom B~\nSecond room.\n~\n0 0 1\nD2\n~\n~\n0 -1 100\nD3\n~\n~\n0 -1 100\nS\n#0\n\n"
    "#RESETS\nM 0 100 1 100\nG 1 777 1\nD 0 101 3 1\nO 0 100 0 999\nS\n\n"
    "#SHOPS\n888 0 0 0 0 0 100 100 0 23\n0\n\n"
    "#SPECIALS\nM 4242 spec_fido\nS\n\n#$\n";

// Mobile 40000 is outside the usual vnum range, and room 100 repeats a vnum of kWorldA, so
// checking both files together yields both kinds of finding.
constexpr const char* kWorldB =
    "#AREA\tWorld B~\n\n"
    "#MOBILES\n#40000\nghost~\nthe ghost~\nA ghost.\n~\nTransparent.\n~\n"
    "1 0 0 S\n5 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n\n"
    "#ROOMS\n#100\nDuplicate~\nAgain.\n~\n0 0 1\nS\n#0\n\n#$\n";

TEST_F(CliTest, HelpVersionAndUsageErrors) {
  CliRun help = cli("--help");
  EXPECT_EQ(help.status, 0);
  // The help text must name both the dialect keys and the display names.
  for (const char* name : {"Merc2", "TFC1", "Envy1", "ROM23", "Envy2", "Ogham16NT", "ROM24", "ROM 2.4", "Envy 1.0"})
    EXPECT_NE(help.out.find(name), std::string::npos) << name;
  EXPECT_EQ(cli("--version").status, 0);
  // Each line is a usage error: no command, an unknown command, a missing --to, an unknown
  // dialect, a write-only dialect for info, an unknown option, and -o with two inputs. All must
  // exit 2 with a message.
  for (const char* args : {"", "frobnicate x.are", "convert --from ROM24 x.are", "convert --from ROM99 --to Merc2 x",
                           "info --dialect Ogham16NT x.are", "check --bogus x.are", "convert --from rom24 --to merc2 a b -o c"}) {
    CliRun r = cli(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
  }
}

TEST_F(CliTest, ConvertMakesAMissingOutDirWithItsParents) {
  const std::string out = dir.file("new/deeper/out");
  // The whole missing path new/deeper/out is created before writing.
  CliRun run = cli("convert --from rom24 --to merc2 --out-dir '" + out + "' '" + sample() + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(read_file(out + "/sample.are").find("#AREA\t"), std::string::npos);

  // A file in its way is no folder; a bad command line makes no folder.
  const std::string file = dir.write("plain.txt", "x");
  // A plain file given as --out-dir is a usage error (2). A write-only target such as rom23 is
  // refused before any folder is made.
  EXPECT_EQ(cli("convert --from rom24 --to merc2 --out-dir '" + file + "' '" + sample() + "'").status, 2);
  EXPECT_EQ(cli("convert --from rom24 --to rom23 --out-dir '" + dir.file("never") + "' '" + sample() + "'").status, 2);
  EXPECT_FALSE(std::filesystem::exists(dir.file("never")));
  // A folder that cannot be made is said, with the reason.
  CliRun blocked = cli("convert --from rom24 --to merc2 --out-dir '" + file + "/sub' '" + sample() + "'");
  EXPECT_EQ(blocked.status, 1);
  EXPECT_NE(blocked.err.find("cannot be made"), std::string::npos) << blocked.err;
}

TEST_F(CliTest, ConvertRom24ToMercAndBackKeepsTheArea) {
  std::string merc = dir.file("merc"), back = dir.file("back");
  std::filesystem::create_directory(merc);
  std::filesystem::create_directory(back);
  ASSERT_EQ(cli("convert --from rom24 --to merc2 --out-dir '" + merc + "' '" + sample() + "'").status, 0);
  ASSERT_EQ(cli("convert --from Merc2 --to ROM24 --out-dir '" + back + "' '" + merc + "/sample.are'").status, 0);
  EXPECT_NE(read_file(merc + "/sample.are").find("#AREA\t"), std::string::npos);  // one-line Merc header

  CliRun before = cli("info --dialect ROM24 --format json '" + sample() + "'");
  CliRun after = cli("info --dialect ROM24 --format json '" + back + "/sample.are'");
  ASSERT_EQ(before.status, 0) << before.err;
  ASSERT_EQ(after.status, 0) << after.err;
  // Only the first file entry is compared; counts, lowest vnums, section sizes and the header name
  // must all survive the round trip.
  test::Json a = test::parse_json(before.out)["files"][0], b = test::parse_json(after.out)["files"][0];
  for (const char* kind : {"rooms", "objects", "mobiles"}) {
    EXPECT_EQ(a[kind]["count"].num(), b[kind]["count"].num()) << kind;
    EXPECT_EQ(a[kind]["low"].num(), b[kind]["low"].num()) << kind;
  }
  for (const char* key : {"helps", "shops", "resets", "mob_resets", "specials"})
    EXPECT_EQ(a[key].num(), b[key].num()) << key;
  EXPECT_EQ(b["header"]["name"].str(), a["header"]["name"].str());
}

TEST_F(CliTest, ConvertNeverOverwritesWithoutBeingTold) {
  std::string input = dir.write("a.are", kWorldB);
  std::string out = dir.write("out.are", "precious");
  // An existing output without --force ends with status 1 and a hint naming --force, and the file
  // keeps its bytes.
  CliRun refused = cli("convert --from merc2 --to envy1 '" + input + "' -o '" + out + "'");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("--force"), std::string::npos);
  EXPECT_EQ(read_file(out), "precious");
  EXPECT_EQ(cli("convert --from merc2 --to envy1 '" + input + "' -o '" + out + "' --force").status, 0);
  EXPECT_NE(read_file(out), "precious");

  // --in-place backs up the input beside it, with the extension replaced: a.are becomes a.bak.
  EXPECT_EQ(cli("convert --from merc2 --to rom24 --in-place '" + input + "'").status, 0);
  EXPECT_EQ(read_file(dir.file("a.bak")), kWorldB);
  EXPECT_NE(read_file(input).find("#AREA\n"), std::string::npos);  // ROM 2.4 header, LF as the input
}

// Each output keeps its input's line ends unless --eol names them; info
// reports them.
TEST_F(CliTest, ConvertKeepsOrSetsTheLineEnding) {
  std::string crlf_world = kWorldB;
  // A '\r' is put before each '\n'. Adding 2 then steps past the new "\r\n", so the same newline
  // is not found again: "A\nB" becomes "A\r\nB" and the next search starts at index 3.
  for (size_t at = 0; (at = crlf_world.find('\n', at)) != std::string::npos; at += 2) crlf_world.insert(at, "\r");
  struct Case {
    const char* input;
    const char* eol;  // "" for none
    const char* expected;
  };
  // The last two cases override the input's line ends, and they spell the --eol value in different
  // cases.
  const Case cases[] = {
      {kWorldB, "", "LF"},
      {crlf_world.c_str(), "", "CRLF"},
      {kWorldB, " --eol crlf", "CRLF"},
      {crlf_world.c_str(), " --eol LF", "LF"},
  };
  for (const Case& c : cases) {
    const std::string input = dir.write("in.are", c.input);
    const std::string output = dir.file("out.are");
    CliRun run = cli("convert --from merc2 --to envy1 --force" + std::string(c.eol) + " '" + input + "' -o '" +
                     output + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string bytes = read_file(output);
    const bool crlf = std::string(c.expected) == "CRLF";
    EXPECT_EQ(bytes.find("\r\n") != std::string::npos, crlf) << c.eol;
    // An LF result must hold no '\r' at all, not just no "\r\n" pairs.
    if (!crlf) EXPECT_EQ(bytes.find('\r'), std::string::npos) << c.eol;
    CliRun info = cli("info --dialect envy1 --format json '" + output + "'");
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(test::parse_json(info.out)["files"][0]["line_ending"].str(), c.expected) << c.eol;
  }
  // "cr" is not an accepted --eol value, so it is a usage error.
  EXPECT_EQ(cli("convert --from merc2 --to envy1 --eol cr '" + dir.file("in.are") + "' -o '" + dir.file("x.are") + "'")
                .status,
            2);
}

TEST_F(CliTest, UnusableTargetsAreRefusedBeforeAnythingIsRead) {
  std::string input = dir.write("a.are", kWorldB);
  // rom23 cannot be written, so the run stops with 2 before any output is made.
  CliRun r = cli("convert --from merc2 --to rom23 '" + input + "' -o '" + dir.file("b.are") + "'");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("ROM 2.3 files cannot be written"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir.file("b.are")));

  // In place, C source would take the area file's place.
  CliRun in_place = cli("convert --from merc2 --to ogham16nt --in-place '" + input + "'");
  EXPECT_EQ(in_place.status, 2);
  EXPECT_EQ(read_file(input), kWorldB);

  // Without --dialect the editor's format is used; a write-only one is refused by name.
  std::filesystem::create_directories(config.path());
  // With Mode=5 in the settings, info without --dialect takes that mode's format, which cannot be
  // read, and is refused by name.
  std::ofstream(config.file("bramblegate.ini")) << "[BRAMBLEGATE]\nMode=5\n";
  CliRun unreadable = cli("info '" + input + "'");
  EXPECT_EQ(unreadable.status, 2);
  EXPECT_NE(unreadable.err.find("current file format, Ogham 1.6/NT, cannot be read"), std::string::npos)
      << unreadable.err;

  // The trailing slash on --out-dir is accepted, and the output is named w.c after the input's
  // base name.
  CliRun ogham = cli("convert --from merc2 --to ogham16nt --out-dir '" + dir.path() + "/' '" + dir.write("w.are", kWorldA) +
                  "' --force");
  EXPECT_EQ(ogham.status, 0) << ogham.err;
  EXPECT_NE(read_file(dir.file("w.c")).find("_reg(int user"), std::string::npos);
}

TEST_F(CliTest, LoadFailurePrintsTheReport) {
  std::string broken = dir.write("broken.are", "#AREA\tBroken~\n");
  CliRun r = cli("check --dialect merc2 '" + broken + "'");
  EXPECT_EQ(r.status, 1);
  // The loader's report is printed to stderr as it is, with its CRLF line ends.
  EXPECT_NE(r.err.find("Section: #AREA\r\nLast Success: <none>\r\nOperation: Looking for new section\r\n"
                       "Line: 1\r\n Bug: # not found"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(cli("info --dialect merc2 '" + broken + "'").status, 1);
}

TEST_F(CliTest, CheckFindsEachKindOfProblem) {
  std::string a = dir.write("a.are", kWorldA), b = dir.write("b.are", kWorldB);
  dir.write("area.lst", "a.are\nb.are\n$\n");
  CliRun r = cli("check --dialect merc2 --format json '" + dir.file("area.lst") + "'");
  // Without --strict, findings are warnings and the exit is 0.
  ASSERT_EQ(r.status, 0) << r.err;  // findings are warnings
  test::Json report = test::parse_json(r.out);
  ASSERT_EQ(report["files"].size(), 2u);
  std::multiset<std::string> kinds;
  const test::Json& findings = report["findings"];
  for (size_t i = 0; i < findings.size(); ++i) {
    kinds.insert(findings[i]["kind"].str());
    EXPECT_FALSE(findings[i]["file"].str().empty());
    EXPECT_FALSE(findings[i]["record"].str().empty());
  }
  EXPECT_EQ(kinds.count("missing-room"), 2u);     // exit to 555, object reset into 999
  EXPECT_EQ(kinds.count("one-way-exit"), 1u);     // 101 west to 100, which leads east elsewhere
  EXPECT_EQ(kinds.count("door-reset-without-door"), 1u);
  EXPECT_EQ(kinds.count("missing-object"), 1u);   // G 777
  EXPECT_EQ(kinds.count("missing-mobile"), 2u);   // shop 888, special 4242
  EXPECT_EQ(kinds.count("duplicate-vnum"), 1u);   // room 100 in both files
  EXPECT_EQ(kinds.count("vnum-range"), 1u);       // mobile 40000
  // The reader's question about the door, with its answer, went to stderr.
  EXPECT_NE(r.err.find("isn't a door.  Make it a door? -> No"), std::string::npos) << r.err;

  // With --strict, the same findings fail the run, and the text format gives one line per finding
  // naming the file, record and severity.
  CliRun strict = cli("check --strict --dialect merc2 '" + a + "' '" + b + "'");
  EXPECT_EQ(strict.status, 1);
  EXPECT_NE(strict.out.find("a.are: room #100: error: exit East leads to room #555"), std::string::npos) << strict.out;
}

// Names on the system are UTF-8 and come out as they are; Latin-1 area
// texts become the same letters in UTF-8.
TEST_F(CliTest, JsonKeepsUtf8NamesAndConvertsLatin1Texts) {
  // The file name holds UTF-8 bytes and the header a single non-ASCII byte. The JSON must give
  // back the name unchanged and the header as its two-byte UTF-8 form.
  std::string input = dir.write("\xc3\xa1rea.are", "#AREA\tCaf\xe9~\n\n#$\n");
  CliRun r = cli("info --dialect merc2 --format json '" + input + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  test::Json area = test::parse_json(r.out)["files"][0];
  EXPECT_EQ(area["file"].str(), input);
  EXPECT_EQ(area["header"]["name"].str(), "Caf\xc3\xa9");
}

TEST_F(CliTest, InfoOnTheSampleArea) {
  CliRun r = cli("info --dialect rom24 --format json '" + sample() + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  test::Json area = test::parse_json(r.out)["files"][0];
  EXPECT_TRUE(area["opened"].boolean());
  // The sample has 10 rooms starting at vnum 9901 and two shops; the text form shows the same
  // counts with the vnum span.
  EXPECT_EQ(area["rooms"]["count"].num(), 10);
  EXPECT_EQ(area["rooms"]["low"].num(), 9901);
  EXPECT_EQ(area["shops"].num(), 2);
  EXPECT_EQ(area["header"]["short_name"].str(), "Bramblegate");
  CliRun text = cli("info --dialect rom24 '" + sample() + "'");
  EXPECT_NE(text.out.find("rooms: 10 (vnums 9901 to 9910)"), std::string::npos) << text.out;
}

TEST_F(CliTest, MapWritesAnSvgThatXmllintAccepts) {
  const std::string svg = dir.file("sample.svg");
  CliRun r = cli("map --dialect ROM24 '" + sample() + "' -o '" + svg + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = read_file(svg);
  EXPECT_EQ(text.rfind("<?xml", 0), 0u);
  EXPECT_NE(text.find(">9901</text>"), std::string::npos);
  // No ".partial" file may be left next to the finished map.
  EXPECT_FALSE(std::filesystem::exists(svg + ".partial"));

  // "-o -" writes the map to stdout, and --all-levels includes level -1.
  CliRun all = cli("map --dialect ROM24 --all-levels '" + sample() + "' -o -");
  ASSERT_EQ(all.status, 0) << all.err;
  EXPECT_NE(all.out.find(">Level -1<"), std::string::npos);

  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  // The stdout file still holds the --all-levels map from the run above, so both outputs are
  // linted.
  for (const std::string& file : {svg, dir.file("stdout")}) {
    const std::string check = "xmllint --noout '" + file + "' 2>'" + dir.file("lint") + "'";
    EXPECT_EQ(std::system(check.c_str()), 0) << read_file(dir.file("lint"));
  }
}

TEST_F(CliTest, MapRefusesWhatItCannotDraw) {
  struct Case {
    std::string args;
    int status;
  };
  const std::string area = "--dialect ROM24 '" + sample() + "'";
  // Command-line mistakes exit 2, while a missing room, a missing level or a missing file exit 1.
  const Case cases[] = {
      {"map " + area, 2},                                        // no -o
      {"map " + area + " -o - --level 1 --all-levels", 2},       // both
      {"map " + area + " -o - --start x", 2},                    // not a number
      {"map " + area + " '" + sample() + "' -o -", 2},           // two areas
      {"map " + area + " -o - --start 12345", 1},                // no such room
      {"map " + area + " -o - --level 7", 1},                    // no such level
      {"map --dialect ROM24 '" + dir.file("none.are") + "' -o -", 1},
  };
  for (const Case& c : cases) {
    CliRun r = cli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_FALSE(r.err.empty()) << c.args;
    // Even with "-o -", a refused map writes nothing to stdout.
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
}

}  // namespace
}  // namespace brg
