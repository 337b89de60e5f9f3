#include "core/model/edit_history.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/model/area_document.h"
#include "core/model/heap_bytes.h"
#include "core/model/record_state.h"

namespace brg {

namespace {

// Steps that tell the views of more records than this are shown again whole.
constexpr size_t kFollowedActions = 64;

// A log that grows in blocks of its own, so that a whole-area step never
// copies what it has logged to make room, and wastes at most one block.
template <class T>
class ChangeLog {
 public:
  static constexpr size_t kBlock = 2048;

  void push(T item) {
    if (blocks_.empty() || blocks_.back().size() >= kBlock) {
      blocks_.emplace_back();
      if (blocks_.size() > 1) blocks_.back().reserve(kBlock);  // the first grows from small
    }
    blocks_.back().push_back(std::move(item));
  }
  template <class Visit>
  void visit(bool forward, Visit visit) {
    if (forward) {
      for (auto& block : blocks_)
        for (T& item : block) visit(item);
    } else {
      for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block)
        for (auto item = block->rbegin(); item != block->rend(); ++item) visit(*item);
    }
  }
  template <class Visit>
  void visit(Visit visit) const {
    for (const auto& block : blocks_)
      for (const T& item : block) visit(item);
  }
  void settle() {
    if (!blocks_.empty()) blocks_.back().shrink_to_fit();
    blocks_.shrink_to_fit();
  }
  size_t bytes() const {
    size_t total = vector_heap_bytes(blocks_);
    for (const auto& block : blocks_) total += vector_heap_bytes(block);
    return total;
  }

 private:
  std::vector<std::vector<T>> blocks_;
};

}  // namespace

// Fields of records changed in place, each with its other value (the
// earlier one until undone), in the order they changed. Numbers and texts
// are never the same field, so only the order within each log counts.
// `records` names the records they belong to for the views, as long as
// there are few enough to tell one by one.
struct EditHistory::FieldChanges {
  ChangeLog<std::pair<int16_t*, int16_t>> numbers;
  ChangeLog<std::pair<SharedText*, SharedText>> texts;
  std::vector<TMercObj*> records;

  void note_record(TMercObj* record) {
    if (records.size() > kFollowedActions) return;  // the views hear of a revert
    if (std::find(records.begin(), records.end(), record) == records.end()) records.push_back(record);
  }
  // Undoing takes the changes back from the last; redoing from the first.
  void swap_all(bool forward) {
    numbers.visit(forward, [](auto& change) { std::swap(*change.first, change.second); });
    texts.visit(forward, [](auto& change) { std::swap(*change.first, change.second); });
  }
  // Done recording: no spare capacity.
  void settle() {
    numbers.settle();
    texts.settle();
    records.shrink_to_fit();
  }
  size_t bytes() const {
    size_t total = heap_block(sizeof(FieldChanges)) + numbers.bytes() + texts.bytes() + vector_heap_bytes(records);
    texts.visit([&total](const auto& change) { total += text_heap_bytes(change.second); });
    return total;
  }
};

// One change of a step. Kinds: a record inserted into or removed from a
// collection at a position, one record replaced by another there, a record's
// contents changed in place (`saved` holds the other state), fields of
// records changed in place (`fields`).
struct EditHistory::Action {
  enum Kind { Inserted, Removed, Replaced, Changed, FieldsChanged } kind;
  int collection = 0;
  size_t position = 0;
  TMercObj* record = nullptr;  // inserted, removed, replaced-in, or changed
  TMercObj* before = nullptr;  // replaced-out
  std::unique_ptr<TMercObj> saved;
  std::unique_ptr<FieldChanges> fields;

  // How many records the views hear of when the action is applied.
  size_t records_told() const { return fields ? fields->records.size() : 1; }
};

// The document's fields outside the collections.
struct EditHistory::Header {
  std::string name;
  int16_t recall = -1;
  TAreaData area_data;
  int areadata_end = 0;
  std::string short_name;
  std::optional<AreaVnumRange> vnum_range;
  int16_t next_mob_vnum = -1;
  uint32_t new_mob_act = 0;
  uint32_t new_mob_affect = 0;
  int16_t next_obj_vnum = -1;
  int16_t next_room_vnum = -1;
  int32_t new_room_sector = 0;
  uint32_t new_room_flags = 0;
  TOlcHeader olc;
  std::vector<TMobProgCode> programs;

  static Header of(const TAreaDocument& doc) {
    return Header{doc.name,           doc.recall,        doc.area_data,      doc.areadata_end,
                  doc.short_name,     doc.vnum_range,    doc.next_mob_vnum,  doc.new_mob_act,
                  doc.new_mob_affect, doc.next_obj_vnum, doc.next_room_vnum, doc.new_room_sector,
                  doc.new_room_flags, doc.olc,           doc.programs};
  }
  void swap_with(TAreaDocument& doc) {
    Header current = of(doc);
    doc.name = std::move(name);
    doc.recall = recall;
    doc.area_data = std::move(area_data);
    doc.areadata_end = areadata_end;
    doc.short_name = std::move(short_name);
    doc.vnum_range = vnum_range;
    doc.next_mob_vnum = next_mob_vnum;
    doc.new_mob_act = new_mob_act;
    doc.new_mob_affect = new_mob_affect;
    doc.next_obj_vnum = next_obj_vnum;
    doc.next_room_vnum = next_room_vnum;
    doc.new_room_sector = new_room_sector;
    doc.new_room_flags = new_room_flags;
    doc.olc = std::move(olc);
    doc.programs = std::move(programs);
    *this = std::move(current);
  }
  bool operator==(const Header&) const = default;

  size_t bytes() const {
    size_t total = text_heap_bytes(name) + text_heap_bytes(short_name) + text_heap_bytes(area_data.repop) +
                   text_heap_bytes(olc.builders) + vector_heap_bytes(olc.other_keys) + vector_heap_bytes(programs);
    for (const TAreaKey& key : olc.other_keys) total += text_heap_bytes(key.key) + text_heap_bytes(key.value);
    for (const TMobProgCode& program : programs) total += text_heap_bytes(program.code);
    return total;
  }
};

struct EditHistory::Step {
  std::string name;
  std::vector<Action> actions;
  std::optional<Header> header;  // while open: as it was; once closed, the other state
  bool was_dirty = false;
  size_t bytes = 0;

  bool empty() const { return actions.empty() && !header; }
};

namespace {

int collection_of(const TMercObj& record) {
  if (dynamic_cast<const TRoom*>(&record)) return kRooms;
  if (dynamic_cast<const TMobile*>(&record)) return kMobiles;
  if (dynamic_cast<const TObject*>(&record)) return kObjects;
  if (dynamic_cast<const THelpData*>(&record)) return kHelps;
  if (dynamic_cast<const TShopData*>(&record)) return kShops;
  return kResets;
}

// The collections by code, for putting records back.
template <class Run>
bool with_list(TAreaDocument& doc, int collection, Run run) {
  switch (collection) {
    case kMobiles: return run(doc.mobiles);
    case kObjects: return run(doc.objects);
    case kRooms: return run(doc.rooms);
    case kHelps: return run(doc.helps);
    case kShops: return run(doc.shops);
    case kResets: return run(doc.resets);
    default: return false;
  }
}

template <class List>
using Element = std::remove_reference_t<decltype(std::declval<List&>()[0])>;

// Puts a kept record (one the document retired) back at a position.
bool put_back(TAreaDocument& doc, int collection, size_t position, TMercObj* record) {
  if (collection == kMobResets) {
    if (position > doc.mob_resets.size()) return false;
    doc.mob_resets.insert(position, static_cast<TMobReset*>(record));
    return true;
  }
  return with_list(doc, collection, [&](auto& list) {
    if (position > list.size()) return false;
    std::unique_ptr<TMercObj> owned = doc.unretire(record);
    if (!owned) return false;
    using T = Element<decltype(list)>;
    list.insert(position, std::unique_ptr<T>(static_cast<T*>(owned.release())));
    return true;
  });
}

// Takes the record at a position out again (it must be that record).
bool take_out(TAreaDocument& doc, int collection, size_t position, TMercObj* record) {
  if (collection == kMobResets) {
    if (doc.mob_resets.at(long(position)) != record) return false;
    doc.mob_resets.remove_at(position);
    return true;
  }
  return with_list(doc, collection, [&](auto& list) {
    if (static_cast<TMercObj*>(list.at(long(position))) != record) return false;
    doc.retire(list.remove_at(position));
    return true;
  });
}

bool swap_in(TAreaDocument& doc, int collection, size_t position, TMercObj* out, TMercObj* in) {
  return with_list(doc, collection, [&](auto& list) {
    if (static_cast<TMercObj*>(list.at(long(position))) != out) return false;
    std::unique_ptr<TMercObj> owned = doc.unretire(in);
    if (!owned) return false;
    using T = Element<decltype(list)>;
    doc.retire(list.replace_at(position, std::unique_ptr<T>(static_cast<T*>(owned.release()))));
    return true;
  });
}

long position_in(const TAreaDocument& doc, int collection, const TMercObj* record) {
  switch (collection) {
    case kMobiles: return doc.mobiles.position_of(static_cast<const TMobile*>(record));
    case kObjects: return doc.objects.position_of(static_cast<const TObject*>(record));
    case kRooms: return doc.rooms.position_of(static_cast<const TRoom*>(record));
    case kHelps: return doc.helps.position_of(static_cast<const THelpData*>(record));
    case kShops: return doc.shops.position_of(static_cast<const TShopData*>(record));
    case kResets: return doc.resets.position_of(static_cast<const TReset*>(record));
    default: return -1;
  }
}

size_t collection_size(const TAreaDocument& doc, int collection) {
  switch (collection) {
    case kMobiles: return doc.mobiles.size();
    case kObjects: return doc.objects.size();
    case kRooms: return doc.rooms.size();
    case kHelps: return doc.helps.size();
    case kShops: return doc.shops.size();
    case kResets: return doc.resets.size();
    case kMobResets: return doc.mob_resets.size();
    default: return 0;
  }
}

}  // namespace

EditHistory::EditHistory(TAreaDocument& doc) : doc_(doc) {}
EditHistory::~EditHistory() = default;

size_t EditHistory::step_limit() const {
  if (step_limit_ > 0) return step_limit_;
  const int setting = doc_.app().undo_limit();
  return setting > 0 ? size_t(setting) : 1;
}

void EditHistory::set_limits(size_t steps, size_t bytes) {
  step_limit_ = steps;
  byte_limit_ = bytes;
  trim();
}

void EditHistory::begin_step(std::string name) {
  if (depth_++ > 0) return;
  open_ = std::make_unique<Step>();
  open_->name = std::move(name);
  open_->header = Header::of(doc_);
  open_->was_dirty = doc_.is_dirty();
  noted_.clear();
}

void EditHistory::rename_step(std::string name) {
  if (open_ && depth_ == 1) open_->name = std::move(name);
}

void EditHistory::end_step() {
  if (depth_ == 0 || --depth_ > 0) return;
  finish_step();
}

void EditHistory::finish_step() {
  std::unique_ptr<Step> step = std::move(open_);
  noted_.clear();
  if (!step) return;
  // Saved contents that equal the record's now are no change at all.
  std::vector<Action> kept;
  kept.reserve(step->actions.size());
  for (Action& action : step->actions) {
    if (action.kind == Action::Changed && same_record_state(*action.record, *action.saved)) continue;
    if (action.fields) action.fields->settle();
    kept.push_back(std::move(action));
  }
  step->actions = std::move(kept);
  if (step->header && *step->header == Header::of(doc_)) step->header.reset();

  if (step->empty()) {
    // Something outside the history changed the document: the state last
    // saved cannot be found again by undoing.
    if (!step->was_dirty && doc_.is_dirty()) saved_at_ = -1;
    return;
  }
  // What the step holds on the heap (the Step itself sits in steps_).
  step->bytes = sizeof(Step) + text_heap_bytes(step->name) + vector_heap_bytes(step->actions);
  if (step->header) step->bytes += step->header->bytes();
  for (const Action& action : step->actions) {
    if (action.saved) step->bytes += record_state_bytes(*action.saved);
    if (action.fields) step->bytes += action.fields->bytes();
  }
  push(std::move(*step));
  doc_.set_dirty(true);
}

void EditHistory::push(Step step) {
  drop_redo();
  bytes_ += step.bytes;
  steps_.push_back(std::move(step));
  ++done_;
  trim();
}

void EditHistory::drop_redo() {
  if (saved_at_ > long(done_)) saved_at_ = -1;
  while (steps_.size() > done_) {
    bytes_ -= steps_.back().bytes;
    steps_.pop_back();
  }
}

void EditHistory::trim() {
  while (!steps_.empty() && (steps_.size() > step_limit() || (bytes_ > byte_limit_ && steps_.size() > 1))) {
    if (done_ == 0) {
      drop_redo();
      break;
    }
    // The oldest step goes; with it the way back to a save before it.
    bytes_ -= steps_.front().bytes;
    steps_.erase(steps_.begin());
    --done_;
    saved_at_ = saved_at_ > 0 ? saved_at_ - 1 : -1;
  }
}

void EditHistory::add_action(Action action) {
  if (!recording()) return;
  if (!open_) {
    unrecorded_change();
    return;
  }
  open_->actions.push_back(std::move(action));
}

void EditHistory::unrecorded_change() {
  steps_.clear();
  bytes_ = 0;
  done_ = 0;
  saved_at_ = -1;
}

void EditHistory::note_change(TMercObj& record) {
  if (!recording()) return;
  if (!open_) {
    unrecorded_change();
    return;
  }
  if (!noted_.insert(&record).second) return;
  Action action{Action::Changed, collection_of(record), 0, &record, nullptr, save_record_state(record), nullptr};
  if (action.saved) open_->actions.push_back(std::move(action));
}

void EditHistory::note_all_records() {
  if (!recording()) return;
  if (!open_) {
    unrecorded_change();
    return;
  }
  for (TMobile& mobile : doc_.mobiles) note_change(mobile);
  for (TObject& object : doc_.objects) note_change(object);
  for (TRoom& room : doc_.rooms) note_change(room);
  for (THelpData& help : doc_.helps) note_change(help);
  for (TShopData& shop : doc_.shops) note_change(shop);
  for (TReset& reset : doc_.resets) note_change(reset);
}

EditHistory::FieldChanges* EditHistory::open_field_changes(TMercObj& record) {
  if (!recording()) return nullptr;
  if (!open_) {
    unrecorded_change();
    return nullptr;
  }
  // Changes in a row share one action.
  std::vector<Action>& actions = open_->actions;
  if (actions.empty() || actions.back().kind != Action::FieldsChanged) {
    Action action{Action::FieldsChanged, 0, 0, nullptr, nullptr, nullptr, std::make_unique<FieldChanges>()};
    actions.push_back(std::move(action));
  }
  FieldChanges& changes = *actions.back().fields;
  changes.note_record(&record);
  return &changes;
}

bool EditHistory::change_field(TMercObj& record, int16_t& field, int16_t value) {
  if (field == value) return false;
  if (FieldChanges* changes = open_field_changes(record)) changes->numbers.push({&field, field});
  field = value;
  return true;
}

bool EditHistory::change_field(TMercObj& record, SharedText& field, SharedText value) {
  if (field == value) return false;
  if (FieldChanges* changes = open_field_changes(record)) changes->texts.push({&field, std::move(field)});
  field = std::move(value);
  return true;
}

void EditHistory::inserted(int collection, size_t position, TMercObj* record) {
  add_action(Action{Action::Inserted, collection, position, record, nullptr, nullptr, nullptr});
}

void EditHistory::removed(int collection, size_t position, TMercObj* record) {
  add_action(Action{Action::Removed, collection, position, record, nullptr, nullptr, nullptr});
}

void EditHistory::replaced(int collection, size_t position, TMercObj* before, TMercObj* after) {
  add_action(Action{Action::Replaced, collection, position, after, before, nullptr, nullptr});
}

void EditHistory::lost_track() {
  if (!recording()) return;
  if (open_) {
    // Records destroyed in a step cannot come back: the whole history goes.
    open_->actions.clear();
    open_->header.reset();
  }
  unrecorded_change();
  saved_at_ = -1;
}

bool EditHistory::can_undo() const { return depth_ == 0 && done_ > 0; }
bool EditHistory::can_redo() const { return depth_ == 0 && done_ < steps_.size(); }
size_t EditHistory::step_count() const { return steps_.size(); }

std::string EditHistory::undo_name() const { return can_undo() ? steps_[done_ - 1].name : std::string(); }
std::string EditHistory::redo_name() const { return can_redo() ? steps_[done_].name : std::string(); }

bool EditHistory::undo() {
  if (!can_undo()) return false;
  --done_;
  return apply(steps_[done_], false);
}

bool EditHistory::redo() {
  if (!can_redo()) return false;
  ++done_;
  return apply(steps_[done_ - 1], true);
}

// Takes a step back (or forward again). Each action is announced as it is
// applied, so the views follow line by line; a wide step, one that inserts
// inside a list or changes the header, is announced as a revert at the end.
bool EditHistory::apply(Step& step, bool forward) {
  applying_ = true;
  // The mark is right before any view hears of the change.
  doc_.set_dirty(long(done_) != saved_at_);

  size_t told = 0;
  for (const Action& action : step.actions) told += action.records_told();
  bool wide = step.header.has_value() || told > kFollowedActions;
  // One "changed" for the record, and for its line among the mob resets.
  auto announce_change = [this](int collection, const TMercObj* record) {
    const long at = position_in(doc_, collection, record);
    if (at >= 0) doc_.notify(kRecordChanged, collection, int(at));
    if (collection == kResets) {
      const long listed = doc_.mob_resets.position_of(dynamic_cast<const TMobReset*>(record));
      if (listed >= 0) doc_.notify(kRecordChanged, kMobResets, int(listed));
    }
  };
  bool ok = true;
  const size_t count = step.actions.size();
  for (size_t n = 0; n < count && ok; ++n) {
    Action& action = step.actions[forward ? n : count - 1 - n];
    const int collection = action.collection;
    const size_t position = action.position;
    // Inserting forward is removing backward, and so on.
    Action::Kind kind = action.kind;
    if (!forward && kind == Action::Inserted) kind = Action::Removed;
    else if (!forward && kind == Action::Removed) kind = Action::Inserted;
    switch (kind) {
      case Action::Inserted: {
        ok = put_back(doc_, collection, position, action.record);
        if (!ok) break;
        if (position + 1 != collection_size(doc_, collection)) wide = true;
        if (!wide) doc_.notify(kRecordAdded, collection, int(position));
        break;
      }
      case Action::Removed:
        ok = take_out(doc_, collection, position, action.record);
        if (ok && !wide) doc_.notify(kRecordRemoved, collection, int(position), action.record);
        break;
      case Action::Replaced:
        ok = forward ? swap_in(doc_, collection, position, action.before, action.record)
                     : swap_in(doc_, collection, position, action.record, action.before);
        if (ok && !wide) doc_.notify(kRecordChanged, collection, int(position));
        break;
      case Action::Changed:
        swap_record_state(*action.record, *action.saved);
        if (!wide) announce_change(collection, action.record);
        break;
      case Action::FieldsChanged:
        action.fields->swap_all(forward);
        if (!wide)
          for (const TMercObj* record : action.fields->records) announce_change(collection_of(*record), record);
        break;
    }
    doc_.mobiles.vnums_changed();
    doc_.objects.vnums_changed();
    doc_.rooms.vnums_changed();
  }
  if (ok && step.header) step.header->swap_with(doc_);
  applying_ = false;

  if (!ok) {
    // The document no longer matches what the history recorded (a record
    // was changed or dropped behind its back): keep it as it is.
    steps_.clear();
    bytes_ = 0;
    done_ = 0;
    saved_at_ = -1;
    doc_.set_dirty(true);
    wide = true;
  }
  if (wide) doc_.notify_revert();
  return ok;
}

void EditHistory::mark_saved() { saved_at_ = long(done_); }

void EditHistory::forget() {
  std::vector<Step>().swap(steps_);
  bytes_ = 0;
  done_ = 0;
  saved_at_ = doc_.is_dirty() ? -1 : 0;
}

}  // namespace brg
