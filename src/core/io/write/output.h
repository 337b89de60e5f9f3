#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/shared_text.h"

// The writers name things after the document's file.

namespace brg {

// The conventions every area writer shares. Lines end in CR LF, written
// explicitly; nothing in a text is escaped.

inline constexpr std::string_view kEol = "\r\n";

void put_number(std::string& out, int64_t value);

// A string field: the text, then "~" and the line end.
void put_string(std::string& out, std::string_view text);

// A description that must end with exactly one line end before its tilde:
// the record's own text loses its trailing blanks and control bytes first.
void put_trimmed(std::string& out, SharedText& text);

// What stands after the last field of a reset, shop or special line (the
// line end is the caller's). A comment that starts with a printable
// character gets three tabs before it; any other is written as it is, except
// that a comment starting with a space after a number gets one more space,
// because the number reader swallows one. The OLC form puts one blank
// (`lead`) where the others put three tabs.
void put_line_comment(std::string& out, std::string_view comment, bool after_number,
                      std::string_view lead = "\t\t\t");

// The flag bits an area file holds: bit 31 has no written form.
inline constexpr uint32_t kWrittenFlagBits = 0x7fffffffu;

// Flag sets, bits 0 to 30 ("0" when none of them is set): the decimal form
// 1|4|32 and the letter form ACF, as flags_to_text writes them.
void put_flags(std::string& out, uint32_t value, bool letters);
inline void put_decimal_flags(std::string& out, uint32_t value) { put_flags(out, value, false); }
inline void put_letter_flags(std::string& out, uint32_t value) { put_flags(out, value, true); }

// Dice as N d S + B, for example 2d6+-1.
void put_dice(std::string& out, int32_t number, int32_t size, int32_t bonus);

// A word the readers take back whole: bare when it holds no blank and does
// not start with a quote, otherwise between quotes ('' when empty).
void put_word(std::string& out, std::string_view word);

}  // namespace brg
