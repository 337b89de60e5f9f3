#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/shared_text.h"

namespace brg {

// ASCII-only case folding: area files are byte streams, not locale text.
inline char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
inline char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// The text with its first letter passed through `fold`; the same text when
// that changes nothing.
inline SharedText with_first_letter(const SharedText& text, char (*fold)(char)) {
  if (text.empty() || fold(text[0]) == text[0]) return text;
  std::string folded = text;
  folded[0] = fold(folded[0]);
  return folded;
}

bool iequals(std::string_view a, std::string_view b);
bool istarts_with(std::string_view text, std::string_view prefix);

// printf-style formatting into a std::string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Cuts a number to the 16-bit field it is stored in.
inline int16_t cut16(int32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }

// A typed text as an area file can hold it: '~' ends a string there and
// becomes '-' (as the servers turn it in player text); in a one-line text
// (a name, a keyword, a reset comment) every control byte becomes a blank,
// so it cannot start a new line of the file.
std::string area_text(std::string text, bool one_line);

// Strips trailing bytes 0..32 (blanks, line ends, control bytes).
void trim_trailing_blanks(std::string& text);

// A text that is nothing but an optional '-' and decimal digits, within the
// range of int32_t.
bool parse_plain_decimal(std::string_view text, int32_t& number);

// The decimal number a text starts with, read as strtol reads it: optional
// blanks and sign, then digits up to the first other character; a number
// beyond the range of int64_t gives the nearest limit. Nothing when no digit
// follows. Callers decide how to fit the value: cut it to the field, or
// refuse it.
std::optional<int64_t> leading_decimal(std::string_view text);

}  // namespace brg
