/*
 * Holds the fixed tables behind mobile fields: ROM races with their flag bits, Envy 2 races with
 * abilities, ROM attack nouns, and the position, sex, size and MOBprogram trigger words. Each
 * table has an index-to-entry function and a word-to-index lookup. Index functions check the
 * range: races fall back to row 0, words give nullptr. Lookups differ in how they match. Race and
 * trigger names match by case-insensitive prefix, positions by case-insensitive equality, and sex
 * and size words exactly. A miss gives 0, except for size (2) and triggers (-1).
 */
#include "core/model/mobile_tables.h"

#include <array>

#include "core/model/text_util.h"

namespace brg {
namespace {

// clang-format off
constexpr std::array<RomRace, kRomRaceCount> kRomRaces = {{
  //  name              pc  act       affect      off      imm      res      vuln       form        parts
  {"unique",           false, 0,        0,          0,       0,       0,       0,         0,          0},
  {"human",            true,  0,        0,          0,       0,       0,       0,         0x201081,   0x7ff},
  {"elf",              true,  0,        0x200,      0,       0,       0x2,     0x2000000, 0x201081,   0x7ff},
  {"dwarf",            true,  0,        0x200,      0,       0,       0x10800, 0x20000,   0x201081,   0x7ff},
  {"giant",            true,  0,        0,          0,       0,       0x180,   0x8200,    0x201081,   0x7ff},
  {"bat",              false, 0,        0x2080000,  0xa0,    0,       0,       0x40000,   0x200041,   0x86bd},
  {"bear",             false, 0,        0,          0x4018,  0,       0x110,   0,         0x200041,   0x3006bf},
  {"cat",              false, 0,        0x2000000,  0xa0,    0,       0,       0,         0x200041,   0x3106bd},
  {"centipede",        false, 0,        0x2000000,  0,       0,       0x120,   0x10,      0x4043,     0x405},
  {"dog",              false, 0,        0,          0x80,    0,       0,       0,         0x200041,   0x3006bd},
  {"doll",             false, 0,        0,          0,       0x3b900, 0x40010, 0x46c0,    0x10001210, 0x4c7},
  {"fido",             false, 0,        0,          0x20020, 0,       0,       0x4,       0x200043,   0x2106bd},
  {"fox",              false, 0,        0x2000000,  0xa0,    0,       0,       0,         0x200041,   0x2106bd},
  {"goblin",           false, 0,        0x200,      0,       0,       0x10000, 0x4,       0x201081,   0x7ff},
  {"hobgoblin",        false, 0,        0x200,      0,       0,       0x10800, 0,         0x201081,   0x10007ff},
  {"kobold",           false, 0,        0x200,      0,       0,       0x800,   0x4,       0x201083,   0x107ff},
  {"lizard",           false, 0,        0,          0,       0,       0x800,   0x100,     0x10800041, 0x2104bd},
  {"modron",           false, 0,        0x200,      0x30000, 0x1b002, 0x580,   0,         0x80,       0x6c7},
  {"orc",              false, 0,        0x200,      0,       0,       0x10000, 0x40000,   0x201081,   0x7ff},
  {"pig",              false, 0,        0,          0,       0,       0,       0,         0x200041,   0x6bd},
  {"rabbit",           false, 0,        0,          0xa0,    0,       0,       0,         0x200041,   0x6bd},
  {"school monster",   false, 0x100000, 0,          0,       0x3,     0,       0x4,       0x201001,   0x1106bf},
  {"snake",            false, 0,        0,          0,       0,       0x800,   0x100,     0x11800041, 0xa10c39},
  {"song bird",        false, 0,        0x80000,    0xa0,    0,       0,       0,         0x400041,   0x84bd},
  {"troll",            false, 0,        0x10000220, 0x8,     0,       0x12,    0x480,     0x201083,   0x3007ff},
  {"water fowl",       false, 0,        0x8080000,  0,       0,       0x20000, 0,         0x400041,   0x84bd},
  {"wolf",             false, 0,        0x2000000,  0xa0,    0,       0,       0,         0x200041,   0x21063d},
  {"wyvern",           false, 0,        0x80028,    0xa4,    0x800,   0,       0x40000,   0x2000043,  0xa106bd},
}};

// A row's position is the number envy2_race takes and envy2_race_lookup returns. Since the first
// prefix match wins, "Half" gives Halfelf rather than Halfdwarf, and "Hob" gives Hobbit rather
// than Hobgoblin.
constexpr std::array<Envy2Race, kEnvy2RaceCount> kEnvy2Races = {{
  {"unique", 0}, {"Human", 0}, {"Elf", 544}, {"Halfelf", 512}, {"Drow", 544},
  {"Dwarf", 544}, {"Halfdwarf", 512}, {"Hobbit", 544}, {"Giant", 0}, {"Ogre", 0},
  {"Orc", 512}, {"Kobold", 512}, {"Minotaur", 32}, {"Troll", 544}, {"Hobgoblin", 512},
  {"Insect", 0}, {"Dragon", 524908}, {"Animal", 32}, {"God", 20472556}, {"Undead", 1049196},
  {"Harpy", 524296}, {"Bear", 32}, {"Githyanki", 0}, {"Elemental", 0}, {"Bat", 524800},
  {"Plant", 0}, {"Rat", 1048576}, {"Vampire", 1573484}, {"Werewolf", 620}, {"Goblin", 512},
  {"Faerie", 524840}, {"Arachnid", 0}, {"Mindflayer", 512}, {"Object", 16777216}, {"Mist", 1572864},
  {"Snake", 0}, {"Worm", 1048576}, {"Fish", 16777216}, {"Hydra", 32}, {"Lizard", 0},
  {"Gnome", 512}, {"Halfkobold", 512},
}};
// clang-format on

constexpr std::array<const char*, kRomAttackCount> kRomAttacks = {
    "hit",    "slice",     "stab",   "slash",  "whip",    "claw",   "blast",  "pound",  "crush",  "grep",
    "bite",   "pierce",    "suction", "beating", "digestion", "charge", "slap",  "punch",  "wrath",  "magic",
    "divine", "cleave",    "scratch", "peck",   "peckb",   "chop",   "sting",  "smash",  "shbite", "flbite",
    "frbite", "acbite",    "chomp",  "drain",  "thrust",  "slime",  "shock",  "thwack", "flame",  "chill"};

// A word's index is its position number; position_lookup gives 0, "stand", for an unknown word.
constexpr std::array<const char*, kPositionWordCount> kPositions = {"stand", "sit", "rest", "sleep"};
// An unknown word reads as 0, "none"; matching is exact, so "Male" is unknown.
constexpr std::array<const char*, kSexWordCount> kSexes = {"none", "male", "female", "either"};
// size_lookup falls back to 2, "medium", which is also TMobile's default size.
constexpr std::array<const char*, kSizeWordCount> kSizes = {"tiny", "small", "medium", "large", "huge", "giant"};

// Order decides prefix lookups: "G" names GIVE, ahead of GREET and GRALL, while "GR" names GREET
// and "EX" names EXIT.
constexpr std::array<const char*, kMobTriggerCount> kMobTriggers = {
    "ACT",  "BRIBE",  "DEATH",  "ENTRY", "FIGHT", "GIVE", "GREET", "GRALL",
    "KILL", "HPCNT", "RANDOM", "SPEECH", "EXIT", "EXALL", "DELAY", "SURR"};
// Index of SURR here. "SURRENDER" is longer than that name, so no prefix match can find it.
constexpr int kSurrTrigger = 15;

// A negative index or one past the end gives nullptr instead of reading outside the array.
template <size_t N>
const char* word_at(const std::array<const char*, N>& words, int index) {
  return index >= 0 && index < int(N) ? words[index] : nullptr;
}

}  // namespace

// Any row outside 0..27 maps to row 0, "unique".
const RomRace& rom_race(int row) { return kRomRaces[row >= 0 && row < kRomRaceCount ? row : 0]; }

// An empty text returns 0 before text[0] is read. Otherwise the first row whose name starts with
// the text, ignoring case, wins: "s" gives "school monster" and "sn" gives "snake".
int rom_race_lookup(std::string_view text) {
  if (text.empty()) return 0;
  for (int row = 0; row < kRomRaceCount; ++row) {
    std::string_view name = kRomRaces[row].name;
    if (ascii_lower(text[0]) == ascii_lower(name[0]) && istarts_with(name, text)) return row;
  }
  return 0;
}

const Envy2Race& envy2_race(int row) { return kEnvy2Races[row >= 0 && row < kEnvy2RaceCount ? row : 0]; }

// An unknown text gives 0, the "unique" row, as does an empty one.
int envy2_race_lookup(std::string_view text) {
  for (int row = 0; row < kEnvy2RaceCount; ++row)
    if (istarts_with(kEnvy2Races[row].name, text)) return row;
  return 0;
}

// A dam_type outside 0..39 gives nullptr rather than a noun.
const char* rom_attack_noun(int dam_type) { return word_at(kRomAttacks, dam_type); }

const char* position_word(int index) { return word_at(kPositions, index); }
// Whole-word match ignoring case: "Sleep" gives 3, and any other unknown word gives 0.
int position_lookup(std::string_view word) {
  for (int i = 0; i < kPositionWordCount; ++i)
    if (iequals(word, kPositions[i])) return i;
  return 0;
}

const char* sex_word(int index) { return word_at(kSexes, index); }
// Exact, case-sensitive comparison.
int sex_lookup(std::string_view word) {
  for (int i = 0; i < kSexWordCount; ++i)
    if (word == kSexes[i]) return i;
  return 0;
}

const char* size_word(int index) { return word_at(kSizes, index); }
int size_lookup(std::string_view word) {
  for (int i = 0; i < kSizeWordCount; ++i)
    if (word == kSizes[i]) return i;
  // The fallback is medium, not the first row.
  return 2;
}

int mob_trigger_lookup(std::string_view word) {
  // Empty words are refused before the prefix scan.
  if (word.empty()) return -1;
  for (int i = 0; i < kMobTriggerCount; ++i)
    if (istarts_with(kMobTriggers[i], word)) return i;
  // Only the full word SURRENDER, in any case, reaches surr here; "SURRE" matches nothing and
  // gives -1.
  return iequals(word, "SURRENDER") ? kSurrTrigger : -1;
}

// Gives the table spelling: index 6 gives "GREET", and 15 gives "SURR" even where "SURRENDER" was
// read.
const char* mob_trigger_word(int index) { return word_at(kMobTriggers, index); }

}  // namespace brg
