#include "app/dialogs/record_field_rules.h"

#include "core/model/text_util.h"

namespace brg::app {

std::string record_text(std::string_view typed, bool one_line) {
  std::string text = area_text(std::string(typed), one_line);
  if (one_line) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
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
