#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/dialogs/record_field_rules.h"
#include "core/model/area_format.h"

namespace brg {
class TMobile;
}

namespace brg::app {

// The rules of the mobile dialog, free of widgets.
namespace mob_rules {

// The servers keep both in 16 bits.
inline constexpr NumberField kLevelField = int16_field("The level");
inline constexpr NumberField kAlignmentField = int16_field("The alignment");

// An "Action" box and the bit of `act_flags` it stands for.
struct ActBox {
  const char* label;
  uint32_t bit;
};
const std::vector<ActBox>& act_boxes();
// Whether a box is offered (enabled) in a dialect. The two boxes of bit
// 2048 ("&Gamble", "S&uper-Wimpy") write their bit only where offered.
bool act_box_enabled(const ActBox& box, AreaFormat format);

// An affect box: its label, changed in the ROM and Envy dialects where
// the bit means something else there.
struct AffectBox {
  const char* label;
  const char* rom_label;   // nullptr: the plain label
  const char* envy_label;  // nullptr: the plain label
  uint32_t bit;
};
// The offered boxes; "No SLEEP upon" and "Fire Shield" are never shown and
// their bits are carried through.
const std::vector<AffectBox>& affect_boxes();
const char* affect_label(const AffectBox& box, AreaFormat format);
bool affect_box_enabled(const AffectBox& box, AreaFormat format);
// The affect boxes of " Affected by (rare)", by bit.
bool is_rare_affect(uint32_t bit);

bool is_rom(AreaFormat format);
// Sex buttons in screen order with the sex value each stands for.
struct SexButton {
  const char* label;
  int16_t sex;
};
const std::vector<SexButton>& sex_buttons();
bool sex_button_enabled(int16_t sex, AreaFormat format);
const char* sex_picture(int16_t sex);  // "sex/none", "sex/male", ...

// The race list: the ROM race names in ROM 2.3 and ROM 2.4, the Envy 2.0
// names in Envy 2.0, sorted; empty elsewhere.
bool has_race_list(AreaFormat format);
std::vector<std::string> race_names(AreaFormat format);
// The entry matching a race name without regard to case, or -1.
int race_entry(const std::vector<std::string>& names, const std::string& race_name);
// A new race text: ROM takes the old race's bits (found by the old name)
// off every flag set and adds the new race's; Envy 2.0 sets the name and
// number only, since its flags never held the race's bits. Elsewhere
// nothing changes.
void change_race(TMobile& mobile, AreaFormat format, const std::string& text);

// The special functions offered, and which one is the mobile's.
struct SpecFunList {
  std::vector<std::string> entries;
  int selected = 0;
};
// The table's entries of the dialect, then the profile's names, then the
// mobile's own `spec_fun` when neither list has it.
SpecFunList spec_fun_list(AreaFormat format, const std::vector<std::string>& profile_names,
                          const std::string& spec_fun);
// What `spec_fun` becomes when an entry is chosen.
std::string spec_fun_of(const std::string& entry);
// The picture of an entry ("specfun/guard"; "specfun/other" for profile
// names and texts the table lacks).
std::string spec_fun_picture(const std::string& entry, AreaFormat format);

// "HP:", "AC:" and "Thac0:" for a level, outside the ROM dialects.
struct LevelDisplay {
  std::string hp, ac, thac0;
};
LevelDisplay level_display(int level);

}  // namespace mob_rules
}  // namespace brg::app
