#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/area_format.h"

namespace brg {

// A skill table entry. `slot` is the number Merc and ROM old-style objects
// use for a spell (-1 where the server has no slots).
struct ServerSkill {
  int sn = 0;
  std::string name;
  int slot = -1;
  bool spell = false;
};

struct ServerRace {
  int index = 0;
  std::string name;
};

// An ITEM_* type: which values hold spells, and (ROM) how the word layout
// reads each value ("n", "flags", "skill", "liquid", "attack", "weapon_class").
struct ServerItemType {
  int value = 0;
  std::string macro;
  std::string rom_word;  // empty where the server has no type words
  bool instantiated = true;
  std::vector<int> spell_values;
  std::array<std::string, 5> rom_values;
};

struct ServerEnum {
  std::string field;
  int value = 0;
  std::string name;
};

// What one stock server accepts in an area file, made from its rows of
// the compiled-in fact tables.
struct ServerProfile {
  std::string name;          // "rom24b6"
  std::string display_name;  // "ROM 2.4b6"
  AreaFormat dialect = AreaFormat::Merc2;  // the layout the server reads

  std::vector<std::string> specials;
  std::vector<ServerSkill> skills;
  std::vector<ServerRace> races;  // empty: no race table
  std::vector<ServerItemType> item_types;
  std::vector<ServerEnum> enums;
  std::vector<std::string> sections;  // dispatched section names
  bool inline_mobprogs = false;
  // Reads the OLC form of ROM 2.4 (#AREADATA keys, trigger lines and
  // #MOBPROGS code records) besides the classic one.
  bool olc_programs = false;
  // Checks each room's resets in order after all files are read: a 'G' or
  // 'E' needs an 'M' before it in its room's list, a 'P' an 'O', 'G' or 'E'.
  bool room_reset_order = false;
  std::string area_list_name = "area.lst";  // the area list the server opens
  int64_t string_space = 0;       // MAX_STRING
  int64_t string_length_max = 0;  // MAX_STRING_LENGTH, the reader's margin
  bool string_space_fatal = true;  // false: further strings are malloc()ed
  int flag_width = 32;             // room, extra and wear flag bits kept
  int max_level = 0;

  // The special a `M vnum name` line names, as load_specials finds it.
  const std::string* find_special(std::string_view name) const;
  // slot_lookup(): the first entry with the slot; null for none.
  const ServerSkill* skill_by_slot(int slot) const;
  // skill_lookup(): case-insensitive prefix with the first letter equal,
  // first match in table order.
  const ServerSkill* skill_lookup(std::string_view name) const;
  // The entry of exactly this name (case-insensitive), else null.
  const ServerSkill* skill_named(std::string_view name) const;
  bool spells_by_slot() const;  // object spell values are slot numbers
  // The race a mobile's race text gives, as the server looks it up; null
  // for a text it does not know (the server then uses race 0).
  const ServerRace* race_lookup(std::string_view text) const;
  const ServerRace* race_named(std::string_view text) const;
  const ServerItemType* item_type(int value) const;
  // ROM item type word as the server reads it (prefix, first match).
  const ServerItemType* item_type_by_word(std::string_view word) const;
  // The name of an enum value ("liquid", 3 -> "ale"); null when none.
  const ServerEnum* enum_value(std::string_view field, int value) const;
  // A word of an enum field as the ROM word readers find it (case-insensitive
  // prefix, first match).
  const ServerEnum* enum_lookup(std::string_view field, std::string_view word) const;
  bool has_section(std::string_view section) const;
};

// The seven stock servers, in the order of the tables.
const std::vector<ServerProfile>& server_profiles();
// By name without regard to case ("merc21"); null when unknown.
const ServerProfile* find_server_profile(std::string_view name);
// The server a dialect is written for by default; null for TFC 1.x, Ogham
// and ROM 2.3 (no server checks).
const ServerProfile* default_server_profile(AreaFormat format);
// "rom24b6, merc21, ..." for messages.
std::string server_profile_names();

}  // namespace brg
