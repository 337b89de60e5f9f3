/*
 * Supplies the tables and rules the Mobile dialog builds itself from: which act and affect boxes,
 * sex buttons, races and special functions exist, and which of them each area format offers. Flags
 * are read and written as bits of the mobile's words. A race change in ROM formats takes away the
 * old race's flag sets and adds the new race's. The spec-fun list, spec_fun_of and
 * spec_fun_picture agree on one entry naming: table names without the "spec_" prefix, and "[none]"
 * for an empty function.
 */
#include "app/dialogs/mob_dialog_model.h"

#include <algorithm>

#include "core/model/mobile.h"
#include "core/model/mobile_tables.h"
#include "core/model/text_util.h"

namespace brg::app::mob_rules {
namespace {

// Two act boxes share this bit, and act_box_enabled lets each format use only one of them.
constexpr uint32_t kGambleBit = 2048;

bool is_envy(AreaFormat format) { return format == AreaFormat::Envy1 || format == AreaFormat::Envy2; }

// The special functions of the table and the dialect each belongs to
// (Ogham 1.6/NT, never a mobile's dialect here, stands for "every one").
struct SpecFun {
  const char* name;
  AreaFormat format;
};
// No mobile's format is Ogham 1.6/NT, so this value only marks table rows that belong to every
// format.
constexpr AreaFormat kEvery = AreaFormat::Ogham16NT;
constexpr SpecFun kSpecFuns[] = {
    {"[none]", kEvery},         {"breath_any", kEvery},       {"breath_acid", kEvery},
    {"breath_fire", kEvery},    {"breath_frost", kEvery},     {"breath_gas", kEvery},
    {"breath_lightning", kEvery}, {"cast_adept", kEvery},     {"cast_cleric", kEvery},
    {"cast_judge", kEvery},     {"cast_mage", kEvery},        {"cast_undead", kEvery},
    {"executioner", kEvery},    {"fido", kEvery},             {"guard", kEvery},
    {"janitor", kEvery},        {"mayor", kEvery},            {"poison", kEvery},
    {"thief", kEvery},          {"snake_charm", AreaFormat::TFC1}, {"cast_from_list", AreaFormat::TFC1},
    {"shopkeeper", AreaFormat::TFC1}, {"obj_bribe", AreaFormat::TFC1}, {"agg_no_object", AreaFormat::TFC1},
    {"agg_if_object", AreaFormat::TFC1}, {"follow_mob", AreaFormat::TFC1}, {"circuit", AreaFormat::TFC1},
    {"cast_ghost", AreaFormat::Envy1}, {"cast_psionicist", AreaFormat::Envy1}, {"repairman", AreaFormat::Envy1},
    {"cast_ghost", AreaFormat::Envy2}, {"cast_psionicist", AreaFormat::Envy2}, {"repairman", AreaFormat::Envy2},
    {"nasty", AreaFormat::ROM24}, {"troll_member", AreaFormat::ROM24}, {"ogre_member", AreaFormat::ROM24},
    {"patrolman", AreaFormat::ROM24},
};

// Both forms of ROM 2.4 know the same special procedures.
bool belongs(const SpecFun& fun, AreaFormat format) {
  // Matching the dialect's database format lets both ROM 2.4 forms share the ROM24 rows, and gives
  // Envy1 and Envy2 each their own rows without duplicates.
  return fun.format == kEvery || fun.format == dialect(format).database;
}

// Every flag set of the race is cleared, including bits the user set by hand that the race also
// gives.
void remove_rom_race(TMobile& m, const RomRace& r) {
  m.act_flags &= ~r.act;
  m.affect_flags &= ~r.affect;
  m.off_flags &= ~r.off;
  m.imm_flags &= ~r.imm;
  m.res_flags &= ~r.res;
  m.vuln_flags &= ~r.vuln;
  m.form &= ~r.form;
  m.parts &= ~r.parts;
}

void add_rom_race(TMobile& m, const RomRace& r) {
  m.act_flags |= r.act;
  m.affect_flags |= r.affect;
  m.off_flags |= r.off;
  m.imm_flags |= r.imm;
  m.res_flags |= r.res;
  m.vuln_flags |= r.vuln;
  m.form |= r.form;
  m.parts |= r.parts;
}

}  // namespace

const std::vector<ActBox>& act_boxes() {
  static const std::vector<ActBox> boxes = {
      {"Sentinel", 2},        {"Sc&avenger", 4},     {"A&ggressive", 32},   {"S&tay Area", 64},
      {"&Wimpy", 128},        {"&Train PCs", 512},   {"&Practice PCs", 1024}, {"&Gamble", kGambleBit},
      {"S&uper-Wimpy", kGambleBit},
  };
  return boxes;
}

bool act_box_enabled(const ActBox& box, AreaFormat format) {
  if (box.bit != kGambleBit) return true;
  // The Gamble box belongs to Envy, the Super-Wimpy box to TFC1. Every other act box is enabled in
  // all formats.
  if (std::string_view(box.label) == "&Gamble") return is_envy(format);
  return format == AreaFormat::TFC1;
}

const std::vector<AffectBox>& affect_boxes() {
  static const std::vector<AffectBox> boxes = {
      {"Invisible", nullptr, nullptr, 2},
      {"Detect Invis", nullptr, nullptr, 8},
      {"Detect Hidden", nullptr, nullptr, 32},
      {"Sanctuary", nullptr, nullptr, 128},
      {"Faerie Fire", nullptr, nullptr, 256},
      {"Infravision", nullptr, nullptr, 512},
      {"No Steal From", "Flaming", nullptr, 2048},
      {"Prot from Evil", nullptr, nullptr, 8192},
      {"Prot from Good", nullptr, nullptr, 16384},
      {"Sneak", nullptr, nullptr, 32768},
      {"Hide", nullptr, nullptr, 65536},
      {"Flying", nullptr, nullptr, 524288},
      {"Pass Door", nullptr, nullptr, 1048576},
      {"No SUMMON", "Plague", "Mute", 8388608},
      {"No CHARM", "Weaken", "Gills", 16777216},
      {"Anti-Magic", "Dk Vis", nullptr, 33554432},
      {"Invulnerable", "Berserk", nullptr, 67108864},
      {"Improved Invis", "Swim", nullptr, 134217728},
  };
  return boxes;
}

const char* affect_label(const AffectBox& box, AreaFormat format) {
  // ROM labels come first, then Envy's. The box with bit 8388608 reads "Plague" in ROM, "Mute" in
  // Envy and "No SUMMON" elsewhere.
  if (is_rom(format) && box.rom_label) return box.rom_label;
  if (is_envy(format) && box.envy_label) return box.envy_label;
  return box.label;
}

// Bits not listed here are offered in every format.
bool affect_box_enabled(const AffectBox& box, AreaFormat format) {
  switch (box.bit) {
    case 8388608:
    case 16777216:
      return is_rom(format) || is_envy(format) || format == AreaFormat::TFC1;
    case 2048:
    case 16384:
    case 33554432:
    case 67108864:
    case 134217728:
      return is_rom(format) || format == AreaFormat::TFC1;
    default:
      return true;
  }
}

// These seven bits are exactly the ones affect_box_enabled limits to some formats. They get their
// own group.
bool is_rare_affect(uint32_t bit) {
  switch (bit) {
    case 2048:
    case 16384:
    case 8388608:
    case 16777216:
    case 33554432:
    case 67108864:
    case 134217728:
      return true;
    default:
      return false;
  }
}

bool is_rom(AreaFormat format) { return format == AreaFormat::ROM23 || dialect(format).rom24_layout; }

const std::vector<SexButton>& sex_buttons() {
  static const std::vector<SexButton> buttons = {{"&M", 1}, {"&F", 2}, {"&N", 0}, {"&E", 3}};
  return buttons;
}

// Only the value 3 depends on the format. The other sexes are offered everywhere.
bool sex_button_enabled(int16_t sex, AreaFormat format) { return sex != 3 || dialect(format).rom24_layout; }

const char* sex_picture(int16_t sex) {
  switch (sex) {
    case 1: return "sex/male";
    case 2: return "sex/female";
    case 3: return "sex/either";
    default: return "sex/none";
  }
}

bool has_race_list(AreaFormat format) { return is_rom(format) || format == AreaFormat::Envy2; }

std::vector<std::string> race_names(AreaFormat format) {
  std::vector<std::string> names;
  if (is_rom(format))
    for (int row = 0; row < kRomRaceCount; ++row) names.emplace_back(rom_race(row).name);
  else if (format == AreaFormat::Envy2)
    for (int row = 0; row < kEnvy2RaceCount; ++row) names.emplace_back(envy2_race(row).name);
  // Sorting ignores ASCII case, so "elf" sorts before "Giant".
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return ascii_lower(x) < ascii_lower(y); });
  });
  return names;
}

int race_entry(const std::vector<std::string>& names, const std::string& race_name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (iequals(names[i], race_name)) return int(i);
  return -1;
}

void change_race(TMobile& mobile, AreaFormat format, const std::string& text) {
  if (is_rom(format)) {
    remove_rom_race(mobile, rom_race(rom_race_lookup(mobile.race_name)));
    mobile.race_name = text;
    mobile.race = int16_t(rom_race_lookup(text));
    add_rom_race(mobile, rom_race(mobile.race));
  } else if (format == AreaFormat::Envy2) {
    mobile.race_name = text;
    // Envy2 changes only the race name and number. Its flags stay as they are.
    mobile.race = int16_t(envy2_race_lookup(text));
  }
}

SpecFunList spec_fun_list(AreaFormat format, const std::vector<std::string>& profile_names,
                          const std::string& spec_fun) {
  SpecFunList list;
  list.selected = -1;
  auto add = [&](const std::string& entry) {
    // An empty function selects "[none]". Otherwise an entry matches when its name with "spec_" in
    // front equals it: "spec_fido" selects "fido", index 13 in every format.
    const bool chosen = spec_fun.empty() ? entry == "[none]" : "spec_" + entry == spec_fun;
    if (chosen && list.selected < 0) list.selected = int(list.entries.size());
    list.entries.push_back(entry);
  };
  for (const SpecFun& fun : kSpecFuns)
    if (belongs(fun, format)) add(fun.name);
  for (const std::string& name : profile_names)
    if (!name.empty()) add(name);
  // A function found nowhere is added as it is stored and selected, so it still shows and can be
  // kept.
  if (list.selected < 0) {
    list.selected = int(list.entries.size());
    list.entries.push_back(spec_fun);
  }
  return list;
}

std::string spec_fun_of(const std::string& entry) {
  if (entry == "[none]") return {};
  // A name already prefixed, such as one added raw by spec_fun_list, is not prefixed a second
  // time.
  if (entry.rfind("spec_", 0) == 0) return entry;
  return "spec_" + entry;
}

std::string spec_fun_picture(const std::string& entry, AreaFormat format) {
  if (entry.rfind("breath_", 0) == 0 && entry != "breath_") {
    // Breath entries of the table share one picture in every format, whether or not the format
    // lists them.
    for (const SpecFun& fun : kSpecFuns)
      if (entry == fun.name) return "specfun/breath";
  }
  if (entry == "[none]") return "specfun/none";
  if (entry == "patrolman" && dialect(format).rom24_layout) return "specfun/guard";
  for (const SpecFun& fun : kSpecFuns)
    if (belongs(fun, format) && entry == fun.name) return "specfun/" + entry;
  return "specfun/other";
}

LevelDisplay level_display(int level) {
  // The lower bound uses at least 1: level 1 gives m 1 and next 2, so HP "8 - 20". The integer
  // divisions truncate toward zero, so AC 94 and Thac0 20.
  const int m = std::max(level - 1, 1);
  const int next = level + 1;
  LevelDisplay shown;
  shown.hp = format("%d - %d", 8 * m + m * m / 4, 8 * next + next * next);
  shown.ac = format("%d", 100 + (-200 * level) / 32);
  shown.thac0 = format("%d", 20 + (-20 * level) / 32);
  return shown;
}

}  // namespace brg::app::mob_rules
