/*
 * Turns typed dialog text into record text, and reads typed numbers against a field's range;
 * number_refusal gives the message for a number that typed_number rejects.
 */
#include "app/dialogs/record_field_rules.h"

#include "app/dialogs/tilde_notice.h"
#include "core/model/text_util.h"

namespace brg::app {

std::string record_text(std::string_view typed, bool one_line) {
  TildeWatch::saw(typed);
  std::string text = area_text(std::string(typed), one_line);
  if (one_line) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A bare LF gets a CR before it, and an LF that already follows a CR is left alone, so "a\nb"
    // and "a\r\nb" both become "a\r\nb".
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

std::optional<int32_t> typed_number(std::string_view text, const NumberField& field) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  // Only blanks are trimmed, so "  +17 " becomes "+17" here and "17" after the sign below.
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.front() == '+') {
    text.remove_prefix(1);
    // A second sign ("+-5") makes no number.
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  int32_t number = 0;
  if (!parse_plain_decimal(text, number)) return std::nullopt;
  if (number < field.low || number > field.high) return std::nullopt;
  return number;
}

std::string number_refusal(const NumberField& field) {
  return format("%s must be a number from %d to %d.", field.name, field.low, field.high);
}

}  // namespace brg::app
