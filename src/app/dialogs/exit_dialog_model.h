#pragma once

#include <cstdint>
#include <string>

#include "app/dialogs/room_dialog_model.h"

namespace brg::app {

// Door positions of " Door &Position ", as `door_state` values.
enum DoorPosition : int { kDoorOpen = 0, kDoorClosed = 1, kDoorLocked = 2, kDoorNotSet = 3 };

// The exit dialog without its widgets: the destination and key lists, the
// door position, and the questions about the reverse exits on OK.
class ExitEditModel {
 public:
  // `exit` is the room dialog's working-copy exit in `direction`, edited in
  // place on OK; `pending` the room dialog's reverse-exit tables.
  ExitEditModel(TAreaDocument& doc, TExit& exit, int direction, int16_t room_vnum, PendingReverseExits& pending,
                TRoom& stored_room);

  int direction() const { return direction_; }
  const TExit& exit() const { return *exit_; }
  // "[none]", then every room; a destination outside the area is kept as
  // an extra entry "#%d". Likewise for the keys.
  const ListEntries& room_entries() const { return rooms_; }
  const ListEntries& key_entries() const { return keys_; }
  int initial_room() const { return initial_room_; }  // -1: none selected
  int initial_key() const { return initial_key_; }
  // A reverse exit already pending for the direction fixes the destination.
  bool destination_enabled() const { return pending_->room[direction_] == nullptr; }
  bool door_position_enabled() const { return exit_->is_door(); }
  // The position shown at opening, from the exit's `door_state`.
  int initial_door_position() const;

  // OK with the user's choices (indexes into the lists, -1 for none; door
  // position -1 when no button is checked). False keeps the dialog open.
  bool accept(int room_index, int key_index, const std::string& keyword, const std::string& description,
              int door_position);

 private:
  TAreaDocument* doc_;
  TExit* exit_;
  int direction_;
  int16_t room_vnum_;
  PendingReverseExits* pending_;
  TRoom* stored_room_;
  ListEntries rooms_;
  ListEntries keys_;
  int initial_room_ = -1;
  int initial_key_ = -1;
};

}  // namespace brg::app
