// Malformed files end in the load report: truncated files, huge tokens,
// and the inputs the fuzzer once found troublesome.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/io/read/area_loader.h"
#include "read_fixture.h"

namespace brg {
namespace {

using namespace std::string_literals;

// The line of the last byte of a text, counted as the reports count.
int last_line(const std::string& text) {
  if (text.empty()) return 0;
  return 1 + int(std::count(text.begin(), text.end() - 1, '\n'));
}

TEST(ReadBadInputTest, TruncatedFilesFailOnTheirLastLine) {
  struct Case {
    std::string text;
    const char* operation;
    const char* problem;
  } cases[] = {
      {kMercHeader, "Looking for new section", "# not found"},                        // no #$
      {kMercHeader + "#HELPS\n0 SCORE~\nYour score", "Reading help text", "Unexpected End of File"},
      {kMercHeader + "#ROOMS\n#3001", "Reading room name", "Unexpected End of File"},  // a number and nothing after
      {kMercHeader + "#RECALL\n3001", "Looking for new section", "# not found"},
      {kMercHeader + "#ROOMS\n#3001\nR~\n~\n0 0 0\nD0\n~\n~\n0 -1", "Reading exit 'to room'", "Bad number format"},
      {kMercHeader + "#RESETS\nM 0 3000 1", "Reading reset arg3", "Bad number format"},
      {kMercHeader + "#SPECIALS\nM", "Reading mob vnum", "Bad number format"},
  };
  for (const Case& c : cases) {
    ReadFixture f;
    EXPECT_FALSE(f.open(c.text)) << c.text;
    EXPECT_EQ(f.operation(), c.operation) << c.text;
    EXPECT_EQ(f.problem(), c.problem) << c.text;
    EXPECT_EQ(f.line(), last_line(c.text)) << c.text;
  }
}

// Every cut of a valid file before its #$ fails with a report, never
// naming a line beyond the end.
TEST(ReadBadInputTest, EveryPrefixOfTheSampleFailsWithAReport) {
  const std::string sample = read_file(std::string(BRG_SOURCE_DIR) + "/examples/sample.are");
  ASSERT_FALSE(sample.empty());
  const size_t end = sample.rfind("#$");
  ASSERT_NE(end, std::string::npos);
  TestApp app(AreaFormat::ROM24);
  app.ui.default_answer = Answer::Yes;
  // Every cut in the first records and at every line end; every fifth
  // byte elsewhere.
  for (size_t length = 0; length <= end + 1; ++length) {
    if (length > 600 && length % 5 != 0 && sample[length - 1] != '\n') continue;
    const std::string prefix = sample.substr(0, length);
    TAreaDocument doc(app.settings);
    TextStream in(prefix);
    ASSERT_FALSE(load_area(doc, in, "")) << length;
    ASSERT_FALSE(doc.load_report.empty()) << length;
    const size_t at = doc.load_report.find("\r\nLine: ") + 8;
    const int line = std::stoi(doc.load_report.substr(at));
    ASSERT_LE(line, last_line(prefix)) << length << "\n" << doc.load_report;
  }
  TAreaDocument doc(app.settings);
  TextStream whole(sample);
  EXPECT_TRUE(load_area(doc, whole, "")) << doc.load_report;
}

// before + 100 MB of x + after, built in one piece.
std::string with_huge_token(const std::string& before, const std::string& after) {
  constexpr size_t kHuge = 100u << 20;
  std::string text;
  text.reserve(before.size() + kHuge + after.size());
  text += before;
  text.append(kHuge, 'x');
  text += after;
  return text;
}

TEST(ReadBadInputTest, HugeTokens) {
  {
    // A 100 MB description without its tilde.
    ReadFixture f;
    EXPECT_FALSE(f.load(with_huge_token(kMercHeader + "#ROOMS\n#100\nRoom~\n", "")));
    EXPECT_EQ(f.operation(), "Reading room description");
    EXPECT_EQ(f.problem(), "Unexpected End of File");
    EXPECT_EQ(f.line(), 6);
  }
  {
    // A 100 MB section name.
    ReadFixture f;
    EXPECT_FALSE(f.load(with_huge_token(kMercHeader + "#", "\n#$\n")));
    EXPECT_EQ(f.operation(), "Reading new section name");
    EXPECT_EQ(f.problem(), "Word too long");
    EXPECT_EQ(f.field("Section"), "#AREA");
  }
  {
    // A 100 MB room name is kept whole; the report's progress field is cut.
    ReadFixture f;
    EXPECT_FALSE(f.load(with_huge_token(kMercHeader + "#ROOMS\n#100\n", "~\n~\n0 0 0\nS\n#101\n")));
    ASSERT_EQ(f.doc->rooms.size(), 1u);
    EXPECT_EQ(f.doc->rooms[0].name.size(), 100u << 20);
    EXPECT_EQ(f.field("Last Success"), std::string(63, 'x'));
  }
}

TEST(ReadBadInputTest, ControlBytesAndNulsAreOrdinaryCharacters) {
  ReadFixture f;
  const std::string text = kMercHeader + "#ROOMS\n#100\nR\0oom~\n\x01\x7f~\n0 0 0\nS\n#0\n#$\n"s;
  ASSERT_TRUE(f.open(text)) << f.report();
  EXPECT_EQ(f.doc->rooms[0].name, "R\0oom"s);
  ReadFixture g;
  EXPECT_FALSE(g.open(kMercHeader + "#ROOMS\n#100\nR~\n~\n0 0 0\n\0\n"s));
  // As with the servers' own messages, a NUL ends the problem text.
  EXPECT_EQ(g.problem(), "Vnum #100 has a flag that is not D, E, or S, or ROM flags H, M, C, or O: ");
}

}  // namespace
}  // namespace brg
