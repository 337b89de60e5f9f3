/*
 * Checks write_mobile per dialect. The Merc-family entry has flags as decimal sums and a sex line.
 * Envy 2 places a race text there. The ROM 2.4 entry uses letter flags and drops the bits the race
 * already gives. ROM 2.4 replaces values its word tables lack. Mobprograms are written inline,
 * warning once for each one taken from a file.
 */
#include <gtest/gtest.h>

#include "core/model/mobile_tables.h"
#include "write_fixture.h"

namespace brg {
namespace {

// guard sets every field the Merc entry prints. Its look text ends in two line ends, which the
// write trims.
TMobile& guard(WriteFixture& f) {
  TMobile& mob = f.add(f.doc->mobiles, 3000);
  mob.name = "guard";
  mob.short_descr = "the guard";
  mob.long_descr = "A guard stands here.";
  mob.look_descr = "He looks strong.\r\n\r\n";
  mob.act_flags = 1 | 64;
  mob.alignment = -350;
  mob.level = 10;
  mob.hitroll = 2;
  mob.armor = -3;
  mob.hit_number = 3, mob.hit_size = 8, mob.hit_bonus = 100;
  mob.dam_number = 2, mob.dam_size = 6, mob.dam_bonus = -1;
  mob.gold = 150;
  mob.sex = 2;
  return mob;
}

// 1|64 is written as the sum of its parts, and a negative damage bonus gives "2d6+-1". The long
// text gets a line end before "~". After the write, the record's look_descr has lost its trailing
// line ends.
TEST(WriteMobilesTest, MercFamilyEntry) {
  WriteFixture f(AreaFormat::Merc2);
  TMobile& mob = guard(f);
  auto ctx = f.ctx();
  write_mobile(ctx, mob);
  EXPECT_EQ(f.out,
            "#3000\r\n"
            "guard~\r\n"
            "the guard~\r\n"
            "A guard stands here.\r\n~\r\n"
            "He looks strong.\r\n~\r\n"
            "1|64 0 -350 S\r\n"
            "10 2 -3 3d8+100 2d6+-1\r\n"
            "150 0\r\n"
            "8 8 2\r\n");
  EXPECT_EQ(mob.look_descr, "He looks strong.");
}

// In these cases sex 3 is written as 0. Envy 2 puts the race text, empty or not, between the 8s
// and the sex.
TEST(WriteMobilesTest, SexEitherAndTheEnvy2Race) {
  const struct {
    AreaFormat format;
    const char* race;
    int16_t sex;
    const char* line;
  } cases[] = {
      {AreaFormat::Envy1, "Elf", 3, "8 8 0\r\n"},
      {AreaFormat::TFC1, "", 1, "8 8 1\r\n"},
      {AreaFormat::Envy2, "Elf", 2, "8 Elf~ 2\r\n"},
      {AreaFormat::Envy2, "", 3, "8 ~ 0\r\n"},
  };
  for (const auto& c : cases) {
    WriteFixture f(c.format);
    TMobile& mob = guard(f);
    mob.race_name = c.race;
    mob.sex = c.sex;
    auto ctx = f.ctx();
    write_mobile(ctx, mob);
    EXPECT_TRUE(f.out.ends_with(std::string("150 0\r\n") + c.line)) << f.out;
  }
}

// The dwarf's own affect, res, vuln, form and parts bits are removed before writing. Act 2|64
// gives "BG", affect 2 gives "B", off 8 gives "D", and parts bit 30 gives "e". Each flag strip
// becomes an "F" line: 512 gives J and 1 gives A. Start 3 is written "sleep", default 0 "stand"
// and size 1 "small".
TEST(WriteMobilesTest, Rom24EntryRemovesTheRaceBits) {
  WriteFixture f(AreaFormat::ROM24);
  TMobile& mob = guard(f);
  const RomRace& dwarf = rom_race(3);
  mob.race_name = "dwarf";
  mob.race = 3;
  mob.act_flags = 2 | 64;
  mob.affect_flags = dwarf.affect | 2;
  mob.group = 7;
  mob.mana_number = 1, mob.mana_size = 10, mob.mana_bonus = 50;
  mob.dam_type_name = "slash";
  mob.ac_pierce = -5, mob.ac_bash = -4, mob.ac_slash = -3, mob.ac_exotic = 2;
  mob.off_flags = 8;
  mob.res_flags = dwarf.res;
  mob.vuln_flags = dwarf.vuln;
  mob.form = dwarf.form;
  mob.parts = dwarf.parts | (1u << 30);
  mob.start_pos = 3, mob.default_pos = 0, mob.sex = 3;
  mob.size = 1;
  mob.material = "flesh";
  mob.flag_strips = {{"aff", 512}, {"for", 1}};
  auto ctx = f.ctx();
  write_mobile(ctx, mob);
  EXPECT_EQ(f.out,
            "#3000\r\n"
            "guard~\r\n"
            "the guard~\r\n"
            "A guard stands here.\r\n~\r\n"
            "He looks strong.\r\n~\r\n"
            "dwarf~\r\n"
            "BG B -350 7\r\n"
            "10 2 3d8+100 1d10+50 2d6+-1 slash\r\n"
            "-5 -4 -3 2\r\n"
            "D 0 0 0\r\n"
            "sleep stand either 150\r\n"
            "0 e small flesh\r\n"
            "F aff J\r\n"
            "F for A\r\n");
  // The record keeps the whole sets.
  EXPECT_EQ(mob.affect_flags, dwarf.affect | 2);
}

// An empty race gives "unique", an empty damage type "none" and an empty material "0". Form and
// parts at 0 give "0 0". ctx writes into f.out, so clearing f.out starts each case fresh.
// Positions 8, 4 and 6, 5 follow ROM 2.3 numbers, and 99 and 0 fall back to "stand". Sex 7, -1 and
// 0 give "none". 'L' and 'T' are size letters, while 77 and 6 give "medium".
TEST(WriteMobilesTest, Rom24ReplacementsForWhatTheWordTablesLack) {
  WriteFixture f(AreaFormat::ROM24);
  TMobile& mob = guard(f);
  mob.act_flags = 0;
  mob.race_name.clear();
  mob.dam_type_name.clear();
  mob.material.clear();
  mob.form = mob.parts = 0;
  auto ctx = f.ctx();
  const struct {
    int16_t start, fallback;
    const char* start_word;
    int16_t sex;
    const char* sex_word;
    int16_t size;
    const char* size_word;
  } cases[] = {
      // ROM 2.3 position numbers and size letters.
      {8, 4, "stand sleep", 7, "none", 'L', "large"},
      {6, 5, "sit rest", -1, "none", 'T', "tiny"},
      {7, 99, "stand stand", 2, "female", 77, "medium"},
      {0, 1, "stand sit", 0, "none", 6, "medium"},
  };
  for (const auto& c : cases) {
    mob.start_pos = c.start;
    mob.default_pos = c.fallback;
    mob.sex = c.sex;
    mob.size = c.size;
    f.out.clear();
    write_mobile(ctx, mob);
    EXPECT_NE(f.out.find(std::string("\r\nunique~\r\n")), std::string::npos) << f.out;
    EXPECT_NE(f.out.find(" 2d6+-1 none\r\n"), std::string::npos) << f.out;
    EXPECT_NE(f.out.find(std::string("\r\n") + c.start_word + " " + c.sex_word + " 150\r\n"), std::string::npos) << f.out;
    EXPECT_TRUE(f.out.ends_with(std::string("\r\n0 0 ") + c.size_word + " 0\r\n")) << f.out;
  }
}

TEST(WriteMobilesTest, Rom24RaceBitsFollowTheRaceTextThatIsWritten) {
  // A mobile read as ROM 2.3 has a race row but no race text: it is written
  // as unique, so no race bits may be taken away.
  WriteFixture f(AreaFormat::ROM24);
  TMobile& mob = guard(f);
  mob.race = 1;  // human
  mob.race_name.clear();
  mob.form = rom_race(1).form;
  auto ctx = f.ctx();
  write_mobile(ctx, mob);
  std::string human_form;
  // Bit 0 maps to A through bit 25 to Z, and bits 26 to 30 map to a to e, matching the writer's
  // flag letters.
  for (int bit = 0; bit < 31; ++bit)
    if (rom_race(1).form & (1u << bit)) human_form += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde"[bit];
  EXPECT_NE(f.out.find("\r\n" + human_form + " "), std::string::npos) << f.out;
}

// With programs enabled, each program is written as ">trigger argument~", its commands and "~",
// and the list closes with "|". Each program with a file name logs one warning, giving two here.
// With programs disabled, nothing follows the sex line and nothing is logged.
TEST(WriteMobilesTest, MobprogramsInlineWithAWarningForEachFromAFile) {
  for (bool enabled : {true, false}) {
    WriteFixture f(AreaFormat::Merc2, enabled);
    TMobile& mob = guard(f);
    for (const char* trigger : {"greet_prog", "speech_prog"}) {
      TMobProgData prog(f.doc.get());
      prog.trigger = trigger;
      prog.argument = "100";
      prog.commands = "say Hello.\r\n";
      prog.file_name = "guard.prg";
      mob.mobprogs.push_back(prog);
    }
    auto ctx = f.ctx();
    write_mobile(ctx, mob);
    if (enabled) {
      EXPECT_TRUE(f.out.ends_with(
          "8 8 2\r\n"
          ">greet_prog 100~\r\nsay Hello.\r\n~\r\n"
          ">speech_prog 100~\r\nsay Hello.\r\n~\r\n"
          "|\r\n"))
          << f.out;
      ASSERT_EQ(f.app.ui.messages().size(), 2u);
      EXPECT_EQ(f.app.ui.log[0].caption, "B.R.G.");
      EXPECT_EQ(f.app.ui.log[0].text, "Warning: mprog file being inlined");
    } else {
      EXPECT_TRUE(f.out.ends_with("8 8 2\r\n")) << f.out;
      EXPECT_TRUE(f.app.ui.log.empty());
    }
  }
}

// A program with no file name logs nothing. Its empty commands leave a lone "~".
TEST(WriteMobilesTest, InlineProgramsGiveNoWarning) {
  WriteFixture f(AreaFormat::ROM24);
  TMobile& mob = guard(f);
  TMobProgData prog(f.doc.get());
  prog.trigger = "act_prog";
  prog.argument = "p pokes you";
  mob.mobprogs.push_back(prog);
  auto ctx = f.ctx();
  write_mobile(ctx, mob);
  EXPECT_TRUE(f.out.ends_with(">act_prog p pokes you~\r\n~\r\n|\r\n")) << f.out;
  EXPECT_TRUE(f.app.ui.log.empty());
}

}  // namespace
}  // namespace brg
