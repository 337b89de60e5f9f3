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

struct RecallEntry {
  QString text;
  RecallChoice choice;
};

// The recall list and the entry that shows the choice.
struct RecallList {
  std::vector<RecallEntry> entries;
  int selected = 0;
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

// Everything the panel's fields hold, as the user left them.
struct PanelFields {
  QString name;
  RecallChoice recall;
  bool troll_areadata = false;
  std::array<int, kWeatherFieldCount> weather{};
  int max_change = 0;
  QString timezone;
  QString repop;
  bool ignore_exit_coherence = false;
};

// A refused field: which one and why.
struct PanelRefusal {
  enum Field { Name, Timezone, Repop };
  Field field;
  std::string message;
};

// The rules of the control panel, without widgets.
class ControlPanelModel {
 public:
  explicit ControlPanelModel(const TAreaDocument& doc);

  // The fields as the document fills them.
  PanelFields fields() const;

  // The choice a recall vnum stands for in this area now.
  RecallChoice choice_of(int recall) const;
  // The list for a choice: "[Temple/Healer]", every room, and the choice's
  // "#vnum" when it names no room of the area (a removed room counts so).
  RecallList recall_list(const RecallChoice& choice) const;

  std::optional<PanelRefusal> check(const PanelFields& fields) const;
  // The area data the fields make, from what the document holds.
  AreaSettings settings(const PanelFields& fields) const;

  // The one-line description of the mobile of the highest and of the
  // lowest level (the first of equals); empty without mobiles.
  QString toughest_mobile() const;
  QString weakest_mobile() const;


 private:
  // The timezone of the field: the document's own while the field still
  // shows it (even one beyond the range), else the typed number.
  std::optional<int> timezone_value(const QString& text) const;

  const TAreaDocument* doc_;
};

// A '~' would end the string in the file: it becomes '-'.
QString without_tildes(const QString& text);
// A one-line field: control characters become blanks, '~' becomes '-'.
QString one_line_text(const QString& text);

}  // namespace brg::app
