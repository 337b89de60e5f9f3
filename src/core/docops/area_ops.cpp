#include "core/docops/area_ops.h"

#include <algorithm>
#include <limits>

#include "core/docops/edit_step.h"

namespace brg {
namespace {

constexpr int64_t kHighestVnum = 32767;

int16_t clamp16(int value) {
  return int16_t(std::clamp(value, int(std::numeric_limits<int16_t>::min()), int(std::numeric_limits<int16_t>::max())));
}

// Integer division truncates toward zero, as the level change is defined.
int tenth(int level) { return (level + 9) / 10; }

// Each level is changed in place through the history, which keeps only
// the levels that moved: a copy stored per mobile would save every mobile
// of a large area in full. The views hear of every mobile, as a store of
// each would tell them; a change that moves no level is no step at all.
void change_levels(TAreaDocument& doc, const char* step_name, int16_t (*change)(int16_t)) {
  EditStep step(doc, step_name);
  bool changed = false;
  for (TMobile& mobile : doc.mobiles)
    if (doc.history().change_field(mobile, mobile.level, change(mobile.level))) changed = true;
  if (!changed) return;
  doc.set_dirty();
  const int count = int(doc.mobiles.size());
  for (int position = 0; position < count; ++position) doc.notify(kRecordChanged, kMobiles, position);
}

}  // namespace

AreaSettings area_settings_of(const TAreaDocument& doc) {
  return AreaSettings{doc.name, doc.short_name, doc.vnum_range, doc.recall, doc.areadata_end, doc.area_data};
}

bool store_area_settings(TAreaDocument& doc, const AreaSettings& settings) {
  if (settings == area_settings_of(doc)) return false;
  EditStep step(doc, "Edit Area Data");
  doc.name = settings.name;
  doc.short_name = settings.short_name;
  doc.vnum_range = settings.vnum_range;
  doc.recall = settings.recall;
  doc.areadata_end = settings.areadata_end;
  doc.area_data = settings.area_data;
  doc.area_data.has_weather = 1;
  doc.set_dirty();
  return true;
}

bool store_olc_header(TAreaDocument& doc, const std::string& builders, int32_t security) {
  if (doc.olc.builders == builders && doc.olc.security == security) return false;
  EditStep step(doc, "Edit Area Data");
  doc.olc.builders = builders;
  doc.olc.security = security;
  doc.set_dirty();
  return true;
}

int16_t stronger_level(int16_t level) { return clamp16(level + tenth(level)); }
int16_t weaker_level(int16_t level) { return clamp16(level - tenth(level)); }

void make_mobiles_stronger(TAreaDocument& doc) { change_levels(doc, "Stronger Mobiles", stronger_level); }
void make_mobiles_weaker(TAreaDocument& doc) { change_levels(doc, "Weaker Mobiles", weaker_level); }

bool renumber_fits(const TAreaDocument& doc, int64_t first_vnum, RenumberMode mode) {
  if (mode == RenumberMode::KeepGaps) {
    const auto [lowest, highest] = doc.vnum_span();
    const int64_t offset = first_vnum - lowest;
    for (const auto& program : doc.programs)  // programs move by the same offset
      if (program.vnum + offset < 1 || program.vnum + offset > kHighestVnum) return false;
    return first_vnum >= 1 && first_vnum + std::max(highest - lowest, 0) <= kHighestVnum;
  }
  const int64_t most = int64_t(std::max({doc.rooms.size(), doc.mobiles.size(), doc.objects.size(), doc.programs.size(), size_t(1)}));
  return first_vnum >= 1 && first_vnum + most - 1 <= kHighestVnum;
}

bool renumber_zone(TAreaDocument& doc, int64_t first_vnum, RenumberMode mode) {
  if (!renumber_fits(doc, first_vnum, mode)) return false;
  EditStep step(doc, "Renumber Zone");
  doc.renumber(int(first_vnum), mode);
  return true;
}

std::string area_texts(const TAreaDocument& doc) {
  std::string text;
  for (const TMobile& mobile : doc.mobiles) mobile.append_texts(text);
  for (const TObject& object : doc.objects) object.append_texts(text);
  for (const TRoom& room : doc.rooms) room.append_texts(text);
  return text;
}

}  // namespace brg
