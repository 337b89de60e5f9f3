#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/record_field_rules.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"

namespace brg::app {

class ExitEditModel;

inline constexpr int kNoDirection = -1;
inline constexpr int kContainerItemType = 15;
inline constexpr int kRandomizeLimit = 6;
inline constexpr const char* kRandomizeRefused = "Exit randomization limit is 6 (all exits)";
inline constexpr NumberField kRandomizeField{"The exit randomization", 0, kRandomizeLimit};

// Changes to the neighbours' reverse exits, per direction of the room being
// edited, carried out on the next apply and dropped by Cancel.
struct PendingReverseExits {
  std::array<TRoom*, kDirectionCount> room{};
  std::array<TExit, kDirectionCount> exit;
  std::array<bool, kDirectionCount> delete_reverse{};
  // The reverse exit is this exit's door seen from the other side: on the
  // apply it takes this exit's key and door state, with a door reset.
  std::array<bool, kDirectionCount> mirror_door{};
  // The pending exit is the way here that "&Make" made from the room left
  // behind: it stays wherever this exit is pointed.
  std::array<bool, kDirectionCount> made{};

  void clear(int direction) {
    room[direction] = nullptr;
    exit[direction] = TExit();
    delete_reverse[direction] = false;
    mirror_door[direction] = false;
    made[direction] = false;
  }
  // Only a reverse exit that follows this exit's destination gives way
  // when the destination changes; a deletion or a made way does not.
  bool follows_destination(int direction) const {
    return room[direction] && !delete_reverse[direction] && !made[direction];
  }
};

// The door check boxes of the " Door(s) " group.
struct DoorBoxes {
  bool door = false;
  bool pick_proof = false;
  bool bash_proof = false;
  bool no_pass = false;
  bool door_enabled = false;
  bool pick_proof_enabled = false;
  bool bash_proof_enabled = false;
  bool no_pass_enabled = false;
};

// What the " Door(s) " group shows besides the check boxes.
struct DirectionView {
  std::array<bool, kDirectionCount> checked{};
  std::array<bool, kDirectionCount> enabled{};
  std::string to, key, words, descr;
  bool go_enabled = false;
  bool go_reads_make = false;
  bool set_enabled = false;
  bool del_enabled = false;
  int door_state = 3;
};

// One room-flag check box.
struct RoomFlagBox {
  std::string label;
  uint32_t bit;
};

// The sub-dialogs the room dialog opens; the dialog puts the real ones in,
// tests their own.
struct RoomSubDialogs {
  std::function<bool(TExtraDescr& extra)> extra;
  std::function<bool(ExitEditModel& exit)> exit;
  std::function<void(TMobReset& mob_reset, long position)> mob_reset;
  std::function<int()> object_list;  // the chosen vnum, -1 for none
  std::function<void(const TObject& container)> container;
  std::function<bool(TRoom& room)> rom_properties;
};

// The room dialog without its widgets: the room shown, its working copy,
// the current direction and the pending reverse exits, and every rule of
// browsing, walking, making rooms and keeping exits, reverse exits and the
// room's resets in step.
class RoomEditModel {
 public:
  RoomEditModel(TAreaDocument& doc, TRoom& room, long position);

  // The flag check boxes of a dialect, the last four named in brg.ini.
  static std::vector<RoomFlagBox> flag_boxes(AreaFormat format, const std::string& rflag32768,
                                             const std::string& rflag65536, const std::string& rflag131072,
                                             const std::string& rflag262144);
  static uint32_t flag_box_mask();
  // The label of the `index`th (0 to 3) bit that brg.ini names, from the
  // value stored there ("" when the key is missing): the builder's own name,
  // else the stock server's name in ROM 2.4 ("Law" for 262144), else the
  // bit's decimal value. A stored decimal value names nothing, since older
  // settings files held the defaults themselves.
  static std::string named_flag_label(AreaFormat format, int index, const std::string& stored);

  TAreaDocument& doc() const { return *doc_; }
  long position() const { return position_; }
  TRoom& working() { return working_; }
  const TRoom& working() const { return working_; }
  TRoom& stored() const { return *stored_; }
  int current_direction() const { return current_; }
  bool create_mode() const { return create_mode_; }
  PendingReverseExits& pending() { return pending_; }
  // "Add" of "Mobiles:" and "Objects:": only a stored room takes resets.
  bool adds_enabled() const { return position_ >= 0; }
  // The current dialect is Envy 1.0 or 2.0; ROM 2.3 or 2.4 (the dialects
  // with the ROM lock table).
  bool envy() const;
  bool rom() const;

  // Lists of the room shown.
  const ListEntries& mobile_lines() const { return mobile_lines_; }
  const ListEntries& object_lines() const { return object_lines_; }
  // Read back before an apply, shown after a load.
  std::string randomize_text;
  DoorBoxes boxes;
  DirectionView direction_view() const;

  // --- " Door(s) " ---------------------------------------------------------
  void click_direction(int direction);
  void click_door(bool checked);
  void set_create_mode(bool create);
  bool delete_exit();
  // Go, or Make in create mode; true when another room is shown.
  bool go();
  bool set_exit();

  // --- Whole room ----------------------------------------------------------
  // False when a value is refused (the message is shown, nothing changed).
  bool apply();
  bool browse(int step);
  bool ok() { return apply(); }
  void cancel();
  // The randomize value, or the refusal message; empty text is 0.
  bool randomize_value(int& value) const;

  // --- Extras, mobiles, objects, ROM ---------------------------------------
  bool edit_extra(int index);
  bool add_extra();
  void delete_extra(int index);
  // Returns the line selected afterwards, or -1.
  int add_mobile();
  void equip_mobile(int index);
  bool delete_mobile(int index);
  int add_object();
  bool is_container_line(int index) const;
  void open_container(int index);
  bool rom_properties();

  RoomSubDialogs sub_dialogs;

 private:
  void load(TRoom& room);
  void fill_lists();
  void refresh_directions();
  void show_direction(int direction);
  void commit_door_boxes();
  int16_t flags_from_boxes(int16_t old_flags) const;
  void apply_door_resets();
  void apply_reverse_exits();
  void mirror_door(TRoom& room, int direction, TExit& exit, const TExit& mirrored);
  void door_reset_deleted(const TRoom& room, int direction);
  TReset* append_door_reset(const TRoom& room, int direction, TExit& exit);

  TAreaDocument* doc_;
  long position_;
  TRoom* stored_;
  TRoom working_;
  int current_ = kNoDirection;
  bool create_mode_ = false;
  PendingReverseExits pending_;
  ListEntries mobile_lines_;
  ListEntries object_lines_;
};

}  // namespace brg::app
