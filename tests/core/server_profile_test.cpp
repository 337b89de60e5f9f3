// The stock server profiles made from the compiled-in fact tables.
#include <gtest/gtest.h>

#include "core/model/mobile_tables.h"
#include "core/servers/server_profile.h"
#include "core/servers/server_tables.h"

namespace brg {
namespace {

struct ProfileRow {
  const char* server;
  const char* special;        // a special the server has
  const char* foreign_special; // one it lacks
  int slot;
  const char* slot_spell;     // skill_by_slot(slot), "" for none
  const char* race;           // a race it has, "" when it has no race table
  int64_t string_space;
  int flag_width;
  bool inline_mobprogs;
  const char* area_list;
};

// Each figure is a row of data/servers/*.tsv.
constexpr ProfileRow kRows[] = {
    {"rom24b6", "spec_patrolman", "spec_nonesuch", 501, "cure disease", "centipede", 1413120, 32, false, "area.lst"},
    {"merc21", "spec_fido", "spec_patrolman", 501, "general purpose", "", 1048576, 16, false, "area.lst"},
    {"merc22", "spec_fido", "spec_patrolman", 205, "general purpose", "", 1048576, 16, true, "area.lst"},
    {"envy10", "spec_fido", "spec_patrolman", 501, "", "", 1500000, 32, false, "area.lst"},
    {"envy20", "spec_fido", "spec_patrolman", 53, "", "Halfkobold", 1600000, 32, false, "AREA.LST"},
    {"envy22", "spec_fido", "spec_patrolman", 53, "", "Mindflayer", 1769040, 32, false, "AREA.LST"},
    {"quickmud", "spec_patrolman", "spec_nonesuch", 501, "cure disease", "centipede", 1413120, 32, false, "area.lst"},
};

TEST(ServerProfileTest, LookupsMatchTheTableRows) {
  ASSERT_EQ(server_profiles().size(), 7u);
  for (const ProfileRow& row : kRows) {
    SCOPED_TRACE(row.server);
    const ServerProfile* p = find_server_profile(row.server);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->find_special(row.special), nullptr);
    EXPECT_EQ(p->find_special(row.foreign_special), nullptr);
    const ServerSkill* skill = p->skill_by_slot(row.slot);
    EXPECT_EQ(skill ? skill->name : std::string(), row.slot_spell);
    if (*row.race) {
      ASSERT_NE(p->race_named(row.race), nullptr);
      EXPECT_EQ(p->race_lookup(row.race)->name, row.race);
    } else {
      EXPECT_TRUE(p->races.empty());
    }
    EXPECT_EQ(p->string_space, row.string_space);
    EXPECT_EQ(p->flag_width, row.flag_width);
    EXPECT_EQ(p->inline_mobprogs, row.inline_mobprogs);
    EXPECT_EQ(p->area_list_name, row.area_list);
  }
}

TEST(ServerProfileTest, LookupRulesFollowEachServer) {
  const ServerProfile& rom = *find_server_profile("ROM24B6");
  const ServerProfile& merc = *find_server_profile("merc22");
  const ServerProfile& envy = *find_server_profile("envy20");
  // ROM takes a prefix of a special; Merc and Envy the whole name.
  ASSERT_NE(rom.find_special("SPEC_BREATH_A"), nullptr);
  EXPECT_EQ(*rom.find_special("spec_breath_a"), "spec_breath_any");
  EXPECT_EQ(merc.find_special("spec_breath_a"), nullptr);
  EXPECT_NE(merc.find_special("SPEC_FIDO"), nullptr);
  // slot_lookup takes the first entry: ROM's 53 is identify, not shocking grasp.
  EXPECT_EQ(rom.skill_by_slot(53)->name, "identify");
  EXPECT_EQ(rom.skill_by_slot(0), nullptr);
  // skill_lookup: a prefix with the first letter equal; nothing for "".
  EXPECT_EQ(envy.skill_lookup("cure l")->name, "cure light");
  EXPECT_EQ(envy.skill_lookup(""), nullptr);
  // Envy's race lookup has no first-letter test: "" is race 0.
  EXPECT_EQ(envy.race_lookup("")->name, "Human");
  EXPECT_EQ(envy.race_lookup("nonesuch"), nullptr);
  EXPECT_EQ(rom.race_lookup(""), nullptr);
  EXPECT_TRUE(rom.has_section("socials"));
  EXPECT_FALSE(merc.has_section("SOCIALS"));
  EXPECT_TRUE(merc.has_section("MOBPROGS"));
  EXPECT_FALSE(find_server_profile("envy22")->string_space_fatal);
  EXPECT_EQ(rom.item_type_by_word("drink")->value, 17);
  EXPECT_EQ(rom.enum_lookup("liquid", "elvish")->name, "elvish wine");
  // Only the OLC server reads the OLC form and checks each room's resets.
  const ServerProfile& quickmud = *find_server_profile("quickmud");
  EXPECT_TRUE(quickmud.olc_programs && quickmud.room_reset_order);
  EXPECT_FALSE(rom.olc_programs || rom.room_reset_order);
  EXPECT_TRUE(quickmud.has_section("AREADATA"));
  EXPECT_EQ(*quickmud.find_special("spec_fi"), "spec_fido");
}

TEST(ServerProfileTest, DefaultServerPerWritableDialect) {
  const std::pair<AreaFormat, const char*> defaults[] = {{AreaFormat::Merc2, "merc22"},
                                                         {AreaFormat::Envy1, "envy10"},
                                                         {AreaFormat::Envy2, "envy22"},
                                                         {AreaFormat::ROM24, "rom24b6"},
                                                         {AreaFormat::ROM24OLC, "quickmud"}};
  for (const auto& [format, name] : defaults) EXPECT_EQ(default_server_profile(format)->name, name);
  EXPECT_EQ(default_server_profile(AreaFormat::TFC1), nullptr);
  EXPECT_EQ(find_server_profile("merc99"), nullptr);
}

// The reader adds a race's bits to a ROM mobile and the writers leave them
// out again (or, in the OLC form, write them): the editor's race table must
// hold the server's bits, or a save changes the mobile the server makes.
TEST(ServerProfileTest, RomRaceBitsAreTheServers) {
  std::vector<std::string> missing;
  for (const auto& row : server_table_rows("races.tsv")) {
    if (row[0] != "rom24b6") continue;
    const std::string name(row[2]);
    const RomRace& race = rom_race(rom_race_lookup(name));
    if (race.name != name) {
      missing.push_back(name);
      continue;
    }
    SCOPED_TRACE(name);
    const uint32_t bits[] = {race.act, race.affect, race.off, race.imm, race.res, race.vuln, race.form, race.parts};
    for (size_t i = 0; i < std::size(bits); ++i)
      EXPECT_EQ(bits[i], std::stoul(std::string(row[6 + i]))) << "column " << 6 + i;
  }
  // The editor has no dragon: its mobiles read as race 0, without bits.
  EXPECT_EQ(missing, std::vector<std::string>{"dragon"});
}

TEST(ServerProfileTest, TablesAreCompiledInWithTheirRows) {
  EXPECT_EQ(server_table_files().size(), 14u);
  const auto rows = server_table_rows("skills.tsv");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front()[0], "rom24b6");  // the header line is not a row
  EXPECT_EQ(rows.front().size(), 6u);
  EXPECT_TRUE(server_table_rows("nonesuch.tsv").empty());
}

}  // namespace
}  // namespace brg
