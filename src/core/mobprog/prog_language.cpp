/*
 * Builds the program language of each stock server from compiled-in fact tables and answers
 * lookups against it. Each read_* function walks the rows of one table whose first column names
 * the server, and fills one part of a ProgLanguage. Along the way it raises language-wide flags
 * whenever a matching row turns up. prog_languages builds both languages once, on first call, and
 * every other lookup returns pointers into that static vector, which stay valid from then on. The
 * find_* methods are linear scans in table order, so the first matching row wins.
 */
#include "core/mobprog/prog_language.h"

#include "core/model/text_util.h"
#include "core/servers/server_profile.h"
#include "core/servers/server_tables.h"

namespace brg {
namespace {

// server is the key matched against the first column of every fact table; display_name is only
// copied into the language.
struct LanguageInfo {
  const char* server;
  const char* display_name;
};

constexpr LanguageInfo kLanguages[] = {{"merc22", "Merc 2.2"}, {"quickmud", "QuickMUD"}};

using Row = std::vector<std::string_view>;

// Fields past the end of a short row read as empty, so the readers never check a row's length.
std::string_view column(const Row& row, size_t i) { return i < row.size() ? row[i] : std::string_view(); }

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Calls fn for each row whose first column equals server exactly, case included, in table order.
template <class Fn>
void for_rows(std::string_view table, std::string_view server, Fn fn) {
  for (const Row& row : server_table_rows(table))
    if (column(row, 0) == server) fn(row);
}

// The first word of a counterpart text ("act (QuickMUD: ...)"), empty for
// "none" and "-".
std::string counterpart_word(std::string_view text) {
  // Cuts at the first blank, parenthesis or colon; with none of them the whole text is the word,
  // so "act (QuickMUD: ...)" gives "act".
  std::string_view word = text.substr(0, text.find_first_of(" (:"));
  if (word == "none" || word == "-") return {};
  return std::string(word);
}

// The first number of a text after `marker` ("MAX_INPUT_LENGTH (160)").
int number_after(std::string_view text, std::string_view marker) {
  // Returns 0 when the marker, a later digit or a readable number is missing. "MAX_INPUT_LENGTH
  // (160)" leaves " (160)", finds the digit at index 2 and reads 160.
  size_t at = text.find(marker);
  if (at == std::string_view::npos) return 0;
  text.remove_prefix(at + marker.size());
  size_t digit = text.find_first_of("0123456789");
  if (digit == std::string_view::npos) return 0;
  return int(leading_decimal(text.substr(digit)).value_or(0));
}

// All tests but the amount one match the start of the text. The amount test matches anywhere and
// is tried last, so a meaning starting "percent" stays Percent even if it mentions an amount;
// anything unrecognised is a Phrase.
TriggerArgKind argument_kind(std::string_view meaning) {
  if (meaning.starts_with("file name")) return TriggerArgKind::FileName;
  if (meaning.starts_with("hit-point percent")) return TriggerArgKind::HitPercent;
  if (meaning.starts_with("percent")) return TriggerArgKind::Percent;
  if (meaning.starts_with("direction number")) return TriggerArgKind::ExitNumber;
  if (meaning.starts_with("object vnum")) return TriggerArgKind::ObjectVnum;
  if (meaning.starts_with("the object's whole keyword list")) return TriggerArgKind::ObjectKeywords;
  if (contains(meaning, "amount")) return TriggerArgKind::MinimumAmount;
  return TriggerArgKind::Phrase;
}

void read_triggers(ProgLanguage& language) {
  for_rows("mobprog_triggers.tsv", language.server, [&](const Row& row) {
    ProgTrigger trigger;
    trigger.name = column(row, 1);
    trigger.argument_meaning = column(row, 2);
    trigger.argument = argument_kind(trigger.argument_meaning);
    trigger.fires_when = column(row, 3);
    // has_actor stays true unless the firing note says "no actor"; has_second needs the
    // act-message note "$t/$p =".
    trigger.has_actor = !contains(trigger.fires_when, "no actor");
    trigger.has_second = contains(trigger.fires_when, "$t/$p =");
    trigger.pseudo = trigger.argument == TriggerArgKind::FileName;
    trigger.counterpart = counterpart_word(column(row, 8));
    // These flags are only ever set, never cleared, so one row carrying the note turns each on for
    // the whole language.
    if (contains(column(row, 5), "prefix")) language.trigger_by_prefix = true;
    if (contains(column(row, 4), "reverse file order")) language.tries_last_first = true;
    if (column(row, 6).starts_with("fatal at boot")) language.unknown_trigger_stops_boot = true;
    language.triggers.push_back(std::move(trigger));
  });
}

void read_commands(ProgLanguage& language) {
  for_rows("mobprog_commands.tsv", language.server, [&](const Row& row) {
    std::string_view name = column(row, 1);
    if (name.starts_with("(") || contains(name, "<")) return;  // the rules for all other words
    ProgCommand command;
    // QuickMUD's rows name "mob echo"; the sub-command is what is looked up.
    // Its other rows, and Merc's mpstat, are immortal commands.
    const bool sub_command = name.starts_with("mob ");
    command.in_programs = language.server == "quickmud" ? sub_command : !contains(column(row, 4), "immortal command");
    if (sub_command) name.remove_prefix(4);
    command.name = name;
    // A "-" makes the full name the shortest abbreviation, so for Merc find_command then accepts
    // only the whole name.
    command.shortest = column(row, 2) == "-" ? command.name : std::string(column(row, 2));
    command.arguments = column(row, 3);
    command.does = column(row, 4);
    std::string_view counterpart = column(row, 6);
    // Counterparts starting "none" or "Merc" leave the field empty; others keep only the text
    // before " (".
    if (!counterpart.starts_with("none") && !counterpart.starts_with("Merc")) {
      counterpart = counterpart.substr(0, counterpart.find(" ("));
      command.counterpart = counterpart;
    }
    language.commands.push_back(std::move(command));
  });
}

// Reads a check's words from its syntax ("level($x) OP N, x = i n t r",
// "affected $x <flag>").
void read_check_syntax(ProgCheck& check, std::string_view syntax, std::string_view default_letters) {
  // A ", x = " tail replaces the default letters with its own, blanks removed ("i n t r" becomes
  // "intr"), and is cut off before the words are read.
  std::string letters(default_letters);
  if (size_t at = syntax.find(", x = "); at != std::string_view::npos) {
    letters.clear();
    for (char c : syntax.substr(at + 6))
      if (c != ' ') letters += c;
    syntax = syntax.substr(0, at);
  }
  std::string words(syntax);
  // Parentheses become blanks so "level($x)" and "level $x" split into the same words.
  for (char& c : words)
    if (c == '(' || c == ')') c = ' ';
  std::string_view rest = words;
  bool first = true;
  bool skip_value = false;
  while (!rest.empty()) {
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    if (rest.empty()) break;
    // A <...> placeholder is one token through its closing '>', even with blanks inside.
    size_t end = rest.front() == '<' ? rest.find('>') + 1 : rest.find(' ');
    std::string_view token = rest.substr(0, end);
    rest.remove_prefix(std::min(end, rest.size()));
    // The first token is the check's own name, and the token after OP is its value and is skipped.
    // So "level $x OP N" sets subject and operator_value but not number, and argument_count gives
    // 1 + 2 = 3.
    if (first) {
      first = false;
    } else if (skip_value) {
      skip_value = false;
    } else if (token == "$x") {
      check.subject = true;
    } else if (token == "OP") {
      check.operator_value = true;
      skip_value = true;
    } else if (token == "N") {
      check.number = true;
    } else {
      check.word = true;
    }
  }
  if (check.subject) check.subject_letters = letters;
  // Set only when the letters are exactly "op", whether or not the check takes $x.
  check.object_subject = letters == "op";
}

void read_checks(ProgLanguage& language) {
  for_rows("mobprog_checks.tsv", language.server, [&](const Row& row) {
    std::string_view kind = column(row, 1), name = column(row, 2), syntax = column(row, 3);
    std::string_view tests = column(row, 5);
    if (kind == "check") {
      ProgCheck check;
      check.name = name;
      check.syntax = syntax;
      check.tests = tests;
      check.counterpart = column(row, 7);
      check.ignores_operator = column(row, 4).starts_with("none (ignored)");
      // Checks without their own ", x = " letters get Merc's four or QuickMUD's seven.
      read_check_syntax(check, syntax, language.server == "merc22" ? "intr" : "intropq");
      language.checks.push_back(std::move(check));
    } else if (kind == "operator") {
      if (!contains(name, " ")) language.operators.emplace_back(name);
      if (name == ">=" && tests.starts_with("tests lhs <=")) language.ge_tests_le = true;
    } else if (kind == "syntax") {
      // Assigned rather than only set: the last syntax row decides this flag, and with it which
      // check parser, command lookup and command word the language uses.
      language.bracket_checks = contains(syntax, "(");
    } else if (kind == "control") {
      if (name == "comment") language.comments = syntax != "-";
      if (name == "blank line") language.blank_lines = tests.starts_with("skipped");
      if (name == "and") language.and_word = syntax != "-";
      if (name == "end") language.end_word = true;
      if (name == "or") language.or_anywhere = contains(tests, "anywhere");
      // Without the MAX_NESTED_LEVEL note, or with no number after "up to", max_nesting stays 0,
      // meaning no limit.
      if (name == "nesting" && contains(tests, "MAX_NESTED_LEVEL")) {
        language.nesting_counted = true;
        language.max_nesting = number_after(tests, "up to");
      }
    } else if (kind == "limit") {
      if (name == "line length") language.max_line_length = number_after(tests, "MAX_INPUT_LENGTH");
      if (name == "program length") language.max_program_length = number_after(tests, "MAX_STRING_LENGTH");
      // The mere presence of a call-level row turns this flag on.
      if (name == "call level") language.structure_errors_abort = true;
    }
  });
}

void read_codes(ProgLanguage& language) {
  for_rows("mobprog_codes.tsv", language.server, [&](const Row& row) {
    std::string_view code = column(row, 1);
    // Only two-character "$x" rows become codes; the letter is the character after '$', so "$$"
    // gives '$'.
    if (code.size() != 2 || code[0] != '$') return;  // the rows about all other codes
    language.codes.push_back(
        {code[1], std::string(column(row, 2)), std::string(column(row, 3)), !column(row, 4).starts_with("none")});
  });
}

// server must be set before any reader runs, since for_rows filters every table on it.
ProgLanguage make_language(const LanguageInfo& info) {
  ProgLanguage language;
  language.server = info.server;
  language.display_name = info.display_name;
  read_triggers(language);
  read_commands(language);
  read_checks(language);
  read_codes(language);
  return language;
}

}  // namespace

const char* trigger_arg_caption(TriggerArgKind kind) {
  switch (kind) {
    case TriggerArgKind::Percent: return "percent chance";
    case TriggerArgKind::HitPercent: return "hit-point percent";
    case TriggerArgKind::Phrase: return "phrase";
    case TriggerArgKind::MinimumAmount: return "minimum amount";
    case TriggerArgKind::ExitNumber: return "exit number";
    case TriggerArgKind::ObjectVnum: return "object vnum";
    case TriggerArgKind::ObjectKeywords: return "object keywords";
    case TriggerArgKind::FileName: return "file name";
  }
  // Reached only for a value outside the enumerators; every named kind returns inside the switch.
  return "";
}

const ProgTrigger* ProgLanguage::find_trigger(std::string_view word) const {
  // An empty word would be a prefix of every name, so it is refused first. With prefix matching,
  // "GR" selects the first trigger in table order whose name starts with "gr" in any case.
  if (word.empty()) return nullptr;
  for (const ProgTrigger& t : triggers)
    if (trigger_by_prefix ? istarts_with(t.name, word) : iequals(t.name, word)) return &t;
  return nullptr;
}

// Case-sensitive and whole-name, unlike find_trigger.
const ProgTrigger* ProgLanguage::trigger_named(std::string_view name) const {
  for (const ProgTrigger& t : triggers)
    if (t.name == name) return &t;
  return nullptr;
}

const ProgCommand* ProgLanguage::find_command(std::string_view word) const {
  if (word.empty()) return nullptr;
  for (const ProgCommand& c : commands) {
    // The word must be a prefix of the name. For Merc it must also reach the row's shortest
    // abbreviation: against a row listing "mpe", the word "mp" fails and the scan moves on. Only
    // QuickMUD skips rows that are not in_programs here.
    if (!istarts_with(c.name, word)) continue;
    // QuickMUD looks sub-commands up in their own table, so the first prefix
    // match wins; Merc's mp* words share the command table with all others,
    // whose order the shortest abbreviation records.
    if (bracket_checks ? istarts_with(word, c.shortest) : c.in_programs) return &c;
  }
  return nullptr;
}

const ProgCommand* ProgLanguage::command_named(std::string_view name) const {
  for (const ProgCommand& c : commands)
    if (iequals(c.name, name)) return &c;
  return nullptr;
}

const ProgCheck* ProgLanguage::find_check(std::string_view name) const {
  for (const ProgCheck& c : checks)
    if (iequals(c.name, name)) return &c;
  return nullptr;
}

const ProgCode* ProgLanguage::find_code(char letter) const {
  for (const ProgCode& c : codes)
    if (c.letter == letter) return &c;
  return nullptr;
}

bool ProgLanguage::has_operator(std::string_view op) const {
  for (const std::string& o : operators)
    if (o == op) return true;
  return false;
}

const std::vector<ProgLanguage>& prog_languages() {
  // A function-local static is initialised exactly once even with concurrent first callers, so
  // pointers handed out into it stay valid.
  static const std::vector<ProgLanguage> languages = [] {
    std::vector<ProgLanguage> all;
    for (const LanguageInfo& info : kLanguages) all.push_back(make_language(info));
    return all;
  }();
  return languages;
}

const ProgLanguage* find_prog_language(std::string_view server) {
  for (const ProgLanguage& language : prog_languages())
    if (iequals(language.server, server)) return &language;
  return nullptr;
}

const ProgLanguage* document_prog_language(AreaFormat format, std::string_view chosen_server) {
  // A chosen server wins outright: if it runs no programs the result is null, with no fallback to
  // the dialect's default server.
  if (!chosen_server.empty()) return find_prog_language(chosen_server);
  const ServerProfile* profile = default_server_profile(format);
  return profile ? find_prog_language(profile->name) : nullptr;
}

}  // namespace brg
