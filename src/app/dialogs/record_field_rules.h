#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brg::app {

// The rules every record dialog applies to what the user typed, kept free
// of widgets.

// The text as it goes into a record: '~' ends a string in an area file and
// becomes '-'; in a one-line field every control byte becomes a blank, so
// it cannot start a new line of the file. Multi-line texts get CR LF line
// ends, the file's own.
std::string record_text(std::string_view typed, bool one_line);

// A number field of a record dialog: the name its messages give it and the
// values it can hold, those the readers take back and the servers keep.
struct NumberField {
  const char* name;  // "The close hour"
  int32_t low;
  int32_t high;
};

inline constexpr int32_t kInt16Low = -32768;
inline constexpr int32_t kInt16High = 32767;
inline constexpr int32_t kInt32Low = INT32_MIN;
inline constexpr int32_t kInt32High = INT32_MAX;

// The common kinds of number field.
constexpr NumberField int16_field(const char* name) { return {name, kInt16Low, kInt16High}; }
constexpr NumberField int32_field(const char* name) { return {name, kInt32Low, kInt32High}; }
// Percentages of a 16-bit field: a negative share means nothing.
constexpr NumberField percent16_field(const char* name) { return {name, 0, kInt16High}; }
constexpr NumberField hour_field(const char* name) { return {name, 0, 23}; }

// The number a field's text gives: a decimal number (an optional sign,
// digits, blanks around them) within the field's range. Nothing for
// letters, an empty text or a value the field cannot hold: a number is
// never cut, wrapped or clamped without a word.
std::optional<int32_t> typed_number(std::string_view text, const NumberField& field);

// "The close hour must be a number from 0 to 23."
std::string number_refusal(const NumberField& field);

}  // namespace brg::app
