#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/record_field_rules.h"
#include "core/model/area_format.h"
#include "core/model/reset.h"

namespace brg {
class TAreaDocument;
class TObject;
}  // namespace brg

namespace brg::app {

// Wear locations 0..18 of an 'E' reset, one equipment row each.
inline constexpr int kWearLocationCount = 19;
inline constexpr int kItemTypeLight = 1;

// What one equipment row is called and which objects it offers.
struct WearRow {
  const char* label;     // "Light:", ...; empty for a row the dialect lacks
  bool lights;           // offers the lights instead of a wear bit
  uint32_t wear_bit;     // offers the objects with this wear flag
  bool enabled;
};

// The row of a wear location in a dialect. Location 18 is the dialect's
// own: "Pride" (TFC 1.x, wear bit 32768), "Wield2" (Envy, the wield bit
// 8192), "Float" (ROM, wear bit 65536); the others have none.
WearRow wear_row(AreaFormat format, int location);
bool wear_row_offers(const WearRow& row, const TObject& object);

// Parts of the dialog that only some dialects have.
bool has_room_count(AreaFormat format);     // ROM's fourth 'M' argument
bool has_random_objects(AreaFormat format); // TFC's 'C' and 'F' resets

// The line of an inventory reset: the object's own line for 'G',
// "RANDOM WEAPON (2)" for the random-object resets.
std::string inventory_line(const TAreaDocument& doc, const TReset& reset);

// The 'M' reset's limits, 16-bit arguments.
inline constexpr NumberField kCountField = int16_field("The count");
inline constexpr NumberField kRoomCountField = int16_field("The room count");

// The fields of the dialog as the user left them. A list without a
// selection is nullopt and leaves its value unchanged.
struct MobResetFields {
  std::optional<int> mobile;  // vnum
  std::optional<int> room;    // vnum
  std::string count;
  std::string room_count;
  std::string comment;
  std::array<std::optional<int>, kWearLocationCount> wear{};  // vnum, -1 for "[none]"
};

// The rules of "Mob Reset" on a working copy of one placement: what the
// fields show, how they are written back and stored.
class MobResetDialogModel {
 public:
  // position: in the document's `mob_resets`, -1 for a new placement.
  MobResetDialogModel(TAreaDocument& doc, const TMobReset& placement, long position);

  TAreaDocument& doc() const { return *doc_; }
  const TMobReset& copy() const { return copy_; }
  long position() const { return position_; }
  bool is_new() const { return position_ < 0; }

  // The fields as loaded from the copy; `mobile` and `room` are empty for
  // a new placement that names none yet (vnum 0).
  const MobResetFields& loaded() const { return loaded_; }
  // The object vnum a wear row showed when loaded (-1 none).
  int shown_vnum(int location) const { return loaded_.wear[size_t(location)].value_or(-1); }

  // Empty when the fields can be stored; otherwise what the user must fix,
  // as a message, and the field to fix in `focus`.
  enum class Field { Mobile, Room, Count, RoomCount };
  std::string refusal(const MobResetFields& fields, Field* focus = nullptr) const;

  // Writes the fields into the copy: arguments, equipment, comment.
  void apply(const MobResetFields& fields);

  // Stores the copy in the document as one edit step; a new placement
  // becomes the one stored, at its position.
  void store();

  // The placement at the position `step` away (-1 previous, +1 next), or
  // nullptr. A new placement would land at the end of the list.
  const TMobReset* neighbour(int step) const;
  // Loads the copy from the placement at that position.
  void load_neighbour(int step);

  // Inventory of the copy.
  std::vector<std::string> inventory_lines() const;
  void add_inventory_object(int vnum);
  void add_random_object(char command, int object_class, int quality);
  bool remove_inventory(int index);

 private:
  void load(const TMobReset& placement, long position);
  // The reset limit an 'E' or 'G' reset of this object gets.
  int16_t reset_limit_of(int vnum) const;

  TAreaDocument* doc_;
  TMobReset copy_;
  long position_;
  MobResetFields loaded_;
  std::string original_comment_;
  // The 'E' reset of the copy that filled each wear row when loaded.
  std::array<TReset*, kWearLocationCount> source_{};
};

}  // namespace brg::app
