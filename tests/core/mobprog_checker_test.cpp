// The program checker: each finding class per server, with its line and
// whether it stops the server.
#include "core/mobprog/prog_checker.h"

#include <gtest/gtest.h>

#include <sstream>

namespace brg {
namespace {

using K = ProgFindingKind;

// A finding reduced to its line, kind and severity. The message text is only checked for being
// non-empty, in found.
struct Expected {
  int line;
  K kind;
  bool error;
  bool operator==(const Expected&) const = default;
};

// Lets gtest print an Expected in failure output. The kind is shown as its integer value.
void PrintTo(const Expected& e, std::ostream* os) {
  *os << "{line " << e.line << ", kind " << int(e.kind) << (e.error ? ", error}" : ", warning}");
}

// Keeps the findings in the order the checker gave them, so each case's expected list must list
// them in that order too.
std::vector<Expected> found(const std::vector<ProgFinding>& findings) {
  std::vector<Expected> out;
  for (const ProgFinding& f : findings) {
    EXPECT_FALSE(f.message.empty());
    out.push_back({f.line, f.kind, f.error});
  }
  return out;
}

// One program check: the server name passed to find_prog_language, the trigger name, the program
// text, and the findings expected, in order.
struct ProgramCase {
  const char* server;
  const char* trigger;
  std::string text;
  std::vector<Expected> expected;
};

std::string nested_ifs(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "if ispc $n\n";
  for (int i = 0; i < depth; ++i) text += "endif\n";
  return text;
}

TEST(ProgCheckerTest, EachFindingClassPerServer) {
  const std::vector<ProgramCase> cases = {
      // Merc 2.2
      {"merc22", "greet_prog", "if isgood($n)\n  bow $n\nelse\n  mpechoat $n $I glares.\nendif\n", {}},
      {"merc22", "greet_prog", "if ispc($n)\nsay hi\n", {{1, K::IfWithoutEndif, true}}},
      {"merc22", "greet_prog", "say hi\nendif\n", {{2, K::EndifWithoutIf, false}}},
      {"merc22", "greet_prog", "else\n", {{1, K::ElseOutsideIf, false}}},
      {"merc22", "greet_prog", "if ispc($n)\nelse\nelse\nendif\n", {{3, K::ElseInElse, false}}},
      {"merc22", "greet_prog", "if ispc($n)\n say a\nor isnpc($n)\nendif\n", {{3, K::OrOutsideIf, false}}},
      {"merc22", "greet_prog", "if ispc($n)\nor isnpc($n)\nor isgood($n)\nendif\n", {}},
      {"merc22", "greet_prog", "if ispc($n)\n  if isgood($n)\n  endif\nendif\n", {{2, K::NestingTooDeep, false}}},
      {"merc22", "greet_prog", "if foo($n)\nendif\n", {{1, K::UnknownCheck, true}}},
      {"merc22", "greet_prog", "if ispc $n\nendif\n", {{1, K::CheckSyntax, true}}},
      {"merc22", "greet_prog", "if level($n)\nendif\n", {{1, K::WrongArgumentCount, false}}},
      {"merc22", "greet_prog", "if level($n) >\nendif\n", {{1, K::WrongArgumentCount, true}}},
      {"merc22", "greet_prog", "if rand(often)\nendif\n", {{1, K::WrongArgumentCount, false}}},
      {"merc22", "greet_prog", "if ispc($n) == 1\nendif\n", {{1, K::WrongArgumentCount, false}}},
      {"merc22", "greet_prog", "if ispc($x)\nendif\n", {{1, K::BadSubject, true}}},
      {"merc22", "greet_prog", "if objval0($n) == 1\nendif\n", {{1, K::BadSubject, true}}},
      {"merc22", "greet_prog", "if level($n) >= 10\nendif\n", {{1, K::BadOperator, false}}},
      {"merc22", "greet_prog", "if level($n) <= 10\nendif\n", {{1, K::BadOperator, false}}},
      {"merc22", "greet_prog", "if ischarmed($n)\nendif\n", {{1, K::MisleadingCheck, false}}},
      {"merc22", "greet_prog", "if number($i) == 3\nendif\n", {{1, K::MisleadingCheck, false}}},
      {"merc22", "greet_prog", "mpfoo $n\nmob echo hi\nmpe hi\n",
       {{1, K::UnknownCommand, false}, {2, K::UnknownCommand, false}}},
      {"merc22", "greet_prog", "say $q and $\n", {{1, K::UnknownCode, false}, {1, K::UnknownCode, false}}},
      {"merc22", "entry_prog", "say hi $n\n", {{1, K::CodeWithoutSubject, true}}},
      {"merc22", "rand_prog", "if ispc($n)\nendif\n", {{1, K::CodeWithoutSubject, true}}},
      {"merc22", "death_prog", "mpecho $I crumbles to dust.\n", {}},
      {"merc22", "rand_prog", "say $t\n", {{1, K::CodeWithoutSubject, true}}},
      {"merc22", "act_prog", "say $t\n", {}},
      {"merc22", "greet_prog", "say $r\n", {{1, K::CodeWithoutSubject, false}}},
      {"merc22", "greet_prog", "if ispc($n)\n  break\nendif\n", {{2, K::BreakInsideIf, true}}},
      {"merc22", "greet_prog", "break\n", {{1, K::BreakInsideIf, false}}},
      {"merc22", "greet_prog", "say a\n\nsay b\n", {{2, K::BlankLine, false}}},
      {"merc22", "greet_prog", "say a\n\n\n", {}},
      {"merc22", "greet_prog", "if ispc($n)\n\nendif\n", {{2, K::BlankLine, true}}},
      {"merc22", "greet_prog", "* note\nand ispc($n)\n", {{1, K::NotAKeyword, false}, {2, K::NotAKeyword, false}}},
      {"merc22", "greet_prog", "say " + std::string(160, 'x') + "\n", {{1, K::LineTooLong, false}}},
      {"merc22", "greet_prog", std::string(50, '\n').replace(0, 0, "say hi") + std::string(4100, 'y'),
       {{2, K::BlankLine, false}, {51, K::LineTooLong, false}, {51, K::ProgramTooLong, false}}},
      // QuickMUD
      {"quickmud", "greet",
       "if level $n >= 10\n  mob transfer $n 3113\nelse\n  say young\nendif\n* note\n\nmob delay 5\nend\n", {}},
      {"quickmud", "greet", "if ispc $n\nsay hi\n", {{1, K::IfWithoutEndif, false}}},
      {"quickmud", "greet", "endif\n", {{1, K::EndifWithoutIf, true}}},
      {"quickmud", "greet", "else\n", {{1, K::ElseOutsideIf, true}}},
      {"quickmud", "greet", "or ispc $n\nand ispc $n\n", {{1, K::OrOutsideIf, true}, {2, K::OrOutsideIf, true}}},
      {"quickmud", "greet", "if ispc $n\nsay a\nor isnpc $n\nand isgood $n\nelse\nelse\nendif\n", {}},
      {"quickmud", "greet", nested_ifs(11), {}},
      {"quickmud", "greet", nested_ifs(12), {{12, K::NestingTooDeep, true}}},
      {"quickmud", "greet", "if foo $n\nendif\n", {{1, K::UnknownCheck, true}}},
      {"quickmud", "greet", "if ispc\nendif\n", {{1, K::WrongArgumentCount, false}}},
      {"quickmud", "greet", "if level $n 10\nendif\n",
       {{1, K::WrongArgumentCount, false}, {1, K::BadOperator, false}}},
      {"quickmud", "greet", "if ispc $z\nendif\n", {{1, K::BadSubject, false}}},
      {"quickmud", "greet", "if level $n =< 10\nendif\n", {{1, K::BadOperator, false}}},
      {"quickmud", "greet", "if rand 30\nendif\n", {{1, K::MisleadingCheck, false}}},
      {"quickmud", "greet", "if exists $n\nendif\n", {{1, K::MisleadingCheck, false}}},
      {"quickmud", "random", "if ispc $n\nendif\nsay $n\n",
       {{1, K::CodeWithoutSubject, false}, {3, K::CodeWithoutSubject, false}}},
      {"quickmud", "random", "say $R\n", {{1, K::CodeWithoutSubject, true}}},
      {"quickmud", "greet", "say $R\n", {{1, K::CodeWithoutSubject, false}}},
      {"quickmud", "greet", "mob fly\nmob echoa $n hi\nmob echoat $n hi\nmpecho hi\n",
       {{1, K::UnknownCommand, false}, {2, K::UnknownCommand, false}, {4, K::UnknownCommand, false}}},
      {"quickmud", "greet", "say $$ and $a\n", {{1, K::UnknownCode, false}, {1, K::UnknownCode, false}}},
      {"quickmud", "greet", "if ispc $n\n  break\nendif\nbreak\n", {}},
      {"quickmud", "greet", "say " + std::string(252, 'x') + "\n", {{1, K::LineTooLong, false}}},
  };
  for (const ProgramCase& c : cases) {
    // Only the first 80 characters go into the trace, so cases with long generated text stay
    // readable.
    SCOPED_TRACE(std::string(c.server) + " " + c.trigger + ": " + c.text.substr(0, 80));
    // find_prog_language is dereferenced without a check, so every server name in the table must
    // be one it knows.
    EXPECT_EQ(found(check_program(*find_prog_language(c.server), c.trigger, c.text)), c.expected);
  }
}

TEST(ProgCheckerTest, TriggersAndTheirArguments) {
  const struct {
    const char* server;
    const char* trigger;
    const char* argument;
    std::vector<Expected> expected;
  } cases[] = {
      {"merc22", "greet_prog", "100", {}},
      {"merc22", "greet", "100", {{0, K::UnknownTrigger, true}}},
      {"merc22", "rand_prog", "often", {{0, K::WrongTriggerArgument, false}}},
      {"merc22", "rand_prog", "101", {{0, K::WrongTriggerArgument, false}}},
      {"merc22", "hitprcnt_prog", "-1", {{0, K::WrongTriggerArgument, false}}},
      {"merc22", "bribe_prog", "10", {}},
      {"merc22", "bribe_prog", "ten", {{0, K::WrongTriggerArgument, false}}},
      {"merc22", "act_prog", "p pokes you", {}},
      {"merc22", "give_prog", "ring gold", {}},
      {"merc22", "act_prog", "p a~b", {{0, K::WrongTriggerArgument, false}}},
      {"merc22", "in_file_prog", "two words", {{0, K::WrongTriggerArgument, false}}},
      {"quickmud", "SURRENDER", "100", {{0, K::UnknownTrigger, true}}},
      {"quickmud", "surr", "100", {}},
      {"quickmud", "r", "5", {}},
      {"quickmud", "exit", "5", {}},
      {"quickmud", "exall", "6", {{0, K::WrongTriggerArgument, false}}},
      {"quickmud", "exit", "north", {{0, K::WrongTriggerArgument, false}}},
      {"quickmud", "bribe", "-1", {{0, K::WrongTriggerArgument, false}}},
      {"quickmud", "give", "3010", {}},
      {"quickmud", "give", "ring", {}},
      {"quickmud", "give", "0", {{0, K::WrongTriggerArgument, false}}},
      {"quickmud", "speech", "the password", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.server) + " " + c.trigger + " " + c.argument);
    EXPECT_EQ(found(check_trigger(*find_prog_language(c.server), c.trigger, c.argument)), c.expected);
  }
}

// The facts' own example programs boot and run on the built servers without
// a BUG line: the checker finds nothing in them.
TEST(ProgCheckerTest, TheServersOwnExamplesAreClean) {
  const struct {
    const char* server;
    const char* trigger;
    const char* text;
  } cases[] = {
      {"merc22", "act_prog", "if ispc($n)\n  say Stop poking me, $n!\nendif\n"},
      {"merc22", "rand_prog", "if rand(50)\n  emote yawns.\nelse\n  emote whistles a tune.\nendif\n"},
      {"merc22", "entry_prog", "mpecho $I sniffs the air.\n"},
      {"merc22", "all_greet_prog", "if isimmort($n)\n  say Greetings, $N.\nendif\n"},
      {"merc22", "give_prog", "say At last, my lost ring!\nmpjunk $o\n"},
      {"merc22", "bribe_prog", "say Thank you, $n. Follow me.\nmptransfer $n 3001\n"},
      {"quickmud", "fight", "if hpcnt $i < 50\n  mob cast 'cure light'\nelse\n  say You will regret this, $n!\nendif\n"},
      {"quickmud", "greet", "if isgood $n\n  bow $n\nelse\n  glare $n\nendif\nmob remember $n\nmob delay 5\n"},
      {"quickmud", "random", "* idle chatter\nif hour > 20\n  emote yawns.\nelse\n  emote whistles a tune.\nendif\n"},
      {"quickmud", "speech",
       "if carries $n 3012\n  say You may pass, $n.\n  mob transfer $n 3002\nelse\n  say I do not know you, $n.\nendif\n"},
      {"quickmud", "delay", "if hastarget $i\n  say Still here, $q?\n  mob forget\nendif\n"},
      {"quickmud", "entry", "if players > 0\n  emote sniffs the air.\nendif\n"},
  };
  // Each example must yield an empty list of findings, warnings included.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.server) + " " + c.trigger);
    EXPECT_EQ(found(check_program(*find_prog_language(c.server), c.trigger, c.text)), std::vector<Expected>{});
  }
}

}  // namespace
}  // namespace brg
