/*
 * Maps dialect codes and short names to rows of a fixed trait table. There is one row per
 * AreaFormat, in code order, so a code used as an index finds its own row. format_from_mode turns
 * any unknown profile value into Merc2, and both dialect overloads go through it, so a lookup
 * never indexes outside the table. ROM24OLC differs from ROM24 only in olc_form, and it shares
 * ROM24's flag database.
 */
#include "core/model/area_format.h"

#include <array>

#include "core/model/text_util.h"

namespace brg {
namespace {

// clang-format off
constexpr std::array<Dialect, kAreaFormatCount> kDialects = {{
  // format              short        display         read   write  letter rom-lock envy   envy2  rom23  rom24  arg4   recall tag-16384      2lock  c-src  olc    database
  {AreaFormat::Merc2,     "Merc2",     "Merc 2.x",     true,  true,  false, false,   false, false, false, false, false, false, nullptr,       true,  false, false, AreaFormat::Merc2},
  {AreaFormat::TFC1,      "TFC1",      "TFC 1.x",      true,  true,  false, false,   false, false, false, false, false, false, "(Metallic) ", false, false, false, AreaFormat::TFC1},
  {AreaFormat::Envy1,     "Envy1",     "Envy 1.0",     true,  true,  false, false,   true,  false, false, false, false, true,  "(Poisoned) ", false, false, false, AreaFormat::Envy1},
  {AreaFormat::ROM23,     "ROM23",     "ROM 2.3",      true,  false, true,  true,    false, false, true,  false, false, false, nullptr,       false, false, false, AreaFormat::ROM23},
  {AreaFormat::Envy2,     "Envy2",     "Envy 2.0",     true,  true,  false, false,   true,  true,  false, false, false, true,  "(Poisoned) ", false, false, false, AreaFormat::Envy2},
  {AreaFormat::Ogham16NT, "Ogham16NT", "Ogham 1.6/NT", false, true,  false, false,   false, false, false, false, false, false, nullptr,       false, true , false, AreaFormat::Ogham16NT},
  {AreaFormat::ROM24,     "ROM24",     "ROM 2.4",      true,  true,  true,  true,    false, false, false, true,  true,  false, nullptr,       false, false, false, AreaFormat::ROM24},
  {AreaFormat::ROM24OLC,  "ROM24OLC",  "ROM 2.4 OLC",  true,  true,  true,  true,    false, false, false, true,  true,  false, nullptr,       false, false, true,  AreaFormat::ROM24},
}};
// clang-format on

}  // namespace

AreaFormat format_from_mode(int mode) {
  // For example, mode 7 gives ROM24OLC, while 8 or -1 gives Merc2.
  return mode >= 0 && mode < kAreaFormatCount ? static_cast<AreaFormat>(mode) : AreaFormat::Merc2;
}

const Dialect& dialect(AreaFormat format) {
  // Routing the format back through format_from_mode also catches an AreaFormat cast from an
  // out-of-range int. The table rows must stay in enum order, because the code is the index.
  return kDialects[static_cast<int>(format_from_mode(static_cast<int>(format)))];
}

const Dialect& dialect(int mode) { return dialect(format_from_mode(mode)); }

std::optional<AreaFormat> format_from_short_name(std::string_view name) {
  // Each row is compared in table order, and the first match returns.
  for (const Dialect& d : kDialects)
    if (iequals(name, d.short_name)) return d.format;
  // No row matched, so the caller chooses its own fallback.
  return std::nullopt;
}

}  // namespace brg
