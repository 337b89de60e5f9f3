/*
 * Converts mob programs from one ProgLanguage to another. Program text is rewritten line by line
 * by TextConverter, which maps checks, operators and commands to their counterparts and keeps any
 * line it cannot map as written. The trigger is mapped through its counterpart, and
 * convert_argument reshapes the argument, possibly into several arguments. Notes on changed
 * behaviour go into a report, each prefixed by the program's trigger and argument.
 * convert_programs gathers every program's results and may reverse their order.
 */
#include "core/mobprog/prog_conversion.h"

#include <algorithm>

#include "core/mobprog/prog_syntax.h"
#include "core/model/text_util.h"
#include "core/servers/server_profile.h"

namespace brg {
namespace {

// Trims blanks and tabs at both ends, drops one '+', and parses: " +12 " gives 12. Anything that
// does not parse gives nullopt.
std::optional<int32_t> number_of(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t n = 0;
  if (!parse_plain_decimal(text, n)) return std::nullopt;
  return n;
}

// The name part of a counterpart text ("hpcnt $x OP N" gives "hpcnt",
// "rand(100-N)" gives "rand"); empty for "none".
std::string counterpart_name(std::string_view text) {
  std::string_view name = text.substr(0, text.find_first_of(" ("));
  return name == "none" || name == "-" ? std::string() : std::string(name);
}

// The remark in parentheses at the end of a counterpart text: what works
// differently on the other server ("QuickMUD: plain level").
std::string counterpart_remark(std::string_view text) {
  // Takes the text after the last " (" up to the final ')'. "x (y z)" gives "y z": the open is
  // found at 1, and substr(3, 3) is taken.
  size_t open = text.rfind(" (");
  if (open == std::string_view::npos || text.back() != ')') return {};
  return std::string(text.substr(open + 2, text.size() - open - 3));
}

// The literal word a counterpart puts after the subject ("pos $x fighting").
std::string counterpart_literal(std::string_view text) {
  size_t subject = text.find("$x ");
  if (subject == std::string_view::npos) return {};
  std::string_view word = text.substr(subject + 3);
  word = word.substr(0, word.find(' '));
  // Placeholder words, those starting with '<' and "OP", are not literals and give an empty
  // string.
  if (word.empty() || word.front() == '<' || word == "OP") return {};
  return std::string(word);
}

// Merc's position numbers and QuickMUD's position words are the same
// positions up to sitting, which Merc does not have.
std::string position_word(int number) {
  const ServerProfile* merc = find_server_profile("merc22");
  // Position words come from the position enum of the server profile found under "merc22": the
  // "POS_" prefix is dropped and the rest lower-cased, so "POS_STANDING" gives "standing".
  const ServerEnum* position = merc ? merc->enum_value("position", number) : nullptr;
  if (!position || !position->name.starts_with("POS_")) return {};
  std::string word = position->name.substr(4);
  for (char& c : word) c = ascii_lower(c);
  return word;
}

std::optional<int> position_number(std::string_view word) {
  // Returns the lowest number from 0 to 15 whose position word starts with the given word, case
  // aside, so an abbreviation picks the first position it begins.
  for (int n = 0; n < 16; ++n) {
    std::string name = position_word(n);
    if (!name.empty() && !word.empty() && istarts_with(name, word)) return n;
  }
  return std::nullopt;
}

class TextConverter {
 public:
  TextConverter(const ProgLanguage& from, const ProgLanguage& to, std::vector<std::string>& report)
      : from_(from), to_(to), report_(report) {}

  std::string run(std::string_view text) {
    // If any "\r\n" appears in the input, every output line ends with "\r\n".
    const std::string eol = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::vector<std::string_view> lines = program_lines(text);
    std::vector<std::string> out;
    bool dropped_blank = false;
    for (int i = 0; i < int(lines.size()); ++i) {
      line_ = i + 1;
      std::string_view line = lines[i];
      ProgLine parsed = parse_line(from_, line);
      // The leading whitespace before the first word is kept on every rebuilt line.
      std::string indent(line.substr(0, parsed.start));
      switch (parsed.kind) {
        case ProgStatement::Blank:
          if (!to_.blank_lines) {
            // An empty line would end the program early.
            if (!dropped_blank) note("empty lines dropped: " + to_.display_name + " ends a program at an empty line");
            // Every blank is dropped, but only the first one is noted.
            dropped_blank = true;
            continue;
          }
          // Noted only outside a block and only when statements follow, because only then did the
          // source stop at the blank.
          if (!from_.blank_lines && depth_ == 0 && has_statement_after(lines, i))
            note("the empty line ended the program in " + from_.display_name + "; the lines after it now run");
          out.emplace_back(line);
          continue;
        case ProgStatement::Comment:
          if (!to_.comments) {
            note("comment dropped: " + std::string(parsed.rest));
            continue;
          }
          break;
        case ProgStatement::If:
          if (!to_.nesting_counted && depth_ > 0)
            note("a nested \"if\": " + to_.display_name + " skips to the first else or endif at any depth");
          ++depth_;
          // The line is rebuilt from the indent, the keyword, one blank and the converted check,
          // so spacing after the keyword is not kept.
          out.push_back(indent + std::string(parsed.word) + " " + check(parsed.rest));
          after_if_ = true;
          continue;
        case ProgStatement::Or:
          if (!from_.or_anywhere && to_.or_anywhere && !after_if_)
            note("\"or\" here ran the order command in " + from_.display_name + "; it is now a check");
          // Two separate notes: one when the target now reads an "or" that the source did not, and
          // one when the target will not read it at all.
          if (!to_.or_anywhere && !after_if_)
            note("\"or\" after other lines has no counterpart: " + to_.display_name + " reads it only right after \"if\"");
          out.push_back(indent + std::string(parsed.word) + " " + check(parsed.rest));
          continue;
        case ProgStatement::And:
          if (!to_.and_word) {
            note("\"and\" has no counterpart: rewrite the block as separate \"if\"s");
            out.emplace_back(line);
            continue;
          }
          out.push_back(indent + std::string(parsed.word) + " " + check(parsed.rest));
          continue;
        case ProgStatement::Endif:
          // An extra "endif" cannot push depth_ below zero.
          depth_ = std::max(0, depth_ - 1);
          break;
        case ProgStatement::Break:
          if (!to_.structure_errors_abort && depth_ > 0)
            note("\"break\" inside an \"if\" crashes " + to_.display_name + ": end the block instead");
          break;
        case ProgStatement::End:
          if (!to_.end_word) {
            note("\"end\" has no counterpart in " + to_.display_name);
          }
          break;
        case ProgStatement::Command:
          // A command line whose word is "and" is dropped when the source had no "and" keyword but
          // the target has one.
          if (!from_.and_word && to_.and_word && iequals(parsed.word, "and")) {
            // Merc runs such a line as a command that does nothing; kept, it
            // would become a check here.
            note("\"and\" was no check in " + from_.display_name + " and did nothing; dropped");
            continue;
          }
          out.push_back(indent + command(parsed, line.substr(parsed.start)));
          after_if_ = false;
          continue;
        default: break;
      }
      // Comments that are kept, "endif", "break", "end" and other statements are copied unchanged
      // and clear after_if_.
      after_if_ = false;
      out.emplace_back(line);
    }
    std::string result;
    for (const std::string& line : out) result += line + eol;
    // When the input did not end in a newline, the last line end is removed, so "a\nb" comes back
    // as "a\nb" rather than "a\nb\n".
    if (!text.empty() && !text.ends_with('\n') && !result.empty()) result.resize(result.size() - eol.size());
    return result;
  }

 private:
  void note(const std::string& what) { report_.push_back(format("line %d: ", line_) + what); }

  bool has_statement_after(const std::vector<std::string_view>& lines, int i) const {
    for (int j = i + 1; j < int(lines.size()); ++j)
      if (parse_line(from_, lines[j]).kind != ProgStatement::Blank) return true;
    return false;
  }

  std::string check(std::string_view rest) {
    ProgCheckLine c = parse_check(from_, rest);
    // A check that is unknown or badly written is returned unchanged, with a note.
    if (!c.check || !c.syntax_ok) {
      note("unknown check \"" + c.name + "\" kept as written");
      return std::string(rest);
    }
    const std::string name = counterpart_name(c.check->counterpart);
    const ProgCheck* target = to_.find_check(name);
    if (!target) {
      note("\"" + c.name + "\" has no counterpart in " + to_.display_name + "; kept as written");
      return std::string(rest);
    }
    ProgCheckLine out;
    out.name = target->name;
    out.subject = c.subject;
    // A number check's value becomes 100 minus it, so 30 becomes 70.
    if (target->number) {
      // Merc's rand(N) is true N% of the time, QuickMUD's rand N (100-N)%.
      std::optional<int32_t> n = number_of(c.number);
      if (!n) {
        note("\"" + c.name + "\" without a number kept as written");
        return std::string(rest);
      }
      out.number = std::to_string(100 - *n);
      return write_check(to_, out);
    }
    if (std::string remark = counterpart_remark(c.check->counterpart); !remark.empty())
      note("\"" + c.name + "\" becomes \"" + target->name + "\" (" + remark + ")");
    // A target that reads a word, or a target without operator where the source compared, goes to
    // word_check. A target that compares where the source read a word goes to from_word_check.
    // When both compare, the operator is mapped.
    if (target->word || (!target->operator_value && c.check->operator_value)) return word_check(c, *target, rest);
    if (target->operator_value && !c.check->operator_value) return from_word_check(c, *target, rest);
    if (target->operator_value) {
      if (!operation(c.op, c.value, out)) return std::string(rest);
    }
    return write_check(to_, out);
  }

  // An operator and value in the target's terms; false when none fits.
  bool operation(const std::string& op, const std::string& value, ProgCheckLine& out) {
    out.op = op;
    out.value = value;
    // ">=" where the source tested <= is written "<=", keeping the behaviour that actually ran.
    if (from_.ge_tests_le && op == ">=") {
      note("\">=\" tested <= in " + from_.display_name + "; written as \"<=\" to keep what ran");
      out.op = "<=";
    } else if (!to_.has_operator(op) || (to_.ge_tests_le && op == ">=")) {
      std::optional<int32_t> n = number_of(value);
      // For whole numbers, ">= 10" becomes "> 9" and "<= 10" becomes "< 11". Any other operator
      // the target lacks leaves the check unchanged.
      if (n && (op == ">=" || op == "<=")) {
        // Whole numbers: >= N is > N-1, <= N is < N+1.
        out.op = op == ">=" ? ">" : "<";
        out.value = std::to_string(op == ">=" ? *n - 1 : *n + 1);
      } else {
        note("operator \"" + op + "\" has no counterpart in " + to_.display_name + "; the check is kept as written");
        return false;
      }
    }
    return true;
  }

  // Merc position(), class(), objtype() and name() compare numbers or the
  // whole name; QuickMUD takes a word and tests it for equality.
  std::string word_check(const ProgCheckLine& c, const ProgCheck& target, std::string_view rest) {
    ProgCheckLine out;
    out.name = target.name;
    out.subject = c.subject;
    // A literal word in the counterpart text wins over any compared value.
    if (std::string literal = counterpart_literal(c.check->counterpart); !literal.empty()) {
      out.word = literal;
      return write_check(to_, out);
    }
    const bool compares = c.check->name == "position" || c.check->name == "name";
    // Only position and name compared with "==" can be turned into a word.
    if (!compares || c.op != "==") {
      note("\"" + c.name + "\" has no sound counterpart in " + to_.display_name + "; kept as written");
      return std::string(rest);
    }
    if (c.check->name == "position") {
      std::optional<int32_t> n = number_of(c.value);
      out.word = n ? position_word(*n) : std::string();
      if (out.word.empty()) {
        note("position " + c.value + " has no word in " + to_.display_name + "; kept as written");
        return std::string(rest);
      }
    } else {
      out.word = c.value;
    }
    return write_check(to_, out);
  }

  // QuickMUD's word checks back to Merc's comparisons.
  std::string from_word_check(const ProgCheckLine& c, const ProgCheck& target, std::string_view rest) {
    ProgCheckLine out;
    out.name = target.name;
    out.subject = c.subject;
    out.op = "==";
    if (target.name == "position") {
      // The word may be an abbreviation of a position word, as position_number matches prefixes.
      std::optional<int> n = position_number(c.word);
      if (!n) {
        note("position \"" + c.word + "\" has no counterpart in " + to_.display_name + "; kept as written");
        return std::string(rest);
      }
      out.value = std::to_string(*n);
    } else if (target.name == "name") {
      out.value = c.word;
    } else {
      note("\"" + c.name + "\" reads a name where " + to_.display_name + " compares a number; kept as written");
      return std::string(rest);
    }
    return write_check(to_, out);
  }

  // `statement` is the line from its first word on, trailing blanks and all:
  // what is not converted stays byte for byte.
  std::string command(const ProgLine& parsed, std::string_view statement) {
    // `after` is everything past the command word, kept byte for byte in the result.
    std::string_view after = statement.substr(parsed.word.size());
    const ProgCommand* found = nullptr;
    if (from_.bracket_checks) {
      if (istarts_with(parsed.word, "mp")) found = from_.find_command(parsed.word);
    } else if (iequals(parsed.word, "mob")) {
      std::string_view sub = parsed.rest.substr(0, parsed.rest.find_first_of(" \t"));
      found = from_.find_command(sub);
      // For "mob X", `after` starts past the sub-command word instead.
      after = statement.substr(size_t(sub.data() - statement.data()) + sub.size());
      if (!found) note("unknown program command \"mob " + std::string(sub) + "\" kept as written");
    }
    // $ codes are noted on every command line, including lines kept unchanged.
    codes(statement);
    if (!found || !found->in_programs) return std::string(statement);
    if (found->counterpart.empty()) {
      note("\"" + std::string(from_.bracket_checks ? "" : "mob ") + found->name + "\" has no counterpart in " +
           to_.display_name + "; kept as written");
      return std::string(statement);
    }
    // With no blank in rest, find_last_of gives npos, and npos + 1 wraps to 0, so the whole rest
    // is the last word.
    std::string_view last = parsed.rest.substr(std::min(parsed.rest.find_last_of(" \t") + 1, parsed.rest.size()));
    if (found->name == "oload" && (iequals(last, "r") || iequals(last, "w")))
      note("\"mob oload\" with R or W has no counterpart; the letter is kept");
    // "mob echo" -> "mpecho"; "mpecho" -> "mob echo".
    return found->counterpart + std::string(after);
  }

  void codes(std::string_view line) {
    // Stopping at size - 1 skips a '$' in the last position.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      if (line[i] != '$') continue;
      const char letter = line[++i];
      const ProgCode* code = from_.find_code(letter);
      if (code && !code->has_counterpart) note(format("$%c has no counterpart in %s", letter, to_.display_name.c_str()));
    }
  }

  const ProgLanguage& from_;
  const ProgLanguage& to_;
  std::vector<std::string>& report_;
  int line_ = 0;
  int depth_ = 0;
  bool after_if_ = false;
};

// Merc's keyword list split as the server splits it: blanks, with quotes
// grouping words.
std::vector<std::string> keyword_list(std::string_view text) {
  // Quotes group words: "'big dog' cat" gives "big dog" and "cat". An unclosed quote takes the
  // rest of the text.
  std::vector<std::string> words;
  while (!text.empty()) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) break;
    char quote = text.front() == '\'' || text.front() == '"' ? text.front() : 0;
    size_t begin = quote ? 1 : 0;
    size_t end = text.find(quote ? quote : ' ', begin);
    words.emplace_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return words;
}

// The argument(s) of the counterpart trigger.
std::vector<std::string> convert_argument(const ProgTrigger& from, const ProgTrigger& to, const std::string& argument,
                                          std::vector<std::string>& report) {
  if (from.argument == TriggerArgKind::MinimumAmount) {
    std::optional<int32_t> n = number_of(argument);
    if (!n) return {argument};
    if (to.argument != TriggerArgKind::MinimumAmount) return {argument};
    // Merc counts gold, QuickMUD silver at 100 a gold coin.
    if (from.argument_meaning.starts_with("gold")) return {std::to_string(int64_t(*n) * 100)};
    int32_t gold = (*n + 99) / 100;
    if (*n % 100 != 0) report.push_back(format("%d silver becomes %d gold", *n, gold));
    return {std::to_string(gold)};
  }
  if (from.argument == TriggerArgKind::Phrase && to.argument == TriggerArgKind::Phrase) {
    if (from.argument_meaning.starts_with("keyword list")) {
      // "p phrase" is one phrase; otherwise each keyword fires on its own.
      if (argument.size() > 2 && (argument[0] == 'p' || argument[0] == 'P') && argument[1] == ' ')
        return {argument.substr(2)};
      std::vector<std::string> words = keyword_list(argument);
      if (words.size() > 1)
        report.push_back(format("the %zu keywords become one %s trigger each", words.size(), to.name.c_str()));
      // An argument with no words left after splitting is kept as it was.
      return words.empty() ? std::vector<std::string>{argument} : words;
    }
    // In the other direction, the whole phrase is marked with "p ".
    return {"p " + argument};
  }
  if (from.argument == TriggerArgKind::ObjectVnum && number_of(argument))
    report.push_back("an object vnum has no counterpart: " + to.name + " compares the object's keywords");
  return {argument};
}

}  // namespace

std::string convert_program_text(const ProgLanguage& from, const ProgLanguage& to, std::string_view text,
                                 std::vector<std::string>& report) {
  // The same language returns the text unchanged and adds no notes.
  if (&from == &to) return std::string(text);
  return TextConverter(from, to, report).run(text);
}

ConvertedPrograms convert_program(const ProgLanguage& from, const ProgLanguage& to, const ProgramSource& program) {
  ConvertedPrograms result;
  const std::string name = program.trigger + " " + program.argument + ": ";
  const ProgTrigger* trigger = from.find_trigger(program.trigger);
  const ProgTrigger* target = trigger ? to.trigger_named(trigger->counterpart) : nullptr;
  // A program converted to its own language is copied as it is, whether or not its trigger is
  // known.
  if (&from == &to) {
    result.programs.push_back(program);
    return result;
  }
  if (!target) {
    result.report.push_back(name + "the trigger has no counterpart in " + to.display_name + "; the program is dropped");
    return result;
  }
  std::vector<std::string> notes;
  std::vector<std::string> arguments = convert_argument(*trigger, *target, program.argument, notes);
  std::string text = convert_program_text(from, to, program.text, notes);
  // Each converted argument gets its own program, and all of them share the same converted text.
  for (const std::string& argument : arguments) result.programs.push_back({target->name, argument, text});
  for (const std::string& note : notes) result.report.push_back(name + note);
  return result;
}

ConvertedPrograms convert_programs(const ProgLanguage& from, const ProgLanguage& to,
                                   const std::vector<ProgramSource>& programs) {
  ConvertedPrograms result;
  for (const ProgramSource& program : programs) {
    ConvertedPrograms one = convert_program(from, to, program);
    result.programs.insert(result.programs.end(), one.programs.begin(), one.programs.end());
    result.report.insert(result.report.end(), one.report.begin(), one.report.end());
  }
  // Between the two servers the order in which programs are tried reverses.
  if (&from != &to && from.tries_last_first != to.tries_last_first)
    std::reverse(result.programs.begin(), result.programs.end());
  return result;
}

}  // namespace brg
