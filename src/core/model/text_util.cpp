/*
 * Byte-wise text helpers for area files: ASCII case-insensitive comparison, printf-style
 * formatting, trimming, strict and lenient decimal parsing, and making typed text storable in an
 * area file.
 */
#include "core/model/text_util.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace brg {

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  return true;
}

bool istarts_with(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && iequals(text.substr(0, prefix.size()), prefix);
}

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  // A va_list is used up by one vsnprintf, so the length is measured on a copy; the second call
  // gets size + 1 so its closing NUL lands in the string's own terminator slot, and a negative
  // size gives an empty string.
  int size = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out(size > 0 ? size_t(size) : 0, '\0');
  if (size > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  va_end(args);
  return out;
}

void trim_trailing_blanks(std::string& text) {
  size_t end = text.size();
  while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  text.resize(end);
}

bool parse_plain_decimal(std::string_view text, int32_t& number) {
  if (text.empty()) return false;
  auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number: "12x" fails although from_chars has already stored 12 in
  // number, and "+5", " 5" and values beyond int32_t fail too.
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::optional<int64_t> leading_decimal(std::string_view text) {
  auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  size_t i = 0;
  while (i < text.size() && is_space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
  // Kept as a magnitude, so that the lowest int64_t fits as well.
  const uint64_t limit = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
  uint64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const unsigned digit = unsigned(text[i] - '0');
    // Saturates instead of overflowing: once another digit would pass the limit the magnitude
    // stays there, so "-99999999999999999999" gives INT64_MIN and the positive form INT64_MAX.
    magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
  }
  return negative ? int64_t(0 - magnitude) : int64_t(magnitude);
}

std::string area_text(std::string text, bool one_line) {
  for (char& c : text) {
    if (c == '~')
      c = '-';
    else if (one_line && (static_cast<unsigned char>(c) < 32 || c == 127))
      c = ' ';
  }
  return text;
}

}  // namespace brg
