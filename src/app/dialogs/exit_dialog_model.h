#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/dialogs/room_dialog_model.h"

namespace brg::app {

// Door positions of " Door &Position ", as `door_state` values.
enum DoorPosition : int { kDoorOpen = 0, kDoorClosed = 1, kDoorLocked = 2, kDoorNotSet = 3 };

inline constexpr int kKeyItemType = 18;

// The exit dialog without its widgets: the destination and key lists, the
// door position, and the questions about the reverse exits on OK.
class ExitEditModel {
 public:
  // `exit` is the room dialog's working-copy exit in `direction`, edited in
  // place on OK; `pending` the room dialog's reverse-exit tables.
  ExitEditModel(TAreaDocument& doc, TExit& exit, int direction, int16_t room_vnum, PendingReverseExits& pending,
                TRoom& stored_room);

  TAreaDocument& doc() const { return *doc_; }
  int direction() const { return direction_; }
  const TExit& exit() const { return *exit_; }
  // The destination and key the lists show at opening: the vnum the exit
  // holds, -1 ("[none]") for none. The lists offer every room and every
  // key object, and keep a value they do not offer as an entry of its own.
  int shown_room() const { return exit_->to_vnum > 0 ? exit_->to_vnum : -1; }
  int shown_key() const { return exit_->key > 0 ? exit_->key : -1; }
  static bool offered_key(const TObject& object) { return object.item_type == kKeyItemType; }
  // The destination can change unless a reverse exit pending for the
  // direction depends on it (a deletion, or the way "&Make" made); a
  // pending change of the far side that only follows this exit gives way.
  bool destination_enabled() const {
    return !pending_->room[direction_] || pending_->follows_destination(direction_);
  }
  bool door_position_enabled() const { return exit_->is_door(); }
  // The position shown at opening, from the exit's `door_state`.
  int initial_door_position() const;

  // OK with the vnums the user chose (-1 for "[none]", nullopt when no line
  // is selected) and the door position (-1 when no button is checked).
  // False keeps the dialog open.
  bool accept(std::optional<int> room_vnum, std::optional<int> key_vnum, const std::string& keyword,
              const std::string& description, int door_position);

 private:
  TAreaDocument* doc_;
  TExit* exit_;
  int direction_;
  int16_t room_vnum_;
  PendingReverseExits* pending_;
  TRoom* stored_room_;
};

}  // namespace brg::app
