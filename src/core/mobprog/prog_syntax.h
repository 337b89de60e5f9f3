#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/mobprog/prog_language.h"

namespace brg {

// The lines of a program's text, split at line ends (LF or CR LF). A text
// that ends with a line end has no empty last line.
std::vector<std::string_view> program_lines(std::string_view text);

// What a line of a program is to the server that runs it. Merc reads no
// `and`, `end` or comments: such lines are commands there.
enum class ProgStatement { Blank, Comment, If, Or, And, Else, Endif, Break, End, Command };

struct ProgLine {
  ProgStatement kind = ProgStatement::Blank;
  size_t start = 0;        // the first non-blank character
  std::string_view word;   // the first word
  std::string_view rest;   // after the first word, leading blanks skipped
};

ProgLine parse_line(const ProgLanguage& language, std::string_view line);

// A check of an `if`, `or` or `and` line, split as the server splits it.
struct ProgCheckLine {
  std::string name;
  std::string subject;  // "$n"; empty when there is none
  std::string number;   // rand's number
  std::string word;     // QuickMUD's name, flag or vnum word
  std::string op;
  std::string value;
  int argument_count = 0;  // the parts after the name
  bool syntax_ok = true;   // Merc: the parentheses are there
  const ProgCheck* check = nullptr;  // null for a name the server does not know
};

ProgCheckLine parse_check(const ProgLanguage& language, std::string_view rest);
// The check written in a language's syntax: "level($n) > 10", "level $n > 10".
std::string write_check(const ProgLanguage& language, const ProgCheckLine& check);

// Highlighting classes of the parts of a line.
enum class ProgTokenClass { Control, Check, ProgramCommand, Command, Code, Number, Comment };

struct ProgToken {
  size_t start = 0;
  size_t length = 0;
  ProgTokenClass kind = ProgTokenClass::Command;
};

// The classed parts of one line, in order; text outside them is plain.
std::vector<ProgToken> classify_line(const ProgLanguage& language, std::string_view line);

// The lines (0-based, in order) of the `if` block a line opens, continues or
// closes: its if, or, and, else and endif lines. Empty when the line is none
// of these or has no partner. Blocks nest as written.
std::vector<int> matching_block(const ProgLanguage& language, const std::vector<std::string_view>& lines, int line);

}  // namespace brg
