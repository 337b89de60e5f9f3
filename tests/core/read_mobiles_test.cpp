// The #MOBILES and #MOBOLD readers.

#include <gtest/gtest.h>

#include "core/io/write/record_writers.h"
#include "core/io/write/section_writers.h"
#include "core/model/mobile_tables.h"
#include "read_fixture.h"

namespace brg {
namespace {

// Wraps records in the named section with its #0 end marker and the file's #$.
std::string mobiles(const std::string& records, const char* section = "MOBILES") {
  return std::string("#") + section + "\n" + records + "#0\n\n#$\n";
}

// Act flags 32|64 total 96 and affect flags are 2. The line ends with alignment -350 and S. Then
// come level 10, hitroll 2, armor 3 and hit dice 3d8+100 with damage 1d6+2. Gold 50 is the first
// number of the next line, and sex 2 is the last number. The long text ends with a CR LF pair.
const char* kMercWolf =
    "#3100\nwolf grey~\na grey wolf~\na grey wolf prowls here.\r\n~\nits fur is matted.\n~\n"
    "32|64 2 -350 S\n10 2 3 3d8+100 1d6+2\n50 1200\n8 8 2\n";

TEST(ReadMobilesTest, MercRecord) {
  ReadFixture f(AreaFormat::Merc2);
  ASSERT_TRUE(f.open(mobiles(kMercWolf))) << f.report();
  ASSERT_EQ(f.doc->mobiles.size(), 1u);
  const TMobile& wolf = f.doc->mobiles[0];
  EXPECT_EQ(wolf.vnum, 3100);
  EXPECT_EQ(wolf.name, "wolf grey");
  EXPECT_EQ(wolf.short_descr, "a grey wolf");
  // First letters raised; trailing line ends dropped from the long text only.
  EXPECT_EQ(wolf.long_descr, "A grey wolf prowls here.");
  // The look text is also raised to a capital but keeps its final line end.
  EXPECT_EQ(wolf.look_descr, "Its fur is matted.\n");
  EXPECT_EQ(wolf.act_flags, 96u);
  EXPECT_EQ(wolf.affect_flags, 2u);
  EXPECT_EQ(wolf.alignment, -350);
  EXPECT_EQ(wolf.level, 10);
  EXPECT_EQ(wolf.hitroll, 2);
  EXPECT_EQ(wolf.armor, 3);
  EXPECT_EQ((std::array<int32_t, 3>{wolf.hit_number, wolf.hit_size, wolf.hit_bonus}),
            (std::array<int32_t, 3>{3, 8, 100}));
  EXPECT_EQ((std::array<int32_t, 3>{wolf.dam_number, wolf.dam_size, wolf.dam_bonus}),
            (std::array<int32_t, 3>{1, 6, 2}));
  EXPECT_EQ(wolf.gold, 50);
  EXPECT_EQ(wolf.sex, 2);
  EXPECT_TRUE(wolf.mobprogs.empty());
  // The document's next mobile vnum ends as 3100, the vnum of the one mobile read.
  EXPECT_EQ(f.doc->next_mob_vnum, 3100);
}

TEST(ReadMobilesTest, DiceMayBeSpacedOut) {
  ReadFixture f(AreaFormat::Merc2);
  // "3 d 8 + 100" reads the same as 3d8+100.
  ASSERT_TRUE(f.open(mobiles("#1\nx~\nx~\nx~\n~\n0 0 0 S\n1 0 0 3 d 8 + 100 2d4+1\n0 0\n8 8 1\n"))) << f.report();
  const TMobile& m = f.doc->mobiles[0];
  EXPECT_EQ((std::array<int32_t, 6>{m.hit_number, m.hit_size, m.hit_bonus, m.dam_number, m.dam_size, m.dam_bonus}),
            (std::array<int32_t, 6>{3, 8, 100, 2, 4, 1}));
}

// Control bytes go; a last letter above 127 (Latin-1 text) is part of the text.
TEST(ReadMobilesTest, LongDescriptionLosesTrailingControlBytesOnly) {
  ReadFixture f(AreaFormat::Merc2);
  // The first long text ends with a tab, an escape byte and CR LF, and all four are dropped. The
  // second ends in byte 0xE9, which is kept.
  ASSERT_TRUE(f.open(mobiles("#1\nx~\nx~\nA cat.\t\x1b\r\n~\nx~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n"
                             "#2\nx~\nx~\nUn caf\xe9\r\n~\nx~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n")))
      << f.report();
  EXPECT_EQ(f.doc->mobiles[0].long_descr, "A cat.");
  EXPECT_EQ(f.doc->mobiles[1].long_descr, "Un caf\xe9");
}

TEST(ReadMobilesTest, Rom24Record) {
  ReadFixture f(AreaFormat::ROM24);
  // The ACT letters ABC would make 1|2|4, and dropping A leaves 6. The offensive, immune,
  // resistant and vulnerable letters A to D are one bit each, ORed with the race's bits. The
  // mobprog sits between the two F lines and is still read as the mobile's program.
  ASSERT_TRUE(f.open(mobiles("#3000\nwizard~\nthe wizard~\nA wizard walks around.\n~\nHe looks wise.\n~\n"
                             "human~\nABC D 900 3\n23 4 1d1+999 2d10+100 1d8+32 magic\n-15 -16 -17 -18\n"
                             "A B C D\nstand Sleep female 15000\nE F Large 'wood pulp'\n"
                             "F act B\n>greet_prog 50~\nsay Hi.~\n|\nF aff D\n")))
      << f.report();
  const TMobile& m = f.doc->mobiles[0];
  // Race 1 is the table entry the race word "human" resolves to, and its bits are ORed into the
  // mobile's flags below.
  const RomRace& human = rom_race(1);
  EXPECT_EQ(m.race_name, "human");
  EXPECT_EQ(m.race, 1);
  EXPECT_EQ(m.act_flags, 6u);  // bit A is cleared
  EXPECT_EQ(m.affect_flags, 8u);
  EXPECT_EQ(m.alignment, 900);
  EXPECT_EQ(m.group, 3);
  EXPECT_EQ(m.level, 23);
  EXPECT_EQ(m.hitroll, 4);
  EXPECT_EQ((std::array<int32_t, 3>{m.hit_number, m.hit_size, m.hit_bonus}), (std::array<int32_t, 3>{1, 1, 999}));
  EXPECT_EQ((std::array<int16_t, 3>{m.mana_number, m.mana_size, m.mana_bonus}), (std::array<int16_t, 3>{2, 10, 100}));
  EXPECT_EQ(m.dam_type_name, "magic");
  EXPECT_EQ((std::array<int16_t, 4>{m.ac_pierce, m.ac_bash, m.ac_slash, m.ac_exotic}),
            (std::array<int16_t, 4>{-15, -16, -17, -18}));
  EXPECT_EQ(m.off_flags, 1u | human.off);
  EXPECT_EQ(m.imm_flags, 2u | human.imm);
  EXPECT_EQ(m.res_flags, 4u | human.res);
  EXPECT_EQ(m.vuln_flags, 8u | human.vuln);
  EXPECT_EQ(m.start_pos, 0);
  EXPECT_EQ(m.default_pos, 3);  // position words ignore case
  EXPECT_EQ(m.sex, 2);
  EXPECT_EQ(m.gold, 15000);
  EXPECT_EQ(m.form, 16u | human.form);
  EXPECT_EQ(m.parts, 32u | human.parts);
  EXPECT_EQ(m.size, 2);  // size words do not: Large is unknown
  EXPECT_EQ(m.material, "wood pulp");
  ASSERT_EQ(m.mobprogs.size(), 1u);
  EXPECT_EQ(m.mobprogs[0].trigger, "greet_prog");
  // "F" lines are kept for the writer, in file order, and change no flags.
  EXPECT_EQ(m.flag_strips, (std::vector<TFlagStrip>{{"act", 2}, {"aff", 8}}));
}

TEST(ReadMobilesTest, Rom24RaceBits) {
  // Every flag field here is zero, so the affect, resistance, form and parts bits come from the
  // troll entry of the race table alone.
  ReadFixture f(AreaFormat::ROM24);
  ASSERT_TRUE(f.open(mobiles("#1\nx~\nx~\nx~\nx~\ntroll~\n0 0 0 0\n1 0 1d1+1 1d1+1 1d1+1 hit\n0 0 0 0\n"
                             "0 0 0 0\nstand stand none 0\n0 0 medium 0\n")))
      << f.report();
  const TMobile& m = f.doc->mobiles[0];
  const RomRace& troll = rom_race(24);
  EXPECT_EQ(m.race, 24);
  EXPECT_EQ(m.affect_flags, troll.affect);
  EXPECT_EQ(m.res_flags, troll.res);
  EXPECT_EQ(m.form, troll.form);
  EXPECT_EQ(m.parts, troll.parts);
}

TEST(ReadMobilesTest, Rom23Record) {
  ReadFixture f(AreaFormat::ROM23);
  // ACT letters B and V give 2 and 2097152, and AC values are read times ten: -15, 5, 0 and 1
  // become -150, 50, 0 and 10. Offensive AF gives 1|32, and immune ABCD gives 15. The attack is
  // the number 19, and size is kept as the letter M.
  ASSERT_TRUE(f.open(mobiles("#3000\nwizard~\nthe wizard~\nA wizard.\n~\n~\n"
                             "elf~\nBV D 900 S\n23 0 1d1+999 2d10+100 1d8+32 19\n-15 5 0 1\n"
                             "AF ABCD 0 0\n8 8 1 15000\n0 0 M iron\n")))
      << f.report();
  const TMobile& m = f.doc->mobiles[0];
  const RomRace& elf = rom_race(2);
  EXPECT_EQ(m.race, 2);
  EXPECT_EQ(m.race_name, "elf");  // kept for a ROM 2.4 area written from this one
  EXPECT_EQ(m.act_flags, 2u | 2097152u);  // bit A stays in this layout
  EXPECT_EQ(m.affect_flags, 8u | elf.affect);
  EXPECT_EQ(m.armor, 0);
  EXPECT_EQ((std::array<int16_t, 3>{m.mana_number, m.mana_size, m.mana_bonus}), (std::array<int16_t, 3>{2, 10, 100}));
  EXPECT_EQ(m.dam_type, 19);
  EXPECT_EQ(m.dam_type_name, "magic");  // the noun of attack 19
  EXPECT_EQ((std::array<int16_t, 4>{m.ac_pierce, m.ac_bash, m.ac_slash, m.ac_exotic}),
            (std::array<int16_t, 4>{-150, 50, 0, 10}));
  EXPECT_EQ(m.off_flags, 1u | 32u);
  EXPECT_EQ(m.imm_flags, 15u | elf.imm);
  EXPECT_EQ(m.vuln_flags, elf.vuln);
  EXPECT_EQ(m.start_pos, 8);
  EXPECT_EQ(m.default_pos, 8);
  EXPECT_EQ(m.sex, 1);
  EXPECT_EQ(m.gold, 15000);
  EXPECT_EQ(m.form, elf.form);
  EXPECT_EQ(m.size, 'M');
  EXPECT_EQ(m.material, "iron");
}

// ROM 2.3 mode exists to convert areas: the race and the attack survive
// into ROM 2.4 as their words.
TEST(ReadMobilesTest, Rom23MobileConvertsToRom24WithItsRaceAndAttack) {
  // The dwarf is read under ROM 2.3 and then written as ROM 2.4 by write_mobile, with the settings
  // switched as well. The race must come out as its word line, and attack 17 must come out as
  // "punch" after the damage dice.
  ReadFixture f(AreaFormat::ROM23);
  ASSERT_TRUE(f.open(mobiles("#3000\ndwarf~\nthe dwarf~\nA dwarf.\n~\n~\n"
                             "dwarf~\nB 0 0 S\n5 0 1d1+1 1d1+1 1d4+0 17\n0 0 0 0\n"
                             "0 0 0 0\n8 8 1 0\n0 0 M iron\n")))
      << f.report();
  f.app.settings.set_file_format(AreaFormat::ROM24);
  std::string text;
  WriteContext ctx{*f.doc, text, AreaFormat::ROM24, true, f.app.settings.library(), f.app.ui};
  write_mobile(ctx, f.doc->mobiles[0]);
  EXPECT_NE(text.find("\r\ndwarf~\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 1d4+0 punch\r\n"), std::string::npos) << text;
}

TEST(ReadMobilesTest, Envy2RaceIsKeptWithoutChangingTheActFlags) {
  ReadFixture f(AreaFormat::Envy2);
  // The Envy 2 race word sits between the position and the sex on the last line. Act flags 64 pass
  // through unchanged.
  ASSERT_TRUE(f.open(mobiles("#1\nx~\nx~\nx~\n~\n64 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 elf~ 2\n"))) << f.report();
  const TMobile& m = f.doc->mobiles[0];
  EXPECT_EQ(m.race_name, "elf");
  EXPECT_EQ(m.race, 2);
  EXPECT_EQ(m.act_flags, 64u);
  EXPECT_EQ(m.sex, 2);
}

TEST(ReadMobilesTest, MoboldKeepsTheMercLayoutInEveryDialect) {
  // The same Merc wolf read as #MOBOLD gives the same values in each listed dialect, and no race
  // is set.
  for (AreaFormat format : {AreaFormat::Merc2, AreaFormat::ROM23, AreaFormat::ROM24, AreaFormat::Envy2}) {
    ReadFixture f(format);
    ASSERT_TRUE(f.open(mobiles(kMercWolf, "MOBOLD"))) << dialect(format).display_name << "\n" << f.report();
    const TMobile& wolf = f.doc->mobiles[0];
    EXPECT_EQ(wolf.act_flags, 96u);
    EXPECT_EQ(wolf.armor, 3);
    EXPECT_EQ(wolf.gold, 50);
    EXPECT_EQ(wolf.sex, 2);
    EXPECT_EQ(wolf.race, 0);
  }
}

// Under ROM 2.4 an old-layout mobile drops act bit A like a ROM 2.4 record,
// so that the first ROM 2.4 save already reads back to itself.
TEST(ReadMobilesTest, MoboldUnderRom24DropsActBitA) {
  // Adds bit A to the wolf's ACT flags, making 1|32|64 = 97.
  const std::string wolf = std::string(kMercWolf).replace(std::string(kMercWolf).find("32|64"), 5, "1|32|64");
  struct Case {
    AreaFormat format;
    uint32_t act;
  } cases[] = {{AreaFormat::ROM24, 96u}, {AreaFormat::Merc2, 97u}, {AreaFormat::Envy2, 97u}};
  for (const Case& c : cases) {
    ReadFixture f(c.format);
    ASSERT_TRUE(f.open(mobiles(wolf, "MOBOLD"))) << f.report();
    EXPECT_EQ(f.doc->mobiles[0].act_flags, c.act) << dialect(c.format).display_name;
  }

  // A round trip: save, read the saved text, save again. Both texts must match, so dropping bit A
  // while reading changes nothing after the first save.
  ReadFixture first(AreaFormat::ROM24);
  ASSERT_TRUE(first.open(mobiles(wolf, "MOBOLD"))) << first.report();
  std::string saved;
  WriteContext save{*first.doc, saved, AreaFormat::ROM24, true, first.app.settings.library(), first.app.ui};
  write_area(save);
  ReadFixture again(AreaFormat::ROM24);
  ASSERT_TRUE(again.open(saved)) << again.report();
  std::string resaved;
  WriteContext resave{*again.doc, resaved, AreaFormat::ROM24, true, again.app.settings.library(), again.app.ui};
  write_area(resave);
  EXPECT_EQ(resaved, saved);
}

TEST(ReadMobilesTest, Problems) {
  struct Case {
    AreaFormat format;
    std::string text;
    const char* operation;
    const char* problem;
    const char* last_success;
  } cases[] = {
      {AreaFormat::Merc2, mobiles("3000\n"), "Looking for a mobile", "Did not find leading # symbol", "<none>"},
      {AreaFormat::Merc2, mobiles(std::string(kMercWolf) + kMercWolf), "Loading mobile",
       "Two mobiles both using VNUM #3100", "a grey wolf"},
      // The letter is checked once the level has been read.
      {AreaFormat::Merc2, mobiles("#1\nx~\nx~\nx~\n~\n0 0 0 T 5\n"), "Loading mobile",
       "Expected S in mobile vnum #1 structure, got T", "<none>"},
      {AreaFormat::Merc2, mobiles("#1\nx~\nx~\nx~\n~\n0 0 0 T x\n"), "Reading mobile level", "Bad number format",
       "<none>"},
      {AreaFormat::ROM24, mobiles("#1\nx~\nx~\nx~\nx~\nhuman~\nAg 0 0 0\n"), "Reading mobile ACT flags",
       "Invalid flag character", "<none>"},
      {AreaFormat::Merc2, mobiles("#1\nx~\nx~\nx~\n~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n>greet_prog 100~\n"),
       "Reading MOBprogram commands", "Unexpected End of File", "<none>"},
  };
  for (const Case& c : cases) {
    ReadFixture f(c.format);
    EXPECT_FALSE(f.open(c.text)) << c.text;
    EXPECT_EQ(f.operation(), c.operation) << c.text;
    EXPECT_EQ(f.problem(), c.problem) << c.text;
    EXPECT_EQ(f.field("Last Success"), c.last_success) << c.text;
  }
}

}  // namespace
}  // namespace brg
