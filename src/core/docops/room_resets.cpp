/*
 * Builds the line comments of door and randomize resets, and removes the 'D' and 'R' resets tied
 * to an exit or a room through remove_reset, which notifies each removal.
 */
#include "core/docops/room_resets.h"

#include <vector>

#include "core/docops/reset_maintenance.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

constexpr const char* kStateWords[] = {" Open", " Close", " Lock"};
constexpr const char* kDirectionWords[kDirectionCount] = {" North", " East", " South", " West", " Up", " Down"};

}  // namespace

std::string door_reset_comment(const std::string& room_name, int door_state, int direction) {
  std::string comment = "; " + area_text(room_name, true);
  // A state or direction code outside its table adds no word: door_reset_comment("Temple", 1, 0)
  // gives "; Temple Close North", and a state of 3 gives "; Temple North".
  if (door_state >= 0 && door_state <= 2) comment += kStateWords[door_state];
  if (direction >= 0 && direction < kDirectionCount) comment += kDirectionWords[direction];
  return comment;
}

std::string randomize_reset_comment(const std::string& room_name) {
  return "; Randomize " + area_text(room_name, true);
}

bool drop_door_reset(TAreaDocument& doc, TExit& exit) {
  TReset* reset = exit.door_reset;
  if (!reset) return false;
  exit.door_reset = nullptr;
  exit.door_state = 3;
  remove_reset(doc, reset);
  return true;
}

int remove_resets_of_room(TAreaDocument& doc, int16_t vnum) {
  // Collected first, because removing from `resets` while iterating it would disturb the loop.
  std::vector<const TReset*> doomed;
  for (const TReset& reset : doc.resets) {
    if ((reset.command == 'D' || reset.command == 'R') && reset.argument1 == vnum) doomed.push_back(&reset);
  }
  for (const TReset* reset : doomed) remove_reset(doc, reset);
  return int(doomed.size());
}

}  // namespace brg
