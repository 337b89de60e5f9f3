/*
 * Implements the token readers of area files on a TextStream: blanks, numbers, flag sets,
 * '~'-ended strings, words and rest-of-line text, each failure thrown as a LoadFailure whose
 * report names section, last success, step and line. It also converts flag sets between text and
 * bits. Readers consume what they return and put back at most the one character after it, which is
 * all the stream's put-back allows.
 */
#include "core/io/read/text_reader.h"

#include <algorithm>
#include <charconv>

#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

// A word, quoted or not, holds at most 159 characters; the 160th raises an error.
constexpr size_t kMaxWord = 159;

}  // namespace

// Returns the first non-blank character, already consumed, or kEof.
int skip_blanks(TextStream& in) {
  int c;
  do c = in.get();
  while (is_blank(c));
  return c;
}

int32_t read_number(TAreaDocument& doc, TextStream& in, std::string_view operation) {
  // A '|' joins terms into a sum; each term is a full number of its own.
  uint32_t total = 0;
  for (;;) {
    int c = skip_blanks(in);
    bool negative = false;
    // Each term may carry one sign.
    if (c == '+') {
      c = in.get();
    } else if (c == '-') {
      negative = true;
      c = in.get();
    }
    if (!is_digit(c)) load_error(doc, in, operation, "Bad number format");
    uint32_t value = 0;
    while (is_digit(c)) {
      // Unsigned arithmetic wraps instead of overflowing, and the total is cast back to signed.
      // Example: "5|-2" adds 5 and 0-2 for 3.
      value = value * 10 + uint32_t(c - '0');
      c = in.get();
    }
    total += negative ? 0u - value : value;
    if (c == '|') continue;
    // One space after the number is consumed; any other character is put back for the next reader.
    if (c != ' ') in.unget();
    return static_cast<int32_t>(total);
  }
}

uint32_t read_flags(TAreaDocument& doc, TextStream& in, std::string_view operation) {
  uint32_t total = 0;
  for (;;) {
    int c = skip_blanks(in);
    uint32_t value = 0;
    if (!is_digit(c)) {
      while (is_letter(c)) {
        // 'f' is refused here, though flag_letter_bit maps it.
        std::optional<uint32_t> bit = c == 'f' ? std::nullopt : flag_letter_bit(char(c));
        if (!bit) load_error(doc, in, operation, "Invalid flag character");
        value |= *bit;
        c = in.get();
      }
    }
    // Digits continue what letters began: A1 reads as 11.
    while (is_digit(c)) {
      value = value * 10 + uint32_t(c - '0');
      c = in.get();
    }
    // Terms are added, not OR'd: "AB|4" is 3 plus 4, so 7, but "A|A" is 2. A first character that
    // is neither letter nor digit adds 0 and is put back.
    total += value;
    if (c == '|') continue;
    if (c != ' ') in.unget();
    return total;
  }
}

std::string read_string(TAreaDocument& doc, TextStream& in, std::string_view operation) {
  int c = skip_blanks(in);
  std::string text;
  // A '~' right away gives the empty string; leading blanks are dropped, inner ones kept.
  if (c == '~') return text;
  if (c == TextStream::kEof) load_error(doc, in, operation, "Unexpected End of File");
  text.push_back(char(c));
  if (!in.take_until('~', text)) load_error(doc, in, operation, "Unexpected End of File");
  return text;
}

std::string read_word(TAreaDocument& doc, TextStream& in, std::string_view operation) {
  int c = skip_blanks(in);
  std::string word;
  // At the end of data the word is empty, without an error.
  if (c == TextStream::kEof) return word;
  if (c == '\'' || c == '"') {
    const int quote = c;
    for (;;) {
      if (word.size() > kMaxWord) load_error(doc, in, operation, "Word too long");
      c = in.get();
      // The closing quote is consumed and not kept; without one the word ends with the data.
      if (c == quote || c == TextStream::kEof) return word;
      word.push_back(char(c));
    }
  }
  word.push_back(char(c));
  for (;;) {
    if (word.size() > kMaxWord) load_error(doc, in, operation, "Word too long");
    c = in.get();
    if (c == TextStream::kEof) return word;
    if (is_blank(c)) {
      // The blank ending the word is left for the next reader.
      in.unget();
      return word;
    }
    word.push_back(char(c));
  }
}

std::string read_to_eol(TAreaDocument&, TextStream& in) {
  std::string line;
  int c = in.get();
  while (c != TextStream::kEof && c != '\r' && c != '\n') {
    line.push_back(char(c));
    c = in.get();
  }
  while (c == '\r' || c == '\n') c = in.get();
  in.unget();
  return line;
}

std::string load_report(const TAreaDocument& doc, std::string_view operation, int line,
                        std::string_view problem) {
  std::string report;
  report.reserve(96 + doc.section_name.size() + doc.last_success.size() + operation.size() + problem.size());
  report += "Section: #";
  report += doc.section_name;
  report += "\r\nLast Success: ";
  report += doc.last_success;
  report += "\r\nOperation: ";
  report += operation;
  report += "\r\nLine: ";
  report += std::to_string(line);
  report += "\r\n Bug: ";
  report += problem;
  return report;
}

void load_error(TAreaDocument& doc, TextStream& in, std::string_view operation, std::string_view problem) {
  // The line of the last byte consumed; a LF belongs to the line it ends.
  // A stream that could not be read on names no line.
  int line = 0;
  if (size_t consumed = in.tell(); consumed > 0 && !in.failed()) line = 1 + int(in.newlines_before(consumed - 1));
  throw LoadFailure(load_report(doc, operation, line, problem));
}

uint32_t flags_from_text(std::string_view text) {
  uint32_t value = 0;
  size_t i = 0;
  for (; i < text.size(); ++i) {
    // Unlike read_flags, 'f' is accepted here.
    std::optional<uint32_t> bit = flag_letter_bit(text[i]);
    if (!bit) break;
    value |= *bit;
  }
  uint32_t group = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (is_digit(c)) {
      group = group * 10 + uint32_t(c - '0');
    } else if (c == '|') {
      // Digit groups are OR'd, not added: "AB12|4" is 3 | 12 | 4, which is 15.
      value |= group;
      group = 0;
    } else {
      return value;  // the group under way is not added
    }
  }
  return value | group;
}

std::optional<uint32_t> flag_letter_bit(char c) {
  if (c >= 'A' && c <= 'Z') return 1u << (c - 'A');
  if (c >= 'a' && c <= 'f') return 1u << (26 + c - 'a');
  return std::nullopt;
}

void append_flags_text(std::string& out, uint32_t value, bool letters) {
  const size_t start = out.size();
  for (size_t bit = 0; bit < 32; ++bit) {
    if (!(value & (1u << bit))) continue;
    if (letters) {
      // Bit 31 has no letter and is skipped.
      if (bit < kFlagLetters.size()) out += kFlagLetters[bit];
    } else {
      // A '|' goes only between values this call wrote. Example: 5 gives "AC" as letters and "1|4"
      // as values.
      if (out.size() > start) out += '|';
      char digits[16];
      out.append(digits, std::to_chars(digits, digits + sizeof digits, 1u << bit).ptr);
    }
  }
  // Never an empty token, not even for bit 31 alone in the letter form.
  if (out.size() == start) out += '0';
}

std::string flags_to_text(AreaFormat format, uint32_t value) {
  std::string text;
  append_flags_text(text, value, dialect(format).letter_flags);
  return text;
}

}  // namespace brg
