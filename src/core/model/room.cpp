/*
 * Names and reverses directions, maps a door line's locks value to exit flags by area dialect, and
 * implements TRoom's copying, comparison and text output. A copied room owns copies of its object
 * resets in owned_obj_resets_ but shares the mob reset pointers. refer_to_obj_resets switches a
 * room back to referring to resets held elsewhere.
 */
#include "core/model/room.h"

#include "core/model/area_format.h"
#include "core/model/reset.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

constexpr const char* kDirectionNames[kDirectionCount] = {"North", "East", "South", "West", "Up", "Down"};

// Locks value 1..8 of a door line to exit flags, per lock table.
constexpr int16_t kRomLocks[9] = {0, 1, 33, 65, 97, 0, 0, 0, 0};
// Both tables are indexed by the locks value 0..8; the dialect's rom_lock_codes chooses which one
// is used.
constexpr int16_t kMercLocks[9] = {0, 1, 33, 17, 49, 65, 97, 81, 113};

}  // namespace

const char* direction_name(int direction) {
  return direction >= 0 && direction < kDirectionCount ? kDirectionNames[direction] : "";
}

int reverse_direction(int direction) {
  static constexpr int kReverse[kDirectionCount] = {kSouth, kWest, kNorth, kEast, kDown, kUp};
  // For example, kEast (1) gives kWest (3); values outside 0..5 come back unchanged.
  return direction >= 0 && direction < kDirectionCount ? kReverse[direction] : direction;
}

int16_t exit_flags_from_locks(AreaFormat format, int32_t locks) {
  // The range check keeps the index inside the nine-entry tables, so 9 or -1 gives 0.
  if (locks < 0 || locks > 8) return 0;
  return dialect(format).rom_lock_codes ? kRomLocks[locks] : kMercLocks[locks];
}

TRoom::TRoom(TAreaDocument* owner) : TVNumObj(owner) {}

TRoom::TRoom(const TRoom& other) : TVNumObj(other) { copy_from(other); }

TRoom& TRoom::operator=(const TRoom& other) {
  if (this == &other) return *this;
  TVNumObj::operator=(other);
  // The lists are emptied first, because copy_from assigns over them.
  extra_descrs.clear();
  room_obj_resets.clear();
  room_mob_resets.clear();
  // The lists are emptied before the copies are made, so copying a room's
  // own object resets into itself must go through a temporary.
  std::vector<std::unique_ptr<TReset>> old_owned = std::move(owned_obj_resets_);
  copy_from(other);
  return *this;
}

TRoom::~TRoom() = default;

void TRoom::copy_from(const TRoom& other) {
  name = other.name;
  description = other.description;
  clan = other.clan;
  owner = other.owner;
  room_flags = other.room_flags;
  sector = other.sector;
  heal_rate = other.heal_rate;
  mana_rate = other.mana_rate;
  random_reset = other.random_reset;
  exit_present = other.exit_present;
  // Absent directions are skipped, so their TExit values stay as they were in this room.
  for (int d = 0; d < kDirectionCount; ++d) {
    if (!other.exit_present[d]) continue;
    const TExit& from = other.exits[d];
    TExit& to = exits[d];
    to.to_room = from.to_room;
    to.to_vnum = from.to_vnum;
    to.exit_flags = from.exit_flags;
    to.key = from.key;
    to.door_reset = from.door_reset;
    to.door_state = from.door_state;
    to.keyword = from.keyword;
    to.description = from.description;
  }
  extra_descrs = other.extra_descrs;
  // The new pointer list refers to this room's own copies, in the source order.
  std::vector<std::unique_ptr<TReset>> owned;
  std::vector<TReset*> obj_resets;
  for (const TReset* reset : other.room_obj_resets) {
    owned.push_back(std::make_unique<TReset>(*reset));
    obj_resets.push_back(owned.back().get());
  }
  owned_obj_resets_ = std::move(owned);
  room_obj_resets = std::move(obj_resets);
  // Mob resets are shared as pointers, not copied.
  room_mob_resets = other.room_mob_resets;
}

bool TRoom::operator==(const TRoom& other) const {
  if (name != other.name || description != other.description || room_flags != other.room_flags ||
      sector != other.sector || exit_present != other.exit_present || heal_rate != other.heal_rate ||
      mana_rate != other.mana_rate || clan != other.clan || owner != other.owner)
    return false;
  // Only present exits are compared; to_room, door_reset and door_state are not.
  for (int d = 0; d < kDirectionCount; ++d) {
    if (!exit_present[d]) continue;
    const TExit& a = exits[d];
    const TExit& b = other.exits[d];
    if (a.to_vnum != b.to_vnum || a.exit_flags != b.exit_flags || a.key != b.key || a.keyword != b.keyword ||
        a.description != b.description)
      return false;
  }
  return true;
}

void TRoom::refer_to_obj_resets(std::vector<TReset*> resets) {
  room_obj_resets = std::move(resets);
  // The buffer goes too: saved states of rooms hold no copies at all.
  std::vector<std::unique_ptr<TReset>>().swap(owned_obj_resets_);
}

bool TRoom::has_any_exit() const {
  for (int present : exit_present)
    if (present) return true;
  return false;
}

std::string TRoom::describe() const { return format("#%d: ", vnum) + name; }

void TRoom::append_texts(std::string& out) const {
  // Name and description each end in CRLF, followed by the extra descriptions.
  out += name;
  out += "\r\n";
  out += description;
  out += "\r\n";
  append_extra_texts(out, extra_descrs);
}

}  // namespace brg
