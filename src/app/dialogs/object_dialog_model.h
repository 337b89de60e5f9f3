#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/dialogs/record_field_rules.h"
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

// The number fields; the servers keep weight and modifiers in 16 bits.
inline constexpr NumberField kWeightField = int16_field("The weight");
inline constexpr NumberField kCostField = int32_field("The cost");
inline constexpr NumberField kModifierField = int16_field("The apply's \"By:\"");

// What a value row holds, as the dialect's readers and servers take it.
struct ValueRule {
  enum Form {
    Free,        // no meaning known: kept as typed
    Number,      // a decimal number
    Flags,       // a flag set (the "Flg" picker)
    Listed,      // a word of a database list, which the user can extend
    ServerList,  // a word the dialect's stock server looks up in its own table
  };
  Form form = Free;
  std::string meaning;             // the database's name for the value
  std::vector<std::string> words;  // the words of the lists
  std::string list_name;           // "weapon classes of ROM 2.4b6" for ServerList
};
ValueRule value_rule(const TLibrary& database, AreaFormat format, const std::string& type_name, int row);

// The number field of a value row: "Value 1 (charges)", values of 32 bits.
// The name lives in `name`, which must outlive the field.
NumberField value_number_field(int row, const std::string& meaning, std::string& name);

// Whether a typed value passes its row's rule without a question: an empty
// text (written as 0 or as an empty word), a number in a number row, a word
// of a server's list (in any case).
bool value_fits_number(const ValueRule& rule, const std::string& text);
bool value_in_server_list(const ValueRule& rule, const std::string& text);

// "\"swrod\" is not among the weapon classes of ROM 2.4b6. Keep it as typed?"
std::string unlisted_value_question(const ValueRule& rule, const std::string& text);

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
