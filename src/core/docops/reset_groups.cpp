/*
 * Finds and deletes the reset lines that belong with one reset. Mobile placements list the 'E' and
 * 'G' resets they carry, and contents_following follows the 'P' lines that put objects into those
 * objects. resets_going_with combines the two, delete_reset_question turns the result into a
 * Yes/No text, and remove_reset_group detaches each line from its placement and from the rooms
 * before removing it. delete_reset asks the question first, then removes the group inside one
 * EditStep.
 */
#include "core/docops/reset_groups.h"

#include <algorithm>

#include "core/docops/edit_step.h"
#include "core/docops/reset_maintenance.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

bool holds(const std::vector<int>& vnums, int vnum) {
  return std::find(vnums.begin(), vnums.end(), vnum) != vnums.end();
}

std::vector<TReset*> dependents_of(const TMobReset& placement) {
  std::vector<TReset*> all = placement.equipment;
  all.insert(all.end(), placement.inventory.begin(), placement.inventory.end());
  return all;
}

// The last line of `resets` that belongs to a placement's group.
long group_end(const TAreaDocument& doc, const TMobReset& placement) {
  // The largest position among the placement and its dependents marks the group's last line; a
  // dependent that is not listed cannot lower it.
  long end = doc.resets.position_of(&placement);
  for (const TReset* dependent : dependents_of(placement)) end = std::max(end, doc.resets.position_of(dependent));
  return end;
}

// Takes a reset out of the room and exit links that point at it, so that
// nothing keeps a reference to a line the file no longer holds.
void unlink_from_rooms(TAreaDocument& doc, const TReset& reset) {
  for (TRoom& room : doc.rooms) {
    bool linked = room.random_reset == &reset;
    for (const TExit& exit : room.exits) linked = linked || exit.door_reset == &reset;
    const auto& placed = room.room_obj_resets;
    linked = linked || std::find(placed.begin(), placed.end(), &reset) != placed.end();
    if (!linked) continue;
    // Only rooms that refer to the reset are recorded, and each is recorded before any of its
    // fields change.
    record_change(doc, room);
    if (room.random_reset == &reset) room.random_reset = nullptr;
    for (TExit& exit : room.exits)
      if (exit.door_reset == &reset) {
        exit.door_reset = nullptr;
        exit.door_state = 3;  // the exit stays; it just has no reset
      }
    auto& list = room.room_obj_resets;
    list.erase(std::remove(list.begin(), list.end(), &reset), list.end());
  }
}

void leave_placement(TAreaDocument& doc, const TReset& dependent) {
  TMobReset* placement = placement_of(doc, dependent);
  if (!placement) return;
  record_change(doc, *placement);
  for (auto* list : {&placement->equipment, &placement->inventory})
    list->erase(std::remove(list->begin(), list->end(), &dependent), list->end());
}

std::string line_of(const TReset& reset) { return std::string(1, reset.command) + "  " + reset.describe(); }

}  // namespace

// `containers` is taken by value because each object put away becomes a container too, so nested
// contents follow. For example, starting from {1200}, 'P 1201 into 1200' joins and adds 1201, and
// then 'P 1202 into 1201' joins too. Comment lines ('*') are passed over, and a 'P' into another
// container is skipped. The first line with any other command ends the scan.
std::vector<TReset*> contents_following(const TAreaDocument& doc, long position, std::vector<int> containers) {
  std::vector<TReset*> contents;
  for (long at = position + 1; at < long(doc.resets.size()); ++at) {
    TReset& reset = doc.resets[size_t(at)];
    if (reset.command == '*') continue;
    if (reset.command != 'P') break;
    if (!holds(containers, reset.argument3)) continue;
    contents.push_back(&reset);
    containers.push_back(reset.argument1);
  }
  return contents;
}

TMobReset* placement_of(const TAreaDocument& doc, const TReset& dependent) {
  // The placements are searched in turn, and the first one whose equipment or inventory lists the
  // reset is returned.
  if (!dependent.is_dependent()) return nullptr;
  for (TMobReset* placement : doc.mob_resets) {
    const std::vector<TReset*> all = dependents_of(*placement);
    if (std::find(all.begin(), all.end(), &dependent) != all.end()) return placement;
  }
  return nullptr;
}

std::vector<TReset*> resets_going_with(const TAreaDocument& doc, const TReset& reset) {
  const long position = doc.resets.position_of(&reset);
  if (position < 0) return {};
  switch (reset.command) {
    case 'M': {
      const auto& placement = static_cast<const TMobReset&>(reset);
      std::vector<TReset*> group = dependents_of(placement);
      std::vector<int> carried;
      // Only worn or carried objects can hold contents, so the containers are the objects of the
      // 'E' and 'G' lines.
      for (const TReset* dependent : group)
        if (dependent->command == 'E' || dependent->command == 'G') carried.push_back(dependent->argument1);
      const std::vector<TReset*> contents = contents_following(doc, group_end(doc, placement), carried);
      group.insert(group.end(), contents.begin(), contents.end());
      return group;
    }
    case 'E':
    case 'G': {
      // What a mobile carries is filled after the whole group.
      const TMobReset* placement = placement_of(doc, reset);
      // Without a placement, the scan starts right after the reset itself.
      return contents_following(doc, placement ? group_end(doc, *placement) : position, {reset.argument1});
    }
    case 'O':
    case 'P': return contents_following(doc, position, {reset.argument1});
    default: return {};
  }
}

std::string delete_reset_question(const TAreaDocument& doc, long position) {
  const TReset* reset = doc.resets.at(position);
  if (!reset) return {};
  const std::vector<TReset*> going = resets_going_with(doc, *reset);
  // An empty question means the reset goes alone.
  if (going.empty()) return {};
  const char* what = reset->command == 'M' ? "Delete this mobile reset with its equipment, inventory and contents?"
                                           : "Delete this reset with the objects put into it?";
  std::string text = std::string(what) + "\r\n\r\n" + line_of(*reset);
  for (const TReset* other : going) text += "\r\n" + line_of(*other);
  return text;
}

bool remove_reset_group(TAreaDocument& doc, TReset& reset) {
  if (reset.command == 'M') {
    const long listed = doc.mob_resets.position_of(static_cast<TMobReset*>(&reset));
    // A listed placement goes through delete_mob_reset by its index in mob_resets; an 'M' that is
    // not listed falls through to the general path below.
    if (listed >= 0) return delete_mob_reset(doc, listed);
  }
  // Each line leaves its placement's lists before it is removed, so no placement keeps a pointer
  // to a line that has gone.
  for (TReset* doomed : resets_going_with(doc, reset)) {
    leave_placement(doc, *doomed);
    remove_reset(doc, doomed);
  }
  leave_placement(doc, reset);
  unlink_from_rooms(doc, reset);
  return remove_reset(doc, &reset);
}

bool delete_reset(TAreaDocument& doc, long position) {
  TReset* reset = doc.resets.at(position);
  if (!reset) return false;
  const std::string question = delete_reset_question(doc, position);
  // Declining returns false before any change. The step opens only after the answer and lasts
  // until the return, around the whole group's removal.
  if (!question.empty() && !doc.app().ui().ask_yes_no(kCaptionApp, question)) return false;
  EditStep step(doc, step_name("Delete", kResets, reset));
  return remove_reset_group(doc, *reset);
}

}  // namespace brg
