/*
 * Edits one room of an area document through a working copy, while `stored_` points at the room in
 * the document and `position_` is its index there (-1 for the pending new room). Loading copies
 * the room, fills the mobile and object lines and picks a direction to show. Edits to the
 * neighbours' reverse exits are queued in `pending_` per direction. `apply()` stores the door
 * resets, the room, the randomize reset and then the queued reverse exits, all under one undo
 * step. Going through an exit, making a room behind one, and browsing all apply the current room
 * first and then load the next one.
 */
#include "app/dialogs/room_dialog_model.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "app/app/system_beep.h"
#include "app/dialogs/exit_dialog_model.h"
#include "core/docops/edit_step.h"
#include "core/docops/record_ops.h"
#include "core/docops/reset_maintenance.h"
#include "core/docops/room_resets.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr const char* kResetDeletingOutOfOrder = "Sorry, deleting resets is out of order";
constexpr const char* kRandomizeDeletingOutOfOrder = "Sorry, deleting exit randomization is out of order";
constexpr const char* kDeleteAgain =
    "Sorry, I can't delete the other side for this direction again.  Please do it by hand";
constexpr const char* kModifyReverse = "Modify reverse exit?";
constexpr const char* kDeleteReverse = "Delete reverse exit at %s?";
constexpr const char* kDeleteMobile = "Delete %s?  Are you sure?";
constexpr const char* kOneContainer =
    "A requirement of the server is that there can only be one of a container object in the game, if that "
    "object is to have items reset into it.";
constexpr const char* kDoorResetDeleted = "%s: the 'D' reset of the %s door is deleted along with the door.";
constexpr const char* kBadVnum = "That is not a valid VNUM.";

// A checkbox label and the room flag bit it sets; these seven boxes read the same in every
// dialect.
struct FixedFlag {
  const char* label;
  uint32_t bit;
};
constexpr FixedFlag kFixedFlags[] = {
    {"Dark", 1}, {"No Mob", 4}, {"Indoors", 8}, {"Private", 512}, {"Safe", 1024}, {"Solitary", 2048},
    {"No Recall", 8192},
};
// Its label depends on the dialect; see `flag_boxes`.
constexpr uint32_t kPeacefulBit = 0x4000;
// Their labels come from the names passed to `flag_boxes` or from `named_flag_label`.
constexpr uint32_t kNamedBits[] = {0x8000, 0x10000, 0x20000, 0x40000};
// ROM 2.4's ROOM_GODS_ONLY, ROOM_HEROES_ONLY, ROOM_NEWBIES_ONLY and ROOM_LAW.
constexpr const char* kRom24NamedBits[] = {"Gods Only", "Heroes Only", "Newbies Only", "Law"};

// The mobile's own description, or "#3001" for vnum 3001 when the document has no such mobile.
std::string mobile_line(TAreaDocument& doc, int16_t vnum) {
  if (const TMobile* mobile = doc.find_mobile(vnum)) return mobile->describe();
  return format("#%d", vnum);
}

std::string object_line(TAreaDocument& doc, int16_t vnum) {
  if (const TObject* object = doc.find_object(vnum)) return object->describe();
  return format("#%d", vnum);
}

// A direction without an exit holds no exit data.
void empty_absent_exits(TRoom& room) {
  // Runs on the working copy at load, so data left in an exit slot whose presence flag is off is
  // neither shown nor stored again.
  for (int d = 0; d < kDirectionCount; ++d)
    if (!room.has_exit(d)) room.exits[d] = TExit();
}

}  // namespace

// `working_` starts as an empty room of the document; `load` then overwrites it with the copy of
// `room`.
RoomEditModel::RoomEditModel(TAreaDocument& doc, TRoom& room, long position)
    : doc_(&doc), position_(position), stored_(&room), working_(&doc) {
  load(room);
}

// Boxes come in a fixed order: the seven fixed flags, the dialect-labelled bit, then the four
// named bits, twelve in all. Each name is cut to 31 characters.
std::vector<RoomFlagBox> RoomEditModel::flag_boxes(AreaFormat format, const std::string& rflag32768,
                                                   const std::string& rflag65536, const std::string& rflag131072,
                                                   const std::string& rflag262144) {
  std::vector<RoomFlagBox> boxes;
  for (const FixedFlag& flag : kFixedFlags) boxes.push_back({flag.label, flag.bit});
  const Dialect& traits = dialect(format);
  // Envy wins over the ROM lock codes when both are set; for example, an Envy dialect shows
  // "Silence".
  const char* peaceful = traits.envy ? "Silence" : traits.rom_lock_codes ? "Imp Only" : "Peaceful";
  boxes.push_back({peaceful, kPeacefulBit});
  const std::string* named[] = {&rflag32768, &rflag65536, &rflag131072, &rflag262144};
  for (int i = 0; i < 4; ++i) boxes.push_back({named[i]->substr(0, 31), kNamedBits[i]});
  return boxes;
}

// A stored label is used unless it is empty or just the bit's number. For index 0, a stored
// "32768" gives "Gods Only" in ROM 2.4 and "32768" in any other format.
std::string RoomEditModel::named_flag_label(AreaFormat format, int index, const std::string& stored) {
  const std::string number = std::to_string(kNamedBits[index]);
  if (!stored.empty() && stored != number) return stored;
  return format == AreaFormat::ROM24 ? kRom24NamedBits[index] : number;
}

// The union of every bit that a flag box covers; bits outside it have no box.
uint32_t RoomEditModel::flag_box_mask() {
  uint32_t mask = kPeacefulBit;
  for (const FixedFlag& flag : kFixedFlags) mask |= flag.bit;
  for (uint32_t bit : kNamedBits) mask |= bit;
  return mask;
}

bool RoomEditModel::envy() const { return dialect(doc_->format()).envy; }
bool RoomEditModel::rom() const { return dialect(doc_->format()).rom_lock_codes; }

// --- Loading ---------------------------------------------------------------------

void RoomEditModel::load(TRoom& room) {
  stored_ = &room;
  working_ = room;
  empty_absent_exits(working_);
  fill_lists();
  randomize_text = working_.random_reset ? std::to_string(working_.random_reset->argument2) : std::string();
  refresh_directions();
}

void RoomEditModel::fill_lists() {
  // Mobile lines come from the stored room's list and object lines from the working copy; only the
  // first entry of each list starts selected.
  mobile_lines_.clear();
  for (TMobReset* placement : stored_->room_mob_resets)
    mobile_lines_.push_back({mobile_line(*doc_, placement->argument1), placement, mobile_lines_.empty()});
  object_lines_.clear();
  for (const TReset* reset : working_.room_obj_resets)
    object_lines_.push_back({object_line(*doc_, reset->argument1), int(reset->argument1), object_lines_.empty()});
}

void RoomEditModel::refresh_directions() {
  // The shown direction is kept unless there is none, or it has no exit outside create mode. Then
  // the lowest-numbered direction with an exit is taken; if no exit exists, `current_` stays as it
  // was.
  if (current_ == kNoDirection || (!create_mode_ && !working_.has_exit(current_)))
    for (int d = 0; d < kDirectionCount; ++d)
      if (working_.has_exit(d)) {
        current_ = d;
        break;
      }
  show_direction(current_);
}

void RoomEditModel::show_direction(int direction) {
  current_ = direction;
  // The boxes are cleared first, so a direction without an exit shows all of them unchecked.
  boxes = DoorBoxes();
  if (direction == kNoDirection) return;
  if (working_.has_exit(direction)) {
    const TExit& exit = working_.exits[direction];
    boxes.door = exit.is_door();
    boxes.door_enabled = true;
    boxes.pick_proof = (exit.exit_flags & kExitPickProof) != 0;
    // The lock-related boxes can be changed only while the exit is a door. Bash-proof exists only
    // in Envy, and no-pass only in Envy or ROM.
    boxes.pick_proof_enabled = boxes.door;
    if (envy()) {
      boxes.bash_proof = (exit.exit_flags & kExitBashProof) != 0;
      boxes.bash_proof_enabled = boxes.door;
    }
    if (envy() || rom()) {
      boxes.no_pass = (exit.exit_flags & kExitNoPass) != 0;
      boxes.no_pass_enabled = boxes.door;
    }
  } else {
    // An empty direction offers only the door box, and only in create mode, for the room that Go
    // would make.
    boxes.door_enabled = create_mode_;
  }
}

DirectionView RoomEditModel::direction_view() const {
  DirectionView view;
  for (int d = 0; d < kDirectionCount; ++d) {
    view.checked[d] = d == current_;
    // In create mode every direction can be picked, so that a new room can be made behind an empty
    // one.
    view.enabled[d] = create_mode_ || working_.has_exit(d);
  }
  view.set_enabled = current_ != kNoDirection;
  view.go_reads_make = create_mode_;
  if (current_ == kNoDirection) return view;
  if (!working_.has_exit(current_)) {
    view.go_enabled = create_mode_;
    return view;
  }
  const TExit& exit = working_.exits[current_];
  view.to = exit.to_room ? exit.to_room->describe() : format("#%d", exit.to_vnum);
  if (exit.key != -1) view.key = object_line(*doc_, exit.key);
  view.words = exit.keyword;
  view.descr = exit.description;
  view.go_reads_make = false;
  // Go is possible only when the exit's target room resolved in the document; a key of -1 shows no
  // key line.
  view.go_enabled = exit.to_room != nullptr;
  view.del_enabled = true;
  view.door_state = exit.door_state;
  return view;
}

// --- " Door(s) " -----------------------------------------------------------------

void RoomEditModel::click_direction(int direction) {
  // The boxes are committed before switching, so their state is stored on the direction they were
  // shown for.
  commit_door_boxes();
  show_direction(direction);
}

void RoomEditModel::click_door(bool checked) {
  boxes.door = checked;
  // Dependent boxes are only enabled or disabled here; their checked values stay and are still
  // read by `flags_from_boxes`.
  boxes.pick_proof_enabled = checked;
  boxes.bash_proof_enabled = checked && envy();
  boxes.no_pass_enabled = checked && (envy() || rom());
}

// Sets or clears each box's bit in `old_flags` and leaves every other bit alone. For example, old
// flags 0 with door and pick-proof checked give `kExitDoor | kExitPickProof`.
int16_t RoomEditModel::flags_from_boxes(int16_t old_flags) const {
  auto take = [&](int16_t flags, int16_t bit, bool on) { return int16_t(on ? flags | bit : flags & ~bit); };
  int16_t flags = take(old_flags, kExitDoor, boxes.door);
  flags = take(flags, kExitPickProof, boxes.pick_proof);
  if (envy()) flags = take(flags, kExitBashProof, boxes.bash_proof);
  if (envy() || rom()) flags = take(flags, kExitNoPass, boxes.no_pass);
  return flags;
}

void RoomEditModel::commit_door_boxes() {
  const int d = current_;
  if (d == kNoDirection || !working_.has_exit(d)) return;
  TExit& exit = working_.exits[d];
  const int16_t flags = flags_from_boxes(exit.exit_flags);
  // Unchanged flags return here without asking about the reverse exit.
  if (flags == exit.exit_flags) return;
  exit.exit_flags = flags;

  UserInteraction& ui = doc_->app().ui();
  // When the reverse side is already queued, only its queued copy takes the new flags. It is
  // mirrored only if that side is not queued for deletion.
  if (pending_.room[d]) {
    if (ui.ask_yes_no(kCaptionApp, kModifyReverse)) {
      pending_.exit[d].exit_flags = flags;
      pending_.mirror_door[d] = !pending_.delete_reverse[d];
    }
    return;
  }
  TRoom* neighbour = exit.to_room;
  const int reverse = reverse_direction(d);
  if (!neighbour || !neighbour->has_exit(reverse)) return;
  const TExit& back = neighbour->exits[reverse];
  // Only a reverse exit that leads back to this room and has different flags is offered for
  // change. The neighbour itself is untouched until `apply_reverse_exits`.
  if (back.to_vnum != working_.vnum || back.exit_flags == flags) return;
  if (!ui.ask_yes_no(kCaptionApp, kModifyReverse)) return;
  pending_.room[d] = neighbour;
  pending_.exit[d] = back;
  pending_.exit[d].exit_flags = flags;
  pending_.mirror_door[d] = true;
}

void RoomEditModel::set_create_mode(bool create) {
  // Pending box edits are stored under the old mode, because leaving create mode may switch the
  // shown direction.
  commit_door_boxes();
  create_mode_ = create;
  refresh_directions();
}

bool RoomEditModel::delete_exit() {
  const int d = current_;
  if (d == kNoDirection || !working_.has_exit(d)) {
    system_beep();
    return false;
  }
  UserInteraction& ui = doc_->app().ui();
  // A direction whose reverse side is already queued for deletion can't queue it a second time.
  if (pending_.delete_reverse[d]) {
    ui.error(kCaptionApp, kDeleteAgain);
    return false;
  }
  TRoom* other = pending_.room[d] ? pending_.room[d] : working_.exits[d].to_room;
  const int reverse = reverse_direction(d);
  // The exits count as a pair when a reverse edit is already queued, or when the far room's
  // reverse exit leads back here.
  const bool paired = other && (pending_.room[d] || (other->has_exit(reverse) &&
                                                     other->exits[reverse].to_vnum == working_.vnum));
  if (paired) {
    // Yes queues the far side for deletion, No removes only this side, and Cancel keeps both.
    switch (ui.ask_yes_no_cancel(kCaptionApp, format(kDeleteReverse, other->describe().c_str()))) {
      case Answer::Cancel: return false;
      case Answer::Yes:
        pending_.room[d] = other;
        pending_.delete_reverse[d] = true;
        break;
      case Answer::No: break;
    }
  }
  // Only the presence flag is cleared; the exit's data stays, so `apply_door_resets` can still
  // find and remove its door reset.
  working_.exit_present[d] = 0;
  refresh_directions();
  return true;
}

bool RoomEditModel::go() {
  const int d = current_;
  if (d == kNoDirection) {
    system_beep();
    return false;
  }
  if (working_.has_exit(d)) {
    TRoom* target = working_.exits[d].to_room;
    if (!target) {
      system_beep();
      return false;
    }
    // The current room is stored before moving on; a refused apply leaves the dialog on this room.
    if (!apply()) return false;
    position_ = room_position(*doc_, target);
    load(*target);
    return true;
  }
  if (!create_mode_) {
    system_beep();
    return false;
  }

  // The door boxes shown for the empty direction become the flags of both new exits.
  const int16_t flags = flags_from_boxes(0);
  if (!apply()) return false;
  TRoom* left = stored_;
  TRoom& made = new_room(*doc_);
  if (made.vnum < 1) {
    // A room #0 would end the rooms section in the file.
    doc_->app().pending_new_room().reset();
    doc_->app().ui().error(kCaptionApp, kBadVnum);
    // The room that was left is reloaded, so the dialog stays where it was.
    load(*left);
    return false;
  }
  position_ = -1;
  load(made);
  const int back = reverse_direction(d);
  TExit to_new;
  to_new.to_vnum = made.vnum;
  to_new.to_room = &made;
  to_new.exit_flags = flags;
  // Suppose north from #3001 makes #3002. The new room gets a south exit back to #3001, and
  // `pending_` under south holds #3001 with a north exit to #3002. That exit is written when the
  // new room is applied.
  pending_.room[back] = left;
  pending_.exit[back] = to_new;
  pending_.delete_reverse[back] = false;
  pending_.made[back] = true;
  TExit& to_left = working_.exits[back];
  to_left = TExit();
  to_left.to_vnum = left->vnum;
  to_left.to_room = left;
  to_left.exit_flags = flags;
  working_.exit_present[back] = 1;
  refresh_directions();
  return true;
}

bool RoomEditModel::set_exit() {
  const int d = current_;
  if (d == kNoDirection) {
    system_beep();
    return false;
  }
  // The door boxes are committed first, so the exit sub-dialog starts from the current flags.
  commit_door_boxes();
  ExitEditModel exit(*doc_, working_.exits[d], d, working_.vnum, pending_, *stored_);
  // Returns false when no exit sub-dialog is hooked up or the user declines it; the exit is then
  // not marked present.
  if (!sub_dialogs.exit || !sub_dialogs.exit(exit)) return false;
  working_.exit_present[d] = 1;
  show_direction(d);
  return true;
}

// --- Apply -----------------------------------------------------------------------

bool RoomEditModel::randomize_value(int& value) const {
  // Blank or all-space text means no randomization (0). Anything else must pass `typed_number`, or
  // the value is refused.
  if (randomize_text.find_first_not_of(' ') == std::string::npos) {
    value = 0;
    return true;
  }
  const std::optional<int32_t> number = typed_number(randomize_text, kRandomizeField);
  if (!number) return false;
  value = *number;
  return true;
}

void RoomEditModel::door_reset_deleted(const TRoom& room, int direction) {
  doc_->app().ui().inform(kCaptionApp, format(kDoorResetDeleted, room.describe().c_str(), direction_name(direction)));
}

// Builds a 'D' reset holding the room vnum, the direction and the door state, and appends it at
// the end (-1). The exit then points at the stored reset.
TReset* RoomEditModel::append_door_reset(const TRoom& room, int direction, TExit& exit) {
  TReset reset(doc_, 'D');
  reset.argument1 = room.vnum;
  reset.argument2 = int16_t(direction);
  reset.argument3 = int16_t(exit.door_state);
  reset.comment = door_reset_comment(room.name, exit.door_state, direction);
  exit.door_reset = store_reset(*doc_, reset, -1);
  return exit.door_reset;
}

// Four cases per direction. A reset whose exit or door flag is gone is deleted. A state kept on
// both sides is updated or appended again when missing from the document. A state cleared to "not
// set" is refused and restored from its reset. A new state on a door gets a new reset.
void RoomEditModel::apply_door_resets() {
  for (int d = 0; d < kDirectionCount; ++d) {
    const bool stored_present = stored_->has_exit(d);
    const TExit& before = stored_->exits[d];
    TExit& exit = working_.exits[d];
    const bool present = working_.has_exit(d);
    const bool had = stored_present && before.door_state != kDoorNotSet;
    const bool has = present && exit.door_state != kDoorNotSet;

    // The door reset goes with its exit, or with its door.
    if (stored_present && before.door_reset && (!present || (before.is_door() && !exit.is_door()))) {
      TReset* reset = before.door_reset;
      // The working exit lets go of the reset only if it still holds that same one.
      if (exit.door_reset == reset) {
        exit.door_reset = nullptr;
        exit.door_state = kDoorNotSet;
      }
      if (remove_reset(*doc_, reset)) door_reset_deleted(working_, d);
      continue;
    }
    if (had && has) {
      const long position = exit.door_reset ? reset_position(*doc_, exit.door_reset) : -1;
      if (position < 0) {
        append_door_reset(working_, d, exit);
      } else if (exit.door_reset->argument3 != exit.door_state) {
        TReset changed = *exit.door_reset;
        changed.argument3 = int16_t(exit.door_state);
        changed.comment = door_reset_comment(working_.name, exit.door_state, d);
        store_reset(*doc_, changed, position);
      }
    } else if (had) {
      doc_->app().ui().error(kCaptionApp, kResetDeletingOutOfOrder);
      // For example, a locked door whose state was set back to "not set" keeps its reset and shows
      // the reset's state again.
      if (exit.door_reset) exit.door_state = exit.door_reset->argument3;
    } else if (has) {
      // A state without a door sets nothing.
      if (exit.is_door())
        append_door_reset(working_, d, exit);
      else if (!exit.door_reset)
        exit.door_state = kDoorNotSet;
    }
  }
}

bool RoomEditModel::apply() {
  int randomize = 0;
  // Checked before the undo step opens, so a refused value records nothing.
  if (!randomize_value(randomize)) {
    doc_->app().ui().error(kCaptionApp, kRandomizeRefused);
    return false;
  }
  // Door resets are stored before the room and the randomize reset after it. The room's stored
  // copy thus holds the new door-reset pointers, and the 'R' reset can be attached to the stored
  // room.
  EditStep step(*doc_, format(position_ < 0 ? "Add Room #%d" : "Edit Room #%d", working_.vnum));
  commit_door_boxes();
  apply_door_resets();

  // Randomize, stored once the room is.
  std::optional<TReset> randomize_reset;
  long randomize_position = -1;
  if (randomize != 0) {
    if (TReset* current = working_.random_reset; current && (randomize_position = reset_position(*doc_, current)) >= 0) {
      if (current->argument2 != randomize) {
        randomize_reset = *current;
        randomize_reset->argument2 = int16_t(randomize);
      }
    } else {
      randomize_reset = TReset(doc_, 'R');
      randomize_reset->argument1 = working_.vnum;
      randomize_reset->argument2 = int16_t(randomize);
      randomize_reset->comment = randomize_reset_comment(working_.name);
    }
  } else if (working_.random_reset && working_.random_reset->argument2 != 0) {
    doc_->app().ui().error(kCaptionApp, kRandomizeDeletingOutOfOrder);
  }

  TRoom* stored = store_room(*doc_, working_, position_);
  if (!stored) return true;
  // A new room's position is looked up only after it is stored.
  if (position_ < 0) position_ = room_position(*doc_, stored);
  stored_ = stored;
  // A removed exit keeps no reference to a reset that is gone.
  for (int d = 0; d < kDirectionCount; ++d) {
    TExit& exit = stored_->exits[d];
    if (!stored_->has_exit(d) && exit.door_reset && reset_position(*doc_, exit.door_reset) < 0) {
      exit.door_reset = nullptr;
      exit.door_state = kDoorNotSet;
    }
  }
  if (randomize_reset) {
    stored_->random_reset = store_reset(*doc_, *randomize_reset, randomize_position);
    working_.random_reset = stored_->random_reset;
  }
  // Reverse exits come last, because mirroring reads the stored state of this room's exits.
  apply_reverse_exits();
  return true;
}

// Each queued neighbour is copied, its reverse exit is edited, and the copy is stored back at its
// position. A neighbour no longer in the document is skipped, but its queue entry is still
// cleared.
void RoomEditModel::apply_reverse_exits() {
  for (int d = 0; d < kDirectionCount; ++d) {
    TRoom* other = pending_.room[d];
    if (!other) continue;
    const int back = reverse_direction(d);
    const long position = room_position(*doc_, other);
    if (position >= 0) {
      TRoom copy = *other;
      TExit& exit = copy.exits[back];
      TReset* former = copy.has_exit(back) ? exit.door_reset : nullptr;
      if (pending_.delete_reverse[d]) {
        copy.exit_present[back] = 0;
        if (former && remove_reset(*doc_, former)) door_reset_deleted(copy, back);
        exit = TExit();
      } else {
        exit = pending_.exit[d];
        copy.exit_present[back] = 1;
        // A door keeps the reset it had; a door reset without its door goes.
        if (former && exit.door_reset != former) {
          if (exit.is_door() && !exit.door_reset) {
            exit.door_reset = former;
            exit.door_state = former->argument3;
          } else if (remove_reset(*doc_, former)) {
            door_reset_deleted(copy, back);
          }
        }
        if (exit.door_reset && !exit.is_door()) {
          if (remove_reset(*doc_, exit.door_reset)) door_reset_deleted(copy, back);
          exit.door_reset = nullptr;
          exit.door_state = kDoorNotSet;
        }
        if (pending_.mirror_door[d] && working_.has_exit(d)) mirror_door(copy, back, exit, working_.exits[d]);
      }
      store_room(*doc_, copy, position);
    }
    pending_.clear(d);
  }
}

// A locked door is locked from both sides, with the same key: otherwise
// the far side is an open, keyless way through it.
void RoomEditModel::mirror_door(TRoom& room, int direction, TExit& exit, const TExit& mirrored) {
  // The key is copied whenever both sides are doors; the state is copied only from open through
  // locked.
  if (!exit.is_door() || !mirrored.is_door()) return;
  exit.key = mirrored.key;
  const int state = mirrored.door_state;
  // "Don't Set" here leaves whatever the other side's reset sets.
  if (state < kDoorOpen || state > kDoorLocked) return;
  exit.door_state = state;
  // The far side's 'D' reset is updated in place, or appended when it is missing from the
  // document.
  const long position = exit.door_reset ? reset_position(*doc_, exit.door_reset) : -1;
  if (position < 0) {
    append_door_reset(room, direction, exit);
  } else if (exit.door_reset->argument3 != state) {
    TReset changed = *exit.door_reset;
    changed.argument3 = int16_t(state);
    changed.comment = door_reset_comment(room.name, state, direction);
    store_reset(*doc_, changed, position);
  }
}

// `step` moves the position, for example -1 or +1. A position below 0 or past the last room beeps
// without applying.
bool RoomEditModel::browse(int step) {
  const long target_position = position_ + step;
  TRoom* target = target_position >= 0 ? room_at(*doc_, target_position) : nullptr;
  if (!target) {
    system_beep();
    return false;
  }
  if (!apply()) return false;
  position_ = target_position;
  load(*target);
  return true;
}

void RoomEditModel::cancel() {
  // Only the pending new room is dropped; rooms already applied by Go or browsing stay stored.
  if (position_ < 0) doc_->app().pending_new_room().reset();
}

// --- Extras ----------------------------------------------------------------------

bool RoomEditModel::edit_extra(int index) {
  if (index < 0 || index >= int(working_.extra_descrs.size())) {
    system_beep();
    return false;
  }
  // The sub-dialog edits a copy, which is written back only when it is accepted.
  TExtraDescr extra = working_.extra_descrs[size_t(index)];
  if (!sub_dialogs.extra || !sub_dialogs.extra(extra)) return false;
  working_.extra_descrs[size_t(index)] = extra;
  return true;
}

bool RoomEditModel::add_extra() {
  TExtraDescr extra;
  if (!sub_dialogs.extra || !sub_dialogs.extra(extra)) return false;
  working_.extra_descrs.push_back(extra);
  return true;
}

void RoomEditModel::delete_extra(int index) {
  // An out-of-range index is ignored without a beep.
  if (index < 0 || index >= int(working_.extra_descrs.size())) return;
  working_.extra_descrs.erase(working_.extra_descrs.begin() + index);
}

// --- Mobiles and objects ------------------------------------------------------------

int RoomEditModel::add_mobile() {
  // The sub-dialog stores the reset itself. Success is detected by growth of the stored room's
  // list, and the new line's index is returned, or -1.
  if (!adds_enabled() || !sub_dialogs.mob_reset) return -1;
  std::unique_ptr<TMobReset> placement = new_mob_reset(*doc_);
  placement->argument3 = working_.vnum;
  const size_t before = stored_->room_mob_resets.size();
  sub_dialogs.mob_reset(*placement, -1);
  if (stored_->room_mob_resets.size() <= before) return -1;
  TMobReset* added = stored_->room_mob_resets.back();
  for (ListEntry& line : mobile_lines_) line.selected = false;
  mobile_lines_.push_back({mobile_line(*doc_, added->argument1), added, true});
  working_.room_mob_resets.push_back(added);
  return int(mobile_lines_.size()) - 1;
}

void RoomEditModel::equip_mobile(int index) {
  if (index < 0 || index >= int(mobile_lines_.size()) || !sub_dialogs.mob_reset) return;
  TMobReset* placement = mobile_lines_[size_t(index)].mob_reset();
  // A reset no longer in the document beeps. After editing, the line is rebuilt, because the
  // mobile vnum may have changed.
  const long position = mob_reset_position(*doc_, placement);
  if (position < 0) {
    system_beep();
    return;
  }
  sub_dialogs.mob_reset(*placement, position);
  mobile_lines_[size_t(index)].text = mobile_line(*doc_, placement->argument1);
}

bool RoomEditModel::delete_mobile(int index) {
  if (index < 0 || index >= int(mobile_lines_.size())) return false;
  TMobReset* placement = mobile_lines_[size_t(index)].mob_reset();
  if (!doc_->app().ui().ask_yes_no(kCaptionApp, format(kDeleteMobile, placement->describe().c_str()))) return false;
  const long position = mob_reset_position(*doc_, placement);
  if (position < 0) {
    system_beep();
    return false;
  }
  // The record is deleted right away, not at apply, and then dropped from the working list and the
  // lines.
  delete_record(*doc_, kMobResets, position);
  auto& list = working_.room_mob_resets;
  list.erase(std::remove(list.begin(), list.end(), placement), list.end());
  mobile_lines_.erase(mobile_lines_.begin() + index);
  return true;
}

// Unlike other edits, the 'O' reset is stored at once, with the object vnum and the room vnum as
// arguments.
int RoomEditModel::add_object() {
  if (!adds_enabled() || !sub_dialogs.object_list) return -1;
  const int vnum = sub_dialogs.object_list();
  const TObject* object = vnum >= 0 ? doc_->find_object(vnum) : nullptr;
  if (!object) return -1;
  TReset reset(doc_, 'O');
  reset.argument1 = object->vnum;
  reset.argument2 = 100;
  reset.argument3 = working_.vnum;
  reset.comment = area_text(object->short_descr + " to " + working_.name, true);
  // The reset and the stored room's list of it are one step to undo.
  EditStep step(*doc_, format("Edit Room #%d", int(stored_->vnum)));
  TReset* stored = store_reset(*doc_, reset, -1);
  record_change(*doc_, *stored_);
  working_.room_obj_resets.push_back(stored);
  stored_->room_obj_resets.push_back(stored);
  for (ListEntry& line : object_lines_) line.selected = false;
  object_lines_.push_back({object->describe(), int(object->vnum), true});
  return int(object_lines_.size()) - 1;
}

// False for an out-of-range index or an object missing from the document.
bool RoomEditModel::is_container_line(int index) const {
  if (index < 0 || index >= int(object_lines_.size())) return false;
  const TObject* object = doc_->find_object(object_lines_[size_t(index)].vnum());
  return object && object->item_type == kContainerItemType;
}

void RoomEditModel::open_container(int index) {
  if (!is_container_line(index)) {
    system_beep();
    return;
  }
  const TObject& container = *doc_->find_object(object_lines_[size_t(index)].vnum());
  int placed = 0;
  // Counts every 'G', 'E' and 'O' reset of the container's vnum in the whole document. Exactly one
  // is required; zero or several show the error.
  for (const TReset& reset : doc_->resets)
    if ((reset.command == 'G' || reset.command == 'E' || reset.command == 'O') && reset.argument1 == container.vnum)
      ++placed;
  if (placed != 1) {
    system_beep();
    doc_->app().ui().error(kCaptionApp, kOneContainer);
    return;
  }
  if (sub_dialogs.container) sub_dialogs.container(container);
}

bool RoomEditModel::rom_properties() {
  // The sub-dialog edits a copy; the working room is replaced only when it is accepted.
  TRoom copy = working_;
  if (!sub_dialogs.rom_properties || !sub_dialogs.rom_properties(copy)) return false;
  working_ = copy;
  return true;
}

}  // namespace brg::app
