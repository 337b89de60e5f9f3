// The MOBprogram languages as compiled in from data/servers/mobprog_*.tsv.
#include "core/mobprog/prog_language.h"

#include <gtest/gtest.h>

#include "core/servers/server_tables.h"

namespace brg {
namespace {

// Both helpers dereference the lookup result, so the table must hold both names.
const ProgLanguage& merc() { return *find_prog_language("merc22"); }
const ProgLanguage& quickmud() { return *find_prog_language("quickmud"); }

// Language names match regardless of case. document_prog_language takes a format and a server
// name. With an empty name, Merc2 gives merc22, while ROM24 and Ogham16NT give none. A given name
// overrides the format: ROM24 with merc22 gives merc22, and Merc2 with merc21 gives none.
TEST(ProgLanguageTest, OnlyTheServersThatRunProgramsHaveALanguage) {
  ASSERT_NE(find_prog_language("MERC22"), nullptr);
  ASSERT_NE(find_prog_language("quickmud"), nullptr);
  EXPECT_EQ(find_prog_language("rom24b6"), nullptr);
  EXPECT_EQ(find_prog_language("envy22"), nullptr);
  EXPECT_EQ(document_prog_language(AreaFormat::Merc2, ""), find_prog_language("merc22"));
  EXPECT_EQ(document_prog_language(AreaFormat::Merc2, "merc21"), nullptr);
  EXPECT_EQ(document_prog_language(AreaFormat::ROM24, ""), nullptr);
  EXPECT_EQ(document_prog_language(AreaFormat::ROM24, "merc22"), find_prog_language("merc22"));
  EXPECT_EQ(document_prog_language(AreaFormat::Ogham16NT, ""), nullptr);
}

// Each flag and limit is read from the fact tables. Merc checks brackets, matches triggers whole,
// allows 160-character lines and 4096-character programs, and its >= is flagged as testing <=.
// QuickMUD matches triggers by prefix, tries them last first, counts nesting up to 11 and allows
// 256-character lines. Merc has "!/" and lacks "<=", while QuickMUD has "<=" and lacks "&".
TEST(ProgLanguageTest, TheLanguageRulesComeFromTheFacts) {
  const ProgLanguage& m = merc();
  const ProgLanguage& q = quickmud();
  EXPECT_TRUE(m.bracket_checks);
  EXPECT_FALSE(q.bracket_checks);
  EXPECT_FALSE(m.trigger_by_prefix);
  EXPECT_TRUE(q.trigger_by_prefix);
  EXPECT_FALSE(m.tries_last_first);
  EXPECT_TRUE(q.tries_last_first);
  EXPECT_FALSE(m.nesting_counted);
  EXPECT_TRUE(q.nesting_counted);
  EXPECT_EQ(q.max_nesting, 11);
  EXPECT_TRUE(m.ge_tests_le);
  EXPECT_TRUE(m.unknown_trigger_stops_boot && q.unknown_trigger_stops_boot);
  EXPECT_FALSE(q.ge_tests_le);
  EXPECT_FALSE(m.comments || m.blank_lines || m.and_word || m.end_word || m.or_anywhere || m.structure_errors_abort);
  EXPECT_TRUE(q.comments && q.blank_lines && q.and_word && q.end_word && q.or_anywhere && q.structure_errors_abort);
  EXPECT_EQ(m.max_line_length, 160);
  EXPECT_EQ(m.max_program_length, 4096);
  EXPECT_EQ(q.max_line_length, 256);
  EXPECT_EQ(q.max_program_length, 0);
  EXPECT_EQ(m.triggers.size(), 12u);
  EXPECT_EQ(q.triggers.size(), 16u);
  EXPECT_TRUE(m.has_operator("!/"));
  EXPECT_FALSE(m.has_operator("<="));
  EXPECT_TRUE(q.has_operator("<="));
  EXPECT_FALSE(q.has_operator("&"));
}

// Merc accepts only a whole trigger name, ignoring case, so greet and greet_pro fail. QuickMUD
// accepts any word that begins a trigger name, ignoring case. g gives give and gr gives greet; d
// gives death, and del is needed for delay; ex gives exit and exa gives exall. A word longer than
// the name, such as SURRENDER for surr, finds nothing. So do a Merc name and the empty word.
TEST(ProgLanguageTest, TriggersAreMatchedAsEachLoaderMatchesThem) {
  const struct {
    const char* server;
    const char* word;
    const char* trigger;  // "" when the loader refuses the word
  } cases[] = {
      {"merc22", "greet_prog", "greet_prog"}, {"merc22", "GREET_PROG", "greet_prog"},
      {"merc22", "greet", ""},                {"merc22", "greet_pro", ""},
      {"quickmud", "g", "give"},              {"quickmud", "gr", "greet"},
      {"quickmud", "gra", "grall"},           {"quickmud", "EX", "exit"},
      {"quickmud", "exa", "exall"},           {"quickmud", "d", "death"},
      {"quickmud", "del", "delay"},           {"quickmud", "surr", "surr"},
      {"quickmud", "SURRENDER", ""},          {"quickmud", "greet_prog", ""},
      {"quickmud", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.server) + " " + c.word);
    const ProgTrigger* found = find_prog_language(c.server)->find_trigger(c.word);
    // A null result counts as the empty name, so refused words match the "" cases.
    EXPECT_EQ(found ? found->name : std::string(), c.trigger);
  }
}

// The facts name the shortest prefix that selects each QuickMUD trigger.
TEST(ProgLanguageTest, TheShortestPrefixOfEachQuickmudTriggerSelectsIt) {
  // Each quickmud row's sixth column must quote a prefix after "selects it: ", and that prefix
  // must find the row's own trigger.
  int seen = 0;
  for (const auto& row : server_table_rows("mobprog_triggers.tsv")) {
    if (row[0] != "quickmud") continue;
    std::string_view match = row[5];
    size_t at = match.find("selects it: '");
    ASSERT_NE(at, std::string_view::npos);
    // 13 is the length of "selects it: '", so the view starts at the prefix; the next quote ends
    // it.
    std::string_view prefix = match.substr(at + 13);
    prefix = prefix.substr(0, prefix.find('\''));
    const ProgTrigger* found = quickmud().find_trigger(prefix);
    ASSERT_NE(found, nullptr) << prefix;
    EXPECT_EQ(found->name, row[1]);
    ++seen;
  }
  // 16 rows, equal to the QuickMUD trigger count checked earlier, so every trigger carries a
  // stated prefix.
  EXPECT_EQ(seen, 16);
}

// For each trigger, the test checks its argument kind, whether the program has an actor and a
// second subject, and the trigger it converts to. An empty counterpart means none, as for
// in_file_prog, delay and exit. death_prog has no actor, but QuickMUD death has one.
TEST(ProgLanguageTest, TriggersKnowTheirArgumentAndSubjects) {
  const struct {
    const char* server;
    const char* trigger;
    TriggerArgKind argument;
    bool has_actor;
    bool has_second;
    const char* counterpart;
  } cases[] = {
      {"merc22", "act_prog", TriggerArgKind::Phrase, true, true, "act"},
      {"merc22", "rand_prog", TriggerArgKind::Percent, false, false, "random"},
      {"merc22", "entry_prog", TriggerArgKind::Percent, false, false, "entry"},
      {"merc22", "death_prog", TriggerArgKind::Percent, false, false, "death"},
      {"merc22", "greet_prog", TriggerArgKind::Percent, true, false, "greet"},
      {"merc22", "hitprcnt_prog", TriggerArgKind::HitPercent, true, false, "hpcnt"},
      {"merc22", "give_prog", TriggerArgKind::ObjectKeywords, true, false, "give"},
      {"merc22", "bribe_prog", TriggerArgKind::MinimumAmount, true, false, "bribe"},
      {"merc22", "in_file_prog", TriggerArgKind::FileName, true, false, ""},
      {"quickmud", "act", TriggerArgKind::Phrase, true, true, "act_prog"},
      {"quickmud", "random", TriggerArgKind::Percent, false, false, "rand_prog"},
      {"quickmud", "delay", TriggerArgKind::Percent, false, false, ""},
      {"quickmud", "death", TriggerArgKind::Percent, true, false, "death_prog"},
      {"quickmud", "exit", TriggerArgKind::ExitNumber, true, false, ""},
      {"quickmud", "give", TriggerArgKind::ObjectVnum, true, false, "give_prog"},
      {"quickmud", "bribe", TriggerArgKind::MinimumAmount, true, false, "bribe_prog"},
      {"quickmud", "hpcnt", TriggerArgKind::HitPercent, true, false, "hitprcnt_prog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trigger);
    const ProgTrigger* t = find_prog_language(c.server)->trigger_named(c.trigger);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->argument, c.argument);
    EXPECT_EQ(t->has_actor, c.has_actor);
    EXPECT_EQ(t->has_second, c.has_second);
    EXPECT_EQ(t->counterpart, c.counterpart);
  }
  // Each argument kind has a fixed caption.
  EXPECT_STREQ(trigger_arg_caption(TriggerArgKind::Percent), "percent chance");
  EXPECT_STREQ(trigger_arg_caption(TriggerArgKind::MinimumAmount), "minimum amount");
  EXPECT_STREQ(trigger_arg_caption(TriggerArgKind::ExitNumber), "exit number");
  EXPECT_STREQ(trigger_arg_caption(TriggerArgKind::ObjectVnum), "object vnum");
  EXPECT_STREQ(trigger_arg_caption(TriggerArgKind::Phrase), "phrase");
}

// Commands match by prefix in both languages. mpe gives mpecho, mpa gives mpasound, g gives gecho
// and go gives goto. rem gives remember, while remo is needed for remove. Merc counterparts carry
// QuickMUD's leading "mob". Under QuickMUD, mpfoo, fly and mpstat find nothing.
TEST(ProgLanguageTest, ProgramCommandsAreLookedUpAsTheServerDoes) {
  const struct {
    const char* server;
    const char* word;
    const char* command;  // "" for none
    const char* counterpart;
  } cases[] = {
      {"merc22", "mpecho", "mpecho", "mob echo"},
      {"merc22", "mpe", "mpecho", "mob echo"},
      {"merc22", "mpechoa", "mpechoat", "mob echoat"},
      {"merc22", "mpechoar", "mpechoaround", "mob echoaround"},
      {"merc22", "mpa", "mpasound", "mob asound"},
      {"merc22", "mpat", "mpat", "mob at"},
      {"merc22", "mpkill", "mpkill", "mob kill"},
      {"merc22", "mpfoo", "", ""},
      {"quickmud", "echo", "echo", "mpecho"},
      {"quickmud", "echoa", "echoaround", "mpechoaround"},
      {"quickmud", "echoat", "echoat", "mpechoat"},
      {"quickmud", "rem", "remember", ""},
      {"quickmud", "remo", "remove", ""},
      {"quickmud", "g", "gecho", ""},
      {"quickmud", "go", "goto", "mpgoto"},
      {"quickmud", "t", "transfer", "mptransfer"},
      {"quickmud", "oload", "oload", "mpoload"},
      {"quickmud", "mpstat", "", ""},
      {"quickmud", "fly", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.server) + " " + c.word);
    const ProgCommand* found = find_prog_language(c.server)->find_command(c.word);
    EXPECT_EQ(found ? found->name : std::string(), c.command);
    EXPECT_EQ(found ? found->counterpart : std::string(), c.counterpart);
  }
  // mpstat is a Merc command, but it is marked as not for programs; the syntax tests class it as a
  // plain command.
  EXPECT_FALSE(merc().command_named("mpstat")->in_programs);
}

// argument_count is 1 for a bare number (rand), 2 for an operator and value (people), and 3 for
// subject, operator and value. subject_letters lists the code letters a check accepts as its
// subject; empty means none.
TEST(ProgLanguageTest, ChecksKnowTheirWords) {
  const struct {
    const char* server;
    const char* check;
    int arguments;
    const char* letters;
  } cases[] = {
      {"merc22", "rand", 1, ""},       {"merc22", "ispc", 1, "intr"},      {"merc22", "level", 3, "intr"},
      {"merc22", "objval0", 3, "op"},  {"merc22", "number", 3, "introp"},  {"merc22", "name", 3, "introp"},
      {"quickmud", "rand", 1, ""},     {"quickmud", "mobhere", 1, ""},     {"quickmud", "people", 2, ""},
      {"quickmud", "ispc", 1, "intropq"}, {"quickmud", "affected", 2, "intropq"},
      {"quickmud", "vnum", 3, "intropq"}, {"quickmud", "objval4", 3, "op"}, {"quickmud", "pos", 2, "intropq"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.server) + " " + c.check);
    const ProgCheck* check = find_prog_language(c.server)->find_check(c.check);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->argument_count(), c.arguments);
    EXPECT_EQ(check->subject_letters, c.letters);
  }
  // Check names match regardless of case. ispc ignores any operator, while level uses one. people
  // is absent from Merc and goldamt from QuickMUD.
  EXPECT_TRUE(merc().find_check("ISPC")->ignores_operator);
  EXPECT_FALSE(merc().find_check("level")->ignores_operator);
  EXPECT_EQ(merc().find_check("people"), nullptr);
  EXPECT_EQ(quickmud().find_check("goldamt"), nullptr);
}

// $ is a code only in Merc. a exists only in Merc and q only in QuickMUD, neither with a
// counterpart; this matches the conversion cases that keep $a and $q and report them. n and P
// convert.
TEST(ProgLanguageTest, CodesDifferOnlyWhereTheFactsSay) {
  EXPECT_NE(merc().find_code('$'), nullptr);
  EXPECT_EQ(quickmud().find_code('$'), nullptr);
  EXPECT_FALSE(merc().find_code('a')->has_counterpart);
  EXPECT_EQ(quickmud().find_code('a'), nullptr);
  EXPECT_FALSE(quickmud().find_code('q')->has_counterpart);
  EXPECT_EQ(merc().find_code('q'), nullptr);
  EXPECT_TRUE(merc().find_code('n')->has_counterpart);
  EXPECT_TRUE(quickmud().find_code('P')->has_counterpart);
}

}  // namespace
}  // namespace brg
