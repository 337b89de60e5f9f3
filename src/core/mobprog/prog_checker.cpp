#include "core/mobprog/prog_checker.h"

#include "core/mobprog/prog_syntax.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

// A leading '+' is removed before the plain-decimal parse, so "+5" counts as a number. The parsed
// value itself is discarded.
bool is_number(std::string_view text) {
  int32_t ignored = 0;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return parse_plain_decimal(text, ignored);
}

// Strips blanks and tabs from both ends. A text made only of those gives an empty string.
std::string trimmed(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

class Checker {
 public:
  // trigger_ is null when the language does not know the trigger; has_actor and has_second then
  // both answer true.
  Checker(const ProgLanguage& language, std::string_view trigger)
      : lang_(language), trigger_(language.find_trigger(trigger)) {}

  std::vector<ProgFinding> run(std::string_view text) {
    const std::vector<std::string_view> lines = program_lines(text);
    // A first pass finds the 1-based number of the last line that is not blank, or 0 when every
    // line is blank. blank_line uses it to tell a blank between statements from blanks that only
    // trail the program.
    int last_statement = 0;
    for (int i = 0; i < int(lines.size()); ++i)
      if (parse_line(lang_, lines[i]).kind != ProgStatement::Blank) last_statement = i + 1;
    // Set by the first blank that ends the program, so that only one such warning is made however
    // many blanks follow.
    bool ended = false;
    for (int i = 0; i < int(lines.size()); ++i) {
      const int n = i + 1;
      ProgLine line = parse_line(lang_, lines[i]);
      if (line.kind == ProgStatement::Blank) {
        blank_line(n, n < last_statement, ended);
        continue;
      }
      statement(n, line, lines[i]);
      // Blank lines `continue` before this point, so after_if_ keeps describing the last statement
      // seen and skips over blanks between "if" and "or".
      after_if_ = line.kind == ProgStatement::If || line.kind == ProgStatement::Or;
    }
    // Each block still open is reported at the line of its own "if". Whether it counts as an error
    // is the opposite of structure_errors_abort.
    for (const Block& block : open_)
      add(block.line, !lang_.structure_errors_abort, ProgFindingKind::IfWithoutEndif,
          lang_.structure_errors_abort ? "\"if\" without \"endif\": the block runs to the end of the program"
                                       : "\"if\" without \"endif\": the program stops here and can crash the server");
    if (lang_.max_program_length > 0) {
      // The server copies the text with two-byte line ends.
      size_t length = 0;
      // Each line is counted with two characters for its line end: lines of 10, 0 and 5 characters
      // give 21. A length equal to the limit is already reported.
      for (std::string_view line : lines) length += line.size() + 2;
      if (length >= size_t(lang_.max_program_length))
        add(int(lines.size()), false, ProgFindingKind::ProgramTooLong,
            format("the program is %zu characters long; %s copies it into %d characters", length,
                   lang_.display_name.c_str(), lang_.max_program_length));
    }
    return std::move(out_);
  }

 private:
  // One open "if": the line it started on, and whether its "else" has been seen.
  struct Block {
    int line = 0;
    bool in_else = false;
  };

  // Findings are kept in the order they are added. A line's findings follow the order of
  // statement's steps, and the end-of-text findings come after all of them.
  void add(int line, bool error, ProgFindingKind kind, std::string message) {
    out_.push_back({line, error, kind, std::move(message)});
  }

  // QuickMUD aborts the program at a structure error; Merc runs such a line
  // as a command, which only answers "Huh?".
  void structure_error(int n, ProgFindingKind kind, const std::string& what) {
    // The same problem is an error when structure errors abort the program, and only a warning
    // when the line just runs as a command.
    if (lang_.structure_errors_abort)
      add(n, true, kind, what + ": the program aborts, and after five aborts no program runs until reboot");
    else
      add(n, false, kind, what + ": it runs as a command and does nothing");
  }

  void blank_line(int n, bool more_follows, bool& ended) {
    // When the language allows blank lines, nothing is ever reported. Inside an open block every
    // blank is an error; outside, only the first blank that still has statements after it is
    // reported, as a warning.
    if (lang_.blank_lines) return;
    if (!open_.empty()) {
      add(n, true, ProgFindingKind::BlankLine, "an empty line inside an \"if\" block stops the program and can crash the server");
    } else if (more_follows && !ended) {
      ended = true;
      add(n, false, ProgFindingKind::BlankLine, "an empty line ends the program: the lines after it never run");
    }
  }

  void statement(int n, const ProgLine& line, std::string_view text) {
    switch (line.kind) {
      case ProgStatement::If:
        // When nesting is counted, an "if" is an error once open_ already holds max_nesting
        // blocks; with max_nesting 4, the fifth nested "if" is the error. When nesting is not
        // counted, any "if" inside another gets a warning instead.
        if (lang_.nesting_counted && lang_.max_nesting > 0 && int(open_.size()) >= lang_.max_nesting)
          add(n, true, ProgFindingKind::NestingTooDeep,
              format("more than %d nested \"if\"s: the program aborts, and after five aborts no program runs until reboot",
                     lang_.max_nesting));
        else if (!lang_.nesting_counted && !open_.empty())
          add(n, false, ProgFindingKind::NestingTooDeep,
              "a nested \"if\": " + lang_.display_name +
                  " skips to the first else or endif at any depth, so this block behaves only when every enclosing "
                  "branch is the one taken");
        // The block is pushed even when it was reported, so that its "endif" still finds something
        // to pop.
        open_.push_back({n, false});
        condition(n, line.rest);
        return;
      case ProgStatement::Or:
      case ProgStatement::And: {
        // The keyword is copied as written, so the message shows "or" or "and" in the program's
        // own case.
        std::string word(line.word);
        if (open_.empty()) {
          structure_error(n, ProgFindingKind::OrOutsideIf, "\"" + word + "\" outside an \"if\"");
          return;
        }
        // Only in languages that read "or" just after "if" or "or": after_if_ holds that from the
        // previous statement.
        if (!lang_.or_anywhere && !after_if_)
          add(n, false, ProgFindingKind::OrOutsideIf,
              "\"or\" counts only right after \"if\" or \"or\": here it runs the order command");
        condition(n, line.rest);
        return;
      }
      case ProgStatement::Else:
        if (open_.empty()) {
          structure_error(n, ProgFindingKind::ElseOutsideIf, "\"else\" outside an \"if\"");
        } else if (open_.back().in_else && !lang_.structure_errors_abort) {
          add(n, false, ProgFindingKind::ElseInElse, "a second \"else\" in the same block stops the program");
        } else {
          open_.back().in_else = true;
        }
        return;
      case ProgStatement::Endif:
        // "endif" closes the innermost open block.
        if (open_.empty())
          structure_error(n, ProgFindingKind::EndifWithoutIf, "\"endif\" without \"if\"");
        else
          open_.pop_back();
        return;
      case ProgStatement::Break:
        // "break" is reported only when structure errors do not abort: as an error inside a block
        // and as a warning outside one.
        if (!lang_.structure_errors_abort) {
          if (!open_.empty())
            add(n, true, ProgFindingKind::BreakInsideIf,
                "\"break\" inside an \"if\" crashes " + lang_.display_name + "; let the block end instead");
          else
            add(n, false, ProgFindingKind::BreakInsideIf, "\"break\" outside an \"if\" runs as a command: the program goes on");
        }
        return;
      case ProgStatement::Command: command(n, line, text); return;
      default: return;
    }
  }

  // With an unknown trigger, every subject counts as present, so no $n or $t finding is made.
  bool has_actor() const { return !trigger_ || trigger_->has_actor; }
  bool has_second() const { return !trigger_ || trigger_->has_second; }
  std::string trigger_name() const { return trigger_ ? trigger_->name : std::string(); }

  void condition(int n, std::string_view rest) {
    ProgCheckLine check = parse_check(lang_, rest);
    // An unknown check or missing parentheses ends the checking of the condition, since the later
    // steps need a known check parsed in full.
    if (!check.check) {
      if (lang_.structure_errors_abort)
        add(n, true, ProgFindingKind::UnknownCheck,
            "unknown check \"" + check.name + "\": the program aborts, and after five aborts no program runs until reboot");
      else
        add(n, true, ProgFindingKind::UnknownCheck, "unknown check \"" + check.name + "\": crashes the server");
      return;
    }
    const ProgCheck& known = *check.check;
    if (!check.syntax_ok) {
      add(n, true, ProgFindingKind::CheckSyntax,
          "a check needs its parentheses: write " + known.syntax + "; without them the program stops and can crash the server");
      return;
    }
    // With bracket checks, the shape of the arguments is tested in merc_arguments. Otherwise only
    // the number of words is compared with what the known check takes.
    if (lang_.bracket_checks)
      merc_arguments(n, check);
    else if (check.argument_count != known.argument_count())
      add(n, false, ProgFindingKind::WrongArgumentCount,
          format("\"%s\" takes %d word(s) after its name, not %d: write %s", known.name.c_str(),
                 known.argument_count(), check.argument_count, known.syntax.c_str()));
    subject(n, check);
    // The operator is tested only when the check takes one and one was written. ">=" under
    // ge_tests_le gets its own message before the known-operator test.
    if (known.operator_value && !check.op.empty()) {
      if (lang_.ge_tests_le && check.op == ">=")
        add(n, false, ProgFindingKind::BadOperator, lang_.display_name + " tests <= when it reads >=");
      else if (!lang_.has_operator(check.op))
        add(n, false, ProgFindingKind::BadOperator,
            "unknown operator \"" + check.op + "\": " + lang_.display_name + " logs it and the check is false");
    }
    misleading(n, check);
  }

  // Three independent tests: a number that does not parse, an operator given to a check that
  // ignores it, and an operator check that lacks its operator or value. Only an operator followed
  // by a blank value is an error.
  void merc_arguments(int n, const ProgCheckLine& check) {
    const ProgCheck& known = *check.check;
    if (known.number && !is_number(check.number))
      add(n, false, ProgFindingKind::WrongArgumentCount, "\"" + known.name + "\" takes a number: write " + known.syntax);
    if (known.ignores_operator && !check.op.empty())
      add(n, false, ProgFindingKind::WrongArgumentCount,
          "\"" + known.name + "\" takes no operator; \"" + check.op + " " + check.value + "\" is ignored");
    if (known.operator_value && check.op.empty())
      add(n, false, ProgFindingKind::WrongArgumentCount,
          "\"" + known.name + "\" needs an operator and a value: write " + known.syntax);
    else if (known.operator_value && trimmed(check.value).empty())
      add(n, true, ProgFindingKind::WrongArgumentCount,
          "an operator without a value stops the program and can crash the server");
  }

  void subject(int n, const ProgCheckLine& check) {
    const ProgCheck& known = *check.check;
    if (!known.subject) return;
    const bool crashes = !lang_.structure_errors_abort;
    std::string_view subject = check.subject;
    // The subject must be exactly '$' followed by one of the check's subject_letters. With
    // subject_letters "ni", the message lists "$n $i".
    if (subject.size() != 2 || subject[0] != '$' || known.subject_letters.find(subject[1]) == std::string::npos) {
      // Without bracket checks, a missing subject has already been reported by the word-count test
      // in condition.
      if (subject.empty() && !lang_.bracket_checks) return;  // counted above
      std::string letters;
      for (char c : known.subject_letters) letters += std::string(letters.empty() ? "$" : " $") + c;
      add(n, crashes, ProgFindingKind::BadSubject,
          "\"" + known.name + "\" takes " + letters + ", not \"" + std::string(subject) + "\"" +
              (crashes ? ": the program stops and can crash the server" : ": the check is false"));
      return;
    }
    const char letter = subject[1];
    // $n needs the trigger to supply an actor, and $t needs it to supply a second character.
    if ((letter == 'n' && !has_actor()) || (letter == 't' && !has_second()))
      add(n, crashes, ProgFindingKind::CodeWithoutSubject,
          format("%s has no %s for $%c", trigger_name().c_str(), letter == 'n' ? "actor" : "second character",
                 letter) +
              (crashes ? ": the check crashes the server" : ": the check is always false"));
  }

  void misleading(int n, const ProgCheckLine& check) {
    const ProgCheck& known = *check.check;
    // A numeric rand check returns here whether or not it is reported. Only values from 0 to 100
    // are reported; "rand 30" is described as true 70% of the time.
    if (!lang_.bracket_checks && known.name == "rand" && is_number(check.number)) {
      int32_t value = 0;
      parse_plain_decimal(check.number[0] == '+' ? check.number.substr(1) : check.number, value);
      if (value >= 0 && value <= 100)
        add(n, false, ProgFindingKind::MisleadingCheck,
            format("\"rand %d\" is true %d%% of the time in %s", value, 100 - value, lang_.display_name.c_str()));
      return;
    }
    // The text of `tests` after "in fact " (eight characters) becomes the message.
    size_t fact = known.tests.find("in fact ");
    if (fact != std::string::npos)
      add(n, false, ProgFindingKind::MisleadingCheck, "\"" + known.name + "\" is " + known.tests.substr(fact + 8));
    else if (lang_.bracket_checks && known.name == "number" && check.subject == "$i")
      add(n, false, ProgFindingKind::MisleadingCheck, "number($i) gives the mob's gold, not its vnum");
  }

  void command(int n, const ProgLine& line, std::string_view text) {
    // Bracket-check languages flag comments, "and", "mob" and unknown mp commands. Other languages
    // check the word after "mob" and flag mp-prefixed words. Every command line then goes through
    // codes and the line-length test.
    if (lang_.bracket_checks) {
      if (line.word.starts_with("*"))
        add(n, false, ProgFindingKind::NotAKeyword, lang_.display_name + " has no comments: the line runs as a command");
      else if (iequals(line.word, "and"))
        add(n, false, ProgFindingKind::NotAKeyword,
            lang_.display_name + " has no \"and\": the line runs as a command and its check is ignored");
      else if (iequals(line.word, "mob"))
        add(n, false, ProgFindingKind::UnknownCommand,
            lang_.display_name + " has no \"mob\" command: write mp followed by the command, as mpecho");
      else if (istarts_with(line.word, "mp") && line.word.size() > 2 && !lang_.find_command(line.word))
        add(n, false, ProgFindingKind::UnknownCommand,
            "unknown program command \"" + std::string(line.word) + "\": it does nothing");
    } else if (iequals(line.word, "mob")) {
      std::string_view rest = line.rest;
      // The sub-command is the first word after "mob", ending at a blank or tab.
      std::string sub(rest.substr(0, rest.find_first_of(" \t")));
      const ProgCommand* found = lang_.find_command(sub);
      if (!found) {
        add(n, false, ProgFindingKind::UnknownCommand, "unknown program command \"mob " + sub + "\": it is logged and skipped");
      } else if (!iequals(sub, found->name)) {
        for (const ProgCommand& other : lang_.commands)
          if (&other != found && other.in_programs && istarts_with(other.name, sub)) {
            add(n, false, ProgFindingKind::UnknownCommand,
                "\"mob " + sub + "\" runs mob " + found->name + ", not mob " + other.name + ": write it in full");
            break;
          }
      }
    } else if (istarts_with(line.word, "mp") && line.word.size() > 2) {
      // Only an mp-prefixed word whose remainder names a program command gets a warning. Other mp
      // words pass silently.
      if (const ProgCommand* meant = lang_.command_named(line.word.substr(2)); meant && meant->in_programs)
        add(n, false, ProgFindingKind::UnknownCommand,
            lang_.display_name + " has no \"" + std::string(line.word) + "\": write mob " + meant->name);
    }
    codes(n, text);
    // The length is measured on the line as written, before any $ code is filled in; a length
    // equal to the limit is already reported.
    if (lang_.max_line_length > 0 && text.size() >= size_t(lang_.max_line_length))
      add(n, false, ProgFindingKind::LineTooLong,
          format("the line is %zu characters long; %s takes fewer than %d after the $ codes are filled in",
                 text.size(), lang_.display_name.c_str(), lang_.max_line_length));
  }

  void codes(int n, std::string_view text) {
    const bool crashes = !lang_.structure_errors_abort;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '$') continue;
      // A '$' as the last character ends the scan.
      if (i + 1 >= text.size()) {
        add(n, false, ProgFindingKind::UnknownCode, "a $ at the end of the line reads past it");
        break;
      }
      // The pre-increment consumes the code letter so it is not read again. In "$$n", the second
      // '$' is the code letter and 'n' is plain text.
      const char letter = text[++i];
      const ProgCode* code = lang_.find_code(letter);
      if (!code) {
        add(n, false, ProgFindingKind::UnknownCode, format("unknown code $%c", letter));
        continue;
      }
      // The branches form one chain, so each code letter gets at most one finding. $r is checked
      // only when the server crashes, and $R only when structure errors abort.
      if (letter == 'n' && !has_actor())
        add(n, crashes, ProgFindingKind::CodeWithoutSubject,
            trigger_name() + " has no actor for $n" +
                (crashes ? ": the line crashes the server" : ": it prints \"someone\""));
      else if (letter == 't' && !has_second() && crashes)
        add(n, true, ProgFindingKind::CodeWithoutSubject,
            "only an act program has a second character for $t: here it crashes the server or prints garbage");
      else if (letter == 'r' && crashes)
        add(n, false, ProgFindingKind::CodeWithoutSubject,
            "$r crashes the server when no mortal player the mob can see is in the room");
      else if (letter == 'R' && !crashes)
        add(n, !has_actor(), ProgFindingKind::CodeWithoutSubject,
            has_actor() ? std::string("$R prints the actor, not the random player")
                        : trigger_name() + " has no actor: $R crashes the server when a player is in the room");
    }
  }

  const ProgLanguage& lang_;
  const ProgTrigger* trigger_;
  // The open "if" blocks, innermost last.
  std::vector<Block> open_;
  bool after_if_ = false;
  std::vector<ProgFinding> out_;
};

}  // namespace

std::vector<ProgFinding> check_program(const ProgLanguage& language, std::string_view trigger, std::string_view text) {
  // The Checker is a temporary, so a fresh block stack and finding list serve each call.
  return Checker(language, trigger).run(text);
}

std::vector<ProgFinding> check_trigger(const ProgLanguage& language, std::string_view trigger,
                                       std::string_view argument) {
  std::vector<ProgFinding> findings;
  const ProgTrigger* found = language.find_trigger(trigger);
  // An unknown trigger gives one finding and no argument check. It is an error when the language
  // stops at boot on an unknown trigger.
  if (!found) {
    const bool stops = language.unknown_trigger_stops_boot;
    findings.push_back({0, stops, ProgFindingKind::UnknownTrigger,
                        "\"" + std::string(trigger) + "\" is no trigger of " + language.display_name +
                            (stops ? ": the server stops at boot" : ": the program never runs")});
    return findings;
  }
  std::string problem = trigger_argument_problem(*found, argument);
  if (!problem.empty()) findings.push_back({0, false, ProgFindingKind::WrongTriggerArgument, problem});
  return findings;
}

std::string trigger_argument_problem(const ProgTrigger& trigger, std::string_view argument) {
  // The tilde and line-break tests come before any numeric test, so they apply to every argument
  // kind. The value is then trimmed and may carry a '+': " +40 " reads as 40.
  if (argument.find('~') != std::string_view::npos) return "A ~ would end the argument in the area file.";
  if (argument.find_first_of("\r\n") != std::string_view::npos) return "The argument must be one line.";
  const std::string value = trimmed(argument);
  int32_t number = 0;
  const bool numeric = is_number(value) && parse_plain_decimal(value[0] == '+' ? value.substr(1) : value, number);
  switch (trigger.argument) {
    case TriggerArgKind::Percent:
    case TriggerArgKind::HitPercent:
      if (!numeric || number < 0 || number > 100)
        return format("The %s of %s must be a number from 0 to 100.", trigger_arg_caption(trigger.argument),
                      trigger.name.c_str());
      return {};
    case TriggerArgKind::MinimumAmount:
      if (!numeric || number < 0)
        return format("The minimum amount of %s must be a whole number, 0 or more.", trigger.name.c_str());
      return {};
    case TriggerArgKind::ExitNumber:
      // Six exit numbers, 0 to 5, in the order the message lists them.
      if (!numeric || number < 0 || number > 5)
        return format("The exit number of %s must be 0 to 5 (north, east, south, west, up, down).",
                      trigger.name.c_str());
      return {};
    case TriggerArgKind::ObjectVnum:
      // Only a numeric value below 1 is refused; a value that is not a number passes.
      if (numeric && number < 1) return "An object vnum must be 1 or more.";
      return {};
    case TriggerArgKind::FileName:
      if (value.empty() || value.find_first_of(" \t") != std::string::npos)
        return "The program file's name must be one word.";
      return {};
    case TriggerArgKind::Phrase:
    // Phrases and keyword lists accept any one-line text without a tilde.
    case TriggerArgKind::ObjectKeywords: return {};
  }
  return {};
}

}  // namespace brg
