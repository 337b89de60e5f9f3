/*
 * Saves, puts back, compares and sizes a record's full contents, dispatching on its dynamic type.
 * It keeps the record's links (reset lists, exit destinations, door resets, a placement's
 * dependents, a mobile's shop) instead of the owned copies the copy constructors make.
 * save_record_state builds a saved copy through a per-type assign function. swap_record_state
 * exchanges a record and its saved state through the same functions. same_record_state checks the
 * fields that operator== leaves out, and record_state_bytes estimates what a saved state holds on
 * the heap. In every dispatch chain TMobReset is tested before its base TReset, so a placement is
 * never handled as a plain reset.
 */
#include "core/model/record_state.h"

#include <initializer_list>

#include "core/model/heap_bytes.h"
#include "core/model/help.h"
#include "core/model/mobile.h"
#include "core/model/object.h"
#include "core/model/reset.h"
#include "core/model/room.h"

namespace brg {
namespace {

// Sums text_heap_bytes over pointers to several text fields, so one call covers a record's texts;
// an empty list gives 0.
template <class Text>
size_t texts_bytes(std::initializer_list<const Text*> texts) {
  size_t bytes = 0;
  for (const Text* text : texts) bytes += text_heap_bytes(*text);
  return bytes;
}

// Counts the vector's own buffer plus the keyword and description text of each entry.
size_t extra_bytes(const std::vector<TExtraDescr>& extras) {
  size_t bytes = vector_heap_bytes(extras);
  for (const TExtraDescr& extra : extras) bytes += texts_bytes({&extra.keyword, &extra.description});
  return bytes;
}

// Compares every field of an exit, including the to_room and door_reset pointers and door_state,
// which TRoom::operator== does not look at.
bool same_exit(const TExit& a, const TExit& b) {
  return a.to_room == b.to_room && a.to_vnum == b.to_vnum && a.exit_flags == b.exit_flags && a.key == b.key &&
         a.keyword == b.keyword && a.description == b.description && a.door_reset == b.door_reset &&
         a.door_state == b.door_state;
}

// Room: everything, every exit whether present or not, the very resets.
void assign_room(TRoom& to, const TRoom& from) {
  // TRoom::operator= makes owned copies of the object resets and copies only present exits; the
  // next lines undo both.
  to = from;
  // Swaps in from's own pointer list and frees the copies just made, so the saved state refers to
  // the document's reset objects.
  to.refer_to_obj_resets(from.room_obj_resets);
  to.room_mob_resets = from.room_mob_resets;
  // Copies all six exits, absent ones included, since the assignment above skips absent
  // directions.
  for (int d = 0; d < kDirectionCount; ++d) to.exits[d] = from.exits[d];
}

bool same_room(const TRoom& a, const TRoom& b) {
  // Adds what TRoom::operator== skips: vnum, extra descriptions, random reset and the reset lists.
  // The lists are compared as pointers, so they match only when they hold the same reset objects
  // in the same order.
  if (!(a == b) || a.vnum != b.vnum || a.extra_descrs != b.extra_descrs || a.room_mob_resets != b.room_mob_resets ||
      a.room_obj_resets != b.room_obj_resets || a.random_reset != b.random_reset || a.exit_present != b.exit_present)
    return false;
  for (int d = 0; d < kDirectionCount; ++d)
    if (!same_exit(a.exits[d], b.exits[d])) return false;
  return true;
}

// Placement: its values and the document's dependents it lists.
void assign_placement(TMobReset& to, const TMobReset& from) {
  // Only the base part is assigned; TMobReset::operator= would make owned copies of the
  // dependents.
  to.TReset::operator=(from);
  // Frees any dependents `to` owned, because the returned vector is dropped. The lists assigned
  // next then point at from's dependents without owning them.
  to.release_owned();
  to.equipment = from.equipment;
  to.inventory = from.inventory;
}

void assign_mobile(TMobile& to, const TMobile& from) {
  to = from;
  // Shop is assigned after the whole-record assignment, so the saved copy ends with from's shop
  // whatever TMobile::operator= does with it.
  to.shop = from.shop;
}

bool same_mobile(const TMobile& a, const TMobile& b) {
  return a == b && a.vnum == b.vnum && a.shop == b.shop && a.mobprogs == b.mobprogs && a.triggers == b.triggers;
}

template <class T>
std::unique_ptr<TMercObj> saved_as(const T& record, void (*assign)(T&, const T&)) {
  // Built with the record's document, then filled by the type's assign function.
  auto copy = std::make_unique<T>(record.doc);
  assign(*copy, record);
  return copy;
}

template <class T>
void plain_assign(T& to, const T& from) {
  to = from;
}

// Three assigns through a temporary in a's document, so the rooms, mobiles and placements keep
// their links instead of taking owned copies.
template <class T>
void swap_via(T& a, T& b, void (*assign)(T&, const T&)) {
  T held(a.doc);
  assign(held, a);
  assign(a, b);
  assign(b, held);
}

}  // namespace

std::unique_ptr<TMercObj> save_record_state(const TMercObj& record) {
  // Returns nullptr for a type outside this chain.
  if (auto* room = dynamic_cast<const TRoom*>(&record)) return saved_as(*room, assign_room);
  if (auto* mobile = dynamic_cast<const TMobile*>(&record)) return saved_as(*mobile, assign_mobile);
  if (auto* object = dynamic_cast<const TObject*>(&record)) return saved_as(*object, plain_assign<TObject>);
  if (auto* placement = dynamic_cast<const TMobReset*>(&record)) return saved_as(*placement, assign_placement);
  if (auto* reset = dynamic_cast<const TReset*>(&record)) return saved_as(*reset, plain_assign<TReset>);
  if (auto* help = dynamic_cast<const THelpData*>(&record)) return saved_as(*help, plain_assign<THelpData>);
  if (auto* shop = dynamic_cast<const TShopData*>(&record)) return saved_as(*shop, plain_assign<TShopData>);
  return nullptr;
}

// saved must have the record's dynamic type, since the casts are unchecked; any other type is left
// untouched.
void swap_record_state(TMercObj& record, TMercObj& saved) {
  if (auto* room = dynamic_cast<TRoom*>(&record))
    swap_via(*room, static_cast<TRoom&>(saved), assign_room);
  else if (auto* mobile = dynamic_cast<TMobile*>(&record))
    swap_via(*mobile, static_cast<TMobile&>(saved), assign_mobile);
  else if (auto* object = dynamic_cast<TObject*>(&record))
    std::swap(*object, static_cast<TObject&>(saved));
  else if (auto* placement = dynamic_cast<TMobReset*>(&record))
    swap_via(*placement, static_cast<TMobReset&>(saved), assign_placement);
  else if (auto* reset = dynamic_cast<TReset*>(&record))
    std::swap(*reset, static_cast<TReset&>(saved));
  else if (auto* help = dynamic_cast<THelpData*>(&record))
    std::swap(*help, static_cast<THelpData&>(saved));
  else if (auto* shop = dynamic_cast<TShopData*>(&record))
    std::swap(*shop, static_cast<TShopData&>(saved));
}

bool same_record_state(const TMercObj& record, const TMercObj& saved) {
  // Returns false for any type outside this chain.
  if (auto* room = dynamic_cast<const TRoom*>(&record)) return same_room(*room, static_cast<const TRoom&>(saved));
  if (auto* mobile = dynamic_cast<const TMobile*>(&record))
    return same_mobile(*mobile, static_cast<const TMobile&>(saved));
  if (auto* object = dynamic_cast<const TObject*>(&record)) {
    auto& other = static_cast<const TObject&>(saved);
    return *object == other && object->vnum == other.vnum;
  }
  if (auto* placement = dynamic_cast<const TMobReset*>(&record)) {
    auto& other = static_cast<const TMobReset&>(saved);
    // Dependents are compared as pointers (the same reset objects). TMobReset::operator== compares
    // them by value.
    return placement->TReset::operator==(other) && placement->equipment == other.equipment &&
           placement->inventory == other.inventory;
  }
  if (auto* reset = dynamic_cast<const TReset*>(&record)) return *reset == static_cast<const TReset&>(saved);
  if (auto* help = dynamic_cast<const THelpData*>(&record)) return *help == static_cast<const THelpData&>(saved);
  if (auto* shop = dynamic_cast<const TShopData*>(&record)) return *shop == static_cast<const TShopData&>(saved);
  return false;
}

size_t record_state_bytes(const TMercObj& saved) {
  if (auto* room = dynamic_cast<const TRoom*>(&saved)) {
    // heap_block(sizeof) counts the record itself. Mob and object resets count only as their
    // pointer buffers, since a saved room refers to them without owning them.
    size_t bytes = heap_block(sizeof(TRoom)) + texts_bytes({&room->name, &room->description, &room->clan, &room->owner}) +
                   extra_bytes(room->extra_descrs) + vector_heap_bytes(room->room_mob_resets) +
                   vector_heap_bytes(room->room_obj_resets);
    // All six exits own texts whether present or not.
    for (const TExit& exit : room->exits) bytes += texts_bytes({&exit.keyword, &exit.description});
    return bytes;
  }
  if (auto* mobile = dynamic_cast<const TMobile*>(&saved)) {
    size_t bytes = heap_block(sizeof(TMobile)) +
                   texts_bytes({&mobile->spec_fun, &mobile->spec_comment, &mobile->name, &mobile->short_descr,
                                &mobile->long_descr, &mobile->look_descr, &mobile->material, &mobile->dam_type_name,
                                &mobile->race_name}) +
                   vector_heap_bytes(mobile->mobprogs) + vector_heap_bytes(mobile->flag_strips) +
                   vector_heap_bytes(mobile->triggers);
    for (const TMobProgData& prog : mobile->mobprogs)
      bytes += texts_bytes({&prog.trigger, &prog.argument, &prog.commands, &prog.file_name});
    for (const TFlagStrip& strip : mobile->flag_strips) bytes += text_heap_bytes(strip.kind);
    for (const TMobTrigger& line : mobile->triggers) bytes += texts_bytes({&line.trigger, &line.phrase});
    return bytes;
  }
  if (auto* object = dynamic_cast<const TObject*>(&saved)) {
    size_t bytes = heap_block(sizeof(TObject)) +
                   texts_bytes({&object->name, &object->short_descr, &object->long_descr, &object->material,
                                &object->type_name}) +
                   extra_bytes(object->extra_descrs) + vector_heap_bytes(object->applies);
    for (const SharedText& value : object->values) bytes += text_heap_bytes(value);
    return bytes;
  }
  // Dependents count only as pointer buffers, because assign_placement leaves the saved state
  // owning none.
  if (auto* placement = dynamic_cast<const TMobReset*>(&saved))
    return heap_block(sizeof(TMobReset)) + text_heap_bytes(placement->comment) +
           vector_heap_bytes(placement->equipment) + vector_heap_bytes(placement->inventory);
  if (auto* reset = dynamic_cast<const TReset*>(&saved)) return heap_block(sizeof(TReset)) + text_heap_bytes(reset->comment);
  if (auto* help = dynamic_cast<const THelpData*>(&saved))
    return heap_block(sizeof(THelpData)) + texts_bytes({&help->keywords, &help->help_text});
  if (auto* shop = dynamic_cast<const TShopData*>(&saved))
    return heap_block(sizeof(TShopData)) + text_heap_bytes(shop->shop_comment);
  return 0;
}

}  // namespace brg
