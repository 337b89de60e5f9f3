#include "core/docops/record_ops.h"

#include <unordered_map>

#include "core/docops/edit_step.h"
#include "core/docops/record_editor.h"
#include "core/docops/reset_groups.h"
#include "core/docops/reset_maintenance.h"
#include "core/docops/rom_mobile_levels.h"
#include "core/docops/room_resets.h"
#include "core/docops/vnum_index.h"
#include "core/io/write/record_writers.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

constexpr const char* kResetEditNotReady = "Sorry, Reset editing is not ready.";

// A stored room belongs to the document: its exits point back to it, and
// its object resets are the document's own 'O' resets into it (a working
// copy held copies of them, which renumbering and later stores would miss).
void adopt(TRoom& room, TAreaDocument& doc) {
  room.doc = &doc;
  std::vector<TReset*> obj_resets;
  for (TReset& reset : doc.resets)
    if (reset.command == 'O' && reset.argument3 == room.vnum) obj_resets.push_back(&reset);
  room.refer_to_obj_resets(std::move(obj_resets));
}

// The index of a kind follows a store only when the vnum changed.
template <class T>
void note_vnum_change(VnumRecordList<T>& list, int16_t before, const T* stored) {
  if (stored && stored->vnum != before) list.vnums_changed();
}

// Appends a copy of a record and announces it.
template <class List, class T>
T& append_copy(TAreaDocument& doc, List& list, int collection, const T& record) {
  doc.set_dirty();
  const int position = int(list.size());
  auto copy = std::make_unique<T>(record);
  copy->doc = &doc;
  T& added = list.append(std::move(copy));
  doc.notify(kRecordAdded, collection, position);
  return added;
}

// Replaces the record at a position when its contents differ (or when
// `differs_elsewhere` says a part outside its equality changed) and
// announces "changed" either way. `always_assign` covers records whose
// equality leaves parts out, which must be copied all the same.
template <class List, class T>
T* replace_at(TAreaDocument& doc, List& list, int collection, long position, const T& record,
              bool differs_elsewhere, bool always_assign) {
  T* target = list.at(position);
  if (!target) return nullptr;
  const bool changed = !(*target == record) || differs_elsewhere;
  if (changed) doc.set_dirty();
  if (changed || always_assign) {
    record_change(doc, *target);
    *target = record;
    target->doc = &doc;
  }
  doc.notify(kRecordChanged, collection, int(position));
  return target;
}

template <class List>
void remove_record(TAreaDocument& doc, List& list, int collection, long position) {
  if (!list.at(position)) return;
  auto removed = list.remove_at(size_t(position));
  const TMercObj* record = removed.get();
  doc.retire(std::move(removed));
  doc.set_dirty();
  doc.notify(kRecordRemoved, collection, int(position), record);
}

// "1 mobile", "3 objects".
std::string counted(size_t count, const char* one, const char* many) {
  return format("%d %s", int(count), count == 1 ? one : many);
}

// The placements into a room: what a server would load into it and stop at
// once the room is gone ("Get_room_index: bad vnum").
struct RoomPlacements {
  std::vector<TMobReset*> mobiles;
  std::vector<TReset*> objects;

  bool empty() const { return mobiles.empty() && objects.empty(); }
};

RoomPlacements placements_into(const TAreaDocument& doc, int16_t vnum) {
  RoomPlacements found;
  for (TMobReset* placement : doc.mob_resets)
    if (placement->argument3 == vnum) found.mobiles.push_back(placement);
  for (TReset& reset : doc.resets)
    if (reset.command == 'O' && reset.argument3 == vnum) found.objects.push_back(&reset);
  return found;
}

std::string placements_question(int16_t vnum, const RoomPlacements& placements) {
  std::string what;
  if (!placements.mobiles.empty()) what = counted(placements.mobiles.size(), "mobile", "mobiles");
  if (!placements.objects.empty()) {
    if (!what.empty()) what += " and ";
    what += counted(placements.objects.size(), "object", "objects");
  }
  return format("Room #%d has %s reset to it. Delete their placements with the room?", vnum, what.c_str());
}

// `for_cut`: a Cut keeps the placements, so that pasting the room back
// (which finds its vnum free again) brings back a whole room.
void delete_room(TAreaDocument& doc, long position, bool for_cut) {
  TRoom* room = doc.rooms.at(position);
  if (!room) return;
  const int16_t vnum = room->vnum;
  // The resets naming the room's vnum act on it, unless an earlier room
  // with the same vnum is the one they reach.
  const bool resets_reach_it = doc.find_room(vnum) == room;
  const RoomPlacements placements = resets_reach_it ? placements_into(doc, vnum) : RoomPlacements{};
  bool take_placements = false;
  if (!for_cut && !placements.empty()) {
    const Answer answer = doc.app().ui().ask_yes_no_cancel(kCaptionApp, placements_question(vnum, placements));
    if (answer == Answer::Cancel) return;
    take_placements = answer == Answer::Yes;
  }

  // The exits into the room go, and with them their door resets: a 'D'
  // reset on a missing exit stops the servers at boot.
  for (TRoom& other : doc.rooms)
    for (int d = 0; d < kDirectionCount; ++d) {
      TExit& exit = other.exits[d];
      if (exit.to_vnum != vnum || !other.exit_present[d]) continue;
      record_change(doc, other);
      drop_door_reset(doc, exit);
      other.exit_present[d] = 0;
    }
  if (take_placements) {
    for (TMobReset* placement : placements.mobiles) remove_reset_group(doc, *placement);
    for (TReset* object : placements.objects) remove_reset_group(doc, *object);
  }
  remove_record(doc, doc.rooms, kRooms, position);
  if (resets_reach_it) remove_resets_of_room(doc, vnum);
}

// Each mobile's shop link names the shop it keeps, as the reader leaves
// it: the last shop whose keeper is the mobile's vnum.
void link_shop_keepers(TAreaDocument& doc) {
  std::unordered_map<const TMobile*, TShopData*> kept;
  for (TShopData& shop : doc.shops)
    if (TMobile* keeper = doc.find_mobile(shop.keeper)) kept[keeper] = &shop;
  for (TMobile& mobile : doc.mobiles) {
    auto found = kept.find(&mobile);
    TShopData* shop = found == kept.end() ? nullptr : found->second;
    if (mobile.shop == shop) continue;
    record_change(doc, mobile);
    mobile.shop = shop;
  }
}

// Runs the editor on the record at a position, or on a new record for a
// negative position; the new record is dropped afterwards.
template <class List, class Make, class Run>
void edit_in(TAreaDocument& doc, const List& list, long position, Make make_new, Run run) {
  if (position >= 0) {
    if (auto* record = list.at(position)) run(*record);
    return;
  }
  auto fresh = make_new(doc);
  run(*fresh);
}

// "Add" for a new record, "Edit" for one stored over another.
const char* store_verb(long position) { return position < 0 ? "Add" : "Edit"; }

}  // namespace

std::unique_ptr<TMobile> new_mobile(TAreaDocument& doc) {
  auto mobile = std::make_unique<TMobile>(&doc);
  mobile->name = "mob";
  mobile->short_descr = "the mob";
  mobile->long_descr = "the mob stands here, completely clueless.";
  mobile->look_descr = "the mob looks back at you!\r\n";
  mobile->vnum = next_free_mobile_vnum(doc);
  mobile->sex = 1;
  mobile->level = 1;
  mobile->act_flags = doc.new_mob_act;
  mobile->affect_flags = doc.new_mob_affect;
  mobile->alignment = 0;
  // A ROM 2.4 mobile fights with its own dice; 0d0+0 would leave it helpless.
  if (dialect(doc.app().file_format()).database == AreaFormat::ROM24) set_new_rom_mobile_values(*mobile);
  return mobile;
}

std::unique_ptr<TObject> new_object(TAreaDocument& doc) {
  auto object = std::make_unique<TObject>(&doc);
  object->name = "sword";
  object->short_descr = "a sword";
  object->long_descr = "A sword rests here.";
  object->vnum = next_free_object_vnum(doc);
  object->item_type = 5;
  object->extra_flags = 0;
  object->wear_flags = 8193;  // take and wield
  object->weight = 5;
  return object;
}

std::unique_ptr<THelpData> new_help(TAreaDocument& doc) { return std::make_unique<THelpData>(&doc); }

std::unique_ptr<TShopData> new_shop(TAreaDocument& doc) { return std::make_unique<TShopData>(&doc); }

TRoom& new_room(TAreaDocument& doc) {
  auto room = std::make_unique<TRoom>(&doc);
  room->name = "A room";
  room->vnum = next_free_room_vnum(doc);
  room->description = format("You are standing in room #%d.\r\n", room->vnum);
  room->room_flags = doc.new_room_flags;
  room->sector = doc.new_room_sector;
  std::unique_ptr<TRoom>& pending = doc.app().pending_new_room();
  pending = std::move(room);
  return *pending;
}

void store_mobile(TAreaDocument& doc, const TMobile& mobile, long position) {
  EditStep step(doc, step_name(store_verb(position), kMobiles, &mobile));
  if (position < 0) {
    append_copy(doc, doc.mobiles, kMobiles, mobile);
    doc.new_mob_act = mobile.act_flags;
    doc.new_mob_affect = mobile.affect_flags;
    link_shop_keepers(doc);  // a shop of the area may already wait for this keeper
    return;
  }
  const TMobile* target = doc.mobiles.at(position);
  if (!target) return;
  const int16_t before = target->vnum;
  note_vnum_change(doc.mobiles, before,
                   replace_at(doc, doc.mobiles, kMobiles, position, mobile, target->mobprogs != mobile.mobprogs || target->triggers != mobile.triggers, true));
  if (doc.mobiles[size_t(position)].vnum != before) link_shop_keepers(doc);
}

void store_object(TAreaDocument& doc, const TObject& object, long position) {
  EditStep step(doc, step_name(store_verb(position), kObjects, &object));
  if (position < 0) {
    append_copy(doc, doc.objects, kObjects, object);
    return;
  }
  const TObject* target = doc.objects.at(position);
  if (!target) return;
  const int16_t before = target->vnum;
  note_vnum_change(doc.objects, before, replace_at(doc, doc.objects, kObjects, position, object, false, false));
}

void store_help(TAreaDocument& doc, const THelpData& help, long position) {
  EditStep step(doc, step_name(store_verb(position), kHelps, &help));
  if (position < 0)
    append_copy(doc, doc.helps, kHelps, help);
  else
    replace_at(doc, doc.helps, kHelps, position, help, false, false);
}

void store_shop(TAreaDocument& doc, const TShopData& shop, long position) {
  EditStep step(doc, step_name(store_verb(position), kShops, &shop));
  if (position < 0)
    append_copy(doc, doc.shops, kShops, shop);
  else
    replace_at(doc, doc.shops, kShops, position, shop, false, false);
  link_shop_keepers(doc);
}

TRoom* store_room(TAreaDocument& doc, const TRoom& room, long position) {
  EditStep step(doc, step_name(store_verb(position), kRooms, &room));
  if (position >= 0) {
    const TRoom* target = doc.rooms.at(position);
    if (!target) return nullptr;
    const int16_t before = target->vnum;
    TRoom* stored =
        replace_at(doc, doc.rooms, kRooms, position, room, target->extra_descrs != room.extra_descrs, true);
    note_vnum_change(doc.rooms, before, stored);
    adopt(*stored, doc);
    return stored;
  }
  std::unique_ptr<TRoom>& pending = doc.app().pending_new_room();
  // Without a pending room (a cancelled dialog emptied the slot) the store
  // still appends the room rather than losing it.
  if (!pending) pending = std::make_unique<TRoom>(&doc);
  doc.set_dirty();
  const int added_at = int(doc.rooms.size());
  doc.new_room_flags = room.room_flags;
  doc.new_room_sector = room.sector;
  if (pending.get() != &room) *pending = room;
  adopt(*pending, doc);
  TRoom& added = doc.rooms.append(std::move(pending));
  doc.notify(kRecordAdded, kRooms, added_at);
  return &added;
}

void edit_record(TAreaDocument& doc, RecordEditor& editor, int collection, long position) {
  if (!ensure_open(doc)) return;
  switch (collection) {
    case kMobiles:
      edit_in(doc, doc.mobiles, position, new_mobile,
              [&](TMobile& mobile) { editor.edit_mobile(doc, mobile, position); });
      break;
    case kObjects:
      edit_in(doc, doc.objects, position, new_object,
              [&](TObject& object) { editor.edit_object(doc, object, position); });
      break;
    case kRooms:
      // A new room stays in the application's pending slot: the dialog's
      // store appends it, a cancelled dialog discards it.
      if (position < 0)
        editor.edit_room(doc, new_room(doc), position);
      else if (TRoom* room = doc.rooms.at(position))
        editor.edit_room(doc, *room, position);
      break;
    case kHelps:
      edit_in(doc, doc.helps, position, new_help, [&](THelpData& help) { editor.edit_help(doc, help, position); });
      break;
    case kShops:
      edit_in(doc, doc.shops, position, new_shop, [&](TShopData& shop) { editor.edit_shop(doc, shop, position); });
      break;
    case kResets:
      doc.app().ui().message(kCaptionShort, kResetEditNotReady, MessageIcon::Information);
      break;
    case kMobResets:
      edit_in(doc, doc.mob_resets, position, new_mob_reset,
              [&](TMobReset& mob_reset) { editor.edit_mob_reset(doc, mob_reset, position); });
      break;
    default:
      break;
  }
}

void delete_record(TAreaDocument& doc, int collection, long position) {
  EditStep step(doc, step_name("Delete", collection, record_at(doc, collection, position)));
  switch (collection) {
    case kMobiles: remove_record(doc, doc.mobiles, kMobiles, position); break;
    case kObjects: remove_record(doc, doc.objects, kObjects, position); break;
    case kRooms: delete_room(doc, position, false); break;
    case kHelps: remove_record(doc, doc.helps, kHelps, position); break;
    case kShops:
      remove_record(doc, doc.shops, kShops, position);
      link_shop_keepers(doc);
      break;
    case kResets: delete_reset(doc, position); break;
    case kMobResets: delete_mob_reset(doc, position); break;
    default: break;
  }
}

void copy_record(TAreaDocument& doc, int collection, long position) {
  if (position < 0 || collection == kHelps) return;
  TMercObj* record = record_at(doc, collection, position);
  if (!record) return;

  AppServices& app = doc.app();
  std::string text;
  WriteContext ctx{doc, text, doc.format(), app.mobprogs_enabled(), app.library(), app.ui()};
  // Always the Merc-family entries, whatever the current dialect.
  switch (collection) {
    case kMobiles: write_mobile_merc_family(ctx, static_cast<TMobile&>(*record)); break;
    case kObjects: write_object_merc_family(ctx, static_cast<const TObject&>(*record)); break;
    case kRooms: write_room_merc_family(ctx, static_cast<TRoom&>(*record)); break;
    case kShops: write_shop(ctx, static_cast<const TShopData&>(*record)); break;
    case kResets:
    case kMobResets: write_reset(ctx, static_cast<const TReset&>(*record)); break;
    default: return;
  }
  if (text.size() > kClipboardTextLimit) text.resize(kClipboardTextLimit);
  app.clipboard().set_text(text);
}

void cut_record(TAreaDocument& doc, int collection, long position) {
  EditStep step(doc, step_name("Cut", collection, record_at(doc, collection, position)));
  copy_record(doc, collection, position);
  if (collection == kRooms)
    delete_room(doc, position, true);
  else
    delete_record(doc, collection, position);
}

}  // namespace brg
