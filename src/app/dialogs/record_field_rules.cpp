#include "app/dialogs/record_field_rules.h"

#include "core/model/text_util.h"

namespace brg::app {

std::string record_text(std::string_view typed, bool one_line) {
  std::string out;
  out.reserve(typed.size());
  for (size_t i = 0; i < typed.size(); ++i) {
    char c = typed[i];
    if (c == '~') {
      out += '-';
    } else if (one_line && static_cast<unsigned char>(c) < 32) {
      out += ' ';
    } else if (!one_line && c == '\n' && (i == 0 || typed[i - 1] != '\r')) {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<int32_t> field_number(std::string_view text, int32_t low, int32_t high) {
  const int64_t value = leading_decimal(text).value_or(0);
  if (value < low || value > high) return std::nullopt;
  return int32_t(value);
}

std::string number_range_message(int32_t low, int32_t high) {
  return format("Please enter a number from %d to %d.", low, high);
}

}  // namespace brg::app
