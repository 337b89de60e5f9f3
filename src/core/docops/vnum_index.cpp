/*
 * Gives views and dialogs read access to an area document: records by collection and position,
 * positions by identity, lookups by vnum that open the document first, next free vnums, and the
 * entries of dialog lists. The list fillers and the shop lookup cut 32-bit vnums with cut16 before
 * comparing, and descriptions are cut to the caller's buffer size.
 */
#include "core/docops/vnum_index.h"

#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

std::string described(const TMercObj& record, size_t buffer_size) {
  std::string text = record.describe();
  cut_to_buffer(text, buffer_size);
  return text;
}

// Steps the counter while some record holds its vnum: a counter at 3001 with 3001 and 3002 taken
// ends at 3003. Past 32767 the cast wraps to -32768; after 65536 tries the counter has come full
// circle and is returned as it is.
template <class List>
int16_t next_free(const List& records, int16_t& counter) {
  // Bounded by the number of 16-bit vnums, so a full table cannot hang.
  for (int tries = 0; tries < 65536 && records.find(counter); ++tries) counter = int16_t(counter + 1);
  return counter;
}

template <class List>
void fill_by_vnum(const List& records, ListEntries& out, int32_t selected_vnum, auto&& matches) {
  for (const auto& record : records) {
    if (!matches(record)) continue;
    out.push_back({described(record, kListEntryTextSize), int(record.vnum), record.vnum == cut16(selected_vnum)});
  }
}

}  // namespace

void cut_to_buffer(std::string& text, size_t buffer_size) {
  // The zero check keeps kNoTextLimit from resizing to size_t(-1); for a 1024-byte buffer, a text
  // of 1024 or 1030 bytes keeps 1023.
  if (buffer_size != kNoTextLimit && text.size() >= buffer_size) text.resize(buffer_size - 1);
}

TMercObj* record_at(const TAreaDocument& doc, int collection, long position) {
  switch (collection) {
    case kMobiles: return doc.mobiles.at(position);
    case kObjects: return doc.objects.at(position);
    case kRooms: return doc.rooms.at(position);
    case kHelps: return doc.helps.at(position);
    case kShops: return doc.shops.at(position);
    case kResets: return doc.resets.at(position);
    case kMobResets: return doc.mob_resets.at(position);
    default: return nullptr;
  }
}

bool GetVNumIndex(const TAreaDocument& doc, int collection, long position, std::string& text,
                  size_t buffer_size) {
  // The code is checked before any lookup, so a bad code throws even where no record exists; a
  // missing record returns false with `text` unchanged.
  if (collection < 0 || collection >= kCollectionCount) throw BadCollectionCode();
  const TMercObj* record = record_at(doc, collection, position);
  if (!record) return false;
  text = described(*record, buffer_size);
  return true;
}

TMobile* mobile_at(const TAreaDocument& doc, long position) { return doc.mobiles.at(position); }
TObject* object_at(const TAreaDocument& doc, long position) { return doc.objects.at(position); }
TRoom* room_at(const TAreaDocument& doc, long position) { return doc.rooms.at(position); }
THelpData* help_at(const TAreaDocument& doc, long position) { return doc.helps.at(position); }
TShopData* shop_at(const TAreaDocument& doc, long position) { return doc.shops.at(position); }
TReset* reset_at(const TAreaDocument& doc, long position) { return doc.resets.at(position); }
TMobReset* mob_reset_at(const TAreaDocument& doc, long position) { return doc.mob_resets.at(position); }

long room_position(const TAreaDocument& doc, const TRoom* room) { return doc.rooms.position_of(room); }
long reset_position(const TAreaDocument& doc, const TReset* reset) { return doc.resets.position_of(reset); }
long mob_reset_position(const TAreaDocument& doc, const TMobReset* mob_reset) {
  return doc.mob_resets.position_of(mob_reset);
}

// Open runs only for a document that is not open yet, and its result is the answer.
bool ensure_open(TAreaDocument& doc) { return doc.is_open || doc.Open(); }

TMobile* mobile_by_vnum(TAreaDocument& doc, int32_t vnum) {
  return ensure_open(doc) ? doc.find_mobile(vnum) : nullptr;
}

TObject* object_by_vnum(TAreaDocument& doc, int32_t vnum) {
  return ensure_open(doc) ? doc.find_object(vnum) : nullptr;
}

TRoom* room_by_vnum(TAreaDocument& doc, int32_t vnum) { return ensure_open(doc) ? doc.find_room(vnum) : nullptr; }

long shop_by_keeper(TAreaDocument& doc, int32_t keeper_vnum) {
  if (!ensure_open(doc)) return -1;
  // Keepers are compared against the 16-bit form of the argument; the scan stops at the first
  // matching shop in list order.
  const int16_t keeper = cut16(keeper_vnum);
  for (size_t i = 0; i < doc.shops.size(); ++i)
    if (doc.shops[i].keeper == keeper) return long(i);
  return -1;
}

// Each kind has its own counter in the document, which next_free advances in place.
int16_t next_free_mobile_vnum(TAreaDocument& doc) { return next_free(doc.mobiles, doc.next_mob_vnum); }
int16_t next_free_object_vnum(TAreaDocument& doc) { return next_free(doc.objects, doc.next_obj_vnum); }
int16_t next_free_room_vnum(TAreaDocument& doc) { return next_free(doc.rooms, doc.next_room_vnum); }

void fill_mobile_list(const TAreaDocument& doc, ListEntries& out, int32_t selected_vnum) {
  fill_by_vnum(doc.mobiles, out, selected_vnum, [](const TMobile&) { return true; });
}

void fill_room_list(const TAreaDocument& doc, ListEntries& out, int32_t selected_vnum) {
  fill_by_vnum(doc.rooms, out, selected_vnum, [](const TRoom&) { return true; });
}

void fill_wearable_object_list(const TAreaDocument& doc, ListEntries& out, uint32_t wear_mask,
                               int32_t selected_vnum) {
  fill_by_vnum(doc.objects, out, selected_vnum,
               [wear_mask](const TObject& object) { return (object.wear_flags & wear_mask) != 0; });
}

void fill_object_type_list(const TAreaDocument& doc, ListEntries& out, int item_type, int32_t selected_vnum) {
  fill_by_vnum(doc.objects, out, selected_vnum,
               [item_type](const TObject& object) { return object.item_type == item_type; });
}

void fill_object_list(const TAreaDocument& doc, ListEntries& out) {
  for (const TObject& object : doc.objects)
    out.push_back({described(object, kListEntryTextSize), int(object.vnum), false});
}

void fill_mobile_placement_list(const TAreaDocument& doc, ListEntries& out, int32_t mobile_vnum) {
  const int16_t vnum = cut16(mobile_vnum);
  bool first = true;
  for (TMobReset* placement : doc.mob_resets) {
    if (placement->argument1 != vnum) continue;
    const TRoom* room = doc.find_room(placement->argument3);
    // A room not found in this document has no description to show, so the entry shows "#" and the
    // room vnum, e.g. "#3001".
    std::string text = room ? described(*room, kListEntryTextSize) : format("#%d", placement->argument3);
    // The entry carries the placement pointer instead of a vnum, so callers must read it with
    // mob_reset(), not vnum().
    out.push_back({std::move(text), placement, first});
    first = false;
  }
}

}  // namespace brg
