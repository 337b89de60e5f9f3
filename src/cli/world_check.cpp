/*
 * Checks a set of loaded area files as one world. It first indexes every room, object and mobile
 * by vnum across all files, and only then runs the checks, since each needs the whole index. The
 * checks cover vnums defined in more than one file, vnums below 1, exits, resets and shops that
 * name things existing nowhere, and exits that do not lead back. They also cover door resets on
 * exits without doors and specials the reader dropped whose mobile is in no file. Each problem
 * becomes a Finding with the file, a kind code, the record, the vnum and a message.
 */
#include "cli/world_check.h"

#include <unordered_map>

#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg::cli {
namespace {

// Every room, object and mobile of the checked files by vnum (the first
// definition wins, as in a server that loads the files in order).
struct WorldIndex {
  // The maps point into the documents of the inputs, so those documents must outlive the checker.
  std::unordered_map<int, const TRoom*> rooms;
  std::unordered_map<int, const TObject*> objects;
  std::unordered_map<int, const TMobile*> mobiles;
  // Keyed by the address of any record, of any kind; it names the file that holds the first
  // definition in duplicate messages.
  std::unordered_map<const void*, std::string> file_of;

  const TRoom* room(int vnum) const { return find(rooms, vnum); }
  const TObject* object(int vnum) const { return find(objects, vnum); }
  const TMobile* mobile(int vnum) const { return find(mobiles, vnum); }

 private:
  template <class T>
  static const T* find(const std::unordered_map<int, const T*>& map, int vnum) {
    auto it = map.find(vnum);
    return it == map.end() ? nullptr : it->second;
  }
};

class Checker {
 public:
  explicit Checker(const std::vector<AreaInput>& areas) : areas_(areas) {}

  // Findings are moved out at the end, so each Checker runs once, as check_world uses it.
  std::vector<Finding> run(const std::vector<std::pair<std::string, int>>& dropped_specials) {
    index_and_find_duplicates();
    for (const AreaInput& area : areas_) {
      check_vnum_ranges(area);
      check_exits(area);
      check_resets(area);
      check_shops(area);
    }
    // A dropped special is reported only when its mobile is missing from every checked file.
    for (const auto& [file, vnum] : dropped_specials)
      if (!index_.mobile(vnum))
        add(file, "missing-mobile", format("special M %d", vnum), vnum,
            format("special procedure for mobile #%d, which exists nowhere", vnum));
    return std::move(findings_);
  }

 private:
  void add(const std::string& file, const char* kind, std::string record, int vnum, std::string message) {
    findings_.push_back({file, kind, std::move(record), vnum, std::move(message)});
  }

  template <class T, class List>
  void index_kind(const AreaInput& area, const List& list, std::unordered_map<int, const T*>& map,
                  const char* noun) {
    for (const T& record : list) {
      // emplace keeps the first definition; a later one is reported only when it sits in another
      // file. For room 3001 in a.are and again in b.are, the finding goes on b.are, naming a.are.
      auto [it, inserted] = map.emplace(record.vnum, &record);
      index_.file_of[&record] = area.file;
      if (!inserted && index_.file_of[it->second] != area.file)
        add(area.file, "duplicate-vnum", format("%s #%d", noun, record.vnum), record.vnum,
            format("%s #%d is also defined in %s", noun, record.vnum, index_.file_of[it->second].c_str()));
    }
  }

  void index_and_find_duplicates() {
    for (const AreaInput& area : areas_) {
      index_kind<TRoom>(area, area.doc->rooms, index_.rooms, "room");
      index_kind<TObject>(area, area.doc->objects, index_.objects, "object");
      index_kind<TMobile>(area, area.doc->mobiles, index_.mobiles, "mobile");
    }
  }

  template <class List>
  void check_range(const AreaInput& area, const List& list, const char* noun) {
    for (const auto& record : list)
      if (record.vnum < 1)
        add(area.file, "vnum-range", format("%s #%d", noun, record.vnum), record.vnum,
            format("%s vnum %d is outside 1 to 32767", noun, record.vnum));
  }

  void check_vnum_ranges(const AreaInput& area) {
    check_range(area, area.doc->rooms, "room");
    check_range(area, area.doc->objects, "object");
    check_range(area, area.doc->mobiles, "mobile");
  }

  void check_exits(const AreaInput& area) {
    for (const TRoom& room : area.doc->rooms) {
      std::string record = format("room #%d", room.vnum);
      for (int d = 0; d < kDirectionCount; ++d) {
        if (!room.exit_present[d]) continue;
        const TExit& exit = room.exits[d];
        if (exit.to_vnum <= 0) continue;  // no destination by design
        const TRoom* to = index_.room(exit.to_vnum);
        if (!to) {
          add(area.file, "missing-room", record, room.vnum,
              format("exit %s leads to room #%d, which exists nowhere", direction_name(d), exit.to_vnum));
          continue;
        }
        // For room 10 whose north exit leads to room 11, room 11 must have a south exit back to
        // 10; a missing south exit, or one leading to 12, reports room 10.
        int back = reverse_direction(d);
        if (!to->exit_present[back] || to->exits[back].to_vnum != room.vnum)
          add(area.file, "one-way-exit", record, room.vnum,
              format("exit %s leads to room #%d, whose %s exit does not lead back", direction_name(d),
                     exit.to_vnum, direction_name(back)));
      }
    }
  }

  void need_room(const AreaInput& area, const std::string& record, int vnum, const char* role) {
    if (!index_.room(vnum))
      add(area.file, "missing-room", record, vnum, format("%s #%d exists nowhere", role, vnum));
  }
  void need_object(const AreaInput& area, const std::string& record, int vnum, const char* role) {
    if (!index_.object(vnum))
      add(area.file, "missing-object", record, vnum, format("%s #%d exists nowhere", role, vnum));
  }
  void need_mobile(const AreaInput& area, const std::string& record, int vnum, const char* role) {
    if (!index_.mobile(vnum))
      add(area.file, "missing-mobile", record, vnum, format("%s #%d exists nowhere", role, vnum));
  }

  // For a door reset, argument1 is the room and argument2 the direction; a missing room is
  // reported through need_room instead.
  void check_door_reset(const AreaInput& area, const std::string& record, const TReset& reset) {
    const TRoom* room = index_.room(reset.argument1);
    if (!room) {
      need_room(area, record, reset.argument1, "room");
      return;
    }
    int d = reset.argument2;
    if (d < 0 || d >= kDirectionCount) return;  // refused by the reader already
    if (!room->exit_present[d] || !room->exits[d].is_door())
      add(area.file, "door-reset-without-door", record, reset.argument1,
          format("door reset on the %s exit of room #%d, which is not a door", direction_name(d),
                 reset.argument1));
  }

  void check_resets(const AreaInput& area) {
    // Comment resets ('*') are counted too, so the position matches the reset's place in the file,
    // as in "reset 4 (M 3000 1 3001)".
    long position = 0;
    for (const TReset& reset : area.doc->resets) {
      ++position;
      if (reset.command == '*') continue;
      std::string record = format("reset %ld (%c %d %d %d)", position, reset.command, reset.argument1,
                                  reset.argument2, reset.argument3);
      // M and O resets place their thing in the room given by argument3, and P puts an object into
      // the container given by argument3. E and G check only the object, R checks a room, and any
      // other command is not checked.
      switch (reset.command) {
        case 'M':
          need_mobile(area, record, reset.argument1, "mobile");
          need_room(area, record, reset.argument3, "room");
          break;
        case 'O':
          need_object(area, record, reset.argument1, "object");
          need_room(area, record, reset.argument3, "room");
          break;
        case 'P':
          need_object(area, record, reset.argument1, "object");
          need_object(area, record, reset.argument3, "container");
          break;
        case 'E':
        case 'G':
          need_object(area, record, reset.argument1, "object");
          break;
        case 'R':
          need_room(area, record, reset.argument1, "room");
          break;
        case 'D':
          check_door_reset(area, record, reset);
          break;
        default:
          break;
      }
    }
  }

  void check_shops(const AreaInput& area) {
    // Each shop is named by its keeper's vnum, since that vnum is what must exist.
    for (const TShopData& shop : area.doc->shops)
      need_mobile(area, format("shop %d", shop.keeper), shop.keeper, "shopkeeper");
  }

  const std::vector<AreaInput>& areas_;
  WorldIndex index_;
  std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> check_world(const std::vector<AreaInput>& areas,
                                 const std::vector<std::pair<std::string, int>>& dropped_specials) {
  // A fresh Checker per call, so no index or findings carry over between worlds.
  return Checker(areas).run(dropped_specials);
}

}  // namespace brg::cli
