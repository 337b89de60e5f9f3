/*
 * Checks the token readers that parse area text from a TextStream. It covers numbers with '|'
 * sums, flags in letter or decimal form, '~'-ended strings, quoted words and rest-of-line reads.
 * For each reader it checks both the value returned and exactly what is left unread. Failures
 * surface as LoadFailure, whose report names the section, the last success, the operation and the
 * line. The flag-text helpers are checked on their own, including the letter-to-bit mapping and
 * the per-dialect output, and they round-trip through flags_from_text.
 */
#include "core/io/read/text_reader.h"

#include <gtest/gtest.h>

#include "support/bare_app.h"

namespace brg {
namespace {

// The fixture's document supplies section_name and last_success, which go into every failure
// report.
class TextReaderTest : public ::testing::Test {
 protected:
  BareApp app;
  // app is declared first so it exists when doc is built from it.
  TAreaDocument doc{app};

  // Runs a reader over `input`; returns what it gave and what is left.
  template <class Reader>
  auto run(const std::string& input, Reader reader) {
    TextStream in(input);
    auto value = reader(in);
    // The unread rest is everything from the stream's current position onward, so a reader's
    // consumption is checked byte for byte.
    std::string rest(in.data().substr(in.tell()));
    return std::make_pair(value, rest);
  }

  std::string failure_of(const std::string& input, std::function<void(TextStream&)> reader) {
    TextStream in(input);
    try {
      reader(in);
    } catch (const LoadFailure& failure) {
      return failure.report();
    }
    // A reader that does not throw returns this marker, so each find on the report fails the test.
    return "no failure";
  }
};

TEST_F(TextReaderTest, NumbersAndWhatTheyLeave) {
  struct Case {
    const char* input;
    int32_t value;
    const char* rest;
  } cases[] = {
      {"12 34", 12, "34"},        // one space after a number is consumed
      {"12\n34", 12, "\n34"},     // other terminators stay
      {"  -7\tx", -7, "\tx"},     //
      {"+7", 7, ""},              //
      {"1|2|4 x", 7, "x"},        // '|' sums full numbers
      {"1|2|8", 11, ""},          //
      {"-5|3", -2, ""},           //
      {"1| 2", 3, ""},            // the next term may start with blanks
      {"42abc", 42, "abc"},       //
      {"4294967295", -1, ""},     // no overflow check: wraps like the original
  };
  // "1|2|4 x" sums 1+2+4 to 7 and consumes the one space after it. "-5|3" gives -2, and
  // "4294967295" lands in int32_t as -1.
  for (const Case& c : cases) {
    auto [value, rest] = run(c.input, [&](TextStream& in) { return read_number(doc, in, "op"); });
    EXPECT_EQ(value, c.value) << c.input;
    EXPECT_EQ(rest, c.rest) << c.input;
  }
}

TEST_F(TextReaderTest, BadNumbersFailWithTheirReport) {
  // Every malformed input, including an empty one and a sign with no digits, must report the given
  // operation and "Bad number format".
  for (const char* input : {"- 5", "x", "", "+", "1|x"}) {
    std::string report = failure_of(input, [&](TextStream& in) { read_number(doc, in, "Reading room VNUM"); });
    EXPECT_NE(report.find("Operation: Reading room VNUM\r\n"), std::string::npos) << input;
    EXPECT_NE(report.find(" Bug: Bad number format"), std::string::npos) << input;
  }
}

TEST_F(TextReaderTest, FlagsInLetterAndDecimalForm) {
  struct Case {
    const char* input;
    uint32_t value;
    const char* rest;
  } cases[] = {
      {"A|B", 3, ""},          {"AB|4", 7, ""},      {"B1", 21, ""},       {"A1", 11, ""},
      {"1024 x", 1024, "x"},   {"CD\n", 12, "\n"},   {"e", 1073741824, ""}, {"-1", 0, "-1"},
      {"0", 0, ""},            {"ABC DEF", 7, "DEF"},
  };
  // Letters OR bits together: "A|B" and "AB" mean 1|2. "e" is bit 30 (1073741824). "-1" yields 0
  // and consumes nothing, and "ABC DEF" stops at the blank after 7.
  for (const Case& c : cases) {
    auto [value, rest] = run(c.input, [&](TextStream& in) { return read_flags(doc, in, "op"); });
    EXPECT_EQ(value, c.value) << c.input;
    EXPECT_EQ(rest, c.rest) << c.input;
  }
  // 'f' stands for bit 31 in typed texts only; an area file never holds it.
  for (const char* input : {"Ag", "f", "Bz"})
    EXPECT_NE(failure_of(input, [&](TextStream& in) { read_flags(doc, in, "op"); }).find("Invalid flag character"),
              std::string::npos)
        << input;
}

TEST_F(TextReaderTest, StringsKeepEverythingButLeadingBlanks) {
  struct Case {
    const char* input;
    const char* value;
    const char* rest;
  } cases[] = {
      {"~rest", "", "rest"},
      {"  \r\n  hello  ~x", "hello  ", "x"},
      {"line one\r\nline two\r\n~\r\n", "line one\r\nline two\r\n", "\r\n"},
      {"\xe9t\xe9~", "\xe9t\xe9", ""},
  };
  // Leading blanks and line ends are skipped, while trailing blanks and inner CRLFs are kept. The
  // '~' is consumed, bytes above 0x7f pass through unchanged, and input with no '~' fails with
  // "Unexpected End of File".
  for (const Case& c : cases) {
    auto [value, rest] = run(c.input, [&](TextStream& in) { return read_string(doc, in, "op"); });
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(rest, c.rest);
  }
  for (const char* input : {"no tilde", "", "   "}) {
    EXPECT_NE(failure_of(input, [&](TextStream& in) { read_string(doc, in, "op"); }).find("Unexpected End of File"),
              std::string::npos);
  }
}

TEST_F(TextReaderTest, LongStringsAreReadWhole) {
  // A 1 MiB string must come back whole, with no length cap like the one on words.
  std::string text(1 << 20, 'x');
  auto [value, rest] = run(text + "~", [&](TextStream& in) { return read_string(doc, in, "op"); });
  EXPECT_EQ(value.size(), text.size());
}

TEST_F(TextReaderTest, Words) {
  struct Case {
    std::string input;
    std::string value;
    std::string rest;
  } cases[] = {
      {"  sword and", "sword", " and"},
      {"'acid blast' 0", "acid blast", " 0"},
      {"\"two words\"x", "two words", "x"},
      {"''", "", ""},
      {"'open to the end", "open to the end", ""},
      {"last", "last", ""},
      {"", "", ""},
      {std::string(159, 'w') + " ", std::string(159, 'w'), " "},
      {"'" + std::string(159, 'q') + "'", std::string(159, 'q'), ""},
  };
  // Single or double quotes let a word hold spaces, an unclosed quote runs to the end of input,
  // and the blank after an unquoted word stays unread. 159 characters is the longest word
  // accepted; 160, quoted or not, fails with "Word too long".
  for (const Case& c : cases) {
    auto [value, rest] = run(c.input, [&](TextStream& in) { return read_word(doc, in, "op"); });
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(rest, c.rest);
  }
  for (std::string input : {std::string(160, 'w') + " ", "'" + std::string(160, 'q') + "'"}) {
    EXPECT_NE(failure_of(input, [&](TextStream& in) { read_word(doc, in, "op"); }).find("Word too long"),
              std::string::npos);
  }
}

TEST_F(TextReaderTest, RestOfLineSwallowsLineEnds) {
  struct Case {
    const char* input;
    const char* value;
    const char* rest;
  } cases[] = {
      {" ; guard\r\n\r\n\nM 0", " ; guard", "M 0"},
      {"\r\nX", "", "X"},
      {"\n\rnext", "", "next"},
      {"to the end", "to the end", ""},
  };
  // The text up to the line end is returned, then every following '\r' and '\n' in any mix is
  // consumed; "\n\r" counts as line ends too.
  for (const Case& c : cases) {
    auto [value, rest] = run(c.input, [&](TextStream& in) { return read_to_eol(doc, in); });
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(rest, c.rest);
  }
}

TEST_F(TextReaderTest, ReportNamesSectionLastSuccessAndLine) {
  doc.section_name = "ROOMS";
  doc.last_success = "<none>";
  std::string report = failure_of("1\n2\nx", [&](TextStream& in) {
    read_number(doc, in, "a");
    read_number(doc, in, "b");
    read_number(doc, in, "Reading room VNUM");
  });
  EXPECT_EQ(report,
            "Section: #ROOMS\r\nLast Success: <none>\r\nOperation: Reading room VNUM\r\nLine: 3\r\n Bug: Bad "
            "number format");
  // A LF belongs to the line it ends; an error at the end names the last line.
  EXPECT_NE(failure_of("7\n", [&](TextStream& in) { read_string(doc, in, "s"); }).find("Line: 1\r\n"),
            std::string::npos);
  EXPECT_NE(failure_of("", [&](TextStream& in) { read_string(doc, in, "s"); }).find("Line: 0\r\n"),
            std::string::npos);
}

TEST(FlagText, FromText) {
  struct Case {
    const char* text;
    uint32_t value;
  } cases[] = {{"ABD", 11}, {"1|4|32", 37}, {"A4", 5}, {"", 0}, {"f", 0x80000000u}, {"12x", 0}, {"1|2x", 1}};
  // "A4" sums to 5 and "f" gives bit 31. An invalid term counts as 0: "12x" gives 0, while "1|2x"
  // keeps its good term 1.
  for (const Case& c : cases) EXPECT_EQ(flags_from_text(c.text), c.value) << c.text;
}

TEST(FlagText, LetterBits) {
  const struct {
    char letter;
    std::optional<uint32_t> bit;
  } cases[] = {{'A', 1u},       {'Z', 1u << 25}, {'a', 1u << 26},     {'e', 1u << 30}, {'f', 1u << 31},
               {'g', std::nullopt}, {'@', std::nullopt}, {'0', std::nullopt}, {'|', std::nullopt}};
  // 'A' to 'Z' map to bits 0 to 25 and 'a' to 'f' to bits 26 to 31; any other character has no
  // bit.
  for (const auto& c : cases) EXPECT_EQ(flag_letter_bit(c.letter), c.bit) << c.letter;
}

TEST(FlagText, ToTextPerDialect) {
  // ROM dialects write letters, with "0" for no bits; Merc and Envy write decimal terms joined by
  // '|'. Bit 31 alone is written as "2147483648" by Merc2 and as "0" by ROM24, so the round-trip
  // loop uses only values below bit 31.
  EXPECT_EQ(flags_to_text(AreaFormat::ROM24, 0), "0");
  EXPECT_EQ(flags_to_text(AreaFormat::ROM24, 37), "ACF");
  EXPECT_EQ(flags_to_text(AreaFormat::ROM23, 1073741824), "e");
  EXPECT_EQ(flags_to_text(AreaFormat::Merc2, 6), "2|4");
  EXPECT_EQ(flags_to_text(AreaFormat::Envy1, 37), "1|4|32");
  EXPECT_EQ(flags_to_text(AreaFormat::Merc2, 0x80000000u), "2147483648");
  EXPECT_EQ(flags_to_text(AreaFormat::ROM24, 0x80000000u), "0");
  for (uint32_t value : {1u, 37u, 0x7fffffffu, 123456u})
    for (AreaFormat f : {AreaFormat::ROM24, AreaFormat::Merc2})
      EXPECT_EQ(flags_from_text(flags_to_text(f, value)), value);
}

}  // namespace
}  // namespace brg
