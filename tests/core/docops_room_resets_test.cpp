/*
 * Tests the room-reset helpers: the comment text written for door and randomize resets, dropping a
 * door reset from an exit, and removing the resets that act on a room when it is deleted. The
 * fixture's `door()` wires an exit to a reset by hand, and `commands()` joins the reset letters in
 * list order so each result can be compared as one string.
 */
#include <gtest/gtest.h>

#include "core/docops/record_ops.h"
#include "core/docops/room_resets.h"
#include "docops_fixture.h"

namespace brg {
namespace {

class RoomResetsTest : public DocOpsTest {
 protected:
  TExit& door(TRoom& room, int direction, int to_vnum, TReset* reset) {
    room.exit_present[direction] = 1;
    TExit& exit = room.exits[direction];
    exit.to_vnum = int16_t(to_vnum);
    exit.to_room = doc->find_room(to_vnum);
    exit.exit_flags = kExitDoor;
    exit.door_reset = reset;
    // An exit with no reset gets door state 3, the same value drop_door_reset leaves behind.
    exit.door_state = reset ? reset->argument3 : 3;
    return exit;
  }
  std::string commands() const {
    std::string out;
    for (const TReset& reset : doc->resets) out += reset.command;
    return out;
  }
};

TEST_F(RoomResetsTest, CommentsNameRoomStateAndDirection) {
  EXPECT_EQ(door_reset_comment("Temple", 1, kNorth), "; Temple Close North");
  EXPECT_EQ(door_reset_comment("Hall", 0, kDown), "; Hall Open Down");
  EXPECT_EQ(door_reset_comment("Vault", 2, kWest), "; Vault Lock West");
  // Each line-break character becomes a space, so "\r\n" gives two spaces, and a trailing newline
  // gives the trailing space on the next line.
  EXPECT_EQ(door_reset_comment("Two\r\nlines", 1, kUp), "; Two  lines Close Up");
  EXPECT_EQ(randomize_reset_comment("Maze\n"), "; Randomize Maze ");
}

TEST_F(RoomResetsTest, DroppingADoorResetRemovesItAndClearsTheExit) {
  TRoom& temple = add_room(3001, "Temple");
  add_room(3005);
  add_reset('O', 3020, 1, 3001);
  TReset& d = add_reset('D', 3001, 0, 1);
  TExit& north = door(temple, kNorth, 3005, &d);
  view.clear();

  EXPECT_TRUE(drop_door_reset(*doc, north));
  EXPECT_EQ(north.door_reset, nullptr);
  EXPECT_EQ(north.door_state, 3);
  EXPECT_EQ(commands(), "O");
  EXPECT_TRUE(doc->is_dirty());
  EXPECT_EQ(view.events, (std::vector<Notification>{{kRecordRemoved, kResets, 1, &d}}));
  // The exit no longer has a reset, so a second drop does nothing and reports false.
  EXPECT_FALSE(drop_door_reset(*doc, north));
}

// Deleting a room takes with it the resets that act on it, the door resets
// of the exits of other rooms that led there and, on Yes, what is placed in
// it with its contents; resets of other rooms stay.
TEST_F(RoomResetsTest, DeletingARoomRemovesTheResetsActingOnIt) {
  TRoom& temple = add_room(3001, "Temple");
  TRoom& square = add_room(3005, "Square");
  TRoom& hall = add_room(3010, "Hall");
  TReset& temple_door = add_reset('D', 3001, kSouth, 1);
  TReset& square_door = add_reset('D', 3005, kNorth, 2);
  TReset& hall_door = add_reset('D', 3010, kDown, 0);
  add_reset('O', 3020, 1, 3005);
  add_reset('P', 3021, 1, 3020);
  add_reset('R', 3005, 4, 0);
  add_reset('O', 3022, 1, 3010);
  add_placement(3000, 1, 3005);
  door(temple, kSouth, 3005, &temple_door);
  door(square, kNorth, 3001, &square_door);
  door(hall, kDown, 3001, &hall_door);
  view.clear();
  app.ui.answers.push_back(Answer::Yes);  // the placements go too

  // Six resets go: the square's own D, the temple's D whose exit leads to the square, the O with
  // its P, the R and the placement's M. The hall's door leads to 3001 and stays, leaving "DO".
  delete_record(*doc, kRooms, 1);

  EXPECT_EQ(app.ui.questions().size(), 1u);
  EXPECT_EQ(doc->rooms.size(), 2u);
  EXPECT_EQ(commands(), "DO");
  EXPECT_FALSE(temple.has_exit(kSouth));
  EXPECT_EQ(temple.exits[kSouth].door_reset, nullptr);
  EXPECT_EQ(hall.exits[kDown].door_reset, &hall_door);
  int removed_resets = 0;
  for (const Notification& n : view.events) removed_resets += n.event == kRecordRemoved && n.collection == kResets;
  EXPECT_EQ(removed_resets, 6);
  EXPECT_TRUE(doc->mob_resets.empty());
}

// Both rooms have vnum 3001. Deleting the second keeps the R because the first room still has that
// vnum; deleting the last one removes it.
TEST_F(RoomResetsTest, ResetsOfADuplicateVnumStayWithTheRoomTheyReach) {
  add_room(3001, "First");
  add_room(3001, "Second");
  add_reset('R', 3001, 6, 0);
  delete_record(*doc, kRooms, 1);
  EXPECT_EQ(commands(), "R");
  delete_record(*doc, kRooms, 0);
  EXPECT_EQ(commands(), "");
}

}  // namespace
}  // namespace brg
