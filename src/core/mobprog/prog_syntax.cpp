/*
 * Reads program text for either language one line at a time. program_lines splits a text into
 * lines, and parse_line finds each line's first word and statement kind. parse_check splits the
 * check of an if, or or and line into name, subject, number, word, operator and value, and
 * write_check reassembles them in either language's form. classify_line builds on parse_line to
 * mark control words, checks, commands, codes and numbers by offset, and matching_block groups an
 * if with its or, and, else and endif lines. The views from program_lines and parse_line point
 * into the caller's text, which must outlive them.
 */
#include "core/mobprog/prog_syntax.h"

#include <cctype>

#include "core/model/text_util.h"

namespace brg {
namespace {

// Newline is not a blank, since lines arrive already split; '\r' counts so CRLF remnants trim
// away.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
// The cast keeps std::isalnum defined for bytes above 127 where char is signed.
bool is_alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view skip_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view trim(std::string_view text) {
  text = skip_blanks(text);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// One word as QuickMUD's one_argument takes it: quotes group words.
std::string_view next_word(std::string_view& text) {
  text = skip_blanks(text);
  if (text.empty()) return {};
  // A word opening with a single or double quote runs to the same quote and is returned without
  // it; an unclosed quote takes the rest of the text. text advances past the word and its closing
  // quote.
  char quote = text.front() == '\'' || text.front() == '"' ? text.front() : 0;
  size_t begin = quote ? 1 : 0;
  size_t end = begin;
  while (end < text.size() && (quote ? text[end] != quote : !is_blank(text[end]))) ++end;
  std::string_view word = text.substr(begin, end - begin);
  text.remove_prefix(std::min(end + (quote ? 1 : 0), text.size()));
  return word;
}

std::string without_blanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (!is_blank(c)) out += c;
  return out;
}

ProgCheckLine parse_merc_check(const ProgLanguage& language, std::string_view rest) {
  ProgCheckLine check;
  size_t open = rest.find('(');
  size_t close = rest.find(')', open == std::string_view::npos ? 0 : open);
  // The subject closes at the first ')' after the '('. Without both brackets, syntax_ok is false
  // and only the name, read up to a '(' or blank, is looked up.
  if (open == std::string_view::npos || close == std::string_view::npos) {
    check.syntax_ok = false;
    check.name = without_blanks(rest.substr(0, rest.find_first_of("( \t")));
    check.check = language.find_check(check.name);
    return check;
  }
  check.name = without_blanks(rest.substr(0, open));
  check.check = language.find_check(check.name);
  std::string inside = without_blanks(rest.substr(open + 1, close - open - 1));
  std::string_view after = skip_blanks(rest.substr(close + 1));
  // The operator is the run of non-blank, non-alphanumeric characters after ')'. So "level($n) >
  // 10" gives name "level", inside "$n", op ">", value "10" and argument_count 3.
  size_t op_end = 0;
  while (op_end < after.size() && !is_blank(after[op_end]) && !is_alnum(after[op_end])) ++op_end;
  check.op = after.substr(0, op_end);
  check.value = skip_blanks(after.substr(op_end));
  // The bracket holds the number for checks that take one, as in rand(50), and the subject
  // otherwise.
  if (check.check && check.check->number)
    check.number = inside;
  else
    check.subject = inside;
  check.argument_count = int(!inside.empty()) + int(!check.op.empty()) + int(!check.value.empty());
  return check;
}

ProgCheckLine parse_quickmud_check(const ProgLanguage& language, std::string_view rest) {
  ProgCheckLine check;
  check.name = next_word(rest);
  check.check = language.find_check(check.name);
  std::vector<std::string_view> words;
  for (std::string_view word = next_word(rest); !word.empty(); word = next_word(rest)) words.push_back(word);
  // Every word is counted, including any beyond the places the check has.
  check.argument_count = int(words.size());
  // The words take the places the check has, in the server's order.
  size_t i = 0;
  auto take = [&](std::string& into) {
    if (i < words.size()) into = words[i++];
  };
  const ProgCheck* known = check.check;
  // For an unknown check only the name and the count are filled.
  if (!known) return check;
  // For a check taking a subject and an operator, "level $n > 10" fills subject "$n", op ">" and
  // value "10"; a missing word leaves its place empty.
  if (known->subject) take(check.subject);
  if (known->number) take(check.number);
  if (known->word) take(check.word);
  if (known->operator_value) {
    take(check.op);
    take(check.value);
  }
  return check;
}

// The control word a first word names in this language.
ProgStatement control_of(const ProgLanguage& language, std::string_view word) {
  if (iequals(word, "if")) return ProgStatement::If;
  if (iequals(word, "or")) return ProgStatement::Or;
  if (iequals(word, "else")) return ProgStatement::Else;
  if (iequals(word, "endif")) return ProgStatement::Endif;
  if (iequals(word, "break")) return ProgStatement::Break;
  // "and" and "end" are control words only where the language has them; elsewhere they read as
  // commands.
  if (language.and_word && iequals(word, "and")) return ProgStatement::And;
  if (language.end_word && iequals(word, "end")) return ProgStatement::End;
  return ProgStatement::Command;
}

void add_token(std::vector<ProgToken>& tokens, size_t start, size_t length, ProgTokenClass kind) {
  // Empty spans are dropped, so callers pass lengths without checking them.
  if (length > 0) tokens.push_back({start, length, kind});
}

// `$` codes and numbers in [from, end) of a line.
void classify_arguments(const ProgLanguage& language, std::string_view line, size_t from,
                        std::vector<ProgToken>& tokens) {
  size_t i = from;
  while (i < line.size()) {
    char c = line[i];
    // A '$' always consumes the next character, but only a code the language knows becomes a
    // token; a '$' at line end is passed over alone.
    if (c == '$' && i + 1 < line.size()) {
      if (language.find_code(line[i + 1])) add_token(tokens, i, 2, ProgTokenClass::Code);
      i += 2;
    } else if (is_digit(c) && (i == 0 || !is_alnum(line[i - 1]))) {
      size_t end = i;
      while (end < line.size() && is_digit(line[end])) ++end;
      if (end == line.size() || !is_alnum(line[end])) add_token(tokens, i, end - i, ProgTokenClass::Number);
      i = end;
    } else if (is_alnum(c)) {
      while (i < line.size() && (is_alnum(line[i]) || line[i] == '_')) ++i;
    } else {
      ++i;
    }
  }
}

}  // namespace

std::vector<std::string_view> program_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  // An empty text gives no lines, and a final newline adds no empty line; one '\r' before each
  // newline is dropped. "a\n\nb\n" gives "a", "", "b".
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

ProgLine parse_line(const ProgLanguage& language, std::string_view line) {
  ProgLine parsed;
  std::string_view text = skip_blanks(line);
  // start is the column of the first non-blank, which classify_line uses as the word's offset.
  parsed.start = line.size() - text.size();
  text = trim(text);
  // A blank line returns with no word and the kind a default ProgLine has.
  if (text.empty()) return parsed;
  // The '*' marker counts only where the language has comments; in Merc such a line is a command.
  if (language.comments && text.front() == '*') {
    parsed.kind = ProgStatement::Comment;
    parsed.word = text.substr(0, 1);
    parsed.rest = skip_blanks(text.substr(1));
    return parsed;
  }
  size_t end = 0;
  while (end < text.size() && !is_blank(text[end])) ++end;
  parsed.word = text.substr(0, end);
  parsed.kind = control_of(language, parsed.word);
  // "if level($n)" and "if(ispc($n))" both open a block in Merc, which reads
  // the first word up to a blank or a parenthesis.
  if (language.bracket_checks && parsed.kind == ProgStatement::Command) {
    size_t paren = parsed.word.find('(');
    if (paren != std::string_view::npos && control_of(language, parsed.word.substr(0, paren)) != ProgStatement::Command) {
      end = paren;
      parsed.word = text.substr(0, end);
      parsed.kind = control_of(language, parsed.word);
    }
  }
  // rest stays a view into line; classify_line gets columns by subtracting line.data() from it.
  parsed.rest = skip_blanks(text.substr(end));
  return parsed;
}

ProgCheckLine parse_check(const ProgLanguage& language, std::string_view rest) {
  return language.bracket_checks ? parse_merc_check(language, rest) : parse_quickmud_check(language, rest);
}

std::string write_check(const ProgLanguage& language, const ProgCheckLine& check) {
  std::string out = check.name;
  if (language.bracket_checks) {
    // The Merc form brackets the number, or else the subject, and leaves word out. Number "50" on
    // "rand" gives "rand(50)".
    out += "(" + (check.number.empty() ? check.subject : check.number) + ")";
    if (!check.op.empty()) out += " " + check.op + " " + check.value;
    return out;
  }
  // The QuickMUD form joins the non-empty parts with blanks, in the order parse_quickmud_check
  // fills them.
  for (const std::string* part : {&check.subject, &check.number, &check.word, &check.op, &check.value})
    if (!part->empty()) out += " " + *part;
  return out;
}

std::vector<ProgToken> classify_line(const ProgLanguage& language, std::string_view line) {
  std::vector<ProgToken> tokens;
  ProgLine parsed = parse_line(language, line);
  switch (parsed.kind) {
    case ProgStatement::Blank: return tokens;
    case ProgStatement::Comment:
      add_token(tokens, parsed.start, trim(line).size(), ProgTokenClass::Comment);
      return tokens;
    case ProgStatement::If:
    case ProgStatement::Or:
    case ProgStatement::And: {
      add_token(tokens, parsed.start, parsed.word.size(), ProgTokenClass::Control);
      // The check name runs over letters, digits and underscores from rest's column, so it stops
      // at Merc's '('.
      size_t name_at = size_t(parsed.rest.data() - line.data());
      size_t name_end = name_at;
      while (name_end < line.size() && (is_alnum(line[name_end]) || line[name_end] == '_')) ++name_end;
      std::string_view name = line.substr(name_at, name_end - name_at);
      if (language.find_check(name)) add_token(tokens, name_at, name.size(), ProgTokenClass::Check);
      classify_arguments(language, line, name_end, tokens);
      return tokens;
    }
    case ProgStatement::Else:
    case ProgStatement::Endif:
    case ProgStatement::Break:
    case ProgStatement::End:
      add_token(tokens, parsed.start, parsed.word.size(), ProgTokenClass::Control);
      classify_arguments(language, line, parsed.start + parsed.word.size(), tokens);
      return tokens;
    case ProgStatement::Command: break;
  }
  size_t after = parsed.start + parsed.word.size();
  if (language.bracket_checks) {
    const ProgCommand* command = language.find_command(parsed.word);
    // In Merc a word is a program command only if find_command picks a row that runs in programs
    // and the word itself starts with "mp" in any case.
    bool program = command && command->in_programs && istarts_with(parsed.word, language.command_word());
    add_token(tokens, parsed.start, parsed.word.size(), program ? ProgTokenClass::ProgramCommand : ProgTokenClass::Command);
  } else if (iequals(parsed.word, language.command_word())) {
    std::string_view rest = parsed.rest;
    std::string_view sub = rest.substr(0, rest.find_first_of(" \t"));
    if (language.find_command(sub)) {
      // A known sub-command joins "mob" in one token, blanks between included, and arguments are
      // read after it; otherwise "mob" alone is the token.
      after = size_t(sub.data() - line.data()) + sub.size();
      add_token(tokens, parsed.start, after - parsed.start, ProgTokenClass::ProgramCommand);
    } else {
      add_token(tokens, parsed.start, parsed.word.size(), ProgTokenClass::ProgramCommand);
    }
  } else {
    add_token(tokens, parsed.start, parsed.word.size(), ProgTokenClass::Command);
  }
  classify_arguments(language, line, after, tokens);
  return tokens;
}

std::vector<int> matching_block(const ProgLanguage& language, const std::vector<std::string_view>& lines, int line) {
  // A stack of unclosed blocks, each holding the line numbers of an if followed by its or, and and
  // else lines.
  std::vector<std::vector<int>> open;
  for (int i = 0; i < int(lines.size()); ++i) {
    ProgStatement kind = parse_line(language, lines[i]).kind;
    switch (kind) {
      case ProgStatement::If: open.push_back({i}); break;
      case ProgStatement::Or:
      case ProgStatement::And:
      case ProgStatement::Else:
        // Stray or, and and else lines outside any if are ignored, and break and end never join a
        // block.
        if (!open.empty()) open.back().push_back(i);
        break;
      case ProgStatement::Endif:
        if (!open.empty()) {
          open.back().push_back(i);
          std::vector<int> block = std::move(open.back());
          open.pop_back();
          if (block.front() <= line && line <= block.back()) {
            for (int member : block)
              if (member == line) return block;
          }
        }
        break;
      default: break;
    }
  }
  // A block left open still pairs its own lines.
  for (const std::vector<int>& block : open)
    for (int member : block)
      if (member == line && block.size() > 1) return block;
  // Empty when the line is in no block, or only in an if that nothing else joined.
  return {};
}

}  // namespace brg
