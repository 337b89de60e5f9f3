#include "core/docops/reload.h"

#include <memory>
#include <vector>

#include "core/model/area_document.h"

namespace brg {
namespace {

void set_owner(TAreaDocument& doc, TMercObj& record) { record.doc = &doc; }
void set_owner(TAreaDocument& doc, TMobile& mobile) {
  mobile.doc = &doc;
  for (TMobProgData& prog : mobile.mobprogs) prog.doc = &doc;
}

// Every record of `to` is retired, then every record of `from` moves over,
// in list order.
template <class List>
void move_records(TAreaDocument& to, List& to_list, List& from_list) {
  while (!to_list.empty()) to.retire(to_list.remove_at(to_list.size() - 1));
  // Taken from the back, so that no list shifts its records at each step.
  std::vector<decltype(from_list.remove_at(0))> moving;
  moving.reserve(from_list.size());
  while (!from_list.empty()) moving.push_back(from_list.remove_at(from_list.size() - 1));
  to_list.reserve(moving.size());
  for (auto it = moving.rbegin(); it != moving.rend(); ++it) {
    set_owner(to, **it);
    to_list.append(std::move(*it));
  }
}

void take_contents(TAreaDocument& doc, TAreaDocument& fresh) {
  EditHistory::Pause doc_pause(doc.history());
  EditHistory::Pause fresh_pause(fresh.history());
  while (!doc.mob_resets.empty()) doc.mob_resets.remove_at(doc.mob_resets.size() - 1);
  move_records(doc, doc.mobiles, fresh.mobiles);
  move_records(doc, doc.objects, fresh.objects);
  move_records(doc, doc.rooms, fresh.rooms);
  move_records(doc, doc.helps, fresh.helps);
  move_records(doc, doc.shops, fresh.shops);
  move_records(doc, doc.resets, fresh.resets);
  // The mobile resets are the 'M' resets just moved, so they point into
  // `doc` already.
  for (TMobReset* group : fresh.mob_resets) doc.mob_resets.append(group);
  while (!fresh.mob_resets.empty()) fresh.mob_resets.remove_at(fresh.mob_resets.size() - 1);

  doc.name = fresh.name;
  doc.recall = fresh.recall;
  doc.area_data = fresh.area_data;
  doc.areadata_end = fresh.areadata_end;
  doc.short_name = fresh.short_name;
  doc.vnum_range = fresh.vnum_range;
  doc.olc = std::move(fresh.olc);
  doc.programs = std::move(fresh.programs);
  doc.is_open = fresh.is_open;
  doc.read_format = fresh.read_format;
  doc.next_mob_vnum = fresh.next_mob_vnum;
  doc.next_obj_vnum = fresh.next_obj_vnum;
  doc.next_room_vnum = fresh.next_room_vnum;
  doc.line_ending = fresh.line_ending;
  doc.file_stamp = fresh.file_stamp;
  doc.stamped_path = fresh.stamped_path;
  doc.load_report.clear();
}

}  // namespace

bool reload_document(TAreaDocument& doc) {
  // A write-only dialect "opens" as an empty area.
  if (!dialect(doc.format()).readable || doc.path().empty()) return false;
  auto fresh = std::make_unique<TAreaDocument>(doc.app());
  if (!fresh->Open(doc.path())) return false;
  take_contents(doc, *fresh);
  doc.history().forget();
  doc.set_dirty(false);
  doc.notify_reloaded();
  return true;
}

}  // namespace brg
