#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/model/extra_descr.h"
#include "core/model/merc_obj.h"

namespace brg {

class TRoom;
class TReset;
class TMobReset;
enum class AreaFormat : int;

inline constexpr int kDirectionCount = 6;
enum Direction : int { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3, kUp = 4, kDown = 5 };

// "North", "East", ... by direction number; "" outside 0..5.
const char* direction_name(int direction);
// North <-> South, East <-> West, Up <-> Down.
int reverse_direction(int direction);

// Exit flag bits.
enum ExitFlag : int16_t {
  kExitDoor = 1,
  kExitBashProof = 16,
  kExitPickProof = 32,
  kExitNoPass = 64,
};

// Exit flags of the locks value of a door line; 0 for values outside the table.
int16_t exit_flags_from_locks(AreaFormat format, int32_t locks);

// A plain value inside its room: six of them sit in every room, present or
// not, so it is kept to 40 bytes.
class TExit {
 public:
  TRoom* to_room = nullptr;
  SharedText keyword;
  SharedText description;
  TReset* door_reset = nullptr;
  int16_t to_vnum = -1;
  int16_t exit_flags = 0;
  int16_t key = -1;
  int8_t door_state = 3;  // 0 open, 1 closed, 2 locked, 3 no door reset

  bool is_door() const { return (exit_flags & kExitDoor) != 0; }
};

class TRoom : public TVNumObj {
 public:
  explicit TRoom(TAreaDocument* owner = nullptr);
  // Copies for the room dialog: the copy owns copies of the object resets.
  TRoom(const TRoom& other);
  TRoom& operator=(const TRoom& other);
  ~TRoom() override;

  // Compares what an edit can change; extra descriptions, reset lists and
  // door states do not count.
  bool operator==(const TRoom& other) const;

  std::string describe() const override;
  // The room's texts for the clipboard dump of a whole area.
  void append_texts(std::string& out) const;

  // Makes the room refer to object resets held elsewhere (its document's),
  // dropping the copies a working copy owns.
  void refer_to_obj_resets(std::vector<TReset*> resets);

  bool has_exit(int direction) const { return exit_present[direction] != 0; }
  bool has_any_exit() const;

  // In an order that leaves no gaps: a large area holds 32,767 rooms.
  uint32_t room_flags = 0;
  std::vector<TExtraDescr> extra_descrs;
  std::array<TExit, kDirectionCount> exits;
  std::array<uint8_t, kDirectionCount> exit_present{};
  int16_t heal_rate = 100;
  int16_t mana_rate = 100;
  int32_t sector = 0;
  SharedText name;
  SharedText description;
  SharedText clan;
  SharedText owner;
  std::vector<TMobReset*> room_mob_resets;  // not owned
  std::vector<TReset*> room_obj_resets;     // not owned in a document's room
  TReset* random_reset = nullptr;

 private:
  void copy_from(const TRoom& other);
  // A copy holds its own copies of the object resets; a document's room
  // holds none.
  std::vector<std::unique_ptr<TReset>> owned_obj_resets_;
};

}  // namespace brg
