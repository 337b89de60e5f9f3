/*
 * Converts between a TRoom and the fields of the ROM room dialog: of reads the law and no-where
 * bits, rates, owner and clan out of a room, and store writes them back.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/model/room.h"

namespace brg::app {

inline constexpr uint32_t kRoomLawBit = 0x40000;
inline constexpr uint32_t kRoomNoWhereBit = 0x80000;

// "ROM Room Properties" without its widgets: the room fields only the ROM
// dialects use.
struct RomRoomFields {
  bool law = false;
  bool no_where = false;
  int16_t heal_rate = 100;
  int16_t mana_rate = 100;
  std::string owner;
  std::string clan;

  // Each flag is true when its bit is set in room_flags; the other values are copied as they are.
  static RomRoomFields of(const TRoom& room) {
    return {(room.room_flags & kRoomLawBit) != 0, (room.room_flags & kRoomNoWhereBit) != 0, room.heal_rate,
            room.mana_rate, room.owner, room.clan};
  }
  void store(TRoom& room) const {
    // Only the law and no-where bits are set or cleared; every other bit of room_flags is kept.
    room.room_flags = law ? room.room_flags | kRoomLawBit : room.room_flags & ~kRoomLawBit;
    room.room_flags = no_where ? room.room_flags | kRoomNoWhereBit : room.room_flags & ~kRoomNoWhereBit;
    room.heal_rate = heal_rate;
    room.mana_rate = mana_rate;
    room.owner = owner;
    room.clan = clan;
  }
};

}  // namespace brg::app
