/*
 * Checks what write_room_source writes for the Ogham16NT format, which is C source and not area
 * records. The output is a banner comment holding the area name, then one function per room, then
 * a registration function. Function names come from the file's base name, changed into a valid C
 * identifier. Each test sets the path and name on the fixture's document before taking a context,
 * then compares the text collected in f.out.
 */
#include <gtest/gtest.h>

#include "write_fixture.h"

namespace brg {
namespace {

// The banner for an area named "The Temple": three comment lines, then three blank CR LF lines.
const char* kBanner =
    "////////////////////////////////////////////////////////////\r\n"
    "// The Temple\r\n"
    "////////////////////////////////////////////////////////////\r\n"
    "\r\n\r\n\r\n";

TEST(WriteOghamTest, AreaWithoutRoomsGivesBannerAndRegistration) {
  WriteFixture f(AreaFormat::Ogham16NT);
  // A Windows path: the "temple" prefix of the registration function is the file name with its
  // folder and extension removed.
  f.doc->set_path("C:\\areas\\temple.c");
  f.doc->name = "The Temple";
  auto ctx = f.ctx();
  write_room_source(ctx);
  EXPECT_EQ(f.out, std::string(kBanner) +
                       "int temple_reg(int user, int com, const char word[][WORD_LEN+1])\r\n"
                       "{\r\n"
                       "   return 0;\r\n"
                       "}\r\n\r\n");
}

TEST(WriteOghamTest, RoomFunction) {
  WriteFixture f(AreaFormat::Ogham16NT);
  f.doc->set_path("/areas/temple.c");
  f.doc->name = "The Temple";
  TRoom& room = f.add(f.doc->rooms, 3001);
  room.description = "Two\r\nlines with \"quotes\".";
  room.exit_present[kEast] = 1;
  room.exits[kEast].to_vnum = 3002;
  // Only exit_present marks an exit, so this vnum is ignored and the west slot of links stays -1.
  room.exits[kWest].to_vnum = 77;  // not present (an exit into a deleted room): links nowhere
  auto ctx = f.ctx();
  write_room_source(ctx);
  // The east vnum lands third in the ten-slot links array. Case 0 writes the description as an
  // escaped C literal, then the exits. Case 1 returns the linked vnum for a direction.
  const std::string function =
      "BOOL temple_3001(int user, int com, int dir, TRoom *this_room, const char word[][WORD_LEN+1])\r\n"
      "{\r\n"
      "   static int links[]={ -1, -1, 3002, -1, -1, -1,  -1, -1, -1, -1 };\r\n"
      "   switch(com) {\r\n"
      "\tcase 0:\r\n"
      "\t   write_user(user, \"Two\\r\\nlines with \\\"quotes\\\".\");\r\n"
      "\t   exits_contents(user, links, \"\");\r\n"
      "      return 0;\r\n"
      "\r\n"
      "\tcase 1:\r\n"
      "      return links[dir];\r\n"
      "\t}\r\n"
      "\r\n"
      "   return 0;\r\n"
      "}\r\n\r\n";
  // The banner and the registration function come first, so only the tail of the output is
  // compared.
  EXPECT_TRUE(f.out.ends_with(function)) << f.out;
}

TEST(WriteOghamTest, LiteralsAndNamesAreValidC) {
  WriteFixture f(AreaFormat::Ogham16NT);
  // "3rd-area.v2.c" gives "_3rd_area_v2": only ".c" is dropped, '-' and '.' become '_', and a
  // leading underscore keeps the name from starting with a digit.
  f.doc->set_path("/areas/3rd-area.v2.c");
  f.doc->name = "Two\r\nlines";
  TRoom& room = f.add(f.doc->rooms, 1);
  room.description = std::string("back\\slash\ttab?\?/bell\x07\x7f\xe9", 24);
  auto ctx = f.ctx();
  write_room_source(ctx);
  // Each CR LF of the area name becomes a space in the banner, which gives two blanks here.
  EXPECT_NE(f.out.find("// Two  lines\r\n"), std::string::npos);
  EXPECT_NE(f.out.find("int _3rd_area_v2_reg("), std::string::npos);
  EXPECT_NE(f.out.find("BOOL _3rd_area_v2_1("), std::string::npos);
  EXPECT_NE(f.out.find("write_user(user, \"back\\\\slash\\011tab?\\?/bell\\007\\177\xe9\");"), std::string::npos)
      << f.out;
}

}  // namespace
}  // namespace brg
