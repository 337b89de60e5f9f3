#pragma once

#include <array>
#include <cstdint>

namespace brg {

class TMobile;

// Dice as a ROM 2.4 mobile holds them: number, size and bonus.
struct LevelDice {
  int32_t number, size, bonus;
};

// The typical fighting values of a stock ROM 2.4 mobile of one level.
struct RomLevelValues {
  int level;
  int32_t hitroll;
  LevelDice hit, mana, damage;
  std::array<int16_t, 4> armor;  // pierce, bash, slash, exotic, as the file holds them
};

// The row of a level; levels beyond the table take its first or last row.
const RomLevelValues& rom_level_values(int level);

// Gives a mobile the values of a level: hit, mana and damage dice, armour
// and hitroll. Nothing else of the mobile changes.
void set_rom_level_values(TMobile& mobile, int level);

// What a new ROM 2.4 mobile starts with: the values of its level and the
// material "unknown" (the servers' word for none).
void set_new_rom_mobile_values(TMobile& mobile);

}  // namespace brg
