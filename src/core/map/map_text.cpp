/*
 * Builds the text the area map shows about rooms. map_room_tip starts from the room's own
 * description and adds one line per laid-out exit, using where_to for the target and door_word for
 * the door state. find_map_room searches the laid-out rooms in a circle that starts just after a
 * given index, matching either a vnum or a case-blind piece of text.
 */
#include "core/map/map_text.h"

#include <algorithm>
#include <charconv>

#include "core/model/room.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

// Exits to another area, to a room that exists nowhere, or back to the room itself have no target
// room, so they return before layout.rooms is indexed by exit.to. A level is named only when the
// exit leads to a different level.
std::string where_to(const AreaLayout& layout, const LaidExit& exit) {
  const std::string vnum = "#" + std::to_string(exit.to_vnum);
  switch (exit.kind) {
    case ExitKind::OtherArea: return vnum + ", another area";
    case ExitKind::Nowhere: return vnum + ", a room that exists nowhere";
    case ExitKind::Loop: return "itself";
    default: break;
  }
  const LaidRoom& to = layout.rooms[exit.to];
  std::string text = vnum + " " + to.room->name;
  if (to.level != layout.rooms[exit.from].level) text += " (level " + level_name(to.level) + ")";
  return text;
}

const char* door_word(int state) {
  switch (state) {
    case 1: return " (closed)";
    case 2: return " (locked)";
    default: return "";
  }
}

// The needle must already be lower case, because only the text's characters are lowered during the
// comparison; an upper-case letter in the needle never matches.
bool holds(const std::string& text, const std::string& lowered_needle) {
  auto it = std::search(text.begin(), text.end(), lowered_needle.begin(), lowered_needle.end(),
                        [](char a, char b) { return ascii_lower(a) == b; });
  return it != text.end();
}

}  // namespace

std::string map_room_tip(const AreaLayout& layout, int room) {
  const LaidRoom& laid = layout.rooms[room];
  std::string tip = laid.room->describe();
  for (const LaidExit* e = layout.exits_begin(room); e != layout.exits_end(room); ++e) {
    tip += "\n";
    tip += direction_name(e->direction);
    tip += " to " + where_to(layout, *e) + door_word(e->door_state);
    if (e->one_way) tip += ", one-way";
  }
  return tip;
}

int find_map_room(const AreaLayout& layout, const std::string& text, int after) {
  const int n = int(layout.rooms.size());
  if (n == 0 || text.empty()) return -1;
  int vnum = 0;
  // The text counts as a vnum only when from_chars uses all of it. So "3001" searches by vnum,
  // while "3001a" or " 3001" searches names and descriptions.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), vnum);
  const bool is_vnum = error == std::errc() && end == text.data() + text.size();
  std::string needle = text;
  for (char& c : needle) c = ascii_lower(c);
  for (int k = 1; k <= n; ++k) {
    // Starting one past `after` and letting k run up to n visits each room once and ends at
    // `after` itself. For example, n = 5 and after = 3 tries 4, 0, 1, 2, 3; after = -1 (or
    // anything below it) tries 0 to 4.
    const int i = ((after < 0 ? -1 : after) + k) % n;
    const LaidRoom& r = layout.rooms[i];
    if (is_vnum ? r.vnum == vnum : holds(r.room->name, needle) || holds(r.room->description, needle)) return i;
  }
  return -1;
}

}  // namespace brg
