#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/mobprog/prog_language.h"

namespace brg {

enum class ProgFindingKind {
  IfWithoutEndif,
  EndifWithoutIf,
  ElseOutsideIf,
  OrOutsideIf,     // also `and`; Merc: `or` not right after `if`
  ElseInElse,
  NestingTooDeep,  // Merc: any nested `if`, which it does not count
  UnknownCheck,
  CheckSyntax,     // Merc: the parentheses are missing
  WrongArgumentCount,
  BadSubject,      // a $ letter the check does not take, or a subject the trigger lacks
  BadOperator,     // an operator the server does not know, or reads otherwise
  MisleadingCheck, // a check that does not test what it says
  UnknownCommand,  // a program command the server does not have
  UnknownCode,
  CodeWithoutSubject,  // $n where the trigger has no actor...
  BreakInsideIf,
  BlankLine,
  NotAKeyword,     // Merc: `and`, `*` comments run as commands
  LineTooLong,
  ProgramTooLong,
  UnknownTrigger,
  WrongTriggerArgument,
};

// One thing the checker found. Errors stop the server: at boot, by a crash
// while it runs, or (QuickMUD) by an aborted program, five of which stop
// every program until the next boot. Warnings are the rest.
struct ProgFinding {
  int line = 0;  // 1-based line of the program; 0 for the trigger line
  bool error = false;
  ProgFindingKind kind = ProgFindingKind::UnknownCheck;
  std::string message;
};

// The findings of a program's text, in line order. `trigger` is the name the
// program runs under; an unknown one checks as if it had an actor.
std::vector<ProgFinding> check_program(const ProgLanguage& language, std::string_view trigger, std::string_view text);

// The findings of a trigger and its argument (line 0).
std::vector<ProgFinding> check_trigger(const ProgLanguage& language, std::string_view trigger,
                                       std::string_view argument);

// Why an argument cannot be given to a trigger (a percent outside 0..100, a
// word where the server reads a number); empty when it can.
std::string trigger_argument_problem(const ProgTrigger& trigger, std::string_view argument);

}  // namespace brg
