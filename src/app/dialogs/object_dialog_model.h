#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/area_format.h"

namespace brg {
class TLibrary;
}

namespace brg::app {

// The rules of the object dialog that need no widgets.

// The type buttons with their item type numbers; "Other" is not among them.
struct TypeButton {
  const char* label;
  int number;
};
const std::array<TypeButton, 19>& type_buttons();

inline constexpr int kOtherTypeCode = 27;
inline constexpr int kNoTypeButton = -1;

// The button checked for an item type: its number, kOtherTypeCode for 0
// and above 26, kNoTypeButton for the numbers without a button.
int type_button_for(int item_type);

// The item type stored when no numbered button is checked: the database's
// number for the type name, else the old item type while the name is the
// one the record was loaded with, else the name's leading number, else 0.
int16_t item_type_without_button(const TLibrary& database, const std::string& type_name,
                                 const std::string& loaded_type_name, int16_t loaded_item_type);

// The wear check boxes with their bits of wear_flags, "Take" first.
struct WearBox {
  const char* label;
  uint32_t bit;
};
const std::array<WearBox, 16>& wear_boxes();
inline constexpr uint32_t kWearTake = 1;
inline constexpr uint32_t kWearPride = 32768;

// Whether a wear box other than "Take" can be clicked.
bool wear_box_enabled(uint32_t bit, bool take_checked, AreaFormat format);

// The wear picture (0 to 17) for a mask of checked wear boxes, and whether
// "No-remove" can be clicked.
struct WearPicture {
  int picture;
  bool no_remove_enabled;
};
WearPicture wear_picture(uint32_t mask);

// The extra flag check boxes; the bit-16384 box's label depends on the dialect.
struct ExtraBox {
  const char* label;
  uint32_t bit;
};
const std::array<ExtraBox, 11>& extra_boxes();
inline constexpr uint32_t kExtraNoRemove = 4096;
inline constexpr uint32_t kExtraBit16384 = 16384;
const char* bit16384_label(AreaFormat format);

// The line of an apply location (negative and unknown ones show "Error").
std::string apply_location_name(int location);

// Value rows the dialect keeps: five in the ROM dialects, else four.
int value_rows(AreaFormat format);
bool has_rom_fields(AreaFormat format);

// A value text that must be asked about before storing: a list-kind value
// whose word the database lacks. Plain decimal numbers and empty texts pass.
bool value_needs_adding(const TLibrary& database, const std::string& type_name, int row, const std::string& text);

// Whether "No" to adding the word still stores the value: the Envy and
// ROM 2.4 layouts write values as the words themselves, so a word the
// database lacks is kept as it is.
bool keeps_unlisted_word(AreaFormat format);

// The value text after the flag picker: the old text itself when the
// chosen set is what the text held, else the set written for the dialect.
std::string picked_flags_text(const std::string& old_text, uint32_t old_mask, uint32_t new_mask, AreaFormat format);

// Picture names under ":/pictures/".
std::string item_type_picture(int type_code);
std::string wear_picture_name(int picture);

}  // namespace brg::app
