/*
 * Holds the object dialog's rules that need no widgets: tables of type buttons, wear boxes, extra
 * boxes and apply names, and the decisions built on them. A few functions map a wear mask to a
 * picture and to whether "No-remove" can be clicked. Others decide what a value row holds:
 * value_rule draws on the type library, on the dialect and, for the ROM 2.4 layout, on the stock
 * server's tables. value_fits_number, value_in_server_list and value_needs_adding then test typed
 * text against that rule before the dialog stores it.
 */
#include "app/dialogs/object_dialog_model.h"

#include <bit>

#include "core/flagdb/type_library.h"
#include "core/io/read/text_reader.h"
#include "core/model/text_util.h"
#include "core/servers/server_profile.h"

namespace brg::app {

// Numbers 6, 7, 11, 14, 16, 21 and 24 have no button, so type_button_for gives kNoTypeButton for
// them.
const std::array<TypeButton, 19>& type_buttons() {
  static const std::array<TypeButton, 19> buttons = {{
      {"Light", 1},      {"Scroll", 2},          {"Wand", 3},       {"Staff", 4},       {"Weapon", 5},
      {"Treasure", 8},   {"Armor", 9},           {"Potion", 10},    {"Furniture", 12},  {"Trash", 13},
      {"Container", 15}, {"Drink Container", 17}, {"Key", 18},      {"Food", 19},       {"Gold/Money", 20},
      {"Boat", 22},      {"NPC corpse", 23},     {"Fountain", 25},  {"Pill", 26},
  }};
  return buttons;
}

// Examples: 0 and 30 give 27 ("Other"), 9 gives 9, 24 gives -1. A negative type passes the first
// test, matches no button and also gives -1.
int type_button_for(int item_type) {
  if (item_type == 0 || item_type > 26) return kOtherTypeCode;
  for (const TypeButton& button : type_buttons())
    if (button.number == item_type) return item_type;
  return kNoTypeButton;
}

// The database returns 0 for a name it does not know, so 0 falls through to the later tests.
int16_t item_type_without_button(const TLibrary& database, const std::string& type_name,
                                 const std::string& loaded_type_name, int16_t loaded_item_type) {
  if (int16_t number = database.TypeNumber(type_name); number != 0) return number;
  // Types without a button (a Merc corpse of type 24, a ROM 2.4 type word
  // "5" read as unknown) keep their number through an unchanged OK.
  if (type_name == loaded_type_name) return loaded_item_type;
  if (std::optional<int64_t> leading = leading_decimal(type_name)) return cut16(int32_t(*leading));
  return 0;
}

// The bits run from 1 << 0 to 1 << 15 in list order, so a box's place in the list is its bit's
// index.
const std::array<WearBox, 16>& wear_boxes() {
  static const std::array<WearBox, 16> boxes = {{
      {"Take", 1},        {"Finger", 2},       {"Neck", 4},      {"Body", 8},      {"Head", 16},
      {"Legs", 32},       {"Feet", 64},        {"Hands", 128},   {"Arms", 256},    {"Shield", 512},
      {"About body", 1024}, {"Waist", 2048},   {"Wrist", 4096},  {"Wield", 8192},  {"Hold", 16384},
      {"Pride", 32768},
  }};
  return boxes;
}

// "Take" is always clickable; every other box follows it, and "Pride" is offered only in the TFC1
// format.
bool wear_box_enabled(uint32_t bit, bool take_checked, AreaFormat format) {
  if (bit == kWearTake) return true;
  if (bit == kWearPride) return take_checked && format == AreaFormat::TFC1;
  return take_checked;
}

// Pictures follow wear_picture_name. With a mask of 0 the result is picture 0 ("none") and
// No-remove stays clickable. Without Take the result is 1 ("various") and No-remove is disabled.
// Take alone gives 2 ("take"), and Take with several other bits gives 1 with No-remove enabled.
WearPicture wear_picture(uint32_t mask) {
  if (mask == 0) return {0, true};
  if (!(mask & kWearTake)) return {1, false};
  const uint32_t others = mask & ~kWearTake;
  if (others == 0) return {2, false};
  if (std::popcount(others) == 1) {
    // "Finger" (bit 1) is picture 3, on in bit order up to "Pride" (bit 15).
    return {std::countr_zero(others) + 2, true};
  }
  return {1, true};
}

// Bits 4, 8, 256 and 8192 have no box; bit 16384's label is replaced per dialect by
// bit16384_label.
const std::array<ExtraBox, 11>& extra_boxes() {
  static const std::array<ExtraBox, 11> boxes = {{
      {"Glow", 1},          {"Hum", 2},            {"Evil", 16},            {"Invisible", 32},
      {"Magic", 64},        {"No-drop", 128},      {"Anti-Good", 512},      {"Anti-Evil", 1024},
      {"Anti-Neutral", 2048}, {"No-remove", 4096}, {"Metallic", 16384},
  }};
  return boxes;
}

// The ROM layouts are tested first, so a format that is both ROM and Envy shows "No Purge".
const char* bit16384_label(AreaFormat format) {
  if (has_rom_fields(format)) return "No Purge";
  if (dialect(format).envy) return "Poison";
  return "Metallic";
}

// The table covers locations 0 to 40; the number is the table index.
std::string apply_location_name(int location) {
  static const char* const kNames[41] = {
      "None",          "Strength",         "Dexterity",         "Intelligence",
      "Wisdom",        "Constitution",     "Sex (*)",           "Class (*)",
      "Level (*)",     "Age",              "Height (*)",        "Weight (*)",
      "Mana",          "Hit points",       "Moves",             "Gold (*)",
      "Experience (*)", "Armor Class",     "Hit roll",          "Damage Roll",
      "Save vs Paralysis (*)", "Save vs Rod (*)", "Save vs Petrification (*)", "Save vs Breath",
      "Save vs Spell", "Charisma (FC)",    "Luck (FC)",         "Anti-Theft (FC)",
      "No SLEEP (FC)", "Blocking (FC)",    "No CHARM (FC)",     "Familiarity (FC)",
      "True Seeing (FC)", "Obscurement (FC)", "Unknown34",      "Unknown35",
      "Unknown36",     "Unknown37",        "Unknown38",         "Unknown39",
      "Alignment (T)",
  };
  // Guards the array index; 41 and above, and any negative number, show "Error".
  if (location < 0 || location > 40) return "Error";
  return kNames[location];
}

bool has_rom_fields(AreaFormat format) {
  const Dialect& d = dialect(format);
  return d.rom23_layout || d.rom24_layout;
}

// Decides whether the fifth value row is used.
int value_rows(AreaFormat format) { return has_rom_fields(format) ? 5 : 4; }

// Only list-kind values are asked about. Plain decimals and empty text never are. "+5" also passes
// as a number, but "+-5" fails the text[1] test, so its word is looked up in the database's list.
bool value_needs_adding(const TLibrary& database, const std::string& type_name, int row, const std::string& text) {
  if (database.ValueKind(type_name, row) != kValueList) return false;
  int32_t number = 0;
  if (text.empty() || parse_plain_decimal(text, number)) return false;
  // "+5" is a number too.
  if (text.size() > 1 && text[0] == '+' && parse_plain_decimal(std::string_view(text).substr(1), number) &&
      text[1] != '-')
    return false;
  // Example: "swrod" in a weapon-class row is missing from the list, so the dialog must ask before
  // storing.
  return !database.HasListItem(database.ValueMeaning(type_name, row), text);
}

namespace {

// The words a ROM server looks a value up in, by how its reader reads the
// value, and what messages call them.
void fill_server_list(const ServerProfile& server, const std::string& reading, ValueRule& rule) {
  std::string field;
  std::string what;
  if (reading == "weapon_class") {
    field = "weapon_word", what = "weapon classes";
    // The server takes a word it lacks as an exotic weapon, and the stock
    // areas name that class "exotic" throughout.
    rule.words.push_back("exotic");
  } else if (reading == "attack") {
    field = "attack_word", what = "damage types";
  } else if (reading == "liquid") {
    field = "liquid", what = "liquids";
  } else if (reading == "skill") {
    what = "spells";
    for (const ServerSkill& skill : server.skills)
      if (skill.spell) rule.words.push_back(skill.name);
  } else {
    return;
  }
  for (const ServerEnum& entry : server.enums)
    if (entry.field == field) rule.words.push_back(entry.name);
  // With no words the rule keeps its form, and value_rule goes on to its number tests.
  if (rule.words.empty()) return;
  rule.form = ValueRule::ServerList;
  rule.list_name = what + " of " + server.display_name;
}

}  // namespace

// Checks in order: a database list, then a flag set, then a ROM 2.4 server table, then a reading
// of "n" or a known meaning for a Number. With none of these the row stays Free.
ValueRule value_rule(const TLibrary& database, AreaFormat format, const std::string& type_name, int row) {
  ValueRule rule;
  rule.meaning = database.ValueMeaning(type_name, row);
  const int kind = database.ValueKind(type_name, row);
  if (kind == kValueList) {
    rule.form = ValueRule::Listed;
    rule.words = database.ListWords(rule.meaning);
    return rule;
  }
  if (kind == kValueFlag) {
    rule.form = ValueRule::Flags;
    return rule;
  }
  // The ROM 2.4 layout writes values as words, which the server reads by
  // the value's meaning for the item type.
  const ServerProfile* server = dialect(format).rom24_layout ? default_server_profile(format) : nullptr;
  const ServerItemType* type = server ? server->item_type_by_word(type_name) : nullptr;
  // Rows past the server's value list for the type skip the server lookup.
  if (type && row >= 0 && row < int(type->rom_values.size())) {
    fill_server_list(*server, type->rom_values[size_t(row)], rule);
    if (rule.form == ValueRule::ServerList) return rule;
    if (type->rom_values[size_t(row)] == "n") rule.form = ValueRule::Number;
  }
  if (!rule.meaning.empty()) rule.form = ValueRule::Number;
  return rule;
}

// The field holds name.c_str(), so the caller's string must stay alive and unchanged while the
// field is used.
NumberField value_number_field(int row, const std::string& meaning, std::string& name) {
  name = meaning.empty() ? format("Value %d", row) : format("Value %d (%s)", row, meaning.c_str());
  return int32_field(name.c_str());
}

// Row 0 is passed only to build a field name; the test is whether typed_number parses the text
// into 32 bits.
bool value_fits_number(const ValueRule& rule, const std::string& text) {
  if (rule.form != ValueRule::Number || text.empty()) return true;
  std::string name;
  return typed_number(text, value_number_field(0, rule.meaning, name)).has_value();
}

bool value_in_server_list(const ValueRule& rule, const std::string& text) {
  if (rule.form != ValueRule::ServerList || text.empty()) return true;
  // Compared with iequals, so "Sword" matches a listed "sword".
  for (const std::string& word : rule.words)
    if (iequals(word, text)) return true;
  return false;
}

std::string unlisted_value_question(const ValueRule& rule, const std::string& text) {
  return format("\"%s\" is not among the %s. Keep it as typed?", text.c_str(), rule.list_name.c_str());
}

bool keeps_unlisted_word(AreaFormat format) {
  const Dialect& d = dialect(format);
  return d.envy || d.rom24_layout;
}

// Keeps the user's own spelling of the flags when the picker changed nothing; otherwise writes the
// new mask in the dialect's form.
std::string picked_flags_text(const std::string& old_text, uint32_t old_mask, uint32_t new_mask, AreaFormat format) {
  if (new_mask == old_mask) return old_text;
  return flags_to_text(format, new_mask);
}

// Indexed by type code 0 to 27; 27 is "Other". Codes outside that range fall back to the "other"
// picture.
std::string item_type_picture(int type_code) {
  static const char* const kNames[28] = {
      "none",   "light",     "scroll", "wand",      "staff",  "weapon",     "fireweapon", "missile",
      "treasure", "armor",   "potion", "clothing",  "furniture", "trash",   "trap",       "container",
      "note",   "drink",     "key",    "food",      "money",  "pen",        "boat",       "npc_corpse",
      "pc_corpse", "fountain", "pill", "other",
  };
  if (type_code < 0 || type_code > 27) return "itemtype/other";
  return std::string("itemtype/") + kNames[type_code];
}

std::string wear_picture_name(int picture) {
  static const char* const kNames[18] = {
      "none",  "various", "take",  "finger", "neck",  "body",  "head",  "legs",  "feet",
      "hands", "arms",    "shield", "about", "waist", "wrist", "wield", "hold",  "pride",
  };
  // Out-of-range pictures, such as those from wear masks with bits above 15, fall back to
  // "various".
  if (picture < 0 || picture > 17) return "wear/various";
  return std::string("wear/") + kNames[picture];
}

}  // namespace brg::app
