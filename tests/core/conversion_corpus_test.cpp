// The stock worlds of the corpus, each converted with the adapt mode for
// the default server of every writable dialect: every converted file reads
// back, and what the server still meets is only the string space the
// world exceeds.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "core/io/write/section_writers.h"
#include "core/servers/conversion_check.h"
#include "core/servers/server_profile.h"
#include "corpus_walk.h"
#include "support/test_app.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

// A world to convert: the list file of its areas, the dialect those areas are read in, and the
// name given to set_reading_server before they are opened; only the Merc 2.1 world gives a name
// that is not empty.
struct StockWorld {
  const char* list;  // relative to the corpus
  AreaFormat format;
  const char* reading_server;
};

// The folder part of each list path becomes the left side of a pair key, so
// "rom24/genealogy-rom24b6/area.lst" is checked against entries such as "rom24/genealogy-rom24b6
// -> merc22".
constexpr StockWorld kWorlds[] = {
    {"rom24/genealogy-rom24b6/area.lst", AreaFormat::ROM24, ""},
    {"merc2/genealogy-merc21/area.lst", AreaFormat::Merc2, "merc21"},
    {"merc2/merc22-mobprogs/area.lst", AreaFormat::Merc2, ""},
    {"envy1/genealogy-envy10/area.lst", AreaFormat::Envy1, ""},
    {"envy2/genealogy-envy20/AREA.LST", AreaFormat::Envy2, ""},
    {"envy2/genealogy-envy22/AREA.LST", AreaFormat::Envy2, ""},
};

// World and server pairs whose strings exceed the server's string space:
// a limit the conversion reports and does not "fix" by dropping areas.
const std::set<std::string> kStringSpaceExceeded = {
    "rom24/genealogy-rom24b6 -> merc22", "envy1/genealogy-envy10 -> merc22", "envy2/genealogy-envy20 -> merc22",
    "envy2/genealogy-envy20 -> rom24b6", "envy2/genealogy-envy22 -> merc22", "envy2/genealogy-envy22 -> rom24b6",
    "envy2/genealogy-envy22 -> envy10",
};

// Reads whitespace-separated words in order until one starts with '$' or the stream ends. A list
// that cannot be opened gives no entries, because the first read fails at once.
std::vector<std::string> list_entries(const fs::path& list) {
  std::vector<std::string> entries;
  std::ifstream in(list);
  std::string word;
  while (in >> word && word[0] != '$') entries.push_back(word);
  return entries;
}

// areas holds raw pointers to the documents owned by docs, so an area is only usable while its
// LoadedWorld lives. Moving the struct moves the unique_ptrs and leaves those pointers valid.
struct LoadedWorld {
  std::vector<std::unique_ptr<TAreaDocument>> docs;
  std::vector<ConversionArea> areas;
};

// Opens each listed file relative to the list's own folder. A file that fails to open is dropped
// with its document, so areas and docs stay the same length and keep the same order.
LoadedWorld load_world(TestApp& app, const StockWorld& world) {
  LoadedWorld loaded;
  const fs::path list = corpus_root() / world.list;
  for (const std::string& entry : list_entries(list)) {
    auto doc = app.new_document();
    if (!doc->Open((list.parent_path() / entry).string())) continue;  // ROM socials
    // doc.get() is taken before the move below; after the move doc is null.
    loaded.areas.push_back({entry, doc.get()});
    loaded.docs.push_back(std::move(doc));
  }
  return loaded;
}

// Each world that is present is converted once for each writable dialect that has a default
// server. Every pair gets a fresh source app and a fresh target app, so documents and settings
// never carry over from one pair to the next.
TEST(ConversionCorpusTest, StockWorldsAdaptedForEveryServerReadBackAndBoot) {
  if (!corpus_present()) GTEST_SKIP() << "no corpus";
  TempDir out;
  for (const StockWorld& world : kWorlds) {
    // The world's folder relative to the corpus, used as the pair key.
    const std::string set = fs::path(world.list).parent_path().generic_string();
    // A world whose list is missing is skipped, and the others still run.
    if (!fs::exists(corpus_root() / world.list)) continue;
    for (AreaFormat format : kWritableFormats) {
      const ServerProfile* server = default_server_profile(format);
      if (!server) continue;
      const std::string pair = set + " -> " + server->name;
      SCOPED_TRACE(pair);
      TestApp source(world.format);
      source.settings.set_reading_server(world.reading_server);
      TestApp target(format);
      LoadedWorld loaded = load_world(source, world);
      ASSERT_FALSE(loaded.areas.empty());
      const ConversionTarget to{server, format, true, &target.settings.library()};
      const ConversionReport report = make_conversion_report(loaded.areas, to, true);

      // exceeded() must be true for exactly the listed pairs. On a mismatch, the used and limit
      // figures are printed.
      EXPECT_EQ(report.string_space.exceeded(), kStringSpaceExceeded.count(pair) == 1)
          << report.string_space.used << " of " << report.string_space.limit;
      // Any finding that is not about string space fails the pair.
      for (const ConversionFinding& f : report.findings)
        EXPECT_EQ(f.kind, FindingClass::StringSpace) << f.file << ": " << f.record << ": " << f.message;

      // Each area is written in the target dialect and then reopened by a new document of the
      // target app. On failure, the file name and its load report are shown.
      for (const ConversionArea& area : loaded.areas) {
        std::string text;
        WriteContext ctx{*area.doc, text, format, true, target.settings.library(), target.ui};
        write_area(ctx);
        auto reread = target.new_document();
        EXPECT_TRUE(reread->Open(out.write(area.file, text))) << area.file << "\n" << reread->load_report;
      }
      target.ui.log.clear();
    }
  }
}

// Loads the first world twice and reports it against merc22 each time. The two report texts must
// match, and the text must contain the section on special procedures.
TEST(ConversionCorpusTest, TheSameWorldGivesTheSameReport) {
  const StockWorld& world = kWorlds[0];
  // The test needs both the corpus and this world's list file.
  if (!corpus_present() || !fs::exists(corpus_root() / world.list)) GTEST_SKIP() << "no corpus";
  std::string texts[2];
  for (std::string& text : texts) {
    TestApp source(world.format);
    TestApp target(AreaFormat::Merc2);
    LoadedWorld loaded = load_world(source, world);
    const ConversionTarget to{find_server_profile("merc22"), AreaFormat::Merc2, true, &target.settings.library()};
    text = conversion_report_text(make_conversion_report(loaded.areas, to, true));
  }
  EXPECT_EQ(texts[0], texts[1]);
  EXPECT_NE(texts[0].find("Special procedures the server lacks"), std::string::npos);
}

}  // namespace
}  // namespace brg
