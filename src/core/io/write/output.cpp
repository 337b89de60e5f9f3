/*
 * Appenders shared by the area writers, each adding one field in the file's layout to a string
 * buffer the caller owns, with CR LF written explicitly. put_trimmed also replaces the record's
 * text, so the model matches what was written.
 */
#include "core/io/write/output.h"

#include <charconv>

#include "core/io/read/text_reader.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

// Bytes 33 to 127 count as printable; space and control bytes do not.
bool is_printable(unsigned char c) { return c >= 33 && c <= 127; }

}  // namespace

void put_number(std::string& out, int64_t value) {
  char buffer[24];
  // 24 bytes hold any int64_t in decimal, sign included, so to_chars always has room.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void put_string(std::string& out, std::string_view text) {
  out += text;
  out += "~\r\n";
}

void put_trimmed(std::string& out, SharedText& text) {
  // Every trailing byte at or below 32 is dropped, so "A room.\r\n" is written as "A room."
  // followed by CR LF and the tilde line.
  std::string_view kept = text.view();
  while (!kept.empty() && static_cast<unsigned char>(kept.back()) <= 32) kept.remove_suffix(1);
  out += kept;
  out += "\r\n~\r\n";
  // The record keeps the text as it was written.
  if (kept.size() != text.size()) text = SharedText(kept);
}

void put_line_comment(std::string& out, std::string_view comment, bool after_number, std::string_view lead) {
  // An empty comment writes nothing, not even the lead.
  if (comment.empty()) return;
  if (is_printable(static_cast<unsigned char>(comment.front())))
    out += lead;
  else if (after_number && comment.front() == ' ')
    out += ' ';
  out += comment;
}

void put_flags(std::string& out, uint32_t value, bool letters) {
  append_flags_text(out, value & kWrittenFlagBits, letters);
}

void put_dice(std::string& out, int32_t number, int32_t size, int32_t bonus) {
  put_number(out, number);
  out += 'd';
  put_number(out, size);
  out += '+';
  put_number(out, bonus);
}

void put_word(std::string& out, std::string_view word) {
  // Quotes are needed for an empty word, a leading quote or any blank inside; "it's" goes out as
  // "it's" in double quotes.
  bool needs_quotes = word.empty() || word.front() == '\'' || word.front() == '"';
  for (char c : word) needs_quotes = needs_quotes || is_blank(static_cast<unsigned char>(c));
  if (!needs_quotes) {
    out += word;
    return;
  }
  // A word holding a single quote goes between double quotes; the readers
  // (ours and the servers') take either.
  char quote = word.find('\'') == std::string_view::npos ? '\'' : '"';
  out += quote;
  out += word;
  out += quote;
}

}  // namespace brg
