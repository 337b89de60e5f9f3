#include "app/dialogs/exit_dialog_model.h"

#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr int kKeyItemType = 18;

constexpr const char* kNotDisconnected = "The other side of this exit will *NOT* be disconnected.";
constexpr const char* kCreateReverse = "Create reverse Exit?";
constexpr const char* kNoPropagation =
    "Warning:  Changes to the exit will not propogate to the other side.  If you changed anything, change the "
    "other side.";
constexpr const char* kComesBackElsewhere =
    "The other side of this exit already has an exit coming back, and it doesn't come back here.";

// "[none]" carries a value of none the record holds (0 or -1), so that an
// unchanged OK keeps it.
ListEntry none_entry(int16_t held) { return {"[none]", held <= 0 ? int(held) : -1, held <= 0}; }

int selected_index(const ListEntries& entries) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].selected) return int(i);
  return -1;
}

// A value the list does not offer becomes an entry of its own, selected.
void keep_unlisted(ListEntries& entries, int16_t held) {
  if (held > 0 && selected_index(entries) < 0) entries.push_back({format("#%d", held), int(held), true});
}

}  // namespace

ExitEditModel::ExitEditModel(TAreaDocument& doc, TExit& exit, int direction, int16_t room_vnum,
                             PendingReverseExits& pending, TRoom& stored_room)
    : doc_(&doc),
      exit_(&exit),
      direction_(direction),
      room_vnum_(room_vnum),
      pending_(&pending),
      stored_room_(&stored_room) {
  rooms_.push_back(none_entry(exit.to_vnum));
  fill_room_list(doc, rooms_, exit.to_vnum > 0 ? exit.to_vnum : -1);
  keep_unlisted(rooms_, exit.to_vnum);
  initial_room_ = selected_index(rooms_);

  keys_.push_back(none_entry(exit.key));
  fill_object_type_list(doc, keys_, kKeyItemType, exit.key > 0 ? exit.key : -1);
  keep_unlisted(keys_, exit.key);
  initial_key_ = selected_index(keys_);
}

int ExitEditModel::initial_door_position() const {
  const int state = exit_->door_state;
  return state >= kDoorOpen && state <= kDoorNotSet ? state : kDoorNotSet;
}

bool ExitEditModel::accept(int room_index, int key_index, const std::string& keyword,
                           const std::string& description, int door_position) {
  if (room_index < 0 || room_index >= int(rooms_.size())) return false;
  UserInteraction& ui = doc_->app().ui();
  const int reverse = reverse_direction(direction_);
  const int16_t chosen = int16_t(rooms_[size_t(room_index)].vnum());
  TRoom* destination = chosen > 0 ? doc_->find_room(chosen) : nullptr;
  bool create_reverse = false;

  if (destination != exit_->to_room) {
    if (TRoom* former = exit_->to_room;
        former && former->has_exit(reverse) && former->exits[reverse].to_vnum == room_vnum_ &&
        !ui.ask_ok_cancel(kCaptionApp, kNotDisconnected))
      return false;
    if (destination) {
      const TExit& back = destination->exits[reverse];
      if (!destination->has_exit(reverse)) {
        const Answer answer = ui.ask_yes_no_cancel(kCaptionApp, kCreateReverse);
        if (answer == Answer::Cancel) return false;
        create_reverse = answer == Answer::Yes;
      } else if (back.to_vnum == room_vnum_) {
        ui.inform(kCaptionApp, kNoPropagation);
      } else if (!ui.ask_ok_cancel(kCaptionApp, kComesBackElsewhere)) {
        return false;
      }
    }
  }

  exit_->to_vnum = chosen;
  exit_->to_room = destination;
  if (key_index >= 0 && key_index < int(keys_.size())) exit_->key = int16_t(keys_[size_t(key_index)].vnum());
  exit_->keyword = keyword;
  exit_->description = description;
  if (exit_->is_door() && door_position >= kDoorOpen && door_position <= kDoorNotSet)
    exit_->door_state = door_position;

  if (create_reverse) {
    // The way back is a door of its own: it gets no door reset of this
    // room's, and its state is not set until the user sets it there.
    TExit back = *exit_;
    back.to_vnum = room_vnum_;
    back.to_room = stored_room_;
    back.door_reset = nullptr;
    back.door_state = kDoorNotSet;
    pending_->room[direction_] = destination;
    pending_->exit[direction_] = back;
    pending_->delete_reverse[direction_] = false;
  }
  return true;
}

}  // namespace brg::app
