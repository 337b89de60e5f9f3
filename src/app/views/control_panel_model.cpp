/*
 * Turns an area document into the control panel's field values and back: fields() reads the
 * document, check() refuses text and numbers the file cannot hold, and settings() builds the
 * AreaSettings the fields stand for, starting from what the document already has. Which header the
 * document is written with, as rom24_header() tells, decides whether name and credits are two
 * fields and whether a vnum range is offered. fill_recall_rows() fills recall_rooms_ and
 * recall_at() reads it, so a row maps back to the room it showed. Unchanged text keeps its stored
 * bytes, and an unchanged timezone keeps its value even when it lies out of range.
 */
#include "app/views/control_panel_model.h"

#include <algorithm>

#include "app/app/qt_text.h"
#include "app/dialogs/record_choice_model.h"
#include "core/docops/vnum_index.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg::app {
namespace {

// The ranges the area reader keeps for the weather values.
constexpr ValueRange kWeatherRanges[kWeatherFieldCount] = {
    {-200, 200}, {-200, 200}, {0, 100}, {0, 100}, {0, 200}, {0, 200}, {0, 100}, {0, 100},
};

// Maps a weather field index to its member of TAreaData, so fields() and settings() copy all eight
// values in one loop; any index other than the first seven, out-of-range ones included, yields
// max_magic.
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

// Bit 1 of the area flags; settings() sets or clears only this bit and keeps the other bits as the
// document had them.
constexpr int kIgnoreExitCoherence = 1;
// Upper bound for both ends of an edited vnum range.
constexpr int kHighestVnum = 32767;

// True when every UTF-16 unit fits in one Latin-1 byte; an empty text passes, and a character
// above U+00FF fails it, including each half of a surrogate pair.
bool latin1_only(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 0xff) return false;
  return true;
}

// A field the user left as it was keeps its bytes; an edited one is made
// safe for a one-line string of the file.
std::string stored_text(const QString& field, const std::string& before) {
  // An untouched field equals the converted original, so the original bytes come back unchanged,
  // even a tilde or control byte that one_line_text would replace.
  if (field == to_qt(before)) return before;
  return from_qt(one_line_text(field));
}

// Keeps the first mobile whose level is strictly better than the current pick, so the earliest of
// equal levels wins: levels 5, 9, 9 with a greater-than test pick the first 9; no mobiles give an
// empty text.
template <class Better>
QString mobile_by_level(const TAreaDocument& doc, Better better) {
  const TMobile* chosen = nullptr;
  for (const TMobile& mobile : doc.mobiles)
    if (!chosen || better(mobile.level, chosen->level)) chosen = &mobile;
  return chosen ? to_qt(chosen->describe()) : QString();
}

}  // namespace

// The field must be a weather index from 0 to 7. Widening keeps a document value outside the fixed
// range editable: kMinTemp with current -250 gives -250 to 200.
ValueRange weather_range(int field, int current) {
  const ValueRange range = kWeatherRanges[field];
  return {std::min(range.low, current), std::max(range.high, current)};
}

ControlPanelModel::ControlPanelModel(const TAreaDocument& doc) : doc_(&doc) {}

PanelFields ControlPanelModel::fields() const {
  const TAreaDocument& doc = *doc_;
  PanelFields fields;
  // On a ROM 2.4 header the name field shows short_name and the credits field shows name;
  // otherwise the name field shows name, and credits is read back only for the ROM 2.4 case.
  fields.name = to_qt(rom24_header() ? doc.short_name : doc.name);
  fields.credits = to_qt(doc.name);
  const AreaVnumRange range = rom24_vnum_range(doc);
  fields.vnum_low = range.low;
  fields.vnum_high = range.high;
  fields.recall = choice_of(doc.recall);
  // Any nonzero areadata_end counts as ticked; settings() writes it back as 1 or 0.
  fields.troll_areadata = doc.areadata_end != 0;
  for (int i = 0; i < kWeatherFieldCount; ++i) fields.weather[i] = doc.area_data.*weather_member(i);
  fields.max_change = doc.area_data.max_change;
  fields.timezone = QString::number(doc.area_data.timezone);
  fields.repop = to_qt(doc.area_data.repop);
  fields.ignore_exit_coherence = (doc.area_data.flags & kIgnoreExitCoherence) != 0;
  return fields;
}

// Reads the document, not the fields, so ticking troll_areadata changes the layout only once the
// settings have been applied.
bool ControlPanelModel::rom24_header() const { return dialect(doc_->format()).rom24_layout && !doc_->areadata_end; }

// -1 is the temple; a vnum that finds a room of this area becomes a Room choice holding that room;
// any other vnum is kept as Elsewhere.
RecallChoice ControlPanelModel::choice_of(int recall) const {
  if (recall == -1) return {};
  if (const TRoom* room = doc_->find_room(recall)) return {RecallChoice::Room, room, recall};
  return {RecallChoice::Elsewhere, nullptr, recall};
}

// The choice is resolved again first: a Room whose room is no longer in the room list, and any
// Elsewhere vnum, are looked up by vnum, so a room later added with that vnum shows as that room.
int ControlPanelModel::fill_recall_rows(RecordChoiceModel& rows, const RecallChoice& choice) {
  RecallChoice shown = choice;
  if (shown.kind == RecallChoice::Room && room_position(*doc_, shown.room) < 0)
    shown = choice_of(shown.room->vnum);
  else if (shown.kind == RecallChoice::Elsewhere)
    shown = choice_of(shown.vnum);

  // Rebuilt in the document's room order to match the lines set just below; recall_at() turns a
  // line back into a room through it.
  recall_rooms_.clear();
  recall_rooms_.reserve(doc_->rooms.size());
  for (const TRoom& room : doc_->rooms) recall_rooms_.push_back(&room);
  rows.set_lines(RecordLines::rooms(*doc_));
  rows.set_none_text(QStringLiteral("[Temple/Healer]"));
  rows.set_rows(true);
  // A listed room's row comes from its line position; an Elsewhere vnum asks the row model for the
  // row of that number.
  switch (shown.kind) {
    case RecallChoice::Temple: return 0;
    case RecallChoice::Room: return rows.row_of_line(int(room_position(*doc_, shown.room)));
    case RecallChoice::Elsewhere: return rows.row_for(shown.vnum);
  }
  return 0;
}

// A row outside the list, or one with neither a line nor a vnum, reads as the temple; a row whose
// line lies within recall_rooms_ stands for that room, with the vnum it has now.
RecallChoice ControlPanelModel::recall_at(const RecordChoiceModel& rows, int row) const {
  if (row < 0 || row >= rows.rowCount()) return {};
  if (const int line = rows.line_at(row); line >= 0 && size_t(line) < recall_rooms_.size()) {
    const TRoom* room = recall_rooms_[size_t(line)];
    return {RecallChoice::Room, room, room->vnum};
  }
  const int vnum = rows.vnum_at(row);
  return vnum == -1 ? RecallChoice{} : RecallChoice{RecallChoice::Elsewhere, nullptr, vnum};
}

// The shown text of the document's own timezone maps back to that value even beyond -24..24; any
// other text must parse within kTimezoneField's range, else nullopt.
std::optional<int> ControlPanelModel::timezone_value(const QString& text) const {
  if (text == QString::number(doc_->area_data.timezone)) return doc_->area_data.timezone;
  return typed_number(from_qt(text), kTimezoneField);
}

// Checks in a fixed order and returns the first refusal: name, then credits and vnum range on a
// ROM 2.4 header only, then the repop message, then the timezone. Texts are checked only for their
// characters; tildes and control characters are replaced later by stored_text().
std::optional<PanelRefusal> ControlPanelModel::check(const PanelFields& fields) const {
  if (!latin1_only(fields.name))
    return PanelRefusal{PanelRefusal::Name, "The name holds a character an area file cannot hold."};
  if (rom24_header() && !latin1_only(fields.credits))
    return PanelRefusal{PanelRefusal::Credits, "The credits hold a character an area file cannot hold."};
  if (rom24_header()) {
    if (std::optional<PanelRefusal> refusal = check_vnum_range(fields)) return refusal;
  }
  if (!latin1_only(fields.repop))
    return PanelRefusal{PanelRefusal::Repop, "The message holds a character an area file cannot hold."};
  if (!timezone_value(fields.timezone)) return PanelRefusal{PanelRefusal::Timezone, number_refusal(kTimezoneField)};
  return std::nullopt;
}

// Starts from the document's own settings, so every value the panel does not show is kept. An
// unreadable timezone falls back to the document's value, so check() is meant to run first.
AreaSettings ControlPanelModel::settings(const PanelFields& fields) const {
  AreaSettings settings = area_settings_of(*doc_);
  if (rom24_header()) {
    settings.short_name = stored_text(fields.name, doc_->short_name);
    settings.name = stored_text(fields.credits, doc_->name);
    // An untouched range is not written, and stays as the file names it.
    if (vnum_range_edited(fields)) settings.vnum_range = AreaVnumRange{fields.vnum_low, fields.vnum_high};
  } else {
    settings.name = stored_text(fields.name, doc_->name);
  }
  switch (fields.recall.kind) {
    case RecallChoice::Temple: settings.recall = -1; break;
    // A Room choice stores the room's vnum as it is now, so a renumbered room is followed.
    case RecallChoice::Room: settings.recall = fields.recall.room->vnum; break;
    case RecallChoice::Elsewhere: settings.recall = cut16(fields.recall.vnum); break;
  }
  settings.areadata_end = fields.troll_areadata ? 1 : 0;
  TAreaData& data = settings.area_data;
  for (int i = 0; i < kWeatherFieldCount; ++i) data.*weather_member(i) = fields.weather[i];
  data.max_change = fields.max_change;
  data.timezone = timezone_value(fields.timezone).value_or(data.timezone);
  data.repop = stored_text(fields.repop, doc_->area_data.repop);
  // Only the kIgnoreExitCoherence bit changes.
  if (fields.ignore_exit_coherence)
    data.flags |= kIgnoreExitCoherence;
  else
    data.flags &= ~kIgnoreExitCoherence;
  return settings;
}

bool ControlPanelModel::vnum_range_edited(const PanelFields& fields) const {
  return AreaVnumRange{fields.vnum_low, fields.vnum_high} != rom24_vnum_range(*doc_);
}

// A range the builder gives must hold every record of the area; the range
// the file already names is left as it is.
std::optional<PanelRefusal> ControlPanelModel::check_vnum_range(const PanelFields& fields) const {
  // An unchanged range is accepted even with records outside it.
  if (!vnum_range_edited(fields)) return std::nullopt;
  const int low = fields.vnum_low, high = fields.vnum_high;
  // Bounds come first: low within 1..32767, then high within low..32767; 100 to 50 is refused on
  // the high field with "from 100 to 32767".
  if (low < 1 || low > kHighestVnum)
    return PanelRefusal{PanelRefusal::VnumLow, "The lowest vnum must be from 1 to 32767."};
  if (high < low || high > kHighestVnum)
    return PanelRefusal{PanelRefusal::VnumHigh, format("The highest vnum must be from %d to 32767.", low)};
  // A vnum below low is blamed on the low field, one above high on the high field.
  auto outside = [&](const char* kind, int vnum) -> std::optional<PanelRefusal> {
    if (vnum >= low && vnum <= high) return std::nullopt;
    return PanelRefusal{vnum < low ? PanelRefusal::VnumLow : PanelRefusal::VnumHigh,
                        format("%s #%d lies outside the vnums %d to %d.", kind, vnum, low, high)};
  };
  // Rooms, then mobiles, then objects, each in document order; the first record outside is
  // reported.
  for (const TRoom& room : doc_->rooms)
    if (auto refusal = outside("Room", room.vnum)) return refusal;
  for (const TMobile& mobile : doc_->mobiles)
    if (auto refusal = outside("Mobile", mobile.vnum)) return refusal;
  for (const TObject& object : doc_->objects)
    if (auto refusal = outside("Object", object.vnum)) return refusal;
  return std::nullopt;
}

QString ControlPanelModel::toughest_mobile() const {
  // Strict greater-than keeps the first of equal highest levels.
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

// Runs after without_tildes, so the result holds no tilde, no C0 control and no DEL; each of those
// becomes one character, keeping the length unchanged.
QString one_line_text(const QString& text) {
  QString out = without_tildes(text);
  for (QChar& c : out)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QLatin1Char(' ');
  return out;
}

}  // namespace brg::app
