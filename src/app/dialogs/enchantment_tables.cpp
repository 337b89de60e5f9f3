/*
 * Constant name and bit pairs for the enchantment bit pickers, handed out as spans over static
 * arrays that stay valid for the whole run.
 */
#include "app/dialogs/enchantment_tables.h"

namespace brg::app {
namespace {

// Gives the mask of bit n, so bit(3) is 8.
constexpr uint32_t bit(int n) { return uint32_t(1) << n; }

// Thirty entries, one for each of bits 0 to 29 in order.
constexpr BitName kAffects[] = {
    {"Blind", bit(0)},          {"Invisible", bit(1)},     {"Detect Evil", bit(2)},   {"Detect Invis", bit(3)},
    {"Detect Magic", bit(4)},   {"Detect Hidden", bit(5)}, {"Detect Good", bit(6)},   {"Sanctuary", bit(7)},
    {"Faerie Fire", bit(8)},    {"Infrared", bit(9)},      {"Curse", bit(10)},        {"(**) Flaming", bit(11)},
    {"Poison", bit(12)},        {"Protect Evil", bit(13)}, {"Protect Good", bit(14)}, {"Sneak", bit(15)},
    {"Hide", bit(16)},          {"Sleep", bit(17)},        {"Charm", bit(18)},        {"Flying", bit(19)},
    {"Pass Door", bit(20)},     {"Haste", bit(21)},        {"Calm", bit(22)},         {"Plague", bit(23)},
    {"Weaken", bit(24)},        {"Dark Vision", bit(25)},  {"Berserk", bit(26)},      {"(**) Swim", bit(27)},
    {"Regeneration", bit(28)},  {"Slow", bit(29)},
};

// Nineteen entries, bits 0 to 18. resistance_table drops the first entry.
constexpr BitName kImmunities[] = {
    {"Summon", bit(0)},     {"Charm", bit(1)},     {"Magic", bit(2)},     {"Weapon", bit(3)},
    {"Bash", bit(4)},       {"Pierce", bit(5)},    {"Slash", bit(6)},     {"Fire", bit(7)},
    {"Cold", bit(8)},       {"Lightning", bit(9)}, {"Acid", bit(10)},     {"Poison", bit(11)},
    {"Negative", bit(12)},  {"Holy", bit(13)},     {"Energy", bit(14)},   {"Mental", bit(15)},
    {"Disease", bit(16)},   {"Drowning", bit(17)}, {"Light", bit(18)},
};

// There are no entries for bits 0, 1 or 19 to 22. Bits 23 to 25 follow Light.
constexpr BitName kVulnerabilities[] = {
    {"Magic", bit(2)},     {"Weapon", bit(3)},    {"Bash", bit(4)},       {"Pierce", bit(5)},
    {"Slash", bit(6)},     {"Fire", bit(7)},      {"Cold", bit(8)},       {"Lightning", bit(9)},
    {"Acid", bit(10)},     {"Poison", bit(11)},   {"Negative", bit(12)},  {"Holy", bit(13)},
    {"Energy", bit(14)},   {"Mental", bit(15)},   {"Disease", bit(16)},   {"Drowning", bit(17)},
    {"Light", bit(18)},    {"Wood", bit(23)},     {"Silver", bit(24)},    {"Iron", bit(25)},
};

}  // namespace

std::span<const BitName> affect_table() { return kAffects; }
std::span<const BitName> immunity_table() { return kImmunities; }
// The immunities from "Charm" on.
std::span<const BitName> resistance_table() { return std::span<const BitName>(kImmunities).subspan(1); }
std::span<const BitName> vulnerability_table() { return kVulnerabilities; }

}  // namespace brg::app
