#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs/record_field_rules.h"

namespace brg::app {

// The rules of the ROM mobile dialogs, free of widgets.
namespace rom_mob_rules {

// Dice as "NdS+B": "NdS-B" is a negative bonus, "NdS" bonus 0, and the
// shown form "NdS+-B" reads back; N may be left out (0 dice). Anything
// else, or a number beyond `limit` either way, is no dice.
struct Dice {
  int32_t number = 0, size = 0, bonus = 0;
  bool operator==(const Dice&) const = default;
};
std::optional<Dice> parse_dice(std::string_view text, int32_t limit);
std::string dice_text(const Dice& dice);  // "%dd%d+%d"
// "The mana dice must be written as NdS+B (for example 2d6+3, 2d6-1 or
// 2d6), each number up to 32767."
std::string dice_refusal(const char* name, int32_t limit);

// The number fields of "ROM Mobile Properties".
inline constexpr NumberField kHitrollField = int32_field("The hitroll");
inline constexpr NumberField kArmorFields[4] = {
    int16_field("The armor class against pierce"), int16_field("The armor class against bash"),
    int16_field("The armor class against slash"), int16_field("The armor class against exotic")};
inline constexpr NumberField kGoldField = int32_field("The gold");
inline constexpr NumberField kGroupField = int16_field("The mobile group");

// The 40 damage nouns of the "T&ype:" list, in table order.
const std::vector<const char*>& damage_nouns();

// A box and the bits it stands for; checked when all of them are set.
struct BitBox {
  const char* label;
  uint32_t bits;
};
const std::vector<BitBox>& assist_boxes();  // on off_flags
const std::vector<BitBox>& act_boxes();     // on act_flags
const std::vector<BitBox>& off_boxes();     // on off_flags
bool box_checked(uint32_t flags, uint32_t bits);
uint32_t with_box(uint32_t flags, uint32_t bits, bool checked);

// "ROM Mobile Bits": a row per damage class, and whether it has a box in
// the "Imm", "Res" and "Vuln" columns.
struct DamageClassRow {
  const char* label;
  int bit;
  bool imm, res, vuln;
};
const std::vector<DamageClassRow>& damage_class_rows();

// "ROM Mobile Parts/Form": the groups of one-bit boxes.
struct BitGroup {
  const char* title;
  bool on_parts;  // else on form
  std::vector<std::pair<const char*, int>> boxes;
};
const std::vector<BitGroup>& parts_form_groups();

}  // namespace rom_mob_rules
}  // namespace brg::app
