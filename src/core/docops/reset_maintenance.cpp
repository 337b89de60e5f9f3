/*
 * Keeps an area's resets consistent across the file-order list `resets`, the `mob_resets` list,
 * each placement's equipment and inventory, and each room's list of placements. Stores and deletes
 * open an EditStep named for the operation around their changes, call record_change on a record
 * before altering it, and notify the views by position. Removed resets go to the document's
 * retire, so pointers sent in notifications after a removal stay valid.
 */
#include "core/docops/reset_maintenance.h"

#include <algorithm>
#include <vector>

#include "core/docops/edit_step.h"
#include "core/docops/reset_groups.h"
#include "core/model/area_document.h"

namespace brg {
namespace {

// Appends a reset the document is to own and announces it.
TReset& append_reset(TAreaDocument& doc, std::unique_ptr<TReset> reset) {
  const int position = int(doc.resets.size());
  reset->doc = &doc;
  TReset& added = doc.resets.append(std::move(reset));
  doc.notify(kRecordAdded, kResets, position);
  return added;
}

// A room outside this document is skipped; record_change comes before the erase so the list as it
// was gets recorded.
void leave_room(TAreaDocument& doc, TMobReset* placement, int16_t room_vnum) {
  if (TRoom* room = doc.find_room(room_vnum)) {
    record_change(doc, *room);
    auto& list = room->room_mob_resets;
    list.erase(std::remove(list.begin(), list.end(), placement), list.end());
  }
}

// When the placement is already listed, nothing is recorded or added, so a placement never appears
// twice in one room.
void enter_room(TAreaDocument& doc, TMobReset* placement, int16_t room_vnum) {
  if (TRoom* room = doc.find_room(room_vnum)) {
    auto& list = room->room_mob_resets;
    if (std::find(list.begin(), list.end(), placement) != list.end()) return;
    record_change(doc, *room);
    list.push_back(placement);
  }
}

std::vector<TReset*> dependents_of(const TMobReset& placement) {
  std::vector<TReset*> all = placement.equipment;
  all.insert(all.end(), placement.inventory.begin(), placement.inventory.end());
  return all;
}

// After a placement in the document took new copies of its dependents,
// puts them into `resets` where the former ones stood, so that the file
// written and the renumbering see the current ones. Surplus former ones
// are removed; surplus new ones go right after the group's last line, which
// no add notification can express, so the views then rebuild.
void replace_dependents(TAreaDocument& doc, TMobReset& placement, const std::vector<TReset*>& former) {
  // The placement's new dependents are taken out of it so that `resets` can own them; former ones
  // no longer in `resets` give no slot.
  std::vector<std::unique_ptr<TReset>> fresh = placement.release_owned();
  std::vector<long> slots;
  for (const TReset* reset : former) {
    long position = doc.resets.position_of(reset);
    if (position >= 0) slots.push_back(position);
  }
  // Sorted so that new dependents fill the former positions in file order. With former ones at 5,
  // 6 and 7 and two new ones, 5 and 6 are replaced and 7 is removed; with four new ones, 5, 6 and
  // 7 are replaced and the fourth is inserted at 8.
  std::sort(slots.begin(), slots.end());

  const size_t kept = std::min(slots.size(), fresh.size());
  for (size_t i = 0; i < kept; ++i) {
    fresh[i]->doc = &doc;
    doc.retire(doc.resets.replace_at(size_t(slots[i]), std::move(fresh[i])));
    doc.notify(kRecordChanged, kResets, int(slots[i]));
  }
  // Surplus slots are removed from the highest down, so each removal leaves the lower slots still
  // to be removed where they were.
  for (size_t i = slots.size(); i-- > kept;) {
    std::unique_ptr<TReset> removed = doc.resets.remove_at(size_t(slots[i]));
    const TReset* record = removed.get();
    doc.retire(std::move(removed));
    doc.notify(kRecordRemoved, kResets, int(slots[i]), record);
  }
  if (kept == fresh.size()) return;

  // With no former slot, the new ones follow the placement itself; if the placement is not in
  // `resets` either, position_of gives -1, insert_at becomes 0 and the next line sends them to the
  // end.
  long insert_at = (kept > 0 ? slots[kept - 1] : doc.resets.position_of(&placement)) + 1;
  if (insert_at <= 0) insert_at = long(doc.resets.size());
  for (size_t i = kept; i < fresh.size(); ++i) {
    fresh[i]->doc = &doc;
    doc.resets.insert(size_t(insert_at++), std::move(fresh[i]));
  }
  doc.notify_revert();
}

}  // namespace

bool remove_reset(TAreaDocument& doc, const TReset* reset) {
  const long position = doc.resets.position_of(reset);
  if (position < 0) return false;
  doc.retire(doc.resets.remove_at(size_t(position)));
  doc.set_dirty();
  doc.notify(kRecordRemoved, kResets, int(position), reset);
  return true;
}

TReset* store_reset(TAreaDocument& doc, const TReset& reset, long position) {
  EditStep step(doc, step_name(position < 0 ? "Add" : "Edit", kResets, &reset));
  if (position < 0) {
    doc.set_dirty();
    return &append_reset(doc, std::make_unique<TReset>(reset));
  }
  TReset* target = doc.resets.at(position);
  if (!target) return nullptr;
  if (!(*target == reset)) {
    doc.set_dirty();
    record_change(doc, *target);
    TAreaDocument* owner = target->doc;
    // Only the TReset part is assigned, so fields that a derived target has of its own stay as
    // they are; the owner is kept aside because the assignment copies the source's.
    target->TReset::operator=(reset);
    target->doc = owner;
  }
  doc.notify(kRecordChanged, kResets, int(position));
  return target;
}

std::unique_ptr<TMobReset> new_mob_reset(TAreaDocument& doc) {
  auto mob_reset = std::make_unique<TMobReset>(&doc);
  mob_reset->argument2 = 1;
  return mob_reset;
}

TMobReset* store_mob_reset(TAreaDocument& doc, const TMobReset& mob_reset, long position) {
  EditStep step(doc, step_name(position < 0 ? "Add" : "Edit", kMobResets, &mob_reset));
  if (position >= 0) {
    TMobReset* target = doc.mob_resets.at(position);
    if (!target) return nullptr;
    if (!(*target == mob_reset)) {
      doc.set_dirty();
      // The room and the dependents are captured before the assignment overwrites them, so the
      // former dependents can still be found by identity.
      const int16_t former_room = target->argument3;
      const std::vector<TReset*> former = dependents_of(*target);
      record_change(doc, *target);
      *target = mob_reset;
      target->doc = &doc;
      replace_dependents(doc, *target, former);
      if (target->argument3 != former_room) {
        leave_room(doc, target, former_room);
        enter_room(doc, target, target->argument3);
      }
    }
    doc.notify(kRecordChanged, kMobResets, int(position));
    return target;
  }

  doc.set_dirty();
  // Appended through store_reset, whose own step nests inside this one, and before the placement,
  // so that it heads the group.
  store_reset(doc, TReset(&doc, '*'), -1);  // the "*" line that sets the group apart

  auto copy = std::make_unique<TMobReset>(mob_reset);
  copy->doc = &doc;
  TMobReset* placement = copy.get();
  const int listed_at = int(doc.mob_resets.size());
  doc.mob_resets.append(placement);
  enter_room(doc, placement, placement->argument3);
  doc.notify(kRecordAdded, kMobResets, listed_at);

  // The dependents leave the placement and follow it into `resets`, giving "*", then 'M', then
  // each dependent in the placement's order.
  std::vector<std::unique_ptr<TReset>> dependents = placement->release_owned();
  append_reset(doc, std::move(copy));
  for (std::unique_ptr<TReset>& dependent : dependents) append_reset(doc, std::move(dependent));
  return placement;
}

bool delete_mob_reset(TAreaDocument& doc, long position) {
  TMobReset* placement = doc.mob_resets.at(position);
  if (!placement) return false;
  EditStep step(doc, step_name("Delete", kMobResets, placement));
  // Dependents are found and removed first, while the placement is still in `resets`; it then
  // leaves its room, `mob_resets` and `resets`, where retire keeps it alive for the final
  // notification.
  for (const TReset* dependent : resets_going_with(doc, *placement)) remove_reset(doc, dependent);
  leave_room(doc, placement, placement->argument3);
  doc.mob_resets.remove_at(size_t(position));
  remove_reset(doc, placement);
  doc.set_dirty();
  doc.notify(kRecordRemoved, kMobResets, int(position), placement);
  return true;
}

}  // namespace brg
