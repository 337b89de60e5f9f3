// The #ROOMS reader.

#include <gtest/gtest.h>

#include "read_fixture.h"

namespace brg {
namespace {

// Wraps room records in a header, #ROOMS and the #0 terminator, then ends the file with #$.
std::string rooms(const std::string& records, const std::string& header = kMercHeader) {
  return header + "#ROOMS\n" + records + "#0\n\n#$\n";
}

TEST(ReadRoomsTest, AFullRoom) {
  ReadFixture f(AreaFormat::ROM24);
  // "0 CDS 1" is the area number, letter flags and sector. C, D and S are bits 2, 3 and 18, giving
  // 4 + 8 + 262144. H, M, C and O are ROM heal rate, mana rate, clan and owner. D0 is north with
  // locks 1, key 3010 and destination 3005.
  ASSERT_TRUE(f.open(rooms("#3001\nThe Temple~\nA temple.\n~\n0 CDS 1\n"
                           "H 150\nM 120\nC clan~\nO Furey~\n"
                           "D0\nThe square.\n~\ngate~\n1 3010 3005\n"
                           "E\naltar~\nAn altar.\n~\nE\nwall~\nA wall.\n~\nS\n",
                           kRom24Header)))
      << f.report();
  ASSERT_EQ(f.doc->rooms.size(), 1u);
  const TRoom& room = f.doc->rooms[0];
  EXPECT_EQ(room.vnum, 3001);
  EXPECT_EQ(room.name, "The Temple");
  // A text ended by ~ on its own line keeps its last newline; the name, ended by ~ on the same
  // line, has none.
  EXPECT_EQ(room.description, "A temple.\n");
  EXPECT_EQ(room.room_flags, 4u + 8u + 262144u);
  EXPECT_EQ(room.sector, 1);
  EXPECT_EQ(room.heal_rate, 150);
  EXPECT_EQ(room.mana_rate, 120);
  EXPECT_EQ(room.clan, "clan");
  EXPECT_EQ(room.owner, "Furey");
  EXPECT_EQ(room.exit_present, (std::array<uint8_t, 6>{1, 0, 0, 0, 0, 0}));
  const TExit& north = room.exits[kNorth];
  EXPECT_EQ(north.description, "The square.\n");
  EXPECT_EQ(north.keyword, "gate");
  // In ROM 2.4, locks 1 gives exactly kExitDoor.
  EXPECT_EQ(north.exit_flags, kExitDoor);
  EXPECT_EQ(north.key, 3010);
  EXPECT_EQ(north.to_vnum, 3005);
  ASSERT_EQ(room.extra_descrs.size(), 2u);
  EXPECT_EQ(room.extra_descrs[1].keyword, "wall");
  EXPECT_EQ(room.extra_descrs[1].description, "A wall.\n");
}

TEST(ReadRoomsTest, FlagsByDialect) {
  struct Case {
    AreaFormat format;
    const char* flags;
    bool ok;
    uint32_t value;
  } cases[] = {
      {AreaFormat::ROM24, "CD", true, 12},       {AreaFormat::ROM23, "CD", true, 12},
      {AreaFormat::ROM24, "262156", true, 262156}, {AreaFormat::Merc2, "8|4", true, 12},
      {AreaFormat::Merc2, "CD", false, 0},       {AreaFormat::Envy2, "CD", false, 0},
  };
  // ROM dialects take letter flags or a plain number, where 262156 is 262144 + 12. Merc2 sums
  // "8|4" to 12, but Merc2 and Envy2 reject letters with "Bad number format".
  for (const Case& c : cases) {
    ReadFixture f(c.format);
    const std::string header = dialect(c.format).rom24_layout ? kRom24Header : kMercHeader;
    bool ok = f.open(rooms(std::string("#100\nR~\n~\n0 ") + c.flags + " 2\nS\n", header));
    ASSERT_EQ(ok, c.ok) << c.flags << f.report();
    if (ok) {
      EXPECT_EQ(f.doc->rooms[0].room_flags, c.value) << c.flags;
    } else {
      EXPECT_EQ(f.operation(), "Reading room flags");
      EXPECT_EQ(f.problem(), "Bad number format");
    }
  }
}

TEST(ReadRoomsTest, DoorLocksByDialect) {
  struct Case {
    AreaFormat format;
    int locks;
    int16_t flags;
  } cases[] = {
      {AreaFormat::Merc2, 2, 33}, {AreaFormat::Merc2, 3, 17}, {AreaFormat::ROM24, 3, 65},
      {AreaFormat::Merc2, 0, 0},  {AreaFormat::ROM24, 9, 0},  {AreaFormat::Envy1, 8, 113},
  };
  // The same locks number maps to different exit_flags per dialect: 3 gives 17 in Merc2 but 65 in
  // ROM 2.4, and 9 gives 0 in ROM 2.4. Key and destination are read unchanged.
  for (const Case& c : cases) {
    ReadFixture f(c.format);
    const std::string header = dialect(c.format).rom24_layout ? kRom24Header : kMercHeader;
    ASSERT_TRUE(f.open(rooms("#100\nR~\n~\n0 0 0\nD0\n~\n~\n" + std::to_string(c.locks) + " -1 3002\nS\n", header)))
        << f.report();
    const TRoom& room = f.doc->rooms[0];
    EXPECT_EQ(room.exit_present[kNorth], 1);
    EXPECT_EQ(room.exits[kNorth].exit_flags, c.flags) << c.locks;
    EXPECT_EQ(room.exits[kNorth].key, -1);
    EXPECT_EQ(room.exits[kNorth].to_vnum, 3002);
  }
}

TEST(ReadRoomsTest, SectionEndsAndOrder) {
  ReadFixture f;
  ASSERT_TRUE(f.open(kMercHeader + "#ROOMS\n#0\n#$\n"));
  EXPECT_TRUE(f.doc->rooms.empty());

  // 65536 is vnum 0 once cut to 16 bits: the section ends there.
  ReadFixture g;
  // Rooms stay in file order, 200 before 100, and a lower-case s also ends a room.
  ASSERT_TRUE(g.open(kMercHeader + "#ROOMS\n#200\nA~\n~\n0 0 0\nS\n#100\nB~\n~\n0 0 0\ns\n#65536\n#$\n")) << g.report();
  ASSERT_EQ(g.doc->rooms.size(), 2u);
  EXPECT_EQ(g.doc->rooms[0].vnum, 200);
  EXPECT_EQ(g.doc->rooms[1].vnum, 100);

  // A second door line for a direction replaces the first.
  ReadFixture h;
  // A sector of -1 is accepted, and "D5" and "D 5" both read as down. Only the second down exit
  // remains, and "Down.~" has no newline.
  ASSERT_TRUE(h.open(rooms("#100\nR~\n~\n0 0 -1\nD5\n~\n~\n0 0 101\nD 5\nDown.~\n~\n1 0 102\nS\n"))) << h.report();
  EXPECT_EQ(h.doc->rooms[0].sector, -1);
  EXPECT_EQ(h.doc->rooms[0].exits[kDown].to_vnum, 102);
  EXPECT_EQ(h.doc->rooms[0].exits[kDown].description, "Down.");
}

TEST(ReadRoomsTest, Problems) {
  struct Case {
    std::string text;
    const char* operation;
    const char* problem;
    const char* last_success;
  } cases[] = {
      {"#ROOMS\n#100\nR~\n~\n0 0 0\nS\n#0\n", "Reading #ROOMS",
       "There must be an #AREA section before the #ROOMS section", "<none>"},
      {rooms("100\nR~\n~\n0 0 0\nS\n"), "Looking for a room", "Room did not begin with # character", "<none>"},
      {rooms("#100\nA~\n~\n0 0 0\nS\n#100\nB~\n~\n0 0 0\nS\n"), "Reading rooms", "Room vnum #100 duplicated", "A"},
      {rooms("#100\nA~\n~\n0 0 0\nC a~\nC b~\nS\n"), "Reading rooms", "Multiple ROM clan names", "<none>"},
      {rooms("#100\nA~\n~\n0 0 0\nO a~\nO b~\nS\n"), "Reading room", "Duplicate owner (ROM)", "<none>"},
      {rooms("#100\nA~\n~\n0 0 0\nD6\n~\n~\n0 0 0\nS\n"), "Reading exit", "Room vnum #100 has bad door number", "<none>"},
      {rooms("#100\nA~\n~\n0 0 0\nD-1\n~\n~\n0 0 0\nS\n"), "Reading exit", "Room vnum #100 has bad door number",
       "<none>"},
      {rooms("#100\nA~\n~\n0 0 0\ne\nx~\ny~\nS\n"), "Loading room extras and doors",
       "Vnum #100 has a flag that is not D, E, or S, or ROM flags H, M, C, or O: e", "<none>"},
      {kMercHeader + "#ROOMS\n#100\nA~\n~\n0 0 0\nD0\n~\n~\n", "Reading 'locks' value", "Bad number format", "<none>"},
      {kMercHeader + "#ROOMS\n#100\nA~\n~\n0 0 0\n", "Loading room extras and doors",
       "Vnum #100 has a flag that is not D, E, or S, or ROM flags H, M, C, or O: ", "<none>"},
  };
  for (const Case& c : cases) {
    ReadFixture f;
    EXPECT_FALSE(f.open(c.text)) << c.text;
    EXPECT_EQ(f.operation(), c.operation) << c.text;
    EXPECT_EQ(f.problem(), c.problem) << c.text;
    EXPECT_EQ(f.field("Last Success"), c.last_success) << c.text;
  }
}

TEST(ReadRoomsTest, FailedRoomIsNotAdded) {
  ReadFixture f;
  // Room 101 fails on door 9, so only room 100 is added and 101 cannot be found.
  EXPECT_FALSE(f.open(rooms("#100\nA~\n~\n0 0 0\nS\n#101\nB~\n~\n0 0 0\nD9\n~\n~\n0 0 0\nS\n")));
  ASSERT_EQ(f.doc->rooms.size(), 1u);
  EXPECT_EQ(f.doc->rooms[0].vnum, 100);
  EXPECT_EQ(f.doc->find_room(101), nullptr);
}

}  // namespace
}  // namespace brg
