#include "app/views/control_panel_model.h"

#include <algorithm>

#include "app/app/qt_text.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg::app {
namespace {

// The ranges the area reader keeps for the weather values.
constexpr ValueRange kWeatherRanges[kWeatherFieldCount] = {
    {-200, 200}, {-200, 200}, {0, 100}, {0, 100}, {0, 200}, {0, 200}, {0, 100}, {0, 100},
};

int TAreaData::*weather_member(int field) {
  switch (field) {
    case kMinTemp: return &TAreaData::min_temp;
    case kMaxTemp: return &TAreaData::max_temp;
    case kMinPrecip: return &TAreaData::min_precip;
    case kMaxPrecip: return &TAreaData::max_precip;
    case kMinWind: return &TAreaData::min_wind;
    case kMaxWind: return &TAreaData::max_wind;
    case kMinMagic: return &TAreaData::min_magic;
    default: return &TAreaData::max_magic;
  }
}

constexpr int kIgnoreExitCoherence = 1;

bool latin1_only(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 0xff) return false;
  return true;
}

// A field the user left as it was keeps its bytes; an edited one is made
// safe for a one-line string of the file.
std::string stored_text(const QString& field, const std::string& before) {
  if (field == to_qt(before)) return before;
  return from_qt(one_line_text(field));
}

template <class Better>
QString mobile_by_level(const TAreaDocument& doc, Better better) {
  const TMobile* chosen = nullptr;
  for (const TMobile& mobile : doc.mobiles)
    if (!chosen || better(mobile.level, chosen->level)) chosen = &mobile;
  return chosen ? to_qt(chosen->describe()) : QString();
}

}  // namespace

ValueRange weather_range(int field, int current) {
  const ValueRange range = kWeatherRanges[field];
  return {std::min(range.low, current), std::max(range.high, current)};
}

ControlPanelModel::ControlPanelModel(const TAreaDocument& doc) : doc_(&doc) {}

PanelFields ControlPanelModel::fields() const {
  const TAreaDocument& doc = *doc_;
  PanelFields fields;
  fields.name = to_qt(doc.name);
  fields.recall = choice_of(doc.recall);
  fields.troll_areadata = doc.areadata_end != 0;
  for (int i = 0; i < kWeatherFieldCount; ++i) fields.weather[i] = doc.area_data.*weather_member(i);
  fields.max_change = doc.area_data.max_change;
  fields.timezone = QString::number(doc.area_data.timezone);
  fields.repop = to_qt(doc.area_data.repop);
  fields.ignore_exit_coherence = (doc.area_data.flags & kIgnoreExitCoherence) != 0;
  return fields;
}

RecallChoice ControlPanelModel::choice_of(int recall) const {
  if (recall == -1) return {};
  if (const TRoom* room = doc_->find_room(recall)) return {RecallChoice::Room, room, recall};
  return {RecallChoice::Elsewhere, nullptr, recall};
}

RecallList ControlPanelModel::recall_list(const RecallChoice& choice) const {
  RecallChoice shown = choice;
  if (shown.kind == RecallChoice::Room && room_position(*doc_, shown.room) < 0)
    shown = choice_of(shown.room->vnum);
  else if (shown.kind == RecallChoice::Elsewhere)
    shown = choice_of(shown.vnum);

  RecallList list;
  list.entries.push_back({QStringLiteral("[Temple/Healer]"), RecallChoice{}});
  for (const TRoom& room : doc_->rooms) {
    if (shown.kind == RecallChoice::Room && shown.room == &room) list.selected = int(list.entries.size());
    list.entries.push_back({to_qt(room.describe()), RecallChoice{RecallChoice::Room, &room, room.vnum}});
  }
  if (shown.kind == RecallChoice::Elsewhere) {
    list.selected = int(list.entries.size());
    list.entries.push_back({QStringLiteral("#%1").arg(shown.vnum), shown});
  }
  return list;
}

std::optional<int> ControlPanelModel::timezone_value(const QString& text) const {
  if (text == QString::number(doc_->area_data.timezone)) return doc_->area_data.timezone;
  return typed_number(from_qt(text), kTimezoneField);
}

std::optional<PanelRefusal> ControlPanelModel::check(const PanelFields& fields) const {
  if (!latin1_only(fields.name))
    return PanelRefusal{PanelRefusal::Name, "The name holds a character an area file cannot hold."};
  if (!latin1_only(fields.repop))
    return PanelRefusal{PanelRefusal::Repop, "The message holds a character an area file cannot hold."};
  if (!timezone_value(fields.timezone)) return PanelRefusal{PanelRefusal::Timezone, number_refusal(kTimezoneField)};
  return std::nullopt;
}

AreaSettings ControlPanelModel::settings(const PanelFields& fields) const {
  AreaSettings settings = area_settings_of(*doc_);
  settings.name = stored_text(fields.name, doc_->name);
  switch (fields.recall.kind) {
    case RecallChoice::Temple: settings.recall = -1; break;
    case RecallChoice::Room: settings.recall = fields.recall.room->vnum; break;
    case RecallChoice::Elsewhere: settings.recall = cut16(fields.recall.vnum); break;
  }
  settings.areadata_end = fields.troll_areadata ? 1 : 0;
  TAreaData& data = settings.area_data;
  for (int i = 0; i < kWeatherFieldCount; ++i) data.*weather_member(i) = fields.weather[i];
  data.max_change = fields.max_change;
  data.timezone = timezone_value(fields.timezone).value_or(data.timezone);
  data.repop = stored_text(fields.repop, doc_->area_data.repop);
  if (fields.ignore_exit_coherence)
    data.flags |= kIgnoreExitCoherence;
  else
    data.flags &= ~kIgnoreExitCoherence;
  return settings;
}

QString ControlPanelModel::toughest_mobile() const {
  return mobile_by_level(*doc_, [](int a, int b) { return a > b; });
}

QString ControlPanelModel::weakest_mobile() const {
  return mobile_by_level(*doc_, [](int a, int b) { return a < b; });
}

QString without_tildes(const QString& text) {
  QString out = text;
  out.replace(QLatin1Char('~'), QLatin1Char('-'));
  return out;
}

QString one_line_text(const QString& text) {
  QString out = without_tildes(text);
  for (QChar& c : out)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QLatin1Char(' ');
  return out;
}

}  // namespace brg::app
