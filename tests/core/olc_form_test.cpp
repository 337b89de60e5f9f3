// The OLC form of ROM 2.4: its #AREADATA keys, #MOBPROGS code records and
// mobile trigger lines, read beside the classic form and written back as
// the OLC server's own saver writes them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/docops/area_ops.h"
#include "core/model/area_document.h"
#include "core/servers/conversion_check.h"
#include "core/servers/server_profile.h"
#include "support/olc_lane.h"
#include "read_fixture.h"
#include "support/doc_compare.h"

namespace brg {
namespace {

// Writes the document through the save driver and gives back the bytes.
std::string saved(TAreaDocument& doc, const TempDir& dir, const std::string& name = "lane.are") {
  // Points the document at a file in the temporary folder, so the forced Commit writes there. The
  // default name lane.are is also the name that appears in the overlap message checked later.
  doc.set_path(dir.file(name));
  EXPECT_TRUE(doc.Commit(true));
  return read_file(dir.file(name));
}

// Replaces one exact piece of a text; the piece must be there.
std::string edited(std::string text, const std::string& from, const std::string& to) {
  // When the piece is missing, the test fails and the text comes back unchanged, so the later
  // comparisons still report their own differences.
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "not found: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

const std::string kOlcHeader = "#AREADATA\nName Lane~\nBuilders None~\nVNUMs 9800 9809\nCredits { 1 10} Me Lane~\n"
                               "Security 9\nEnd\n\n";

TEST(OlcReadTest, AreadataBlocksOfBothKinds) {
  // One #AREADATA body with the values it must give: messages counts the reader's reports, and
  // form is the format the reader settles on.
  struct Case {
    const char* text;
    const char* short_name;
    const char* name;
    const char* builders;
    int security;
    int low, high;
    int flags;
    std::vector<TAreaKey> other_keys;
    size_t messages;
    AreaFormat form;
  };
  // AC reads as 5, A and C being the first and third flag bits. The last two cases have no VNUMs
  // or Security key, so builders stays None, security 9 and the range 0 to 0, and the file stays
  // ROM24.
  const Case cases[] = {
      // The OLC saver's own block.
      {"Name Lane~\nBuilders Ann Bob~\nVNUMs 9800 9809\nCredits { 1 10} Me Lane~\nSecurity 3\nEnd\n", "Lane",
       "{ 1 10} Me Lane", "Ann Bob", 3, 9800, 9809, 0, {}, 0, AreaFormat::ROM24OLC},
      // Padded values, keys in any case and order, Flags in letters, keys no
      // reader knows kept with their line.
      {"NAME        Midgaard~\nsecurity 9\nFlags AC \nRecall 3001\nCredits {All} Diku~\nvnums 3000 3399\nEND\n",
       "Midgaard", "{All} Diku", "None", 9, 3000, 3399, 5, {{"Recall", "3001"}}, 0, AreaFormat::ROM24OLC},
      // The weather block keeps its classic reading (a number of flags).
      {"Name Classic~\nFlags 12\nTimezone 2\nEnd\n", "", "Classic", "None", 9, 0, 0, 12, {}, 0, AreaFormat::ROM24},
      // An unknown key there is reported as before.
      {"Name Classic~\nQux 1\nEnd\n", "", "Classic", "None", 9, 0, 0, 0, {}, 2, AreaFormat::ROM24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh fixture for each case, so no document or report carries over between cases.
    ReadFixture f(AreaFormat::ROM24);
    ASSERT_TRUE(f.load(std::string("#AREADATA\n") + c.text + "\n#$\n")) << f.report();
    EXPECT_EQ(f.doc->short_name, c.short_name);
    EXPECT_EQ(f.doc->name, c.name);
    EXPECT_EQ(f.doc->olc.builders, c.builders);
    EXPECT_EQ(f.doc->olc.security, c.security);
    EXPECT_EQ(f.doc->olc.vnum_low, c.low);
    EXPECT_EQ(f.doc->olc.vnum_high, c.high);
    EXPECT_EQ(f.doc->area_data.flags, c.flags);
    EXPECT_EQ(f.doc->olc.other_keys, c.other_keys);
    EXPECT_EQ(f.messages().size(), c.messages);
    EXPECT_EQ(f.doc->read_format, c.form);
  }
}

TEST(OlcReadTest, MobprogsSectionOfBothForms) {
  ReadFixture olc(AreaFormat::ROM24);
  ASSERT_TRUE(olc.load(kOlcHeader + "#MOBPROGS\n#9801\nsay hi\n~\n#9800\n  mob echo x\n~\n#0\n\n#$\n")) << olc.report();
  // Records keep file order, 9801 before 9800, and the leading blanks of a code line are dropped.
  // Each code keeps its last newline but not the ~ line.
  const std::vector<TMobProgCode> expected{{9801, "say hi\n"}, {9800, "mob echo x\n"}};
  EXPECT_EQ(olc.doc->programs, expected);

  ReadFixture empty(AreaFormat::ROM24);
  // A section holding only its #0 terminator gives no programs at all.
  ASSERT_TRUE(empty.load(kOlcHeader + "#MOBPROGS\n#0\n\n#$\n")) << empty.report();
  EXPECT_TRUE(empty.doc->programs.empty());

  // The Merc 2.2 form names program files of mobiles read before.
  ReadFixture merc(AreaFormat::ROM24);
  // The M line names this file in the fixture's folder. It gives mobile #100 one program, and the
  // read format stays ROM24.
  merc.files.write("baker.prg", ">greet_prog 100~\nsay hi~\n|\n");
  ASSERT_TRUE(merc.load(kRom24Header + "#MOBILES\n#100\nb~\nb~\nb~\nb~\nhuman~\n0 0 0 0\n1 0 1d1+1 1d1+1 1d1+1 hit\n"
                                       "0 0 0 0\n0 0 0 0\nstand stand male 0\n0 0 medium 0\n#0\n"
                                       "#MOBPROGS\nM 100 baker.prg\nS\n\n#$\n"))
      << merc.report();
  EXPECT_EQ(merc.doc->mobiles[0].mobprogs.size(), 1u);
  EXPECT_EQ(merc.doc->read_format, AreaFormat::ROM24);
}

TEST(OlcReadTest, BadMobprogsReportWhereTheyAre) {
  struct Case {
    const char* section;
    const char* problem;
    int line;
  };
  const Case cases[] = {
      {"#9800\nsay a~\n#9800\nsay b~\n#0\n", "Two MOBprograms both using VNUM #9800", 12},
      {"#9800\nsay a~\n9801\n#0\n", "Did not find leading # symbol", 12},
      {"#9800\nsay a\n", "Unexpected End of File", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    ReadFixture f(AreaFormat::ROM24);
    EXPECT_FALSE(f.load(kOlcHeader + "#MOBPROGS\n" + c.section));
    EXPECT_EQ(f.problem(), c.problem);
    EXPECT_EQ(f.field("Section"), "#MOBPROGS");
    EXPECT_EQ(f.line(), c.line);
  }
}

std::string baker_with(const std::string& lines) {
  return kOlcHeader + "#MOBILES\n#9800\nbaker~\nthe baker~\nA baker.\n~\nFat.\n~\nhuman~\nABV 0 900 0\n"
                      "23 0 1d1+999 1d1+99 1d8+20 beating\n-15 -15 -15 -15\nCDF ABCD 0 0\nstand stand male 500\n"
                      "AHMV ABCDEFGHIJK medium unknown\n" +
         lines + "#0\n\n#$\n";
}

TEST(OlcReadTest, TriggerLinesMatchedAsTheServerMatchesThem) {
  struct Case {
    const char* word;
    const char* trigger;
  };
  // Each word resolves to one trigger, case ignored: gr is GREET not GRALL, ex is EXIT not EXALL,
  // d is DEATH not DELAY. SURRENDER maps to SURR, and the quotes around 'grall' are dropped.
  const Case cases[] = {
      {"gr", "GREET"},   {"e", "ENTRY"},  {"ex", "EXIT"},     {"exa", "EXALL"}, {"s", "SPEECH"},
      {"h", "HPCNT"},    {"d", "DEATH"},  {"del", "DELAY"},   {"Speech", "SPEECH"}, {"SURR", "SURR"},
      {"surr", "SURR"},  {"SURRENDER", "SURR"}, {"'grall'", "GRALL"}, {"a", "ACT"}, {"RANDOM", "RANDOM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    ReadFixture f(AreaFormat::ROM24);
    // The trigger line names program 9801, and its argument 50 runs up to the ~.
    ASSERT_TRUE(f.load(baker_with(std::string("M ") + c.word + " 9801 50~\n"))) << f.report();
    ASSERT_EQ(f.doc->mobiles[0].triggers.size(), 1u);
    EXPECT_EQ(f.doc->mobiles[0].triggers[0], (TMobTrigger{c.trigger, 9801, "50"}));
  }
}

TEST(OlcReadTest, TriggerLinesMixWithFlagLinesInFileOrder) {
  ReadFixture f(AreaFormat::ROM24);
  // Trigger lines and F lines interleave. Blanks between words are skipped, and an argument runs
  // across lines until ~, keeping the newline, so "fine" and "day" become "fine\nday".
  ASSERT_TRUE(f.load(baker_with("M grall 9800 100~\nF off C\n  M   speech  9801 fine\nday~\nF aff A\n"))) << f.report();
  const TMobile& baker = f.doc->mobiles[0];
  const std::vector<TMobTrigger> expected{{"GRALL", 9800, "100"}, {"SPEECH", 9801, "fine\nday"}};
  EXPECT_EQ(baker.triggers, expected);
  EXPECT_EQ(baker.flag_strips.size(), 2u);
  // An M line holding a trigger word is what marks this file as OLC form.
  EXPECT_EQ(f.doc->read_format, AreaFormat::ROM24OLC);
}

TEST(OlcReadTest, UnknownTriggerStopsTheLoadAtItsLine) {
  ReadFixture f(AreaFormat::ROM24);
  EXPECT_FALSE(f.load(baker_with("M foo 9801 50~\n")));
  EXPECT_EQ(f.problem(), "Mobile #9800 has an unknown trigger: foo");
  EXPECT_EQ(f.field("Section"), "#MOBILES");
  EXPECT_EQ(f.line(), 24);
}

// The OLC spellings are the classic syntax: both forms of the worked
// example give the same values.
TEST(OlcReadTest, OlcSpellingsReadAsTheClassicOnes) {
  ReadFixture olc(AreaFormat::ROM24), classic(AreaFormat::ROM24);
  ASSERT_TRUE(olc.load(kLaneOlc)) << olc.report();
  ASSERT_TRUE(classic.load(kLaneClassic)) << classic.report();
  const TAreaDocument &a = *olc.doc, &b = *classic.doc;
  EXPECT_EQ(a.short_name, b.short_name);
  EXPECT_EQ(a.name, b.name);
  for (size_t i = 0; i < a.rooms.size(); ++i) {
    EXPECT_EQ(a.rooms[i].room_flags, b.rooms[i].room_flags);  // 12 and CD
    EXPECT_EQ(a.rooms[i].heal_rate, b.rooms[i].heal_rate);    // M 120 H 150
    EXPECT_EQ(a.rooms[i].mana_rate, b.rooms[i].mana_rate);
    EXPECT_EQ(a.rooms[i].exit_present, b.rooms[i].exit_present);
  }
  for (size_t i = 0; i < a.mobiles.size(); ++i) {
    const TMobile &x = a.mobiles[i], &y = b.mobiles[i];
    EXPECT_EQ(x.act_flags, y.act_flags);  // the race's bits spelled out
    EXPECT_EQ(x.off_flags, y.off_flags);
    EXPECT_EQ(x.vuln_flags, y.vuln_flags);
    EXPECT_EQ(x.form, y.form);
    EXPECT_EQ(x.parts, y.parts);
  }
  // Values of the other item types as flag letters: 50 is BEF.
  EXPECT_EQ(a.find_object(9801)->values[2], "BEF");
  EXPECT_EQ(b.find_object(9801)->values[2], "50");
  EXPECT_EQ(a.resets.size(), b.resets.size());
  EXPECT_EQ(a.read_format, AreaFormat::ROM24OLC);
  EXPECT_EQ(b.read_format, AreaFormat::ROM24);
}

TEST(OlcWriteTest, WorkedExampleComesBackByteForByte) {
  // Read under the classic dialect: a plain save keeps the OLC form.
  ReadFixture f(AreaFormat::ROM24);
  ASSERT_TRUE(f.load(kLaneOlc)) << f.report();
  EXPECT_EQ(f.doc->save_format(), AreaFormat::ROM24OLC);
  EXPECT_EQ(saved(*f.doc, f.files), kLaneOlc);
}

TEST(OlcWriteTest, ClassicFormWrittenAsOlcDiffersOnlyWhereTheServerLosesData) {
  // Reads the classic file under the OLC dialect, so the save writes OLC form. The expected text
  // is the OLC worked example, minus what the classic file never held, plus what this writer keeps
  // and the server's saver does not.
  ReadFixture f(AreaFormat::ROM24OLC);
  ASSERT_TRUE(f.load(kLaneClassic)) << f.report();
  std::string expected = kLaneOlc;
  // The classic form has no programs.
  expected = edited(expected, "M SPEECH 9801 fine day~\nM GRALL 9800 100~\n", "");
  expected = edited(expected, "M RANDOM 9802 10~\n", "");
  // Cuts every program from the first one up to the section's end, leaving #MOBPROGS with only its
  // #0 terminator.
  expected = edited(expected, expected.substr(expected.find("#9800\nif isimmort"),
                                              expected.find("#0\n\n#$") - expected.find("#9800\nif isimmort")),
                    "");
  // The material is kept as read; the server's saver writes "unknown" for any.
  expected = edited(expected, "AHMV ABCDEFGHIJK medium unknown", "AHMV ABCDEFGHIJK medium 0");
  expected = edited(expected, "ABGV ACDEFHJKQV small unknown", "ABGV ACDEFHJKQV small 0");
  // Affects keep their order (the server's saver reverses it).
  expected = edited(expected, "A\n17 -2\nA\n20 -1\n", "A\n20 -1\nA\n17 -2\n");
  // Resets keep their order, limits and comments (a comment keeps the tab
  // before it); shops their comments.
  const size_t resets = expected.find("#RESETS\n"), shops = expected.find("#SHOPS\n");
  // Swaps the whole #RESETS section, up to #SHOPS, for the classic file's order with each line's
  // comment.
  expected.replace(resets, shops - resets,
                   "#RESETS\n"
                   "M 0 9800 1 9801 1\t* the baker\n"
                   "G 0 9800 10\t*   a bottle of beer\n"
                   "E 0 9805 1 5\t*   a scale mail jacket (body)\n"
                   "G 0 9804 1\t*   a scroll of identify\n"
                   "E 0 9807 1 1\t*   a ring of protection (finger)\n"
                   "O 0 9806 1 9800\t* a fountain\n"
                   "O 0 9802 1 9802\t* a bag\n"
                   "P 0 9803 1 9802 1\t*   a brass key\n"
                   "M 0 9801 2 9802 1\t* the beastly fido\n"
                   "D 0 9800 1 2\t* the oak door, locked\n"
                   "D 0 9801 3 2\t* the oak door, locked\n"
                   "S\n\n\n\n");
  expected = edited(expected, "9800 19 17 0 0 0 120 80 6 22\n", "9800 19 17 0 0 0 120 80 6 22\t* the baker\n");
  EXPECT_EQ(saved(*f.doc, f.files), expected);
}

TEST(OlcWriteTest, RoundTripOfTheOlcFormIsAFixedPoint) {
  // The same edits go into both fixtures, so expected holds them without ever having passed
  // through a save.
  auto read_with_additions = [](ReadFixture& f, const std::string& text) {
    ASSERT_TRUE(f.load(text)) << f.report();
    f.doc->olc.other_keys.push_back({"Recall", "9800"});
    f.doc->area_data.flags = 5;
    f.doc->olc.has_flags = true;
    f.doc->mobiles[0].triggers.push_back({"SURR", 9802, "60"});
  };
  ReadFixture f(AreaFormat::ROM24), expected(AreaFormat::ROM24);
  read_with_additions(f, kLaneOlc);
  read_with_additions(expected, kLaneOlc);
  const std::string first = saved(*f.doc, f.files);
  // Flags value 5 is written as the letters AC, and the Recall key no reader knows follows it
  // before End.
  EXPECT_NE(first.find("Security 9\nFlags AC\nRecall 9800\nEnd\n"), std::string::npos);
  EXPECT_NE(first.find("M SURR 9802 60~\n"), std::string::npos);

  ReadFixture again(AreaFormat::ROM24);
  ASSERT_TRUE(again.load(first)) << again.report();
  // Reading the first save back gives a document equal to the edited one, and saving that again
  // gives the same bytes.
  EXPECT_EQ(compare_documents(*expected.doc, *again.doc), std::vector<std::string>{});
  EXPECT_EQ(saved(*again.doc, again.files), first);
}

TEST(OlcWriteTest, SaveAsClassicRom24DropsWhatTheClassicFormCannotHold) {
  ReadFixture f(AreaFormat::ROM24);
  ASSERT_TRUE(f.load(kLaneOlc)) << f.report();
  // Switches the document to the classic form before saving. The header below is written with CR
  // LF line ends.
  f.doc->take_form(AreaFormat::ROM24);
  const std::string text = saved(*f.doc, f.files);
  EXPECT_EQ(text.rfind("#AREA\r\nlane.are~\r\nLittle Lane~\r\n{ 1 10} QuickMUD Little Lane~\r\n9800 9899\r\n", 0), 0u);
  EXPECT_EQ(text.find("#MOBPROGS"), std::string::npos);
  EXPECT_EQ(text.find("M SPEECH"), std::string::npos);
}

TEST(OlcWriteTest, RecordsOutsideVnumsWidenTheRangeUnlessItMeetsAnotherOpenArea) {
  ReadFixture f(AreaFormat::ROM24);
  ASSERT_TRUE(f.load(kLaneOlc)) << f.report();
  f.doc->programs.push_back({9812, "say far\n"});
  // Program 9812 lies past VNUMs 9800 9809, so the save widens the high end to 9812.
  EXPECT_NE(saved(*f.doc, f.files).find("VNUMs 9800 9812\n"), std::string::npos);

  // Another open area holds 9810 to 9819: the widened range would overlap
  // it, so the save is refused and the file stays as it was.
  ReadFixture other(AreaFormat::ROM24);
  ASSERT_TRUE(other.load("#AREADATA\nName Next~\nVNUMs 9810 9819\nEnd\n\n#$\n")) << other.report();
  // The overlap check compares the saved range against each area this callback returns.
  f.app.settings.set_open_areas([&] { return std::vector<const TAreaDocument*>{f.doc.get(), other.doc.get()}; });
  f.doc->programs.push_back({9813, "say farther\n"});
  f.doc->set_dirty();
  // The range would become 9800 9813 and would meet 9810 9819, so the Commit is refused. The
  // message lists each record outside the old range, and the file on disk keeps the first save.
  EXPECT_FALSE(f.doc->Commit());
  ASSERT_FALSE(f.app.ui.messages().empty());
  const std::string message = f.app.ui.messages().back();
  EXPECT_NE(message.find("The VNUMs range 9800 9813 of lane.are overlaps the range 9810 9819"), std::string::npos)
      << message;
  EXPECT_NE(message.find("program #9812 program #9813"), std::string::npos) << message;
  EXPECT_TRUE(f.doc->is_dirty());
  EXPECT_NE(read_file(f.files.file("lane.are")).find("VNUMs 9800 9812\n"), std::string::npos);
}

TEST(OlcConversionTest, ReportListsEachProgramTriggerLineAndHeaderKey) {
  ReadFixture f(AreaFormat::ROM24);
  ASSERT_TRUE(f.load(kLaneOlc)) << f.report();
  // Builders Ann replaces the default None, so the check reports it.
  f.doc->olc.builders = "Ann";
  f.doc->olc.other_keys.push_back({"Recall", "9800"});
  const ServerProfile* server = find_server_profile("rom24b6");
  ASSERT_NE(server, nullptr);
  const std::vector<ConversionArea> areas{{"lane.are", f.doc.get()}};
  // Classic ROM 2.4 files have no place for header keys, programs or trigger lines. Each gets one
  // finding, in this order: header keys, then programs, then each mobile's trigger lines.
  const ConversionTarget target{server, AreaFormat::ROM24, false, &f.app.settings.library()};
  std::vector<std::string> lines;
  for (const ConversionFinding& finding : check_conversion(areas, target))
    lines.push_back(std::string(finding_class_code(finding.kind)) + " " + finding.record + ": " + finding.message);
  const std::vector<std::string> expected{
      "header #AREADATA: header key Builders Ann has no place in the ROM 2.4 header",
      "header #AREADATA: header key Recall 9800 has no place in the ROM 2.4 header",
      "mobprog program #9800: program #9800 has no place in ROM 2.4 files",
      "mobprog program #9801: program #9801 has no place in ROM 2.4 files",
      "mobprog program #9802: program #9802 has no place in ROM 2.4 files",
      "mobprog mobile #9800: trigger line SPEECH 9801 fine day has no place in ROM 2.4 files",
      "mobprog mobile #9800: trigger line GRALL 9800 100 has no place in ROM 2.4 files",
      "mobprog mobile #9801: trigger line RANDOM 9802 10 has no place in ROM 2.4 files",
  };
  EXPECT_EQ(lines, expected);

  // Adapting drops them, each with its line; nothing is left to find.
  const std::vector<ConversionFinding> changes = adapt_conversion(areas, target);
  EXPECT_EQ(changes.size(), expected.size());
  EXPECT_TRUE(f.doc->programs.empty());
  EXPECT_TRUE(check_conversion(areas, target).empty());
}

TEST(OlcConversionTest, QuickmudRefusesResetsOutOfTheirRoomsOrder) {
  struct Case {
    const char* resets;
    std::vector<std::string> findings;
    std::vector<std::string> after_adapt;
  };
  // In the first case the order is sound. In the second, adapting moves the D line so that the P
  // follows its O again. In the third no reorder helps, and both findings stay.
  const Case cases[] = {
      {"M 0 9800 1 9801 1\nG 1 9800 1\nO 0 9802 1 9802\nP 1 9803 1 9802 1\n", {}, {}},
      // A door line between a container and what goes into it moves first.
      {"O 0 9802 1 9802\nD 0 9800 1 2\nP 1 9803 1 9802 1\n",
       {"'P' reset of #9803 lands in room #9800, which has no 'O', 'G' or 'E' before it (iLastObj NULL)"},
       {}},
      // A 'P' first in the section, and one after a mobile: no sound order.
      {"P 1 9803 1 9802 1\nM 0 9800 1 9801 1\nP 1 9803 1 9802 1\n",
       {"'P' reset of #9803 comes before any 'M', 'O', 'D' or 'R' reset (load_resets: rVnum == -1)",
        "'P' reset of #9803 lands in room #9801, which has no 'O', 'G' or 'E' before it (iLastObj NULL)"},
       {"'P' reset of #9803 comes before any 'M', 'O', 'D' or 'R' reset (load_resets: rVnum == -1)",
        "'P' reset of #9803 lands in room #9801, which has no 'O', 'G' or 'E' before it (iLastObj NULL)"}},
  };
  const ServerProfile* quickmud = find_server_profile("quickmud");
  ASSERT_NE(quickmud, nullptr);
  EXPECT_TRUE(quickmud->room_reset_order);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resets);
    std::string text = kLaneClassic;
    // The +8 skips "#RESETS\n". The body up to the S before #SHOPS is replaced by the case's
    // lines.
    const size_t at = text.find("#RESETS\n") + 8;
    text.replace(at, text.find("S\n\n#SHOPS") - at, c.resets);
    ReadFixture f(AreaFormat::ROM24);
    ASSERT_TRUE(f.load(text)) << f.report();
    const std::vector<ConversionArea> areas{{"lane.are", f.doc.get()}};
    const ConversionTarget target{quickmud, AreaFormat::ROM24OLC, false, &f.app.settings.library()};
    // Keeps only the reset-order findings, ignoring the other classes the conversion check may
    // report.
    auto messages = [&] {
      std::vector<std::string> out;
      for (const ConversionFinding& finding : check_conversion(areas, target))
        if (finding.kind == FindingClass::ResetOrder) out.push_back(finding.message);
      return out;
    };
    EXPECT_EQ(messages(), c.findings);
    adapt_conversion(areas, target);
    EXPECT_EQ(messages(), c.after_adapt);
  }
}

TEST(OlcRenumberTest, ProgramsTakeTheAreasNewRangeAndTriggerLinesFollow) {
  ReadFixture f(AreaFormat::ROM24);
  ASSERT_TRUE(f.load(kLaneOlc)) << f.report();
  f.doc->mobiles[0].triggers.push_back({"GIVE", 3001, "all"});  // a program of another area
  // Programs 9800 to 9802 become 5000 to 5002 in order. Trigger lines naming them follow (9801 to
  // 5001, 9800 to 5000), the 3001 line stays, and VNUMs 9800 9809 shifts to 5000 5009.
  ASSERT_TRUE(renumber_zone(*f.doc, 5000));
  const std::vector<TMobProgCode>& programs = f.doc->programs;
  ASSERT_EQ(programs.size(), 3u);
  EXPECT_EQ(programs[0].vnum, 5000);
  EXPECT_EQ(programs[2].vnum, 5002);
  EXPECT_EQ(programs[2].code, "mob echo The beastly fido sniffs at a crack in the hedge.\n");
  const std::vector<TMobTrigger> baker{{"SPEECH", 5001, "fine day"}, {"GRALL", 5000, "100"}, {"GIVE", 3001, "all"}};
  EXPECT_EQ(f.doc->mobiles[0].triggers, baker);
  EXPECT_EQ(f.doc->olc.vnum_low, 5000);
  EXPECT_EQ(f.doc->olc.vnum_high, 5009);

  // Undo puts programs, trigger lines and range back.
  ASSERT_TRUE(f.doc->history().undo());
  EXPECT_EQ(f.doc->programs[0].vnum, 9800);
  EXPECT_EQ(f.doc->mobiles[0].triggers[0].program, 9801);
  EXPECT_EQ(f.doc->olc.vnum_low, 9800);
}

}  // namespace
}  // namespace brg
