#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/mobprog/prog_language.h"

namespace brg {

// A program as a converter sees it: the trigger it runs under and its text.
struct ProgramSource {
  std::string trigger;
  std::string argument;
  std::string text;

  bool operator==(const ProgramSource&) const = default;
};

struct ConvertedPrograms {
  // None when the trigger has no counterpart; several when a Merc keyword
  // list becomes one QuickMUD trigger per keyword.
  std::vector<ProgramSource> programs;
  // One line for each thing without a sound counterpart, or that now works
  // differently, naming the program and the line.
  std::vector<std::string> report;
};

// The text of a program in the other language, line by line; what has no
// counterpart stays as written and gets a report line ("line 3: ...").
std::string convert_program_text(const ProgLanguage& from, const ProgLanguage& to, std::string_view text,
                                 std::vector<std::string>& report);

// One program with its trigger and argument.
ConvertedPrograms convert_program(const ProgLanguage& from, const ProgLanguage& to, const ProgramSource& program);

// A mobile's programs, in the order that keeps which program wins: Merc
// tries them in file order, QuickMUD its trigger lines last first.
ConvertedPrograms convert_programs(const ProgLanguage& from, const ProgLanguage& to,
                                   const std::vector<ProgramSource>& programs);

}  // namespace brg
