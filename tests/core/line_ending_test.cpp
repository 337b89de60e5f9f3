// Line endings: found from a file's first lines, kept by a save, LF for a
// new area unless the profile says otherwise.
#include <gtest/gtest.h>

#include <random>

#include "core/io/line_ending.h"
#include "core/io/write/file_bytes.h"
#include "core/io/write/output_sink.h"
#include "core/corpus_walk.h"
#include "support/test_app.h"

namespace brg {
namespace {

TEST(LineEndingTest, TheMajorityOfTheFirstLinesDecides) {
  struct Case {
    const char* bytes;
    LineEnding expected;
  };
  const Case cases[] = {
      {"#AREA\nx~\n", LineEnding::LF},
      {"#AREA\r\nx~\r\n", LineEnding::CRLF},
      {"a\r\nb\r\nc\n", LineEnding::CRLF},   // mixed: most are CR LF
      {"a\nb\nc\r\n", LineEnding::LF},       // mixed: most are LF
      {"a\r\nb\n", LineEnding::LF},          // a tie
      {"", LineEnding::LF},
      {"no line end", LineEnding::LF},
      {"a\rb\rc\r\n", LineEnding::CRLF},     // a lone CR ends no line
  };
  for (const Case& c : cases) EXPECT_EQ(detect_line_ending(c.bytes), c.expected) << c.bytes;

  // Only the first lines count.
  std::string late_lf(2000, ' ');
  for (int i = 0; i < 1000; ++i) late_lf += "x\r\n";
  for (int i = 0; i < 5000; ++i) late_lf += "y\n";
  EXPECT_EQ(detect_line_ending(late_lf), LineEnding::CRLF);
}

TEST(LineEndingTest, OnlyCrLfPairsChangeForLf) {
  struct Case {
    const char* text;
    LineEnding ending;
    const char* expected;
  };
  const Case cases[] = {
      {"a\r\nb\r\n", LineEnding::LF, "a\nb\n"},
      {"a\r\r\nb\rc\n\r", LineEnding::LF, "a\r\nb\rc\n\r"},
      {"a\r\nb\n", LineEnding::CRLF, "a\r\nb\n"},
      {"", LineEnding::LF, ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    apply_line_ending(text, c.ending);
    EXPECT_EQ(text, c.expected) << c.text;
  }
  EXPECT_EQ(line_ending_from_name("crlf"), LineEnding::CRLF);
  EXPECT_EQ(line_ending_from_name("LF"), LineEnding::LF);
  EXPECT_EQ(line_ending_from_name("cr"), std::nullopt);
  EXPECT_STREQ(line_ending_name(LineEnding::CRLF), "CRLF");
}

std::string sample_area() { return read_file(std::string(BRG_SOURCE_DIR) + "/examples/sample.are"); }

// A file in the editor's own layout comes back byte for byte in either
// ending, and never in the other.
TEST(LineEndingTest, ASaveKeepsTheEndingOfTheFileRead) {
  TestApp app(AreaFormat::ROM24);
  TempDir dir;
  // The writers' layout of the sample, with CR LF.
  auto first = app.new_document();
  ASSERT_TRUE(first->Open(dir.write("sample.are", sample_area())));
  first->line_ending = LineEnding::CRLF;
  const std::string crlf = area_file_bytes(*first, app.ui);
  std::string lf = crlf;
  apply_line_ending(lf, LineEnding::LF);
  ASSERT_NE(lf, crlf);

  const std::string* variants[] = {&lf, &crlf};
  for (const std::string* bytes : variants) {
    const std::string path = dir.write("sample.are", *bytes);  // the header names the file
    auto doc = app.new_document();
    ASSERT_TRUE(doc->Open(path));
    EXPECT_EQ(doc->line_ending, bytes == &lf ? LineEnding::LF : LineEnding::CRLF);
    ASSERT_TRUE(doc->Commit(true));
    EXPECT_EQ(read_file(path), *bytes) << (bytes == &lf ? "LF" : "CRLF");
  }
}

TEST(LineEndingTest, NewAreasTakeTheProfileSetting) {
  struct Case {
    const char* profile;
    LineEnding expected;
  };
  const Case cases[] = {{"", LineEnding::LF}, {"LineEnding=CRLF\n", LineEnding::CRLF}, {"LineEnding=lf\n", LineEnding::LF}};
  for (const Case& c : cases) {
    TempDir config;
    config.write("bramblegate.ini", std::string("[BRAMBLEGATE]\n") + c.profile);
    ScriptedUi ui;
    ui.inputs.push_back("100");
    TestClipboard clipboard;
    AppSettings settings(ui, clipboard, config.path());
    TAreaDocument doc(settings);
    ASSERT_TRUE(doc.Open());
    EXPECT_EQ(doc.line_ending, c.expected) << c.profile;
    doc.set_path(config.file("new.are"));
    ASSERT_TRUE(doc.Commit(true));
    const std::string bytes = read_file(config.file("new.are"));
    EXPECT_EQ(bytes.find('\r') == std::string::npos, c.expected == LineEnding::LF) << c.profile;
  }
}

// C source follows the rule as well.
TEST(LineEndingTest, RoomSourceKeepsTheEnding) {
  TestApp app(AreaFormat::ROM24);
  TempDir dir;
  auto doc = app.new_document();
  ASSERT_TRUE(doc->Open(dir.write("sample.are", sample_area())));
  ASSERT_EQ(doc->line_ending, LineEnding::LF);
  app.settings.set_file_format(AreaFormat::Ogham16NT);
  doc->set_path(dir.file("sample.c"));
  ASSERT_TRUE(doc->Commit(true));
  const std::string source = read_file(dir.file("sample.c"));
  EXPECT_NE(source.find("\n{\n"), std::string::npos);
  EXPECT_EQ(source.find('\r'), std::string::npos);
}

// A stock world kept with LF: opened and saved unchanged, no line of it
// gets a CR.
TEST(LineEndingTest, AnLfStockWorldStaysLf) {
  const auto files = corpus_area_files("rom24/genealogy-rom24b6");
  if (files.empty()) GTEST_SKIP() << "corpus not present";
  TestApp app(AreaFormat::ROM24);
  TempDir dir;
  int checked = 0;
  for (const auto& file : files) {
    const std::string bytes = read_file(file.string());
    if (bytes.find('\r') != std::string::npos) continue;
    auto doc = app.new_document();
    if (!doc->Open(file.string())) continue;
    doc->set_path(dir.file(file.filename().string()));
    ASSERT_TRUE(doc->Commit(true)) << file;
    EXPECT_EQ(read_file(doc->path()).find('\r'), std::string::npos) << corpus_name(file);
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

// A save hands its text on in pieces; whatever the cut, the bytes are those
// of the whole text turned at once, also where a CR ends a piece and for
// the OLC form's second turn (CR CR LF becomes CR LF, then LF).
TEST(LineEndingTest, PiecesGetTheLineEndsOfTheWholeText) {
  std::mt19937 random(27);
  const char alphabet[] = {'\r', '\n', 'a', '~'};
  for (int round = 0; round < 200; ++round) {
    std::string whole;
    const size_t length = random() % 60;
    for (size_t i = 0; i < length; ++i) whole += alphabet[random() % 4];
    for (int passes = 0; passes <= 2; ++passes) {
      std::string expected = whole;
      for (int i = 0; i < passes; ++i) apply_line_ending(expected, LineEnding::LF);

      std::string written;
      const ByteSink sink = [&written](std::string_view piece) {
        written += piece;
        return true;
      };
      OutputSink output(sink, passes, 1 + random() % 5);
      std::string buffer;
      for (char c : whole) {
        if (random() % 3 == 0) output.spill(buffer);
        buffer += c;
      }
      ASSERT_TRUE(output.finish(buffer));
      EXPECT_EQ(written, expected) << "passes " << passes << ", text " << ::testing::PrintToString(whole);
    }
  }
}

TEST(LineEndingTest, AFailedPieceFailsTheWhole) {
  int calls = 0;
  const ByteSink sink = [&calls](std::string_view) { return ++calls > 1; };
  OutputSink output(sink, 0, 4);
  std::string buffer = "first piece";
  output.spill(buffer);
  buffer = "second";
  EXPECT_FALSE(output.finish(buffer));
}

}  // namespace
}  // namespace brg
