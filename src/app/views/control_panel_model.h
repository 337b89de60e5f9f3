#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "app/dialogs/record_field_rules.h"
#include "core/docops/area_ops.h"

namespace brg {
class TAreaDocument;
class TRoom;
}  // namespace brg

namespace brg::app {

class RecordChoiceModel;

// What the recall list has chosen: the temple or healer of the server
// (vnum -1), a room of this area (followed through renumbering), or the
// vnum of a room elsewhere.
struct RecallChoice {
  enum Kind { Temple, Room, Elsewhere };
  Kind kind = Temple;
  const TRoom* room = nullptr;
  int vnum = -1;

  bool operator==(const RecallChoice&) const = default;
};

// The weather fields in their order on the panel, with the ranges the
// area reader keeps.
enum WeatherField { kMinTemp, kMaxTemp, kMinPrecip, kMaxPrecip, kMinWind, kMaxWind, kMinMagic, kMaxMagic };
inline constexpr int kWeatherFieldCount = 8;
struct ValueRange {
  int low;
  int high;
};
// The field's range, widened to hold a value the document already has.
ValueRange weather_range(int field, int current);

inline constexpr int kLowestTimezone = -24;
inline constexpr int kHighestTimezone = 24;
inline constexpr NumberField kTimezoneField{"The timezone", kLowestTimezone, kHighestTimezone};

// Everything the panel's fields hold, as the user left them. A ROM 2.4
// header names the area twice, as the file holds them: `name` is then its
// area name and `credits` its credits line; elsewhere `name` is the one
// name of the file. The vnum range is the ROM 2.4 header's.
struct PanelFields {
  QString name;
  QString credits;
  int vnum_low = 0;
  int vnum_high = 0;
  RecallChoice recall;
  bool troll_areadata = false;
  std::array<int, kWeatherFieldCount> weather{};
  int max_change = 0;
  QString timezone;
  QString repop;
  bool ignore_exit_coherence = false;

  bool operator==(const PanelFields&) const = default;
};

// A refused field: which one and why.
struct PanelRefusal {
  enum Field { Name, Credits, VnumLow, VnumHigh, Timezone, Repop };
  Field field;
  std::string message;
};

// The rules of the control panel, without widgets.
class ControlPanelModel {
 public:
  explicit ControlPanelModel(const TAreaDocument& doc);

  // The fields as the document fills them.
  PanelFields fields() const;

  // Whether the document is written with a ROM 2.4 #AREA header (not an
  // #AREADATA block), which holds a name, a credits line and a vnum range.
  bool rom24_header() const;

  // The choice a recall vnum stands for in this area now.
  RecallChoice choice_of(int recall) const;
  // Fills the recall list: "[Temple/Healer]", every room, and the choice's
  // "#vnum" when it names no room of the area (a removed room counts so).
  // Returns the row that shows the choice.
  int fill_recall_rows(RecordChoiceModel& rows, const RecallChoice& choice);
  // The choice a row of that list stands for, by the rooms it was filled
  // with (the document may have changed since).
  RecallChoice recall_at(const RecordChoiceModel& rows, int row) const;

  std::optional<PanelRefusal> check(const PanelFields& fields) const;
  // The area data the fields make, from what the document holds.
  AreaSettings settings(const PanelFields& fields) const;

  // The one-line description of the mobile of the highest and of the
  // lowest level (the first of equals); empty without mobiles.
  QString toughest_mobile() const;
  QString weakest_mobile() const;


 private:
  bool vnum_range_edited(const PanelFields& fields) const;
  std::optional<PanelRefusal> check_vnum_range(const PanelFields& fields) const;
  // The timezone of the field: the document's own while the field still
  // shows it (even one beyond the range), else the typed number.
  std::optional<int> timezone_value(const QString& text) const;

  const TAreaDocument* doc_;
  std::vector<const TRoom*> recall_rooms_;  // by line of the recall list
};

// A '~' would end the string in the file: it becomes '-'.
QString without_tildes(const QString& text);
// A one-line field: control characters become blanks, '~' becomes '-'.
QString one_line_text(const QString& text);

}  // namespace brg::app
