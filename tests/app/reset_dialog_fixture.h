#pragma once

// A small area for the reset dialogs: two mobiles, two rooms, objects for
// the wear rows (two lights, a sword, a ring, one object per dialect's
// nineteenth row, a bag) and one placement of the wizard in the temple:
//   M 3000 in 3001, E torch at 17 (Hold), E sword at 16, E ring at 1,
//   E ring at 2, G lantern.

#include <cstdint>
#include <memory>
#include <string>

#include "core/docops/reset_maintenance.h"
#include "core/model/area_document.h"

namespace brg::app {

inline constexpr int kWizard = 3000, kGuard = 3001;
inline constexpr int kTemple = 3001, kSquare = 3002;
inline constexpr int kTorch = 3010, kLantern = 3011, kSword = 3020, kRing = 3021;
inline constexpr int kPrideGem = 3030, kFloatOrb = 3031, kBag = 3032, kGloves = 3033;

inline void add_mobile(TAreaDocument& doc, int vnum, const char* short_descr) {
  auto mobile = std::make_unique<TMobile>(&doc);
  mobile->vnum = int16_t(vnum);
  mobile->name = short_descr;
  mobile->short_descr = short_descr;
  doc.mobiles.append(std::move(mobile));
}

inline void add_room(TAreaDocument& doc, int vnum, const char* name) {
  auto room = std::make_unique<TRoom>(&doc);
  room->vnum = int16_t(vnum);
  room->name = name;
  doc.rooms.append(std::move(room));
}

inline TObject& add_object(TAreaDocument& doc, int vnum, const char* name, const char* short_descr, int item_type,
                           uint32_t wear_flags) {
  auto object = std::make_unique<TObject>(&doc);
  object->vnum = int16_t(vnum);
  object->name = name;
  object->short_descr = short_descr;
  object->item_type = int16_t(item_type);
  object->wear_flags = wear_flags;
  return doc.objects.append(std::move(object));
}

inline TReset make_reset(TAreaDocument& doc, char command, int a1, int a2, int a3) {
  TReset reset(&doc, command);
  reset.argument1 = int16_t(a1);
  reset.argument2 = int16_t(a2);
  reset.argument3 = int16_t(a3);
  return reset;
}

inline void fill_reset_area(TAreaDocument& doc) {
  doc.is_open = 1;
  add_mobile(doc, kWizard, "the wizard");
  add_mobile(doc, kGuard, "the guard");
  add_room(doc, kTemple, "The Temple");
  add_room(doc, kSquare, "The Square");
  add_object(doc, kTorch, "torch", "a torch", 1, 1 | 16384);
  add_object(doc, kLantern, "lantern", "a lantern", 1, 1 | 16384).reset_limit = 5;
  add_object(doc, kSword, "sword", "a sword", 5, 1 | 8192);
  add_object(doc, kRing, "ring", "a ring", 9, 1 | 2);
  add_object(doc, kPrideGem, "gem", "a pride gem", 9, 1 | 32768);
  add_object(doc, kFloatOrb, "orb", "a floating orb", 9, 1 | 65536);
  add_object(doc, kBag, "bag sack", "a bag", 15, 1);
  add_object(doc, kGloves, "gloves", "some gloves", 9, 1 | 128);

  TMobReset placement(&doc);
  placement.argument1 = kWizard;
  placement.argument2 = 1;
  placement.argument3 = kTemple;
  placement.comment = "\t\t\tthe wizard to The Temple";
  placement.add_owned_equipment(make_reset(doc, 'E', kTorch, 100, 17));
  placement.add_owned_equipment(make_reset(doc, 'E', kSword, 100, 16));
  placement.add_owned_equipment(make_reset(doc, 'E', kRing, 100, 1));
  placement.add_owned_equipment(make_reset(doc, 'E', kRing, 100, 2));
  placement.add_owned_inventory(make_reset(doc, 'G', kLantern, 100, 0));
  store_mob_reset(doc, placement, -1);
  doc.set_dirty(false);
}

}  // namespace brg::app
