#pragma once

#include <optional>
#include <string_view>

namespace brg {

// The server dialects the editor knows. The numeric codes are stored in the
// user's profile (key Mode), so they must never change.
enum class AreaFormat : int {
  Merc2 = 0,
  TFC1 = 1,
  Envy1 = 2,
  ROM23 = 3,
  Envy2 = 4,
  Ogham16NT = 5,
  ROM24 = 6,
  ROM24OLC = 7,  // ROM 2.4 as its in-game OLC saves it
};

inline constexpr int kAreaFormatCount = 8;

// Everything in which the dialects differ, in one place. Readers, writers
// and dialogs ask these traits instead of comparing dialect codes.
struct Dialect {
  AreaFormat format;
  const char* short_name;    // names the dialect's flag database, e.g. "ROM24"
  const char* display_name;  // shown in menus, e.g. "ROM 2.4"
  bool readable;             // Ogham 1.6/NT is write-only
  bool writable;             // ROM 2.3 is read-only
  bool letter_flags;         // flag sets as letters (ABD) instead of 1|2|8
  bool rom_lock_codes;       // door lock values follow the ROM table
  bool envy;                 // object values as strings, spell names kept
  bool envy2_race;           // mobiles carry an Envy 2.0 race string
  bool rom23_layout;         // ROM 2.3 object and mobile records
  bool rom24_layout;         // ROM 2.4 header, object and mobile records
  bool reset_arg4;           // 'M' and 'P' resets carry a fourth argument
  bool recall_section;       // #RECALL is written
  const char* flag16384_tag; // object describe tag of extra bit 16384, or null
  bool two_lock_codes;       // the server knows only lock codes 1 (door) and 2 (pick-proof)
  bool room_source;          // saving writes the rooms as C source, nothing else
  bool olc_form;             // #AREADATA keys, trigger lines, #MOBPROGS code records
  AreaFormat database;       // whose flag and type database it uses
};

const Dialect& dialect(AreaFormat format);
const Dialect& dialect(int mode);  // out-of-range codes give Merc 2.x

// Profile value to format: anything outside the known codes is Merc 2.x.
AreaFormat format_from_mode(int mode);

// Looks up a short name ("rom24", "Envy2", ...) without regard to case.
std::optional<AreaFormat> format_from_short_name(std::string_view name);

inline bool letter_flags(AreaFormat f) { return dialect(f).letter_flags; }

// The short name of the flag database a dialect uses ("ROM24" for both
// forms of ROM 2.4).
inline const char* database_name(AreaFormat f) { return dialect(dialect(f).database).short_name; }

}  // namespace brg
