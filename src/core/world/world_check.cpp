/*
 * Checks a world's areas together. First the room, object and mobile vnums of every area, checked
 * or not, go into flat tables that keep the first definition, and duplicates across files are
 * reported. Then each checked area's vnum ranges, exits, resets, shops and trigger lines are
 * checked against those tables, and after that the dropped specials. A finding is an error only
 * with a server profile and a kind other than one-way-exit, and a missing reference in an
 * incomplete world is always a warning. The Checker keeps the area being checked in area_, which
 * add and missing read, so they run only after it is set.
 */
#include "core/world/world_check.h"

#include <string_view>
#include <unordered_set>

#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/ui/document_observer.h"

namespace brg {
namespace {

// Where a vnum is first defined (a server that loads the files in order
// keeps the first definition). Vnums are 16-bit, so a flat table by vnum
// answers every lookup at once.
struct Definition {
  // -1 marks a vnum nobody defines; position is the record's index in that area's list.
  int area = -1;
  int position = 0;
};

class VnumTable {
 public:
  VnumTable() : slots_(kSlots) {}
  // The int16_t cast and mask map every int into the table. Example: -1 becomes 0xFFFF and 32768
  // becomes 0x8000, so out-of-range vnums share slots with others.
  Definition& at(int vnum) { return slots_[size_t(int16_t(vnum)) & 0xFFFF]; }
  bool defined(int vnum) const { return slots_[size_t(int16_t(vnum)) & 0xFFFF].area >= 0; }

 private:
  static constexpr size_t kSlots = 65536;
  std::vector<Definition> slots_;
};

// How a finding is taken by a server when it boots, from the servers'
// load checks: everything here but a one-way exit stops the boot.
bool stops_boot(const char* kind, const WorldCheckOptions& options) {
  // With no server profile every finding is a warning.
  if (!options.server) return false;
  return std::string_view(kind) != "one-way-exit";
}

class Checker {
 public:
  Checker(const std::vector<WorldArea>& areas, const WorldCheckOptions& options)
      : areas_(areas), options_(options) {}

  std::vector<WorldFinding> run(const std::vector<std::pair<std::string, int>>& dropped_specials) {
    // Indexing comes first because the checks resolve references against the tables of all areas.
    index_and_find_duplicates();
    for (size_t i = 0; i < areas_.size(); ++i) {
      if (!areas_[i].checked) continue;
      area_ = &areas_[i];
      check_vnum_ranges();
      check_exits();
      check_resets();
      check_shops();
      check_trigger_lines();
    }
    for (const auto& [file, vnum] : dropped_specials) {
      const WorldArea* area = area_named(file);
      // A special from a listed but unchecked area is not reported. One from a file none of the
      // areas has is reported under a WorldArea built on the spot from the file name, with no
      // document, counted as complete.
      if (area && !area->checked) continue;
      if (mobiles_.defined(vnum)) continue;
      WorldArea unnamed{file, nullptr, true, true};
      area_ = area ? area : &unnamed;
      // Position -1: no record holds a dropped special.
      missing("missing-mobile", kMobiles, -1, format("special M %d", vnum), vnum, vnum, "special procedure for mobile",
              true);
    }
    return std::move(findings_);
  }

 private:
  const WorldArea* area_named(const std::string& file) const {
    for (const WorldArea& area : areas_)
      if (area.file == file) return &area;
    return nullptr;
  }

  void add(const WorldArea& area, const char* kind, int collection, int position, std::string record, int vnum,
           std::string message, bool stops) {
    findings_.push_back({area.file, area.doc, kind, collection, position, std::move(record), vnum,
                         std::move(message), stops ? Severity::Error : Severity::Warning});
  }
  void add(const char* kind, int collection, int position, std::string record, int vnum, std::string message) {
    add(*area_, kind, collection, position, std::move(record), vnum, std::move(message), stops_boot(kind, options_));
  }

  // A reference nothing resolves: it exists nowhere when the whole world
  // is here, else it may live in an area nobody opened. `what` names the
  // reference ("exit north leads to room"); `which` puts a comma before
  // the verdict, where `what` is a clause of its own.
  void missing(const char* kind, int collection, int position, std::string record, int record_vnum, int vnum,
               const std::string& what, bool which) {
    const char* comma = which ? ", which" : "";
    // Example messages: with a complete world, "exit north leads to room #3001, which exists
    // nowhere"; otherwise "exit north leads to room #3001, not found in the open areas", always as
    // a warning.
    if (area_->world_complete) {
      add(kind, collection, position, std::move(record), record_vnum,
          format("%s #%d%s exists nowhere", what.c_str(), vnum, comma));
      return;
    }
    add(*area_, kind, collection, position, std::move(record), record_vnum,
        format("%s #%d%s not found in the open areas", what.c_str(), vnum, which ? "," : ""), false);
  }

  template <class List>
  void index_kind(size_t area, const List& list, VnumTable& table, int collection, const char* noun) {
    int position = 0;
    // position is raised once per record on either path, so it stays the record's index in the
    // list.
    for (const auto& record : list) {
      // The table is shared by all areas, so the first area in world order that defines a vnum
      // owns it.
      Definition& first = table.at(record.vnum);
      if (first.area < 0) {
        first = {int(area), position++};
        continue;
      }
      // Two definitions in the same file give no finding here.
      const WorldArea& here = areas_[area];
      const WorldArea& there = areas_[size_t(first.area)];
      // The second definition is the fault; when only the first one's area
      // is checked, it is told there instead.
      if (there.file != here.file && here.checked)
        add(here, "duplicate-vnum", collection, position, format("%s #%d", noun, record.vnum), record.vnum,
            format("%s #%d is also defined in %s", noun, record.vnum, there.file.c_str()),
            stops_boot("duplicate-vnum", options_));
      else if (there.file != here.file && there.checked)
        add(there, "duplicate-vnum", collection, first.position, format("%s #%d", noun, record.vnum), record.vnum,
            format("%s #%d is also defined in %s", noun, record.vnum, here.file.c_str()),
            stops_boot("duplicate-vnum", options_));
      ++position;
    }
  }

  void index_and_find_duplicates() {
    for (size_t i = 0; i < areas_.size(); ++i) {
      // Every area is indexed, the unchecked ones too, so their definitions resolve references and
      // take part in duplicate checks.
      const TAreaDocument& doc = *areas_[i].doc;
      // Programs are gathered from all areas before any trigger line is checked.
      for (const TMobProgCode& program : doc.programs) programs_.insert(program.vnum);
      index_kind(i, doc.rooms, rooms_, kRooms, "room");
      index_kind(i, doc.objects, objects_, kObjects, "object");
      index_kind(i, doc.mobiles, mobiles_, kMobiles, "mobile");
    }
  }

  template <class List>
  void check_range(const List& list, int collection, const char* noun) {
    int position = 0;
    for (const auto& record : list) {
      // Only vnums below 1 are reported here.
      if (record.vnum < 1)
        add("vnum-range", collection, position, format("%s #%d", noun, record.vnum), record.vnum,
            format("%s vnum %d is outside 1 to 32767", noun, record.vnum));
      ++position;
    }
  }

  void check_vnum_ranges() {
    check_range(area_->doc->rooms, kRooms, "room");
    check_range(area_->doc->objects, kObjects, "object");
    check_range(area_->doc->mobiles, kMobiles, "mobile");
  }

  const TRoom* room(int vnum) {
    Definition& at = rooms_.at(vnum);
    // Resolves to the first definition's record, which may lie in another area's room list.
    return at.area < 0 ? nullptr : &areas_[size_t(at.area)].doc->rooms[size_t(at.position)];
  }

  void check_exits() {
    int position = 0;
    for (const TRoom& here : area_->doc->rooms) {
      for (int d = 0; d < kDirectionCount; ++d) {
        if (!here.exit_present[d]) continue;
        const TExit& exit = here.exits[d];
        if (exit.to_vnum <= 0) continue;  // no destination by design
        const TRoom* to = room(exit.to_vnum);
        if (!to) {
          missing("missing-room", kRooms, position, format("room #%d", here.vnum), here.vnum, exit.to_vnum,
                  format("exit %s leads to room", direction_name(d)), true);
          continue;
        }
        // A two-way exit needs the destination's reverse exit to lead to this room's vnum.
        // Example: 100 east to 101 needs 101's west exit to lead to 100.
        int back = reverse_direction(d);
        if (!to->exit_present[back] || to->exits[back].to_vnum != here.vnum)
          add("one-way-exit", kRooms, position, format("room #%d", here.vnum), here.vnum,
              format("exit %s leads to room #%d, whose %s exit does not lead back", direction_name(d),
                     exit.to_vnum, direction_name(back)));
      }
      ++position;
    }
  }

  // A finding's name for a reset; made only for findings, since a world
  // has many resets and few of them are faulty.
  static std::string reset_label(int position, const TReset& reset) {
    // The + 1 makes labels 1-based, as the renumber's reset labels are.
    return format("reset %d (%c %d %d %d)", position + 1, reset.command, reset.argument1, reset.argument2,
                  reset.argument3);
  }

  void need(const VnumTable& table, int position, const TReset& reset, int vnum, const char* role,
            const char* kind) {
    // Resets have no vnum of their own, so the finding's vnum is the missing one; with no comma
    // the message reads "room #3001 exists nowhere".
    if (!table.defined(vnum)) missing(kind, kResets, position, reset_label(position, reset), vnum, vnum, role, false);
  }

  void check_door_reset(int position, const TReset& reset) {
    const TRoom* at = room(reset.argument1);
    // With no room there is no exit to look at, so only the missing room is reported.
    if (!at) {
      need(rooms_, position, reset, reset.argument1, "room", "missing-room");
      return;
    }
    int d = reset.argument2;
    if (d < 0 || d >= kDirectionCount) return;  // refused by the reader already
    // Reported when the exit is absent or is not a door.
    if (!at->exit_present[d] || !at->exits[d].is_door())
      add("door-reset-without-door", kResets, position, reset_label(position, reset), reset.argument1,
          format("door reset on the %s exit of room #%d, which is not a door", direction_name(d),
                 reset.argument1));
  }

  void check_resets() {
    // Starts at -1 and is raised before the '*' skip, so comment lines keep positions equal to
    // list indexes.
    int position = -1;
    for (const TReset& reset : area_->doc->resets) {
      ++position;
      if (reset.command == '*') continue;
      switch (reset.command) {
        case 'M':
          need(mobiles_, position, reset, reset.argument1, "mobile", "missing-mobile");
          need(rooms_, position, reset, reset.argument3, "room", "missing-room");
          break;
        case 'O':
          need(objects_, position, reset, reset.argument1, "object", "missing-object");
          need(rooms_, position, reset, reset.argument3, "room", "missing-room");
          break;
        case 'P':
          need(objects_, position, reset, reset.argument1, "object", "missing-object");
          need(objects_, position, reset, reset.argument3, "container", "missing-object");
          break;
        case 'E':
        case 'G':
          need(objects_, position, reset, reset.argument1, "object", "missing-object");
          break;
        case 'R':
          need(rooms_, position, reset, reset.argument1, "room", "missing-room");
          break;
        case 'D':
          check_door_reset(position, reset);
          break;
        default:
          break;
      }
    }
  }

  void check_shops() {
    int position = 0;
    for (const TShopData& shop : area_->doc->shops) {
      // The record is named by its keeper, e.g. "shop 3000".
      if (!mobiles_.defined(shop.keeper))
        missing("missing-mobile", kShops, position, format("shop %d", shop.keeper), shop.keeper, shop.keeper,
                "shopkeeper", false);
      ++position;
    }
  }

  // An OLC trigger line names its program by vnum; the server looks every
  // one up once all files are read and stops when one is missing.
  void check_trigger_lines() {
    int position = 0;
    for (const TMobile& mobile : area_->doc->mobiles) {
      // Each missing program gives its own finding, so one mobile can have several.
      for (const TMobTrigger& line : mobile.triggers)
        if (!programs_.contains(line.program))
          missing("missing-program", kMobiles, position, format("mobile #%d", mobile.vnum), mobile.vnum,
                  line.program, format("trigger line %s names program", line.trigger.c_str()), true);
      ++position;
    }
  }

  const std::vector<WorldArea>& areas_;
  const WorldCheckOptions& options_;
  const WorldArea* area_ = nullptr;
  VnumTable rooms_;
  VnumTable objects_;
  VnumTable mobiles_;
  std::unordered_set<int32_t> programs_;  // program vnums are a space of their own
  std::vector<WorldFinding> findings_;
};

}  // namespace

std::vector<WorldFinding> check_world(const std::vector<WorldArea>& areas,
                                      const std::vector<std::pair<std::string, int>>& dropped_specials,
                                      const WorldCheckOptions& options) {
  // A fresh Checker per call, with three 65536-slot tables.
  return Checker(areas, options).run(dropped_specials);
}

std::string finding_counts_text(int errors, int warnings) {
  // Example: 0 errors and 3 warnings give "3 warnings".
  if (errors == 0 && warnings == 0) return "no problems";
  auto count = [](int n, const char* noun) { return format("%d %s%s", n, noun, n == 1 ? "" : "s"); };
  if (warnings == 0) return count(errors, "error");
  if (errors == 0) return count(warnings, "warning");
  return count(errors, "error") + ", " + count(warnings, "warning");
}

}  // namespace brg
