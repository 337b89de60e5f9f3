#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/area_format.h"

namespace brg {

// What a trigger's argument means, which decides how it is checked and what
// the argument field says.
enum class TriggerArgKind {
  Percent,         // a roll: 0..100
  HitPercent,      // the mob's hit points in percent: 0..100
  Phrase,          // words or a phrase matched against a text
  MinimumAmount,   // coins given, at least this many
  ExitNumber,      // a direction 0..5
  ObjectVnum,      // an object vnum, or words matched against its keywords
  ObjectKeywords,  // the object's whole keyword list
  FileName,        // a program file (Merc's in_file_prog)
};

// "percent chance", "phrase", ...: the argument field's caption.
const char* trigger_arg_caption(TriggerArgKind kind);

struct ProgTrigger {
  std::string name;  // as the loader reads it and our writer writes it
  TriggerArgKind argument = TriggerArgKind::Percent;
  std::string argument_meaning;  // the facts' description of the argument
  std::string fires_when;
  bool has_actor = true;   // $n names someone
  bool has_second = false; // $t names someone (act messages only)
  bool pseudo = false;     // names a file, not an event
  std::string counterpart; // the trigger of the other language; empty: none
};

// A command special to programs: Merc's "mpecho" or QuickMUD's "echo" (of
// "mob echo").
struct ProgCommand {
  std::string name;
  std::string shortest;  // the shortest abbreviation that selects it
  std::string arguments;
  std::string does;
  std::string counterpart;  // "mob echo", "mpecho"; empty: none
  bool in_programs = true;  // false: an immortal command (mpstat)
};

// An `if` check and the words it takes.
struct ProgCheck {
  std::string name;
  std::string syntax;  // as the facts write it: "level($x) OP N"
  std::string tests;
  std::string counterpart;  // the facts' counterpart text; "none" when none
  bool subject = false;        // takes $x
  std::string subject_letters; // the letters $x may be
  bool object_subject = false; // $x must be $o or $p
  bool number = false;         // rand(N), rand N
  bool word = false;           // a name, flag, vnum... (QuickMUD <...>)
  bool operator_value = false; // OP N or OP word
  bool ignores_operator = false; // Merc: an operator is read but ignored
  // The words after the check's name on a QuickMUD line; Merc counts the
  // parts the same way (subject, number, operator and value).
  int argument_count() const { return int(subject) + int(number) + int(word) + 2 * int(operator_value); }
};

struct ProgCode {
  char letter = 0;  // 'n' of $n; '$' of $$
  std::string expands_to;
  std::string when_missing;
  bool has_counterpart = true;
};

// The program language one stock server runs, from the compiled-in facts.
struct ProgLanguage {
  std::string server;        // "merc22"
  std::string display_name;  // "Merc 2.2"
  bool bracket_checks = false;  // Merc: if name($x); QuickMUD: if name $x
  bool trigger_by_prefix = false;  // QuickMUD's loader takes any-case prefixes
  bool tries_last_first = false;   // QuickMUD keeps its trigger lines reversed
  // Neither server reads a program's text before it runs; a trigger name
  // is read at boot, and one the loader refuses stops the boot.
  bool unknown_trigger_stops_boot = false;
  bool nesting_counted = false;    // Merc skips blocks without counting
  bool comments = false;           // QuickMUD: '*' lines
  bool blank_lines = false;        // QuickMUD skips them; Merc stops there
  bool and_word = false;           // QuickMUD's `and`
  bool end_word = false;           // QuickMUD's `end`
  bool or_anywhere = false;        // QuickMUD: `or` anywhere in a block
  bool structure_errors_abort = false;  // QuickMUD: they stop all programs after five
  bool ge_tests_le = false;        // Merc: ">=" tests <=
  int max_nesting = 0;           // ifs that work nested; 0: no limit
  int max_line_length = 0;       // an expanded command line must stay under
  int max_program_length = 0;    // the whole program must stay under; 0: none
  std::vector<ProgTrigger> triggers;  // in the loader's table order
  std::vector<ProgCommand> commands;  // in the server's table order
  std::vector<ProgCheck> checks;
  std::vector<std::string> operators;
  std::vector<ProgCode> codes;

  // The trigger a word names as the loader matches it (Merc: whole word,
  // any case; QuickMUD: any-case prefix, first in table order); null when
  // the loader refuses the word, which stops the boot.
  const ProgTrigger* find_trigger(std::string_view word) const;
  const ProgTrigger* trigger_named(std::string_view name) const;  // exact name
  // The program command a word selects: Merc's mp* word of a command line,
  // QuickMUD's word after "mob". Null when none.
  const ProgCommand* find_command(std::string_view word) const;
  const ProgCommand* command_named(std::string_view name) const;
  // A check by name, any case.
  const ProgCheck* find_check(std::string_view name) const;
  const ProgCode* find_code(char letter) const;
  bool has_operator(std::string_view op) const;
  // The word that starts a program command: "mp" or "mob".
  std::string_view command_word() const { return bracket_checks ? "mp" : "mob"; }
};

// The languages of the servers that run programs: merc22 and quickmud.
const std::vector<ProgLanguage>& prog_languages();
// By server name, any case; null for a server that runs no programs.
const ProgLanguage* find_prog_language(std::string_view server);
// The language of the server a document is written for: the server chosen
// for the files when there is one, else the dialect's default server. Null
// when that server runs no programs.
const ProgLanguage* document_prog_language(AreaFormat format, std::string_view chosen_server);

}  // namespace brg
