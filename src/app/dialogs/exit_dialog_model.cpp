#include "app/dialogs/exit_dialog_model.h"

#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr const char* kNotDisconnected = "The other side of this exit will *NOT* be disconnected.";
constexpr const char* kCreateReverse = "Create reverse Exit?";
constexpr const char* kNoPropagation =
    "Warning:  Changes to the exit will not propogate to the other side.  If you changed anything, change the "
    "other side.";
constexpr const char* kComesBackElsewhere =
    "The other side of this exit already has an exit coming back, and it doesn't come back here.";

// "[none]" keeps a value of none the record holds (0 or -1), so that an
// unchanged OK keeps it.
int16_t chosen_or_none(int vnum, int16_t held) { return vnum == -1 && held <= 0 ? held : int16_t(vnum); }

}  // namespace

ExitEditModel::ExitEditModel(TAreaDocument& doc, TExit& exit, int direction, int16_t room_vnum,
                             PendingReverseExits& pending, TRoom& stored_room)
    : doc_(&doc),
      exit_(&exit),
      direction_(direction),
      room_vnum_(room_vnum),
      pending_(&pending),
      stored_room_(&stored_room) {}

int ExitEditModel::initial_door_position() const {
  const int state = exit_->door_state;
  return state >= kDoorOpen && state <= kDoorNotSet ? state : kDoorNotSet;
}

bool ExitEditModel::accept(std::optional<int> room_vnum, std::optional<int> key_vnum, const std::string& keyword,
                           const std::string& description, int door_position) {
  if (!room_vnum) return false;
  UserInteraction& ui = doc_->app().ui();
  const int reverse = reverse_direction(direction_);
  const int16_t chosen = chosen_or_none(*room_vnum, exit_->to_vnum);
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

  // A change of the far side recorded for the old destination concerns a
  // room this exit no longer leads to.
  if (destination != exit_->to_room && pending_->follows_destination(direction_)) pending_->clear(direction_);
  exit_->to_vnum = chosen;
  exit_->to_room = destination;
  if (key_vnum) exit_->key = chosen_or_none(*key_vnum, exit_->key);
  exit_->keyword = keyword;
  exit_->description = description;
  if (exit_->is_door() && door_position >= kDoorOpen && door_position <= kDoorNotSet)
    exit_->door_state = door_position;

  if (create_reverse) {
    // The way back never shares this room's door reset: the room dialog's
    // apply gives it one of its own, in the state this side has then.
    TExit back = *exit_;
    back.to_vnum = room_vnum_;
    back.to_room = stored_room_;
    back.door_reset = nullptr;
    back.door_state = kDoorNotSet;
    pending_->room[direction_] = destination;
    pending_->exit[direction_] = back;
    pending_->delete_reverse[direction_] = false;
    pending_->mirror_door[direction_] = true;
  }
  return true;
}

}  // namespace brg::app
