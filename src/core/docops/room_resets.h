#pragma once

#include <cstdint>
#include <string>

namespace brg {

class TAreaDocument;
class TExit;
class TRoom;

// The resets that act on a room: its door resets ('D'), its exit
// randomization ('R') and the objects placed in it ('O'). A server stops at
// boot on a 'D' reset whose exit is no door, so these follow the exits and
// rooms they act on.

// The line comment of a door reset, e.g. "; Temple Close North" for a
// closed north door of the room Temple. Control bytes of the name become
// blanks, so the comment stays on its line.
std::string door_reset_comment(const std::string& room_name, int door_state, int direction);

// The line comment of a randomize reset: "; Randomize Temple".
std::string randomize_reset_comment(const std::string& room_name);

// Removes the exit's door reset from `resets`, notifying "removed", and
// clears the reference (`door_state` becomes 3). False when the exit held
// none.
bool drop_door_reset(TAreaDocument& doc, TExit& exit);

// Removes every 'D' and 'R' reset naming the room with `vnum`, notifying
// each. Returns how many went.
int remove_resets_of_room(TAreaDocument& doc, int16_t vnum);

}  // namespace brg
