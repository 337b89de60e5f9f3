// Opens every area file of the real-file corpus in its set's dialect and
// holds the outcome against a table of the files known to fail.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "corpus_walk.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

// No to every repair, Yes to go on past an unknown reset.
class CorpusUser : public UserInteraction {
 public:
  // Counts every yes/no question asked and every message shown while a file is opened.
  int questions = 0;
  int messages = 0;
  // Answers Yes only to questions whose text holds "Unknown reset". Every other yes/no question,
  // such as an offered repair, gets No.
  bool ask_yes_no(const std::string&, const std::string& text) override {
    ++questions;
    return text.find("Unknown reset") != std::string::npos;
  }
  // Every three-way question is answered No.
  Answer ask_yes_no_cancel(const std::string&, const std::string&) override { return Answer::No; }
  void message(const std::string&, const std::string&, MessageIcon) override { ++messages; }
  // A request for a typed line never gets one.
  std::optional<std::string> input_line(const std::string&, const std::string&, const std::string&, int) override {
    return std::nullopt;
  }
};

// Files that cannot be opened in their set's dialect, with the problem of
// their report. Paths are relative to the corpus folder.
const std::map<std::string, std::string> kExpectedFailures = {
    // Prototype areas: placeholders (XX00 vnums, an empty #RECALL) or another header layout (8)
    {"envy1/genealogy-envy10/proto.are", "Bad number format"},
    {"envy2/genealogy-envy20/proto.are", "Bad number format"},
    {"envy2/genealogy-envy22/proto.are", "Bad number format"},
    {"rom23/rom23-mudomnibus/proto.are", "BRG cannot read ROM socials"},
    {"rom24/forgottenlegends/proto.are", "Bad number format"},
    {"rom24/genealogy-rom24b6/proto.are", "Bad number format"},
    {"rom24/rom24b6-romolc/proto.are", "Bad number format"},
    {"rom24/xania/proto.are", "Unexpected End of File"},
    // God Wars room T lines and object Q records (5)
    {"merc2/genealogy-godwars95/kavir.are", "Found something other than #"},
    {"merc2/genealogy-godwars95/midgaard.are", "Vnum #3001 has a flag that is not D, E, or S, or ROM flags H, M, C, or O: T"},
    {"merc2/genealogy-godwars95/school.are", "Vnum #3700 has a flag that is not D, E, or S, or ROM flags H, M, C, or O: T"},
    {"merc2/genealogy-godwars95/start.are", "Vnum #25000 has a flag that is not D, E, or S, or ROM flags H, M, C, or O: T"},
    {"merc2/genealogy-godwars95/vallandar.are", "Vnum #30328 has a flag that is not D, E, or S, or ROM flags H, M, C, or O: T"},
    // ROM 2.3 files with flag letters f to z, ROM 2.4 records or a home-made #ROM24 marker (6)
    {"rom23/benlamonica-mud/bazzar.are", "Invalid flag character"},
    {"rom23/benlamonica-mud/centerearth.are", "BRG does not understand this section type"},
    {"rom23/benlamonica-mud/dark.are", "Invalid flag character"},
    {"rom23/benlamonica-mud/inferno.are", "Invalid flag character"},
    {"rom23/benlamonica-mud/pship.are", "Invalid flag character"},
    {"rom23/benlamonica-mud/sunkencity.are", "Invalid flag character"},
    // #SOCIALS sections (9)
    {"rom23/benlamonica-mud/quifael.are", "BRG cannot read ROM socials"},
    {"rom23/benlamonica-mud/social.are", "BRG cannot read ROM socials"},
    {"rom23/benlamonica-mud/social2.are", "BRG cannot read ROM socials"},
    {"rom23/rom23-mudomnibus/quifael.are", "BRG cannot read ROM socials"},
    {"rom23/rom23-mudomnibus/social.are", "BRG cannot read ROM socials"},
    {"rom24/forgottenlegends/social.are", "BRG cannot read ROM socials"},
    {"rom24/genealogy-rom24b6/social.are", "BRG cannot read ROM socials"},
    {"rom24/rom24b6-romolc/social.are", "BRG cannot read ROM socials"},
    {"rom24/xania/Socials.are", "BRG cannot read ROM socials"},
    // Xania rooms: flags and sector without the area number (A 5) (73)
    {"rom24/xania/Arachnos.are", "Bad number format"},
    {"rom24/xania/AstralPlane.are", "Bad number format"},
    {"rom24/xania/Camelot.are", "Bad number format"},
    {"rom24/xania/CausewayToImmortality.are", "Bad number format"},
    {"rom24/xania/ChapelCatacombs.are", "Bad number format"},
    {"rom24/xania/CiqualasLair.are", "Bad number format"},
    {"rom24/xania/CrystalmirLake.are", "Bad number format"},
    {"rom24/xania/DangerousNeighbourhood.are", "Bad number format"},
    {"rom24/xania/Dell.are", "Bad number format"},
    {"rom24/xania/DenOfMonsters.are", "Bad number format"},
    {"rom24/xania/DescentToHell.are", "Bad number format"},
    {"rom24/xania/DragonCult.are", "Bad number format"},
    {"rom24/xania/DragonTower.are", "Bad number format"},
    {"rom24/xania/DrowCity.are", "Bad number format"},
    {"rom24/xania/DwarvenCatacombs.are", "Bad number format"},
    {"rom24/xania/DwarvenDaycare.are", "Bad number format"},
    {"rom24/xania/DwarvenKingdom.are", "Bad number format"},
    {"rom24/xania/DylansWilderness.are", "Bad number format"},
    {"rom24/xania/ElementalCanyon.are", "Bad number format"},
    {"rom24/xania/EnchantedForest.are", "Bad number format"},
    {"rom24/xania/FireNewtMountain.are", "Bad number format"},
    {"rom24/xania/FlyingCitadel.are", "Bad number format"},
    {"rom24/xania/Galaxy.are", "Bad number format"},
    {"rom24/xania/GnomeVillage.are", "Bad number format"},
    {"rom24/xania/Graveyard.are", "Bad number format"},
    {"rom24/xania/HaonDor.are", "Bad number format"},
    {"rom24/xania/Heavens.are", "Bad number format"},
    {"rom24/xania/HighTowerOfSorcery.are", "Bad number format"},
    {"rom24/xania/HolyGrove.are", "Bad number format"},
    {"rom24/xania/Imladris.are", "Bad number format"},
    {"rom24/xania/ImmortalZone.are", "Bad number format"},
    {"rom24/xania/Japan.are", "Bad number format"},
    {"rom24/xania/KeepOfMahnTor.are", "Bad number format"},
    {"rom24/xania/KingdomOfJuargan.are", "Bad number format"},
    {"rom24/xania/LairOfTheShadowCouncil.are", "Bad number format"},
    {"rom24/xania/Limbo.are", "Bad number format"},
    {"rom24/xania/MachineDreams.are", "Bad number format"},
    {"rom24/xania/MegaCityOne.are", "Bad number format"},
    {"rom24/xania/Midennir.are", "Bad number format"},
    {"rom24/xania/Midgaard.are", "Bad number format"},
    {"rom24/xania/MobFactory.are", "Bad number format"},
    {"rom24/xania/Moria.are", "Bad number format"},
    {"rom24/xania/MosEisley.are", "Bad number format"},
    {"rom24/xania/MudSchool.are", "Bad number format"},
    {"rom24/xania/NewOfcol.are", "Bad number format"},
    {"rom24/xania/NewThalos.are", "Bad number format"},
    {"rom24/xania/Nirvana.are", "Bad number format"},
    {"rom24/xania/Ofcol.are", "Bad number format"},
    {"rom24/xania/OldMarsh.are", "Bad number format"},
    {"rom24/xania/OldThalos.are", "Bad number format"},
    {"rom24/xania/Olympus.are", "Bad number format"},
    {"rom24/xania/PlainsOfTheNorth.are", "Bad number format"},
    {"rom24/xania/RedfernesResidence.are", "Bad number format"},
    {"rom24/xania/SandsOfSorrow.are", "Bad number format"},
    {"rom24/xania/Seminary.are", "Bad number format"},
    {"rom24/xania/Sethanon.are", "Bad number format"},
    {"rom24/xania/Sewer.are", "Bad number format"},
    {"rom24/xania/Shire.are", "Bad number format"},
    {"rom24/xania/SmurfVillage.are", "Bad number format"},
    {"rom24/xania/StrangeWorld.are", "Bad number format"},
    {"rom24/xania/TantricObstacles.are", "Bad number format"},
    {"rom24/xania/TempleOfTheGreatWyrm.are", "Bad number format"},
    {"rom24/xania/Thalos.are", "Bad number format"},
    {"rom24/xania/TrollsDen.are", "Bad number format"},
    {"rom24/xania/Ultima.are", "Bad number format"},
    {"rom24/xania/UnderDark.are", "Bad number format"},
    {"rom24/xania/UruksFortress.are", "Bad number format"},
    {"rom24/xania/Valkyrie.are", "Bad number format"},
    {"rom24/xania/ValleyOfTheElves.are", "Bad number format"},
    {"rom24/xania/WeddingRites.are", "Bad number format"},
    {"rom24/xania/WolfPointe.are", "Bad number format"},
    {"rom24/xania/WyvernTower.are", "Bad number format"},
    {"rom24/xania/Yggdrasil.are", "Bad number format"},
    // Xania: helps without #HELPS, tilde-ended ROM 2.4 object values (3)
    {"rom24/xania/HelpLore.are", "# not found"},
    {"rom24/xania/LoreKeep.are", "Found something other than #"},
    {"rom24/xania/Penthouse.are", "Found something other than #"},
    // Builder submissions with defects (flag letters f to z, a door 9, truncated or misplaced lines) (7)
    {"rom24/zucchini-incoming/dark2.are", "Invalid flag character"},
    {"rom24/zucchini-incoming/druidgrove.are", "Room vnum #2800 has bad door number"},
    {"rom24/zucchini-incoming/sfield.are", "Expecting *, M, or S, got 'R'"},
    {"rom24/zucchini-rejected/abyss_118.are", "Invalid flag character"},
    {"rom24/zucchini-rejected/carnival.are", "Found something other than #"},
    {"rom24/zucchini-rejected/dragon2.are", "Bad number format"},
    {"rom24/zucchini-rejected/ephradle.are", "Bad number format"},
    // TFC-like extensions: #TRIGGERS, mobile extra descriptions (2)
    {"tfc1/zucchini-yaegar/crusher.are", "BRG does not understand this section type"},
    {"tfc1/zucchini-yaegar/deathdun_750.are", "Did not find leading # symbol"},
};

// Returns the text after the last "\r\n Bug: " label, so a report ending in "\r\n Bug: Bad number
// format" gives "Bad number format". A report with no label is returned whole, and then only
// matches a table entry if it is exactly that text.
std::string problem_of(const std::string& report) {
  static const std::string kLabel = "\r\n Bug: ";
  size_t at = report.rfind(kLabel);
  return at == std::string::npos ? report : report.substr(at + kLabel.size());
}

// Record headers (#<vnum> alone on a line, #0 left out): an opened file
// must have given one room, object, mobile or program for each.
size_t record_headers(const std::string& text) {
  // Counts lines such as "#3001". The header "#0", an all-zero "#00", a lone "#" and "#AREA" are
  // not counted.
  size_t count = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a newline still counts, since its end is the end of the text.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    // The line needs a '#' followed by digits only, and at least one of those digits must not be
    // zero.
    if (line.size() > 1 && line[0] == '#' && line.find_first_not_of("0123456789", 1) == std::string_view::npos &&
        line.find_first_not_of('0', 1) != std::string_view::npos)
      ++count;
    // Once end reaches the size of the text, start goes past it and the loop stops.
    start = end + 1;
  }
  return count;
}

// records comes from the opened document's lists and headers from the raw file text. The two are
// compared only for files that opened.
struct Outcome {
  bool opened = false;
  std::string report;
  size_t records = 0;
  size_t headers = 0;
};

// First opens every file of every set and keeps the outcomes by corpus name. Then it holds each
// outcome against kExpectedFailures, and checks that every listed file in a set that is present
// was really found.
TEST(CorpusOpenTest, EveryAreaFileOpensOrFailsAsListed) {
  if (!corpus_present()) GTEST_SKIP() << "no corpus at " << corpus_root();

  std::map<std::string, Outcome> outcomes;
  for (const CorpusSet& set : kCorpusSets) {
    // Each set gets its own config folder and settings, which are put in the set's dialect before
    // any file of that set is opened.
    TempDir config;
    CorpusUser user;
    TestClipboard clipboard;
    AppSettings settings(user, clipboard, config.path());
    settings.set_file_format(set.format);

    const std::vector<fs::path> files = corpus_area_files(set.folder);
    int opened = 0;
    for (const fs::path& file : files) {
      // Each file gets a new document, so no records from one file reach the next.
      TAreaDocument doc(settings);
      Outcome outcome;
      outcome.opened = doc.Open(file.string());
      outcome.report = doc.load_report;
      outcome.records = doc.rooms.size() + doc.objects.size() + doc.mobiles.size() + doc.programs.size();
      // Headers are counted even when the open fails, but they are only checked for files that
      // opened.
      outcome.headers = record_headers(read_file(file.string()));
      if (outcome.opened) ++opened;
      outcomes[corpus_name(file)] = outcome;
    }
    // Prints a progress line per set, such as "[ corpus   ] rom24: 120 of 200 open".
    std::cout << "[ corpus   ] " << set.folder << ": " << opened << " of " << files.size() << " open\n";
  }

  for (const auto& [file, outcome] : outcomes) {
    auto expected = kExpectedFailures.find(file);
    // A file that opened must not be in the failure table, and must have produced exactly one
    // record for each header in its text.
    if (outcome.opened) {
      EXPECT_TRUE(expected == kExpectedFailures.end()) << file << " opens but is listed to fail";
      EXPECT_EQ(outcome.records, outcome.headers) << file;
      continue;
    }
    // A failed open must leave a report. An unlisted failure fails the test with its full report,
    // and a listed one must end in exactly the listed problem.
    EXPECT_FALSE(outcome.report.empty()) << file << " failed without a report";
    if (expected == kExpectedFailures.end()) {
      ADD_FAILURE() << file << " fails:\n" << outcome.report;
    } else {
      EXPECT_EQ(problem_of(outcome.report), expected->second) << file << "\n" << outcome.report;
    }
  }
  // Catches table entries whose file was renamed or removed. Entries for sets whose folder is
  // absent are left out, since those sets were never walked.
  for (const auto& [file, problem] : kExpectedFailures)
    if (corpus_set_present(file)) {
      EXPECT_TRUE(outcomes.count(file)) << file << " is listed but not in the corpus";
    }
}

}  // namespace
}  // namespace brg

namespace brg {
namespace {

// In the Merc 2.2 mobprog world, the programs of mobile 3060 must all come from "mid_cit.prg", and
// the whole area must give 35 programs across all its mobiles.
TEST(CorpusOpenTest, Merc22ProgramFilesAreFoundInTheirSubfolder) {
  const fs::path area = corpus_root() / "merc2/merc22-mobprogs/midgaard.are";
  if (!fs::exists(area)) GTEST_SKIP() << "no corpus";
  CorpusUser user;
  TempDir config;
  TestClipboard clipboard;
  AppSettings settings(user, clipboard, config.path());
  settings.set_file_format(AreaFormat::Merc2);
  TAreaDocument doc(settings);
  // When the open fails, the load report is printed.
  ASSERT_TRUE(doc.Open(area.string())) << doc.load_report;
  const TMobile* citizen = doc.find_mobile(3060);
  ASSERT_NE(citizen, nullptr);
  ASSERT_FALSE(citizen->mobprogs.empty());
  for (const TMobProgData& program : citizen->mobprogs) EXPECT_EQ(program.file_name, "mid_cit.prg");
  size_t programs = 0;
  // Sums the program counts of every mobile in the area.
  for (const TMobile& mobile : doc.mobiles) programs += mobile.mobprogs.size();
  EXPECT_EQ(programs, 35u);
}

}  // namespace
}  // namespace brg
