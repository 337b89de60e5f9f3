#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/area_document.h"

namespace brg {

// The area-wide data the control panel edits, as one value.
struct AreaSettings {
  std::string name;
  std::string short_name;
  std::optional<AreaVnumRange> vnum_range;
  int16_t recall = -1;
  int areadata_end = 0;
  TAreaData area_data;

  bool operator==(const AreaSettings&) const = default;
};

AreaSettings area_settings_of(const TAreaDocument& doc);

// Stores the values into the document (the weather counts as set from now
// on) and marks it changed, in one step "Edit Area Data"; values equal to
// the document's change nothing and record no step. No view shows these
// fields, so no notification is sent. False when nothing differed.
bool store_area_settings(TAreaDocument& doc, const AreaSettings& settings);

// Stores the OLC header's builders and security when they differ, in one
// step "Edit Area Data" (or the step already open).
bool store_olc_header(TAreaDocument& doc, const std::string& builders, int32_t security);

// A level a tenth stronger or weaker, rounded away from zero; worked out in
// int and held to the 16-bit field.
int16_t stronger_level(int16_t level);
int16_t weaker_level(int16_t level);

// Changes every mobile's level, with a "changed" notification for each
// mobile, in one step each: "Stronger Mobiles", "Weaker Mobiles". When no
// level moves (every level 0) nothing is recorded, marked or announced.
void make_mobiles_stronger(TAreaDocument& doc);
void make_mobiles_weaker(TAreaDocument& doc);

// Whether the area can be renumbered from `first_vnum`: every vnum it
// would give out lies in 1..32767.
bool renumber_fits(const TAreaDocument& doc, int64_t first_vnum, RenumberMode mode = RenumberMode::CloseGaps);

// Renumbers the zone (the document's renumber, which sends the revert
// notification) in one step "Renumber Zone". False, with nothing changed,
// when the vnums would not fit.
bool renumber_zone(TAreaDocument& doc, int64_t first_vnum, RenumberMode mode = RenumberMode::CloseGaps);

// Every text of the area for the clipboard: the mobiles', then the
// objects', then the rooms', each in list order.
std::string area_texts(const TAreaDocument& doc);

}  // namespace brg
