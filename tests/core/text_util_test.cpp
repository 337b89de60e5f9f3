/*
 * Checks the two decimal readers. leading_decimal takes a number from the start of the text and
 * clamps it at the int64 limits. parse_plain_decimal accepts only text that is entirely an
 * optionally minus-signed decimal within int32.
 */
#include "core/model/text_util.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace brg {
namespace {

TEST(TextUtilTest, LeadingDecimalReadsLikeStrtol) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const struct {
    const char* text;
    std::optional<int64_t> value;
  } cases[] = {
      {"12", 12},
      {"  \t-3", -3},
      {"+7", 7},
      {"6abc", 6},
      {"15:flag", 15},
      {"4294967295", 4294967295},
      {"9223372036854775807", kMax},
      {"99999999999999999999", kMax},
      {"-9223372036854775808", kMin},
      {"-99999999999999999999", kMin},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"-", std::nullopt},
      {"- 5", std::nullopt},
  };
  // Out-of-range text clamps to the int64 bound of its sign instead of failing. nullopt comes only
  // when no digit follows the optional blanks and sign, as with "-" or "- 5".
  for (const auto& c : cases) EXPECT_EQ(leading_decimal(c.text), c.value) << "[" << c.text << "]";
}

TEST(TextUtilTest, PlainDecimalIsTheWholeTextWithinInt32) {
  const struct {
    const char* text;
    bool plain;
    int32_t value;
  } cases[] = {
      {"0", true, 0},           {"-12", true, -12},          {"2147483647", true, 2147483647},
      {"2147483648", false, 0}, {"+5", false, 0},            {" 5", false, 0},
      {"5 ", false, 0},         {"AB", false, 0},            {"", false, 0},
  };
  for (const auto& c : cases) {
    int32_t number = 0;
    // A leading "+", surrounding blanks or 2147483648 all make the whole text refused, where
    // leading_decimal would have read a number.
    EXPECT_EQ(parse_plain_decimal(c.text, number), c.plain) << "[" << c.text << "]";
    // The out value is checked only on success, since the cases say nothing about what a refused
    // text leaves in it.
    if (c.plain) {
      EXPECT_EQ(number, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace brg
