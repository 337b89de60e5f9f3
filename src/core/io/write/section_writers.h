#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/io/write/record_writers.h"
#include "core/model/area_document.h"

namespace brg {

// The sections of an area file, each written whole (header line to end
// marker) in the context's dialect. The caller decides whether a section
// is written at all.
void write_header(WriteContext& ctx);
// The vnum range the ROM 2.4 header names: the one the builder gave, else
// the hundreds around the first and the last room of the list (0 0 without
// rooms).
AreaVnumRange rom24_vnum_range(const TAreaDocument& doc);
void write_helps_section(WriteContext& ctx);
void write_recall_section(WriteContext& ctx);
void write_mobiles_section(WriteContext& ctx);
void write_objects_section(WriteContext& ctx);
void write_rooms_section(WriteContext& ctx);
void write_resets_section(WriteContext& ctx);
void write_shops_section(WriteContext& ctx);
// Absent when no mobile has a special procedure.
void write_specials_section(WriteContext& ctx);

// The OLC form's own sections: every one written, also when empty.
void write_olc_header(WriteContext& ctx, int32_t vnum_low, int32_t vnum_high);
void write_olc_specials_section(WriteContext& ctx, const std::vector<const TMobile*>& mobiles);
void write_olc_resets_section(WriteContext& ctx);
void write_olc_shops_section(WriteContext& ctx);
void write_olc_mobprogs_section(WriteContext& ctx);

// The whole area file in the context's dialect, sections in their fixed
// order and "#$" at the end.
void write_area(WriteContext& ctx);
// The same in the OLC form of ROM 2.4, with LF line ends.
void write_olc_area(WriteContext& ctx);

// The rooms of the area as C source (Ogham 1.6/NT); function names come
// from the document's file name.
void write_room_source(WriteContext& ctx);

// The lock value a door line carries for these exit flags: the four ROM
// codes in a room of the ROM 2.4 layout, the Merc-family codes of the
// dialect in any other room (the Merc-family copy of a ROM 2.4 room too).
// ROM 2.3 shares the ROM codes when read, but is never written.
int lock_code(AreaFormat format, int16_t exit_flags, bool rom24_room);
inline int lock_code(AreaFormat format, int16_t exit_flags) {
  return lock_code(format, exit_flags, dialect(format).rom24_layout);
}

}  // namespace brg
