// Saves every corpus file that opens in each of the writable dialects and
// reads each result back in the dialect it was written in.

#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "core/io/write/section_writers.h"
#include "support/test_app.h"
#include "corpus_walk.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

// Conversions that cannot be read back, with the reason.
const std::map<std::string, std::string> kConversionExceptions = {
};

// Dialects holds one TestApp per format, covering both the corpus source formats and the writable
// ones. add skips a format already present, so a format in both lists gets one app.
struct Dialects {
  std::map<AreaFormat, std::unique_ptr<TestApp>> apps;
  Dialects() {
    for (const CorpusSet& set : kCorpusSets) add(set.format);
    for (AreaFormat format : kWritableFormats) add(format);
  }
  void add(AreaFormat format) {
    if (apps.count(format)) return;
    // The second argument enables mobprograms, as WriteFixture passes it.
    auto app = std::make_unique<TestApp>(format, true);
    // Any question asked while opening or writing is answered Yes, so the run never waits for
    // input.
    app->ui.default_answer = Answer::Yes;
    apps[format] = std::move(app);
  }
  TestApp& operator[](AreaFormat format) { return *apps.at(format); }
};

// Each corpus file that opens in its own dialect is written in every writable format and reopened
// by that format's app. Counts and failure reports are kept per key.
TEST(WriteConversionTest, EveryOpenedCorpusFileReadsBackInEveryWritableDialect) {
  if (!corpus_present()) GTEST_SKIP() << "no corpus";
  Dialects dialects;
  TempDir out;
  std::map<std::string, std::string> failures;
  std::map<AreaFormat, int> converted;
  for (const CorpusSet& set : kCorpusSets) {
    TestApp& source = dialects[set.format];
    for (const fs::path& file : corpus_area_files(set.folder)) {
      auto doc = source.new_document();
      // A file that fails in its source dialect is skipped and appears in neither the counts nor
      // the failures.
      if (!doc->Open(file.string())) continue;
      for (AreaFormat format : kWritableFormats) {
        TestApp& target = dialects[format];
        std::string text;
        WriteContext ctx{*doc, text, format, true, target.settings.library(), target.ui};
        write_area(ctx);
        // The saved file keeps the corpus file name, so each format overwrites the previous
        // result.
        const std::string saved = out.write(file.filename().string(), text);
        auto reread = target.new_document();
        const std::string key = corpus_name(file) + " as " + dialect(format).short_name;
        if (reread->Open(saved))
          ++converted[format];
        else
          failures[key] = reread->load_report;
        // Logs are cleared after each read-back and each source file so messages do not pile up
        // across the corpus.
        target.ui.log.clear();
      }
      source.ui.log.clear();
    }
  }
  for (AreaFormat format : kWritableFormats)
    std::cout << "[ corpus   ] " << converted[format] << " files read back as " << dialect(format).short_name << "\n";
  // A failure not listed as an exception fails the test. A listed exception that now reads back is
  // also reported, so the list cannot go stale.
  for (const auto& [key, report] : failures)
    if (!kConversionExceptions.count(key)) ADD_FAILURE() << key << ":\n" << report;
  for (const auto& [key, reason] : kConversionExceptions)
    if (corpus_set_present(key)) {
      EXPECT_TRUE(failures.count(key)) << key << " is listed but reads back";
    }
}

}  // namespace
}  // namespace brg
