/*
 * Tests write_room, write_room_merc_family, write_rooms_section and lock_code. Merc-family
 * dialects write room flags as decimals joined by '|' and have no rate, clan or owner lines. ROM
 * 2.4 writes letters and adds H/M, C and O lines. An exit's door flags shrink to one lock code
 * whose meaning depends on the dialect. exit_flags_from_locks, the reader's side, is used to show
 * that each code gives its flags back.
 */
#include <gtest/gtest.h>

#include "write_fixture.h"

namespace brg {
namespace {

// A room with flags 8|1024 ("DK" as letters) and a description with a trailing blank line and
// spaces. It has a pick-proof east door with key 3030, and a down exit with no keyword or key,
// which is written as two empty tilde lines and key -1.
TRoom& temple(WriteFixture& f) {
  TRoom& room = f.add(f.doc->rooms, 3001);
  room.name = "The Temple";
  room.description = "A vast hall.\r\nIt is quiet.\r\n\r\n  ";
  room.room_flags = 8 | 1024;
  room.sector = 0;
  room.exit_present[kEast] = 1;
  room.exits[kEast].description = "You see the square.\r\n";
  room.exits[kEast].keyword = "door";
  room.exits[kEast].exit_flags = kExitDoor | kExitPickProof;
  room.exits[kEast].key = 3030;
  room.exits[kEast].to_vnum = 3005;
  room.exit_present[kDown] = 1;
  room.exits[kDown].to_vnum = 3100;
  room.extra_descrs.push_back({"altar", "A stone altar.\r\n"});
  return room;
}

// East is written as D1 and down as D5. Door plus pick-proof gives lock code 2.
TEST(WriteRoomsTest, MercFamilyRoom) {
  WriteFixture f(AreaFormat::Envy1);
  TRoom& room = temple(f);
  room.heal_rate = 150;  // ROM only: not written here
  room.clan = "clan";
  auto ctx = f.ctx();
  write_room(ctx, room);
  EXPECT_EQ(f.out,
            "#3001\r\n"
            "The Temple~\r\n"
            "A vast hall.\r\nIt is quiet.\r\n~\r\n"
            "0 8|1024 0\r\n"
            "D1\r\nYou see the square.\r\n~\r\ndoor~\r\n2 3030 3005\r\n"
            "D5\r\n~\r\n~\r\n0 -1 3100\r\n"
            "E\r\naltar~\r\nA stone altar.\r\n~\r\n"
            "S\r\n");
  // Writing also trims the record's own description.
  EXPECT_EQ(room.description, "A vast hall.\r\nIt is quiet.");
}

// The H/M line follows the flags line. The clan and owner lines come after the extra descriptions.
TEST(WriteRoomsTest, Rom24RoomAddsRatesClanAndOwner) {
  WriteFixture f(AreaFormat::ROM24);
  TRoom& room = temple(f);
  room.heal_rate = 120;
  room.mana_rate = 80;
  room.clan = "rom";
  room.owner = "Gandalf";
  auto ctx = f.ctx();
  write_room(ctx, room);
  EXPECT_EQ(f.out,
            "#3001\r\n"
            "The Temple~\r\n"
            "A vast hall.\r\nIt is quiet.\r\n~\r\n"
            "0 DK 0\r\n"
            "H 120 M 80\r\n"
            "D1\r\nYou see the square.\r\n~\r\ndoor~\r\n2 3030 3005\r\n"
            "D5\r\n~\r\n~\r\n0 -1 3100\r\n"
            "E\r\naltar~\r\nA stone altar.\r\n~\r\n"
            "C rom~\r\n"
            "O Gandalf~\r\n"
            "S\r\n");
}

// A rate is written only when it is not 100, and both share one line. Zero counts as a value: "H 0
// M 0".
TEST(WriteRoomsTest, Rom24RateLines) {
  const struct {
    int16_t heal, mana;
    const char* line;
  } cases[] = {{100, 100, ""}, {120, 100, "H 120\r\n"}, {100, 90, "M 90\r\n"}, {0, 0, "H 0 M 0\r\n"}};
  for (const auto& c : cases) {
    WriteFixture f(AreaFormat::ROM24);
    TRoom& room = f.add(f.doc->rooms, 10);
    room.heal_rate = c.heal;
    room.mana_rate = c.mana;
    auto ctx = f.ctx();
    write_room(ctx, room);
    EXPECT_EQ(f.out, std::string("#10\r\n~\r\n\r\n~\r\n0 0 0\r\n") + c.line + "S\r\n");
  }
}

// Inside ROM 2.4, the Merc-family writer uses decimal flags, no H line and Merc codes. Door plus
// no-pass gives 5 here, but 3 in the room's own form.
TEST(WriteRoomsTest, MercFamilyFormIsUsedForCopyInRom24) {
  WriteFixture f(AreaFormat::ROM24);
  TRoom& room = temple(f);
  room.heal_rate = 120;
  auto ctx = f.ctx();
  room.exits[kEast].exit_flags = kExitDoor | kExitNoPass;
  write_room_merc_family(ctx, room);
  EXPECT_NE(f.out.find("0 8|1024 0\r\nD1\r\n"), std::string::npos) << f.out;
  EXPECT_NE(f.out.find("door~\r\n5 3030 3005\r\n"), std::string::npos) << f.out;
  EXPECT_EQ(f.out.find("H 120"), std::string::npos);

  // The same door in the room's own ROM 2.4 form carries the ROM code.
  f.out.clear();
  write_room(ctx, room);
  EXPECT_NE(f.out.find("door~\r\n3 3030 3005\r\n"), std::string::npos) << f.out;
}

// Envy-style codes are 1 + pick + 2*bash + 4*nopass, so door|pick|nopass = 6. ROM 2.4 codes are 1
// + pick + 2*nopass, so the same door gives 4. Merc 2.x gives 2 for pick-proof and 1 otherwise.
// Without the door bit the code is 0.
TEST(WriteRoomsTest, LockCodes) {
  const int16_t door = kExitDoor, pick = kExitPickProof, bash = kExitBashProof, nopass = kExitNoPass;
  const struct {
    AreaFormat format;
    int16_t flags;
    int code;
  } cases[] = {
      {AreaFormat::Envy1, 0, 0},
      {AreaFormat::Envy1, int16_t(pick | nopass), 0},  // not a door
      {AreaFormat::Envy1, door, 1},
      {AreaFormat::Envy1, int16_t(door | pick), 2},
      {AreaFormat::Envy1, int16_t(door | bash), 3},
      {AreaFormat::Envy1, int16_t(door | pick | bash), 4},
      {AreaFormat::Envy1, int16_t(door | nopass), 5},
      {AreaFormat::Envy1, int16_t(door | pick | nopass), 6},
      {AreaFormat::Envy2, int16_t(door | bash | nopass), 7},
      {AreaFormat::TFC1, int16_t(door | pick | bash | nopass), 8},
      // The Merc 2.x server knows only 1 and 2.
      {AreaFormat::Merc2, int16_t(door | bash), 1},
      {AreaFormat::Merc2, int16_t(door | nopass), 1},
      {AreaFormat::Merc2, int16_t(door | pick | bash | nopass), 2},
      {AreaFormat::ROM24, door, 1},
      {AreaFormat::ROM24, int16_t(door | pick), 2},
      {AreaFormat::ROM24, int16_t(door | nopass), 3},
      {AreaFormat::ROM24, int16_t(door | pick | nopass), 4},
      // Bash-proof has no ROM code: the door keeps its other bits.
      {AreaFormat::ROM24, int16_t(door | bash), 1},
      {AreaFormat::ROM24, int16_t(door | bash | pick), 2},
      {AreaFormat::ROM24, int16_t(pick | nopass), 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(lock_code(c.format, c.flags), c.code) << int(c.format) << " flags " << c.flags;
  // The Merc-family copy of a ROM 2.4 room keeps the Merc-family codes.
  EXPECT_EQ(lock_code(AreaFormat::ROM24, int16_t(door | pick | nopass), false), 6);
  EXPECT_EQ(lock_code(AreaFormat::ROM24, int16_t(door | bash), false), 3);
}

// For every code from 0 to 8, the flags read from it are written as a code that reads back to the
// same flags.
TEST(WriteRoomsTest, LockCodesReadBackAsTheSameFlags) {
  // Every flag set the readers make is written as a code that gives it back.
  for (AreaFormat format : {AreaFormat::Envy1, AreaFormat::Envy2, AreaFormat::TFC1, AreaFormat::ROM24}) {
    for (int locks = 0; locks <= 8; ++locks) {
      int16_t flags = exit_flags_from_locks(format, locks);
      EXPECT_EQ(exit_flags_from_locks(format, lock_code(format, flags)), flags) << int(format) << " " << locks;
    }
  }
}

// Rooms are written in list order, not vnum order, and the section ends with "#0".
TEST(WriteRoomsTest, SectionInListOrder) {
  WriteFixture f(AreaFormat::Merc2);
  f.add(f.doc->rooms, 20).name = "B";
  f.add(f.doc->rooms, 10).name = "A";
  auto ctx = f.ctx();
  write_rooms_section(ctx);
  EXPECT_EQ(f.out,
            "#ROOMS\r\n"
            "#20\r\nB~\r\n\r\n~\r\n0 0 0\r\nS\r\n"
            "#10\r\nA~\r\n\r\n~\r\n0 0 0\r\nS\r\n"
            "#0\r\n\r\n\r\n");
}

}  // namespace
}  // namespace brg
