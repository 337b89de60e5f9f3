#include "core/model/area_document.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>

#include "core/flagdb/type_library.h"
#include "core/io/paths.h"
#include "core/model/text_util.h"

namespace brg {

TAreaDocument::TAreaDocument(AppServices& app) : app_(&app) {
  mobiles.set_journal(&history_, kMobiles);
  objects.set_journal(&history_, kObjects);
  rooms.set_journal(&history_, kRooms);
  helps.set_journal(&history_, kHelps);
  shops.set_journal(&history_, kShops);
  resets.set_journal(&history_, kResets);
  mob_resets.set_journal(&history_, kMobResets);
}

// The collections go before the history, and must not report to it.
TAreaDocument::~TAreaDocument() {
  mobiles.set_journal(nullptr, kMobiles);
  objects.set_journal(nullptr, kObjects);
  rooms.set_journal(nullptr, kRooms);
  helps.set_journal(nullptr, kHelps);
  shops.set_journal(nullptr, kShops);
  resets.set_journal(nullptr, kResets);
  mob_resets.set_journal(nullptr, kMobResets);
}

AreaFormat TAreaDocument::save_format() const {
  const AreaFormat current = format();
  if (current == AreaFormat::ROM24 && read_format == AreaFormat::ROM24OLC) return AreaFormat::ROM24OLC;
  return current;
}

std::string TAreaDocument::title() const {
  if (path_.empty()) return "Untitled";
  return std::string(file_name_of(path_));
}

bool TAreaDocument::file_changed_on_disk() const {
  return !stamped_path.empty() && stamped_path == path_ && stamp_of(path_) != file_stamp;
}

void TAreaDocument::attach(DocumentObserver* observer) {
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void TAreaDocument::detach(DocumentObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void TAreaDocument::notify(int event, int collection, int position, const TMercObj* removed) {
  ChangeHint hint{collection, position, removed};
  // A view may detach itself while handling the event.
  std::vector<DocumentObserver*> targets = observers_;
  for (DocumentObserver* observer : targets) observer->document_changed(event, hint);
}

void TAreaDocument::notify_revert() {
  std::vector<DocumentObserver*> targets = observers_;
  for (DocumentObserver* observer : targets) observer->document_reverted();
}

void TAreaDocument::notify_reloaded() {
  std::vector<DocumentObserver*> targets = observers_;
  for (DocumentObserver* observer : targets) observer->document_reloaded();
}

void TAreaDocument::retire(std::unique_ptr<TMercObj> record) {
  if (record) {
    const TMercObj* key = record.get();
    retired_.emplace(key, std::move(record));
  }
}

std::unique_ptr<TMercObj> TAreaDocument::unretire(const TMercObj* record) {
  auto it = retired_.find(record);
  if (it == retired_.end()) return nullptr;
  std::unique_ptr<TMercObj> out = std::move(it->second);
  retired_.erase(it);
  return out;
}

void TAreaDocument::link_exits() {
  for (TRoom& room : rooms) {
    for (int d = 0; d < kDirectionCount; ++d) {
      if (!room.exit_present[d]) continue;
      TExit& exit = room.exits[d];
      exit.to_room = exit.to_vnum > 0 ? find_room(exit.to_vnum) : nullptr;
    }
    if (!room.has_any_exit()) room.room_flags |= kRoomNoExits;
  }
}

std::pair<int, int> TAreaDocument::vnum_span() const {
  int lowest = 0, highest = -1;
  auto cover = [&](const auto& list) {
    for (const auto& record : list) {
      if (highest < lowest || record.vnum < lowest) lowest = record.vnum;
      if (highest < lowest || record.vnum > highest) highest = record.vnum;
    }
  };
  cover(rooms);
  cover(mobiles);
  cover(objects);
  return {lowest, highest};
}

namespace {

// The header fields a renumber may move, to tell whether it moved any.
struct RenumberedHeader {
  int16_t recall;
  int16_t next_room_vnum, next_mob_vnum, next_obj_vnum;
  int32_t olc_low, olc_high;
  std::optional<AreaVnumRange> vnum_range;
  std::vector<int32_t> program_vnums;  // in list order

  static RenumberedHeader of(const TAreaDocument& doc) {
    RenumberedHeader header{doc.recall,       doc.next_room_vnum, doc.next_mob_vnum, doc.next_obj_vnum,
                            doc.olc.vnum_low, doc.olc.vnum_high,  doc.vnum_range,    {}};
    header.program_vnums.reserve(doc.programs.size());
    for (const TMobProgCode& program : doc.programs) header.program_vnums.push_back(program.vnum);
    return header;
  }
  bool operator==(const RenumberedHeader&) const = default;
};

// Where each 16-bit vnum of one kind goes, answered as the vnum index
// would (the first record in list order with that vnum), by a plain table:
// a renumber asks this for every reference of the area.
class NewVnums {
 public:
  template <class List>
  explicit NewVnums(const List& list) : to_(size_t(1) << 16, kNone) {
    for (const auto& record : list) {
      int32_t& slot = to_[uint16_t(record.vnum)];
      if (slot == kNone) slot = record.new_vnum;
    }
  }
  bool has(int32_t vnum) const { return to_[uint16_t(vnum)] != kNone; }
  // The new vnum, or the vnum itself when no record has it.
  int16_t of(int16_t vnum) const {
    const int32_t to = to_[uint16_t(vnum)];
    return to == kNone ? vnum : int16_t(to);
  }

 private:
  static constexpr int32_t kNone = INT32_MIN;
  std::vector<int32_t> to_;
};

// What the values of objects of one type name, asked of the database once
// per type and value during a renumber instead of once per object.
class ValueTargets {
 public:
  // The database is asked for only when a value may name something.
  explicit ValueTargets(AppServices& app) : app_(app) {}
  ValueTarget of(const TObject& object, int value) {
    auto known = std::find_if(types_.begin(), types_.end(), [&](const Type& type) {
      return type.item_type == object.item_type && type.type_name == object.type_name;
    });
    if (known == types_.end()) known = types_.insert(types_.end(), Type{object.item_type, object.type_name, {}});
    std::optional<ValueTarget>& target = known->targets[size_t(value)];
    if (!target) target = value_target(object, value, app_.library());
    return *target;
  }

 private:
  struct Type {
    int16_t item_type;
    std::string type_name;
    std::array<std::optional<ValueTarget>, kObjectValueCount> targets;
  };
  AppServices& app_;
  std::vector<Type> types_;
};

// Renumbers the object values that name a room or object of the area; true
// when one changed.
bool renumber_object_values(TAreaDocument& doc, const NewVnums& room_vnums, const NewVnums& object_vnums) {
  bool changed = false;
  ValueTargets targets(doc.app());
  for (TObject& object : doc.objects) {
    for (int i = 0; i < kObjectValueCount; ++i) {
      int32_t number = 0;
      if (!parse_plain_decimal(object.values[i], number) || number <= 0 || number > 32767) continue;
      const bool key = object_vnums.has(number);
      const bool room = room_vnums.has(number);
      if (!key && !room) continue;
      const ValueTarget target = targets.of(object, i);
      if (key && target == ValueTarget::Object)
        changed |= doc.history().change_field(object, object.values[i], std::to_string(object_vnums.of(int16_t(number))));
      else if (room && target == ValueTarget::Room)
        changed |= doc.history().change_field(object, object.values[i], std::to_string(room_vnums.of(int16_t(number))));
    }
  }
  return changed;
}

}  // namespace

void TAreaDocument::renumber(int first_vnum, RenumberMode mode) {
  // Vnums and references change all over the area: each field is changed
  // through the history, which keeps the earlier values of those that
  // moved and nothing else.
  const RenumberedHeader header_before = RenumberedHeader::of(*this);
  bool changed = false;
  auto change = [&](TMercObj& record, int16_t& field, int16_t value) {
    if (history_.change_field(record, field, value)) changed = true;
  };

  const int offset = first_vnum - vnum_span().first;
  auto give_new_vnums = [&](auto& list) {
    int16_t next = int16_t(first_vnum);
    for (auto& record : list) record.new_vnum = mode == RenumberMode::KeepGaps ? cut16(record.vnum + offset) : next++;
  };
  give_new_vnums(rooms);
  give_new_vnums(mobiles);
  give_new_vnums(objects);

  // Every reference is looked up by the vnums of before, so these run
  // before any record takes its new vnum.
  const NewVnums room_vnums(rooms), object_vnums(objects), mobile_vnums(mobiles);
  auto room_of = [&](int16_t vnum) { return room_vnums.of(vnum); };
  auto object_of = [&](int16_t vnum) { return object_vnums.of(vnum); };
  auto mobile_of = [&](int16_t vnum) { return mobile_vnums.of(vnum); };

  for (TRoom& room : rooms) {
    for (int d = 0; d < kDirectionCount; ++d) {
      if (!room.exit_present[d]) continue;
      TExit& exit = room.exits[d];
      if (exit.to_room) change(room, exit.to_vnum, exit.to_room->new_vnum);
      // A key of this area opens its door wherever the door leads.
      if (exit.key > 0) change(room, exit.key, object_of(exit.key));
    }
  }
  if (recall > 0) recall = room_of(recall);
  if (renumber_object_values(*this, room_vnums, object_vnums)) changed = true;

  for (TReset& reset : resets) {
    switch (reset.command) {
      case 'D':
      case 'R':
        change(reset, reset.argument1, room_of(reset.argument1));
        break;
      case 'E':
      case 'G':
        change(reset, reset.argument1, object_of(reset.argument1));
        break;
      case 'M':
        change(reset, reset.argument1, mobile_of(reset.argument1));
        change(reset, reset.argument3, room_of(reset.argument3));
        break;
      case 'O':
        change(reset, reset.argument1, object_of(reset.argument1));
        change(reset, reset.argument3, room_of(reset.argument3));
        break;
      case 'P':
        change(reset, reset.argument1, object_of(reset.argument1));
        change(reset, reset.argument3, object_of(reset.argument3));
        break;
      default:
        break;
    }
  }
  for (TShopData& shop : shops) change(shop, shop.keeper, mobile_of(shop.keeper));
  if (renumber_programs(first_vnum, mode == RenumberMode::KeepGaps ? std::optional<int>(offset) : std::nullopt))
    changed = true;

  for (TRoom& room : rooms) change(room, room.vnum, room.new_vnum);
  for (TMobile& mobile : mobiles) change(mobile, mobile.vnum, mobile.new_vnum);
  for (TObject& object : objects) change(object, object.vnum, object.new_vnum);
  rooms.vnums_changed();
  mobiles.vnums_changed();
  objects.vnums_changed();

  // New records follow on from the renumbered ones instead of landing in
  // the range the area had before.
  auto past = [&](const auto& list) {
    int highest = first_vnum - 1;
    for (const auto& record : list) highest = std::max(highest, int(record.vnum));
    return cut16(highest + 1);
  };
  next_room_vnum = past(rooms);
  next_mob_vnum = past(mobiles);
  next_obj_vnum = past(objects);

  // A renumber that moves nothing is no change: no mark, no news.
  if (!changed && RenumberedHeader::of(*this) == header_before) return;
  set_dirty();
  notify_revert();
}

// Program vnums are a space of their own: the area's programs take the
// vnums from the first one on in their order (or all move by the same
// offset when gaps are kept), the trigger lines follow, and the OLC
// header's range moves along with the area. True when a trigger line
// changed (the programs and ranges are the header's, which the history
// compares by itself).
bool TAreaDocument::renumber_programs(int first_vnum, std::optional<int> offset) {
  if (!programs.empty())
    std::sort(programs.begin(), programs.end(),
              [](const TMobProgCode& a, const TMobProgCode& b) { return a.vnum < b.vnum; });
  std::map<int32_t, int32_t> moved;
  int32_t next = first_vnum;
  for (TMobProgCode& program : programs) {
    const int32_t vnum = offset ? program.vnum + *offset : next++;
    moved[program.vnum] = vnum;
    program.vnum = vnum;
  }
  bool lines_changed = false;
  if (!moved.empty())
    for (TMobile& mobile : mobiles) {
      bool noted = false;
      for (TMobTrigger& line : mobile.triggers) {
        auto it = moved.find(line.program);
        if (it == moved.end() || it->second == line.program) continue;
        // Trigger lines sit in a list of the mobile: its whole state is kept.
        if (!noted) history_.note_change(mobile);
        noted = lines_changed = true;
        line.program = it->second;
      }
    }
  // The ranges the headers name (the OLC one, and the one the builder gave
  // a ROM 2.4 area) move along with the area.
  auto move_range = [&](auto& low, auto& high) {
    const auto width = std::max(high - low, decltype(high - low)(0));
    low = offset ? low + *offset : first_vnum;
    high = low + width;
  };
  if (olc.vnum_low > 0 || olc.vnum_high > 0) move_range(olc.vnum_low, olc.vnum_high);
  if (vnum_range) move_range(vnum_range->low, vnum_range->high);
  return lines_changed;
}

// Object values the database calls a vnum: a "key-vnum" names an object
// (a container's key), a "vnum" a room (a portal's destination). Only a
// plain number naming a record of this area changes; the database is asked
// about such values alone. A container's value 2 is its key in every
// server, also where the database gives it no meaning (the ROM defaults).
ValueTarget value_target(const TObject& object, int value, TLibrary& library) {
  constexpr int kContainerType = 15;
  constexpr int kContainerKeyValue = 2;
  if (object.item_type == kContainerType && value == kContainerKeyValue) return ValueTarget::Object;
  const std::string type = object.type_name.empty() ? library.TypeName(object.item_type) : object.type_name.str();
  const std::string meaning = library.ValueMeaning(type, value);
  if (meaning == kKeyVnumMeaning) return ValueTarget::Object;
  if (meaning == kVnumMeaning) return ValueTarget::Room;
  return ValueTarget::None;
}

}  // namespace brg
