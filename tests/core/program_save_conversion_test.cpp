// MOBprograms through a conversion in the save path: the OLC form's trigger
// lines and code records into Merc 2.2's inline programs and back, each
// program with its report lines, and the result saved and read back.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/docops/program_ops.h"
#include "core/model/area_document.h"
#include "core/servers/conversion_check.h"
#include "core/servers/server_profile.h"
#include "read_fixture.h"
#include "support/olc_lane.h"

namespace brg {
namespace {

std::vector<std::string> adapt(ReadFixture& f, const char* server, AreaFormat to) {
  f.app.settings.set_file_format(to);
  f.doc->take_form(to);
  const std::vector<ConversionArea> areas{{"lane.are", f.doc.get()}};
  const ConversionTarget target{find_server_profile(server), to, true, &f.app.settings.library()};
  std::vector<std::string> lines;
  for (const ConversionFinding& finding : adapt_conversion(areas, target))
    if (finding.kind == FindingClass::MobProg) lines.push_back(finding.record + ": " + finding.message);
  return lines;
}

// Saves, then opens the file again under the same dialect.
std::unique_ptr<ReadFixture> saved_and_read(ReadFixture& f, AreaFormat format) {
  f.doc->set_path(f.files.file("lane.are"));
  EXPECT_TRUE(f.doc->Commit(true));
  auto again = std::make_unique<ReadFixture>(format);
  EXPECT_TRUE(again->open(read_file(f.files.file("lane.are")), "lane.are")) << again->doc->load_report;
  return again;
}

struct Inline {
  std::string trigger, argument, commands;
  bool operator==(const Inline&) const = default;
};

std::vector<Inline> inline_programs(const TMobile& mobile) {
  std::vector<Inline> out;
  for (const TMobProgData& p : mobile.mobprogs) out.push_back({p.trigger, p.argument, p.commands});
  return out;
}

}  // namespace

TEST(ProgramSaveConversionTest, OlcTriggerLinesBecomeMercInlineProgramsAndBack) {
  ReadFixture f(AreaFormat::ROM24OLC);
  ASSERT_TRUE(f.load(kLaneOlc)) << f.doc->load_report;
  const std::vector<TMobProgCode> records = f.doc->programs;
  ASSERT_EQ(records.size(), 3u);
  ASSERT_EQ(records[1].vnum, 9801);

  // Into Merc 2.2: every trigger line gets its line, every record too, and
  // the mobiles carry the code inline in the order Merc tries it.
  const std::vector<std::string> lines = adapt(f, "merc22", AreaFormat::Merc2);
  for (const char* part : {"mobile #9800: trigger line SPEECH 9801 fine day written inline as speech_prog",
                           "mobile #9800: trigger line GRALL 9800 100 written inline as all_greet_prog",
                           "mobile #9801: trigger line RANDOM 9802 10 written inline as rand_prog",
                           "program #9800: program #9800 written inline", "program #9801: program #9801 written inline",
                           "program #9802: program #9802 written inline"}) {
    bool found = false;
    for (const std::string& line : lines) found = found || line.starts_with(part);
    EXPECT_TRUE(found) << part;
  }
  EXPECT_TRUE(f.doc->programs.empty());
  const TMobile& baker = *f.doc->find_mobile(9800);
  EXPECT_TRUE(baker.triggers.empty());
  ASSERT_EQ(baker.mobprogs.size(), 2u);
  EXPECT_EQ(baker.mobprogs[0].trigger, "all_greet_prog");  // tried first by QuickMUD: the last line
  EXPECT_EQ(baker.mobprogs[1].trigger, "speech_prog");
  EXPECT_EQ(baker.mobprogs[1].argument, "p fine day");
  EXPECT_EQ(baker.mobprogs[1].commands, records[1].code);

  std::unique_ptr<ReadFixture> merc = saved_and_read(f, AreaFormat::Merc2);
  for (const TMobile& mobile : f.doc->mobiles)
    EXPECT_EQ(inline_programs(*merc->doc->find_mobile(mobile.vnum)), inline_programs(mobile)) << mobile.vnum;

  // And back into the OLC form: records and trigger lines again, with the
  // triggers and arguments the lane had.
  const std::vector<std::string> back = adapt(*merc, "quickmud", AreaFormat::ROM24OLC);
  EXPECT_GE(back.size(), 3u);
  const TMobile& baker_again = *merc->doc->find_mobile(9800);
  EXPECT_TRUE(baker_again.mobprogs.empty());
  ASSERT_EQ(baker_again.triggers.size(), 2u);
  EXPECT_EQ(baker_again.triggers[0].trigger, "speech");
  EXPECT_EQ(baker_again.triggers[0].phrase, "fine day");
  EXPECT_EQ(baker_again.triggers[1].trigger, "grall");
  EXPECT_EQ(merc->doc->programs.size(), 3u);
  for (const TMobTrigger& line : baker_again.triggers) EXPECT_NE(find_program(*merc->doc, line.program), nullptr);
  std::unique_ptr<ReadFixture> olc = saved_and_read(*merc, AreaFormat::ROM24OLC);
  EXPECT_EQ(olc->doc->programs, merc->doc->programs);
  // The OLC form writes trigger names in capitals, as its server's saver does.
  std::vector<TMobTrigger> written = baker_again.triggers;
  for (TMobTrigger& line : written)
    for (char& c : line.trigger) c = char(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(olc->doc->find_mobile(9800)->triggers, written);
}

// Commands and checks per the facts' pairs, as the save path writes them.
TEST(ProgramSaveConversionTest, CommandsAndChecksFollowTheFactsPairs) {
  const struct {
    const char* merc_trigger;
    const char* merc_argument;
    const char* merc_code;
    const char* olc_trigger;
    const char* olc_argument;
    const char* olc_code;
  } cases[] = {
      {"greet_prog", "100", "if ispc($n)\r\n  mpecho hi\r\nendif\r\n", "greet", "100",
       "if ispc $n\r\n  mob echo hi\r\nendif\r\n"},
      {"rand_prog", "10", "if rand(30)\r\n  mpjunk all\r\nendif\r\n", "random", "10",
       "if rand 70\r\n  mob junk all\r\nendif\r\n"},
      {"bribe_prog", "5", "say thanks\r\n", "bribe", "500", "say thanks\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.merc_trigger);
    ReadFixture f(AreaFormat::Merc2);
    ASSERT_TRUE(f.load(kMercHeader + "#MOBILES\n#3000\nguard~\nthe guard~\nA guard.\n~\nBig.\n~\n1 0 0 S\n1 0 0 "
                                     "1d1+1 1d1+1\n0 0\n8 8 1\n>" +
                       c.merc_trigger + " " + c.merc_argument + "~\n" + c.merc_code + "~\n|\n#0\n\n#$\n"))
        << f.doc->load_report;
    adapt(f, "quickmud", AreaFormat::ROM24OLC);
    const TMobile& guard = f.doc->mobiles[0];
    ASSERT_EQ(guard.triggers.size(), 1u);
    EXPECT_EQ(guard.triggers[0].trigger, c.olc_trigger);
    EXPECT_EQ(guard.triggers[0].phrase, c.olc_argument);
    ASSERT_EQ(f.doc->programs.size(), 1u);
    EXPECT_EQ(f.doc->programs[0].code, c.olc_code);
  }
}

}  // namespace brg
