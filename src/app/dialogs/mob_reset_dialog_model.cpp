#include "app/dialogs/mob_reset_dialog_model.h"

#include <algorithm>

#include "core/docops/edit_step.h"
#include "core/docops/reset_maintenance.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg::app {
namespace {

// clang-format off
constexpr WearRow kWearRows[kWearLocationCount - 1] = {
    {"Light:",      true,  0,     true}, {"Ring:",    false, 2,     true}, {"Ring:",       false, 2,    true},
    {"Neck:",       false, 4,     true}, {"Neck:",    false, 4,     true}, {"Body:",       false, 8,    true},
    {"Head:",       false, 16,    true}, {"Leggings:", false, 32,   true}, {"Feet:",       false, 64,   true},
    {"Hands:",      false, 128,   true}, {"Sleeves:", false, 256,   true}, {"Shield:",     false, 512,  true},
    {"About Body:", false, 1024,  true}, {"Belt:",    false, 2048,  true}, {"Wrist:",      false, 4096, true},
    {"Wrist:",      false, 4096,  true}, {"Wielded:", false, 8192,  true}, {"Hold:",       false, 16384, true},
};
// clang-format on

constexpr uint32_t kTfcPrideBit = 32768;
constexpr uint32_t kWieldBit = 8192;
constexpr uint32_t kRomFloatBit = 65536;  // letter Q

bool is_rom(AreaFormat format) { return format == AreaFormat::ROM23 || dialect(format).rom24_layout; }

std::string without_leading_blanks(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first);
}


}  // namespace

WearRow wear_row(AreaFormat format, int location) {
  if (location >= 0 && location < kWearLocationCount - 1) return kWearRows[location];
  if (format == AreaFormat::TFC1) return {"Pride", false, kTfcPrideBit, true};
  if (dialect(format).envy) return {"Wield2", false, kWieldBit, true};
  if (is_rom(format)) return {"Float", false, kRomFloatBit, true};
  return {"", false, 0, false};
}

bool wear_row_offers(const WearRow& row, const TObject& object) {
  if (!row.enabled) return false;
  return row.lights ? object.item_type == kItemTypeLight : (object.wear_flags & row.wear_bit) != 0;
}

bool has_room_count(AreaFormat format) { return is_rom(format); }
bool has_random_objects(AreaFormat format) { return format == AreaFormat::TFC1; }

std::string inventory_line(const TAreaDocument& doc, const TReset& reset) {
  switch (reset.command) {
    case 'G':
      if (const TObject* object = doc.find_object(reset.argument1)) return object->describe();
      return format("#%d: Unknown object", reset.argument1);
    case 'C':
    case 'F':
      return format("RANDOM %s (%d)", random_object_class_word(reset.argument1), reset.argument2);
    default:
      return reset.describe();
  }
}

MobResetDialogModel::MobResetDialogModel(TAreaDocument& doc, const TMobReset& placement, long position)
    : doc_(&doc) {
  load(placement, position);
}

void MobResetDialogModel::load(const TMobReset& placement, long position) {
  copy_ = placement;
  copy_.doc = doc_;
  position_ = position < 0 ? -1 : position;
  original_comment_ = copy_.comment;

  MobResetFields fields;
  // A new placement names no mobile or room (0) until one is chosen or
  // given by the caller (a room dialog's room may not be stored yet); a
  // stored placement keeps whatever it names.
  const bool chosen_mobile = !is_new() || copy_.argument1 != 0;
  const bool chosen_room = !is_new() || copy_.argument3 != 0;
  if (chosen_mobile) fields.mobile = copy_.argument1;
  if (chosen_room) fields.room = copy_.argument3;
  fields.count = std::to_string(copy_.argument2);
  // A room count of -1 is none of its own: the writer gives the count in
  // its place, so that is what the field shows.
  fields.room_count = std::to_string(copy_.argument4 == -1 ? copy_.argument2 : copy_.argument4);
  fields.comment = without_leading_blanks(copy_.comment);

  // A light is shown under "Light:" wherever it is worn; the row then
  // edits the very reset that put it there.
  source_.fill(nullptr);
  for (TReset* reset : copy_.equipment) {
    const TObject* object = doc_->find_object(reset->argument1);
    int location = reset->argument3;
    if (object && object->item_type == kItemTypeLight) location = 0;
    if (location < 0 || location >= kWearLocationCount) continue;
    source_[size_t(location)] = reset;
    fields.wear[size_t(location)] = reset->argument1;
  }
  for (auto& shown : fields.wear)
    if (!shown) shown = -1;
  loaded_ = std::move(fields);
}

std::string MobResetDialogModel::refusal(const MobResetFields& fields, Field* focus) const {
  auto refuse = [&](Field field, std::string text) {
    if (focus) *focus = field;
    return text;
  };
  if (is_new()) {
    // An 'M' reset with mobile or room 0 stops the servers at boot.
    const bool no_mobile = !fields.mobile || *fields.mobile == 0;
    const bool no_room = !fields.room || *fields.room == 0;
    if (no_mobile && no_room) return refuse(Field::Mobile, "Choose a mobile and a room for this placement.");
    if (no_mobile) return refuse(Field::Mobile, "Choose a mobile for this placement.");
    if (no_room) return refuse(Field::Room, "Choose a room for this placement.");
  }
  if (fields.count != loaded_.count && !typed_number(fields.count, kCountField))
    return refuse(Field::Count, number_refusal(kCountField));
  if (fields.room_count != loaded_.room_count && !typed_number(fields.room_count, kRoomCountField))
    return refuse(Field::RoomCount, number_refusal(kRoomCountField));
  return {};
}

int16_t MobResetDialogModel::reset_limit_of(int vnum) const {
  const TObject* object = doc_->find_object(vnum);
  return object ? cut16(object->reset_limit) : int16_t(100);
}

void MobResetDialogModel::apply(const MobResetFields& fields) {
  if (fields.mobile) copy_.argument1 = cut16(*fields.mobile);
  if (fields.room) copy_.argument3 = cut16(*fields.room);
  // A field left as loaded keeps its argument as it was; a room count left
  // as shown beside a count left as shown stays as it was (-1 then still
  // follows the count). Where the dialect has no room count the field
  // cannot be edited.
  const bool room_count_as_shown = fields.room_count == loaded_.room_count && fields.count == loaded_.count;
  if (fields.count != loaded_.count)
    copy_.argument2 = int16_t(typed_number(fields.count, kCountField).value_or(copy_.argument2));
  if (has_room_count(doc_->format()) && !room_count_as_shown)
    copy_.argument4 = int16_t(typed_number(fields.room_count, kRoomCountField).value_or(copy_.argument4));

  for (int location = 0; location < kWearLocationCount; ++location) {
    const std::optional<int> chosen = fields.wear[size_t(location)];
    if (!chosen || *chosen == shown_vnum(location)) continue;
    TReset* source = source_[size_t(location)];
    if (source && *chosen == -1) {
      auto& list = copy_.equipment;
      list.erase(std::remove(list.begin(), list.end(), source), list.end());
      source_[size_t(location)] = nullptr;
    } else if (source) {
      source->argument1 = cut16(*chosen);
      source->argument2 = reset_limit_of(*chosen);
    } else if (*chosen != -1) {
      TReset worn(doc_, 'E');
      worn.argument1 = cut16(*chosen);
      worn.argument2 = reset_limit_of(*chosen);
      worn.argument3 = int16_t(location);
      source_[size_t(location)] = copy_.add_owned_equipment(worn);
    }
    loaded_.wear[size_t(location)] = *chosen;
  }

  // The comment is shown without its leading blanks; left as shown, it is
  // kept as it was. A new placement without one is named after its mobile
  // and room, as is one whose comment the user cleared.
  if (fields.comment == loaded_.comment && (!is_new() || !fields.comment.empty())) {
    copy_.comment = original_comment_;
  } else {
    copy_.comment = record_text(fields.comment, true);
    const TMobile* mobile = doc_->find_mobile(copy_.argument1);
    const TRoom* room = doc_->find_room(copy_.argument3);
    if (copy_.comment.empty() && mobile && room) copy_.comment = area_text(mobile->short_descr + " to " + room->name, true);
  }
}

void MobResetDialogModel::store() {
  EditStep step(*doc_, is_new() ? std::string("Add Mob Reset") : format("Edit Mob Reset #%d", copy_.argument1));
  TMobReset* stored = store_mob_reset(*doc_, copy_, position_);
  if (is_new() && stored) position_ = doc_->mob_resets.position_of(stored);
}

const TMobReset* MobResetDialogModel::neighbour(int step) const {
  const long from = is_new() ? long(doc_->mob_resets.size()) : position_;
  return doc_->mob_resets.at(from + step);
}

void MobResetDialogModel::load_neighbour(int step) {
  const long from = is_new() ? long(doc_->mob_resets.size()) : position_;
  if (const TMobReset* next = doc_->mob_resets.at(from + step)) load(*next, from + step);
}

std::vector<std::string> MobResetDialogModel::inventory_lines() const {
  std::vector<std::string> lines;
  for (const TReset* reset : copy_.inventory) lines.push_back(inventory_line(*doc_, *reset));
  return lines;
}

void MobResetDialogModel::add_inventory_object(int vnum) {
  TReset given(doc_, 'G');
  given.argument1 = cut16(vnum);
  given.argument2 = 100;
  copy_.add_owned_inventory(given);
}

void MobResetDialogModel::add_random_object(char command, int object_class, int quality) {
  TReset random(doc_, command);
  random.argument1 = cut16(object_class);
  random.argument2 = cut16(quality);
  copy_.add_owned_inventory(random);
}

bool MobResetDialogModel::remove_inventory(int index) {
  if (index < 0 || size_t(index) >= copy_.inventory.size()) return false;
  copy_.inventory.erase(copy_.inventory.begin() + index);
  return true;
}

}  // namespace brg::app
