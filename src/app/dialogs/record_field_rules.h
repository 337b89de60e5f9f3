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

// The leading decimal number of a field (no digit gives 0), or nothing
// when it lies outside [low, high]: a number is never wrapped or clamped
// without a word.
std::optional<int32_t> field_number(std::string_view text, int32_t low, int32_t high);

// "Please enter a number from %d to %d."
std::string number_range_message(int32_t low, int32_t high);


}  // namespace brg::app
