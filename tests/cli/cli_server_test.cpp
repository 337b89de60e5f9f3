// bramblegate-cli converting and checking for a stock server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

#include <filesystem>

#include "support/mini_json.h"
#include "support/olc_lane.h"
#include "support/temp_dir.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

// A Merc area whose mobile has ROM's spec_patrolman, which Merc 2.2 lacks.
constexpr const char* kPatrolArea =
    "#AREA\tPatrol~\n\n"
    "#MOBILES\n#100\nguard~\nthe guard~\nA guard stands here.\n~\nHe looks bored.\n~\n"
    "1 0 0 S\n5 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n\n"
    "#ROOMS\n#100\nRoom~\nA room.\n~\n0 0 1\nS\n#0\n\n"
    "#SPECIALS\nM 100 spec_patrolman\nS\n\n#$\n";

// status holds the process exit code, or -1 when the process did not exit normally, for example
// when killed by a signal.
struct CliResult {
  int status;
  std::string out;
  std::string err;
};

// Each test gets one temporary folder for areas and captured output, and another for the program's
// settings.
class CliServerTest : public ::testing::Test {
 protected:
  TempDir dir;
  TempDir config;

  // Pointing BRAMBLEGATE_CONFIG_DIR at a fresh empty folder means each run reads no settings left
  // from elsewhere; cli_test.cpp writes an ini there to change the default format.
  void SetUp() override { setenv("BRAMBLEGATE_CONFIG_DIR", config.path().c_str(), 1); }

  // The binary and the two redirect targets are single-quoted for the shell, but args is pasted in
  // unchanged, so callers quote their own paths. Each run overwrites the stdout and stderr files.
  CliResult cli(const std::string& args) {
    std::string command = std::string("'") + BRG_CLI_PATH + "' " + args + " >'" + dir.file("stdout") + "' 2>'" +
                          dir.file("stderr") + "'";
    int raw = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, so WIFEXITED and WEXITSTATUS are needed
    // to recover the code.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(dir.file("stdout")), read_file(dir.file("stderr"))};
  }
};

TEST_F(CliServerTest, AWorldIsAdaptedIntoOutDirAndEntriesOutsideItAreRefused) {
  fs::create_directories(dir.file("world"));
  fs::create_directories(dir.file("out"));
  dir.write("world/patrol.are", kPatrolArea);
  dir.write("evil.are", kPatrolArea);
  // One good entry follows three that would land outside the output folder: one relative with
  // "..", one absolute POSIX path, and one with a drive letter. The "$" line ends the list.
  dir.write("world/area.lst", "patrol.are\n../evil.are\n/etc/evil.are\nC:\\evil.are\n$\n");

  CliResult run = cli("convert --from merc2 --to merc2 --adapt --out-dir '" + dir.file("out") + "' '" +
                dir.file("world/area.lst") + "'");
  // Refused entries make the run fail with status 1, yet the good entry is still converted.
  EXPECT_EQ(run.status, 1) << run.err;  // the refused entries
  for (const char* entry : {"'../evil.are'", "'/etc/evil.are'", "'C:\\evil.are'"})
    EXPECT_NE(run.err.find(std::string("entry ") + entry + " would be written outside --out-dir; refused"),
              std::string::npos)
        << run.err;
  // The written list keeps only the accepted entry and the "$" terminator.
  EXPECT_EQ(read_file(dir.file("out/area.lst")), "patrol.are\n$\n");
  // With --out-dir, the input is not overwritten, so no backup is made.
  EXPECT_FALSE(fs::exists(dir.file("out/patrol.are.bak")));
  EXPECT_EQ(read_file(dir.file("evil.are")), kPatrolArea);  // nothing written outside

  const std::string report = read_file(dir.file("out/conversion-report.txt"));
  EXPECT_NE(report.find("Special procedures the server lacks (1)"), std::string::npos) << report;
  EXPECT_NE(report.find("patrol.are: mobile #100: special procedure spec_patrolman dropped"), std::string::npos);
  // With --adapt, the unsupported special is removed from the output, not just reported.
  EXPECT_EQ(read_file(dir.file("out/patrol.are")).find("spec_patrolman"), std::string::npos);

  // The same input gives the same report.
  fs::create_directories(dir.file("again"));
  // This run writes to a different folder but must give a byte-identical report, so the report
  // cannot hold the output folder's path.
  cli("convert --from merc2 --to merc2 --adapt --out-dir '" + dir.file("again") + "' '" + dir.file("world/area.lst") +
      "'");
  EXPECT_EQ(read_file(dir.file("again/conversion-report.txt")), report);
}

TEST_F(CliServerTest, ServerFindingsWarnAndStrictFails) {
  const std::string area = dir.write("patrol.are", kPatrolArea);
  fs::create_directories(dir.file("out"));
  // Without --adapt, --server only checks: the finding goes to stderr as a warning, the exit is 0,
  // and the special is kept.
  CliResult warn = cli("convert --from merc2 --to merc2 --server merc22 --out-dir '" + dir.file("out") + "' '" + area + "'");
  EXPECT_EQ(warn.status, 0);
  EXPECT_NE(warn.err.find("mobile #100: warning: special: refused at boot: special procedure spec_patrolman"),
            std::string::npos)
      << warn.err;
  EXPECT_NE(read_file(dir.file("out/patrol.are")).find("spec_patrolman"), std::string::npos);  // as is

  // --strict turns the warning into status 1. --force is needed because out/patrol.are is already
  // there from the run above.
  CliResult strict = cli("convert --from merc2 --to merc2 --server merc22 --strict --force --out-dir '" + dir.file("out") +
                   "' '" + area + "'");
  EXPECT_EQ(strict.status, 1);
  // For ROM, which has the special, nothing is found.
  EXPECT_EQ(cli("check --dialect merc2 --server rom24b6 --strict '" + area + "'").status, 0);

  CliResult json = cli("check --dialect merc2 --server merc22 --format json '" + area + "'");
  test::Json doc = test::parse_json(json.out);
  // The JSON gives each server finding under "conversion" with its class and how the server takes
  // it, plus the server key that was checked.
  ASSERT_EQ(doc["conversion"].size(), 1u) << json.out;
  EXPECT_EQ(doc["conversion"][0]["class"].str(), "special");
  EXPECT_EQ(doc["conversion"][0]["server_takes"].str(), "refused at boot");
  EXPECT_EQ(doc["server"].str(), "merc22");
}

TEST_F(CliServerTest, ServerOptionsAreChecked) {
  const std::string area = dir.write("patrol.are", kPatrolArea);
  // Each command line is an incompatible or unknown server choice and must be refused as a usage
  // error (status 2) with a message.
  for (const char* args : {"convert --from merc2 --to envy2 --server merc22 -o x.are",
                           "convert --from merc2 --to tfc1 --adapt -o x.are", "check --server merc99",
                           "convert --from merc2 --to merc2 --from-server nonesuch -o x.are"}) {
    CliResult run = cli(std::string(args) + " '" + area + "'");
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_FALSE(run.err.empty()) << args;
  }
}

TEST_F(CliServerTest, WorldsConvertBetweenTheTwoFormsOfRom24WithAReport) {
  fs::create_directories(dir.file("classic"));
  fs::create_directories(dir.file("olc"));
  fs::create_directories(dir.file("back"));
  fs::create_directories(dir.file("merc"));
  dir.write("classic/lane.are", kLaneClassic);
  dir.write("classic/area.lst", "lane.are\n$\n");

  // Classic to the OLC form for quickmud: the header becomes the key block.
  CliResult to_olc = cli("convert --from rom24 --to rom24olc --adapt --out-dir '" + dir.file("olc") + "' '" +
                         dir.file("classic/area.lst") + "'");
  EXPECT_EQ(to_olc.status, 0) << to_olc.err;
  const std::string olc = read_file(dir.file("olc/lane.are"));
  // rfind with position 0 matches only at the start, so this checks that the output begins with
  // the key block.
  EXPECT_EQ(olc.rfind("#AREADATA\nName Little Lane~\nBuilders None~\nVNUMs 9800 9809\n", 0), 0u) << olc;
  EXPECT_NE(read_file(dir.file("olc/conversion-report.txt")).find("Conversion for QuickMUD (quickmud)"),
            std::string::npos);

  // An OLC world back to classic ROM 2.4 and to Merc 2.x: every program and
  // trigger line gets its report line. Classic ROM 2.4 runs no programs, so
  // they are dropped; Merc 2.2 runs them inline.
  dir.write("olc/lane.are", kLaneOlc);
  // The same OLC input goes to two targets; merc selects which expected report lines apply and
  // whether inline programs must appear.
  for (const char* to : {"rom24", "merc2"}) {
    const bool merc = std::string(to) == "merc2";
    const std::string out = dir.file(merc ? "merc" : "back");
    CliResult back =
        cli(std::string("convert --from rom24 --to ") + to + " --adapt --out-dir '" + out + "' '" + dir.file("olc/area.lst") + "'");
    EXPECT_EQ(back.status, 0) << back.err;
    const std::string report = read_file(out + "/conversion-report.txt");
    const std::vector<const char*> lines =
        merc ? std::vector<const char*>{"lane.are: program #9800: program #9800 written inline",
                                        "lane.are: program #9802: program #9802 written inline",
                                        "lane.are: mobile #9800: trigger line SPEECH 9801 fine day written inline as "
                                        "speech_prog",
                                        "lane.are: mobile #9801: trigger line RANDOM 9802 10 written inline as rand_prog"}
             : std::vector<const char*>{"lane.are: program #9800: program #9800 dropped",
                                        "lane.are: program #9802: program #9802 dropped",
                                        "lane.are: mobile #9800: trigger line SPEECH 9801 fine day dropped",
                                        "lane.are: mobile #9801: trigger line RANDOM 9802 10 dropped"};
    for (const char* line : lines)
      EXPECT_NE(report.find(line), std::string::npos) << to << ": " << line << "\n" << report;
    const std::string area = read_file(out + "/lane.are");
    EXPECT_EQ(area.find("#MOBPROGS"), std::string::npos) << area;
    EXPECT_EQ(area.find("#AREADATA"), std::string::npos);
    // Only the merc2 output carries programs inline, as speech_prog blocks; the rom24 output has
    // none.
    EXPECT_EQ(area.find(">speech_prog p fine day~") != std::string::npos, merc) << area;
  }
}

TEST_F(CliServerTest, QuickmudCheckReportsResetsOutOfTheirRoomsOrder) {
  std::string text = kLaneClassic;
  // Adding 8 skips the "#RESETS\n" line. The replacement runs up to the "S" ending the section, so
  // the section's list of resets is swapped for a 'P' put before any reset that sets a container.
  const size_t at = text.find("#RESETS\n") + 8;
  text.replace(at, text.find("S\n\n#SHOPS") - at, "P 1 9803 1 9802 1\nO 0 9802 1 9802\n");
  dir.write("lane.are", text);
  CliResult check = cli("check --dialect rom24 --server quickmud '" + dir.file("lane.are") + "'");
  // Output and error streams are searched together, so the test does not depend on which stream
  // gets the finding.
  EXPECT_NE((check.out + check.err).find("reset-order: refused at boot: 'P' reset of #9803 comes before any 'M', 'O', 'D' or 'R' "
                           "reset (load_resets: rVnum == -1)"),
            std::string::npos)
      << check.out << check.err;
}

}  // namespace
}  // namespace brg
