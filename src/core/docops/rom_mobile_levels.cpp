#include "core/docops/rom_mobile_levels.h"

#include <iterator>

#include "core/model/mobile.h"

namespace brg {
namespace {

// Measured once from the 54 stock ROM 2.4b6 areas by
// scripts/measure_rom_mobiles.py (see there how a row is chosen): for each
// level, the median hitroll and armour classes of the stock mobiles of that
// level, and the dice of the median mobile by average roll. Run the script
// again and paste its output here to measure anew.
// clang-format off
constexpr RomLevelValues kLevels[] = {
    {0, 0, {2, 6, 10}, {1, 1, 99}, {1, 4, 0}, {{9, 9, 9, 10}}},  // 36 mobiles, levels 0-1
    {1, 0, {2, 6, 10}, {0, 9, 100}, {1, 4, 0}, {{9, 9, 9, 10}}},  // 30 mobiles, levels 1-1
    {2, 0, {2, 7, 21}, {1, 9, 100}, {1, 5, 0}, {{8, 8, 8, 10}}},  // 18 mobiles, levels 2-2
    {3, 0, {2, 6, 35}, {1, 9, 100}, {1, 6, 0}, {{7, 7, 7, 10}}},  // 44 mobiles, levels 3-3
    {4, 0, {2, 7, 46}, {2, 9, 100}, {1, 5, 1}, {{6, 6, 6, 9}}},  // 29 mobiles, levels 4-4
    {5, 0, {2, 6, 60}, {2, 9, 100}, {1, 6, 1}, {{5, 5, 5, 9}}},  // 57 mobiles, levels 5-5
    {6, 0, {2, 7, 71}, {3, 9, 100}, {1, 7, 1}, {{4, 4, 4, 9}}},  // 39 mobiles, levels 6-6
    {7, 0, {2, 6, 85}, {3, 9, 100}, {1, 8, 1}, {{4, 4, 4, 8}}},  // 40 mobiles, levels 7-7
    {8, 0, {2, 7, 96}, {4, 9, 100}, {1, 7, 2}, {{3, 3, 3, 9}}},  // 54 mobiles, levels 8-8
    {9, 0, {2, 6, 110}, {4, 9, 100}, {1, 8, 2}, {{2, 2, 2, 8}}},  // 28 mobiles, levels 9-9
    {10, 0, {2, 7, 121}, {5, 9, 100}, {2, 4, 2}, {{1, 1, 1, 8}}},  // 53 mobiles, levels 10-10
    {11, 0, {2, 8, 134}, {5, 9, 100}, {1, 10, 2}, {{1, 1, 1, 8}}},  // 22 mobiles, levels 11-11
    {12, 0, {2, 10, 150}, {6, 9, 100}, {1, 10, 3}, {{0, 0, 0, 8}}},  // 41 mobiles, levels 12-12
    {13, 0, {2, 10, 170}, {6, 9, 100}, {2, 5, 3}, {{-1, -1, -1, 8}}},  // 18 mobiles, levels 13-13
    {14, 0, {2, 10, 190}, {14, 4, 100}, {1, 12, 3}, {{-1, -1, -1, 8}}},  // 19 mobiles, levels 14-14
    {15, 0, {3, 9, 208}, {7, 9, 100}, {2, 6, 3}, {{-2, -2, -2, 7}}},  // 46 mobiles, levels 15-15
    {16, 0, {3, 9, 233}, {8, 9, 100}, {2, 6, 4}, {{-2, -2, -2, 7}}},  // 14 mobiles, levels 16-16
    {17, 0, {3, 9, 258}, {8, 9, 100}, {3, 4, 4}, {{-3, -3, -3, 6}}},  // 19 mobiles, levels 17-17
    {18, 0, {3, 9, 283}, {9, 9, 100}, {2, 7, 4}, {{-3, -3, -3, 7}}},  // 16 mobiles, levels 18-18
    {19, 0, {3, 9, 308}, {9, 9, 100}, {2, 7, 5}, {{-4, -4, -4, 7}}},  // 9 mobiles, levels 19-19
    {20, 0, {3, 9, 333}, {10, 9, 100}, {2, 8, 5}, {{-4, -4, -4, 7}}},  // 49 mobiles, levels 20-20
    {21, 0, {4, 10, 360}, {10, 9, 100}, {4, 4, 5}, {{-5, -5, -5, 7}}},  // 14 mobiles, levels 21-21
    {22, 0, {5, 10, 400}, {22, 9, 100}, {2, 8, 6}, {{-5, -5, -5, 5}}},  // 23 mobiles, levels 22-22
    {23, 0, {5, 10, 450}, {11, 9, 100}, {3, 6, 6}, {{-6, -6, -6, 3}}},  // 40 mobiles, levels 23-23
    {24, 0, {5, 10, 500}, {12, 9, 100}, {2, 10, 6}, {{-6, -6, -6, 6}}},  // 12 mobiles, levels 24-24
    {25, 0, {5, 10, 550}, {12, 9, 100}, {2, 10, 7}, {{-7, -7, -7, 6}}},  // 31 mobiles, levels 25-25
    {26, 0, {5, 10, 600}, {13, 9, 100}, {3, 7, 7}, {{-7, -7, -7, 6}}},  // 10 mobiles, levels 26-26
    {27, 0, {5, 10, 650}, {14, 9, 100}, {3, 7, 7}, {{-8, -8, -8, 6}}},  // 23 mobiles, levels 26-28
    {28, 0, {5, 10, 650}, {14, 9, 100}, {5, 4, 7}, {{-8, -8, -8, 4}}},  // 18 mobiles, levels 27-29
    {29, 0, {6, 12, 853}, {15, 9, 100}, {4, 6, 8}, {{-9, -9, -9, 6}}},  // 66 mobiles, levels 28-30
    {30, 0, {6, 12, 853}, {15, 9, 100}, {4, 6, 8}, {{-9, -9, -9, 6}}},  // 54 mobiles, levels 30-30
    {31, 0, {6, 12, 853}, {15, 9, 100}, {4, 6, 8}, {{-9, -9, -9, 6}}},  // 65 mobiles, levels 30-32
    {32, 0, {10, 10, 1000}, {31, 9, 100}, {4, 6, 9}, {{-10, -10, -10, 4}}},  // 17 mobiles, levels 31-33
    {33, 0, {10, 10, 1100}, {32, 9, 100}, {6, 4, 10}, {{-11, -11, -11, 4}}},  // 14 mobiles, levels 32-34
    {34, 0, {10, 10, 1300}, {17, 9, 100}, {4, 7, 11}, {{-11, -11, -11, 5}}},  // 23 mobiles, levels 33-35
    {35, 0, {10, 10, 1300}, {17, 9, 100}, {4, 7, 11}, {{-11, -11, -11, 5}}},  // 13 mobiles, levels 35-35
    {36, 0, {10, 10, 1300}, {17, 9, 100}, {4, 7, 11}, {{-11, -11, -11, 5}}},  // 22 mobiles, levels 35-37
    {37, 0, {10, 10, 1600}, {19, 9, 100}, {5, 6, 12}, {{-13, -13, -13, 3}}},  // 12 mobiles, levels 36-38
    {38, 0, {15, 10, 1850}, {20, 9, 100}, {4, 8, 13}, {{-13, -13, -13, 3}}},  // 24 mobiles, levels 36-40
    {39, 0, {15, 10, 1850}, {20, 9, 100}, {4, 8, 13}, {{-13, -13, -13, 5}}},  // 15 mobiles, levels 38-40
    {40, 0, {15, 10, 1850}, {20, 9, 100}, {4, 8, 13}, {{-15, -15, -15, -15}}},  // 11 mobiles, levels 40-40
    {41, 0, {25, 10, 2250}, {21, 9, 100}, {4, 8, 14}, {{-14, -14, -14, 4}}},  // 19 mobiles, levels 40-42
    {42, 0, {25, 10, 2250}, {21, 9, 100}, {3, 12, 14}, {{-14, -14, -14, 4}}},  // 10 mobiles, levels 41-43
    {43, 0, {25, 10, 2500}, {21, 9, 100}, {3, 12, 15}, {{-15, -15, -15, 4}}},  // 13 mobiles, levels 42-44
    {44, 0, {25, 10, 2750}, {22, 9, 100}, {8, 4, 15}, {{-15, -15, -15, 4}}},  // 14 mobiles, levels 43-45
    {45, 0, {25, 10, 3000}, {22, 9, 100}, {8, 4, 16}, {{-15, -15, -15, 4}}},  // 15 mobiles, levels 44-46
    {46, 0, {25, 10, 3000}, {22, 9, 100}, {8, 4, 16}, {{-15, -15, -15, 4}}},  // 11 mobiles, levels 45-47
    {47, 0, {25, 10, 3250}, {23, 9, 100}, {6, 6, 16}, {{-16, -16, -16, 4}}},  // 14 mobiles, levels 45-49
    {48, 0, {50, 10, 4000}, {24, 9, 100}, {6, 6, 18}, {{-19, -19, -19, 3}}},  // 13 mobiles, levels 46-50
    {49, 0, {50, 10, 4500}, {25, 9, 100}, {5, 8, 19}, {{-20, -20, -20, 3}}},  // 9 mobiles, levels 48-50
    {50, 0, {50, 10, 5000}, {25, 9, 100}, {5, 8, 20}, {{-21, -21, -21, 3}}},  // 25 mobiles, levels 49-51
    {51, 0, {50, 10, 5000}, {25, 9, 100}, {5, 8, 20}, {{-21, -21, -21, 3}}},  // 18 mobiles, levels 51-51
    {52, 0, {50, 10, 5000}, {25, 9, 100}, {5, 8, 20}, {{-21, -21, -21, 3}}},  // 27 mobiles, levels 51-53
    {53, 0, {50, 10, 5500}, {26, 9, 100}, {6, 7, 20}, {{-22, -22, -22, 2}}},  // 11 mobiles, levels 52-54
    {54, 0, {50, 10, 5500}, {26, 9, 100}, {6, 7, 20}, {{-23, -23, -23, 2}}},  // 14 mobiles, levels 52-56
    {55, 0, {50, 10, 6000}, {27, 9, 100}, {6, 7, 20}, {{-23, -23, -23, 2}}},  // 16 mobiles, levels 52-58
    {56, 0, {50, 10, 7000}, {28, 9, 100}, {10, 4, 23}, {{-25, -25, -25, 1}}},  // 12 mobiles, levels 53-59
    {57, 0, {50, 10, 8500}, {29, 9, 100}, {5, 4, 40}, {{-28, -28, -28, 0}}},  // 13 mobiles, levels 54-60
    {58, 0, {50, 10, 9000}, {30, 9, 100}, {5, 10, 25}, {{-29, -29, -29, -1}}},  // 10 mobiles, levels 56-60
    {59, 0, {50, 10, 9000}, {30, 9, 100}, {5, 10, 25}, {{-29, -29, -29, -1}}},  // 10 mobiles, levels 56-62
    {60, 0, {50, 10, 9000}, {30, 9, 100}, {5, 10, 25}, {{-29, -29, -29, -1}}},  // 10 mobiles, levels 56-64
};
// clang-format on

}  // namespace

const RomLevelValues& rom_level_values(int level) {
  constexpr int kLast = int(std::size(kLevels)) - 1;
  static_assert(kLevels[0].level == 0 && kLevels[kLast].level == kLast, "one row per level from 0");
  return kLevels[level < 0 ? 0 : level > kLast ? kLast : level];
}

void set_rom_level_values(TMobile& mobile, int level) {
  const RomLevelValues& row = rom_level_values(level);
  mobile.hitroll = row.hitroll;
  mobile.hit_number = row.hit.number, mobile.hit_size = row.hit.size, mobile.hit_bonus = row.hit.bonus;
  mobile.mana_number = int16_t(row.mana.number), mobile.mana_size = int16_t(row.mana.size),
  mobile.mana_bonus = int16_t(row.mana.bonus);
  mobile.dam_number = row.damage.number, mobile.dam_size = row.damage.size, mobile.dam_bonus = row.damage.bonus;
  mobile.ac_pierce = row.armor[0], mobile.ac_bash = row.armor[1], mobile.ac_slash = row.armor[2],
  mobile.ac_exotic = row.armor[3];
}

void set_new_rom_mobile_values(TMobile& mobile) {
  set_rom_level_values(mobile, mobile.level);
  mobile.material = "unknown";
}

}  // namespace brg
