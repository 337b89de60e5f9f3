/*
 * Walks mob_resets in order and keeps each placement whose argument1 equals the mobile's vnum cast
 * to int16_t, with the room's describe() line or "#" plus the room number.
 */
#include "app/dialogs/reset_room_dialog_model.h"

#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg::app {

std::vector<PlacedRoom> rooms_of_mobile(const TAreaDocument& doc, int mobile_vnum) {
  std::vector<PlacedRoom> rooms;
  for (const TMobReset* placement : doc.mob_resets) {
    if (placement->argument1 != int16_t(mobile_vnum)) continue;
    const TRoom* room = doc.find_room(placement->argument3);
    rooms.push_back({placement, room ? room->describe() : format("#%d", placement->argument3)});
  }
  return rooms;
}

}  // namespace brg::app
