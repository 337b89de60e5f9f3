#pragma once

#include <cstdint>
#include <string_view>

namespace brg {

// A row of the ROM race table: the bits a reader ORs into a mobile's flag
// sets and the ROM 2.4 writer removes again.
struct RomRace {
  const char* name;
  bool pc_race;
  uint32_t act, affect, off, imm, res, vuln, form, parts;
};

inline constexpr int kRomRaceCount = 28;
const RomRace& rom_race(int row);  // row 0 ("unique") for rows out of range
// First row whose name the text is a prefix of (first letters equal); 0 if none.
int rom_race_lookup(std::string_view text);

struct Envy2Race {
  const char* name;
  uint32_t abilities;
};

inline constexpr int kEnvy2RaceCount = 42;
const Envy2Race& envy2_race(int row);  // row 0 for rows out of range
// First row the text is a prefix of, without regard to case; 0 if none.
int envy2_race_lookup(std::string_view text);

// The ROM attack table's nouns by damage type number ("hit", "slice", ...
// "chill"): a ROM 2.3 mobile stores the number, a ROM 2.4 mobile the noun.
inline constexpr int kRomAttackCount = 40;
const char* rom_attack_noun(int dam_type);  // nullptr out of range

// Position words: "stand", "sit", "rest", "sleep".
inline constexpr int kPositionWordCount = 4;
const char* position_word(int index);  // nullptr for 4 or more
int position_lookup(std::string_view word);  // case-insensitive, 0 if unknown

// Sex words: "none", "male", "female", "either".
inline constexpr int kSexWordCount = 4;
const char* sex_word(int index);  // nullptr outside 0..3
int sex_lookup(std::string_view word);  // exact, 0 if unknown

// Size words: "tiny" .. "giant".
inline constexpr int kSizeWordCount = 6;
const char* size_word(int index);  // nullptr outside 0..5
int size_lookup(std::string_view word);  // exact, 2 if unknown

// The trigger words of OLC "M" lines, in the server's table order. A word
// names the first trigger it is a case-insensitive prefix of (first letters
// equal); "SURRENDER", which the OLC saver itself writes, names surr.
inline constexpr int kMobTriggerCount = 16;
int mob_trigger_lookup(std::string_view word);  // -1 if unknown
// The word written for a trigger: its table name in capitals ("SURR").
const char* mob_trigger_word(int index);  // nullptr out of range

}  // namespace brg
