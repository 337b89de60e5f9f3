#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/io/read/text_stream.h"
#include "core/model/area_format.h"

namespace brg {

class TAreaDocument;

// A failed load. The report names the section, the last record read, the
// step under way and the line.
class LoadFailure : public std::runtime_error {
 public:
  explicit LoadFailure(std::string report) : std::runtime_error(report), report_(std::move(report)) {}
  const std::string& report() const { return report_; }

 private:
  std::string report_;
};

// The token readers every section reader uses. `operation` names the step
// for the load report only.
int skip_blanks(TextStream& in);
int32_t read_number(TAreaDocument& doc, TextStream& in, std::string_view operation);
uint32_t read_flags(TAreaDocument& doc, TextStream& in, std::string_view operation);
std::string read_string(TAreaDocument& doc, TextStream& in, std::string_view operation);
std::string read_word(TAreaDocument& doc, TextStream& in, std::string_view operation);
std::string read_to_eol(TAreaDocument& doc, TextStream& in);

// Formats the load report and throws LoadFailure.
[[noreturn]] void load_error(TAreaDocument& doc, TextStream& in, std::string_view operation,
                             std::string_view problem);

// The report text itself, for a given line number.
std::string load_report(const TAreaDocument& doc, std::string_view operation, int line,
                        std::string_view problem);

// Flag sets as text: letters A..Z a..f and '|'-joined decimal groups in,
// letters (ROM dialects) or '|'-joined bit values (others) out.
uint32_t flags_from_text(std::string_view text);
std::string flags_to_text(AreaFormat format, uint32_t value);
// flags_to_text's two forms, appended: one letter per set bit, bit 31 left
// out, or the '|'-joined values of the set bits, bit 31 included; "0" when
// the form has nothing to write.
void append_flags_text(std::string& out, uint32_t value, bool letters);

// The bit of a flag letter: 'A'..'Z' bits 0 to 25, 'a'..'f' bits 26 to 31;
// nothing for any other character. Area files never hold 'f' (bit 31).
std::optional<uint32_t> flag_letter_bit(char c);

inline bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
inline bool is_digit(int c) { return c >= '0' && c <= '9'; }
inline bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Letter of each flag bit 0..30.
inline constexpr std::string_view kFlagLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde";

}  // namespace brg
