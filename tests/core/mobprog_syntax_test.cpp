// Lines of a MOBprogram as each server reads them: highlighting classes,
// checks and the lines of an if block.
#include "core/mobprog/prog_syntax.h"

#include <gtest/gtest.h>

namespace brg {
namespace {

// "if:C ispc:K $n:$": each classed part and its class.
std::string classes(const ProgLanguage& language, std::string_view line) {
  std::string out;
  // Only classed tokens appear. Plain words, brackets and punctuation are left out, so "say Hello,
  // $n." gives just say:M $n:$.
  for (const ProgToken& t : classify_line(language, line)) {
    const char* mark = "";
    switch (t.kind) {
      case ProgTokenClass::Control: mark = "C"; break;
      case ProgTokenClass::Check: mark = "K"; break;
      case ProgTokenClass::ProgramCommand: mark = "P"; break;
      case ProgTokenClass::Command: mark = "M"; break;
      case ProgTokenClass::Code: mark = "$"; break;
      case ProgTokenClass::Number: mark = "N"; break;
      case ProgTokenClass::Comment: mark = "#"; break;
    }
    if (!out.empty()) out += ' ';
    // Each token is cut by its start and length, so one token can span words, as "mob transfer"
    // does.
    out += std::string(line.substr(t.start, t.length)) + ":" + mark;
  }
  return out;
}

// Merc treats and, mob and * as ordinary commands. QuickMUD makes and and or control words, reads
// * and the rest of the line as one comment, and classes mob with its command word as one program
// command. An unknown check such as foo gets no class, and an unknown mob command leaves only mob
// classed. $$ is a code only in Merc and $q only in QuickMUD.
TEST(ProgSyntaxTest, LinesAreClassedPerLanguage) {
  const struct {
    const char* server;
    const char* line;
    const char* classes;
  } cases[] = {
      {"merc22", "if ispc($n)", "if:C ispc:K $n:$"},
      {"merc22", "IF level($n) > 10", "IF:C level:K $n:$ 10:N"},
      {"merc22", "if rand(50)", "if:C rand:K 50:N"},
      {"merc22", "if foo($n)", "if:C $n:$"},
      {"merc22", "  mpecho $I crumbles to dust.", "mpecho:P $I:$"},
      {"merc22", "mptransfer $n 3001", "mptransfer:P $n:$ 3001:N"},
      {"merc22", "say Hello, $n.", "say:M $n:$"},
      {"merc22", "mpstat guard", "mpstat:M"},
      {"merc22", "mob echo hi", "mob:M"},
      {"merc22", "* no comments here", "*:M"},
      {"merc22", "and ispc($n)", "and:M $n:$"},
      {"merc22", "endif", "endif:C"},
      {"merc22", "else", "else:C"},
      {"merc22", "say room3001 $$", "say:M $$:$"},
      {"merc22", "say $q", "say:M"},
      {"quickmud", "if level $n >= 10", "if:C level:K $n:$ 10:N"},
      {"quickmud", "  mob transfer $n 3001", "mob transfer:P $n:$ 3001:N"},
      {"quickmud", "mob fly", "mob:P"},
      {"quickmud", "mpecho hi", "mpecho:M"},
      {"quickmud", "* idle chatter", "* idle chatter:#"},
      {"quickmud", "and ispc $n", "and:C ispc:K $n:$"},
      {"quickmud", "or carries $n 3012", "or:C carries:K $n:$ 3012:N"},
      {"quickmud", "end", "end:C"},
      {"quickmud", "say $q $$", "say:M $q:$"},
      {"quickmud", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.server) + ": " + c.line);
    EXPECT_EQ(classes(*find_prog_language(c.server), c.line), c.classes);
  }
}

// Lines split at \n or \r\n, and empty lines between breaks are kept. A final break adds no empty
// line, and empty text gives no lines.
TEST(ProgSyntaxTest, ProgramLinesSplitAtEitherLineEnd) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(program_lines("a\r\nb\n"), (Lines{"a", "b"}));
  EXPECT_EQ(program_lines("a\n\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(program_lines(""), Lines{});
}

// parse_check splits an if line's rest into name, subject, number, operator and value. write_check
// writes the parts in either syntax, whatever language they came from. Spaces inside Merc brackets
// are skipped, and a value keeps its trailing space. "==-5" reads as operator "==-" and value 5.
// Merc rejects "ispc $n" without brackets and reports zero arguments.
TEST(ProgSyntaxTest, ChecksSplitAsTheServerSplitsThem) {
  const struct {
    const char* server;
    const char* rest;
    const char* name;
    const char* subject;
    const char* number;
    const char* op;
    const char* value;
    int arguments;
    bool syntax_ok;
    const char* merc;      // written for Merc
    const char* quickmud;  // written for QuickMUD
  } cases[] = {
      {"merc22", "level ( $n ) >= 10", "level", "$n", "", ">=", "10", 3, true, "level($n) >= 10", "level $n >= 10"},
      {"merc22", "rand(30)", "rand", "", "30", "", "", 1, true, "rand(30)", "rand 30"},
      {"merc22", "name($n) == the guard ", "name", "$n", "", "==", "the guard ", 3, true,
       "name($n) == the guard ", "name $n == the guard "},
      {"merc22", "level($n) ==-5", "level", "$n", "", "==-", "5", 3, true, "level($n) ==- 5", "level $n ==- 5"},
      {"merc22", "ispc $n", "ispc", "", "", "", "", 0, false, "ispc()", "ispc"},
      {"quickmud", "level $n >= 10", "level", "$n", "", ">=", "10", 3, true, "level($n) >= 10", "level $n >= 10"},
      {"quickmud", "rand 30", "rand", "", "30", "", "", 1, true, "rand(30)", "rand 30"},
      {"quickmud", "people > 2", "people", "", "", ">", "2", 2, true, "people() > 2", "people > 2"},
      {"quickmud", "ispc", "ispc", "", "", "", "", 0, true, "ispc()", "ispc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.server) + ": " + c.rest);
    ProgCheckLine check = parse_check(*find_prog_language(c.server), c.rest);
    EXPECT_EQ(check.name, c.name);
    EXPECT_EQ(check.subject, c.subject);
    EXPECT_EQ(check.number, c.number);
    EXPECT_EQ(check.op, c.op);
    EXPECT_EQ(check.value, c.value);
    EXPECT_EQ(check.argument_count, c.arguments);
    EXPECT_EQ(check.syntax_ok, c.syntax_ok);
    EXPECT_EQ(write_check(*find_prog_language("merc22"), check), c.merc);
    EXPECT_EQ(write_check(*find_prog_language("quickmud"), check), c.quickmud);
  }
  // A quoted word after the subject is read without its quotes.
  EXPECT_EQ(parse_check(*find_prog_language("quickmud"), "carries $n 'long sword'").word, "long sword");
}

// matching_block gives, in order, the line numbers of the if, or, else and endif lines of the
// block that the given line belongs to. A body line, or a line outside any block, gives an empty
// list.
TEST(ProgSyntaxTest, ABlockPairsItsIfOrElseAndEndifLines) {
  const char* text =
      "if ispc $n\n"           // 0
      "or isnpc $n\n"          // 1
      "  if level $n > 5\n"    // 2
      "    say a\n"            // 3
      "  else\n"               // 4
      "    say b\n"            // 5
      "  endif\n"              // 6
      "else\n"                 // 7
      "  say c\n"              // 8
      "endif\n"                // 9
      "say d\n";               // 10
  const std::vector<std::string_view> lines = program_lines(text);
  const ProgLanguage& q = *find_prog_language("quickmud");
  using Block = std::vector<int>;
  const struct {
    int line;
    Block block;
  } cases[] = {
      {0, {0, 1, 7, 9}}, {1, {0, 1, 7, 9}}, {7, {0, 1, 7, 9}}, {9, {0, 1, 7, 9}},
      {2, {2, 4, 6}},    {6, {2, 4, 6}},    {3, {}},           {10, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(matching_block(q, lines, c.line), c.block) << "line " << c.line;

  // With no endif, Merc still pairs the if and the else. QuickMUD gives nothing for an unclosed if
  // and nothing for a lone endif.
  const std::vector<std::string_view> open = program_lines("if ispc($n)\nelse\nsay hi\n");
  EXPECT_EQ(matching_block(*find_prog_language("merc22"), open, 1), (Block{0, 1}));
  EXPECT_EQ(matching_block(q, program_lines("endif\n"), 0), Block{});
  EXPECT_EQ(matching_block(q, program_lines("if ispc $n\nsay\n"), 0), Block{});
}

}  // namespace
}  // namespace brg
