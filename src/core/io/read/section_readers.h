#pragma once

// Internal to the area reader: the state of one load, the section readers
// and the token readers bound to that state.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/io/read/text_reader.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg {

// One load of an area file.
struct LoadContext {
  TAreaDocument& doc;
  // The stream being read: the area file, or a MOBprogram file while one is
  // read, so that a report counts the lines of the file it is about.
  TextStream* in;
  // The application's dialect when the load began.
  AreaFormat current;
  // The area file's folder; MOBprogram file names are looked up from there.
  std::string folder;
  // Set whenever MOBprograms were read, inline or from a file.
  bool mobprogs_read = false;
  // Set when the file holds anything of the OLC form of ROM 2.4 (its
  // #AREADATA keys, #MOBPROGS code records or mobile trigger lines).
  bool olc_form = false;
  // An OLC #AREADATA block was read: the area has its header.
  bool olc_header = false;
};

// Each section reader starts just after its section name and stops where
// the next section's '#' may follow. `layout` is the dialect the dispatcher
// passes: the current one, or Merc 2.x for #MOBOLD and #OBJOLD.
using SectionReader = void(LoadContext& ctx, AreaFormat layout);

SectionReader read_area_section;
SectionReader read_helps_section;
SectionReader read_recall_section;
SectionReader read_areadata_section;
SectionReader read_rooms_section;
SectionReader read_objects_section;
SectionReader read_mobiles_section;
SectionReader read_mobprogs_section;
SectionReader read_resets_section;
SectionReader read_shops_section;
SectionReader read_specials_section;

// The '>' programs after a mobile record; the '>' is still in the stream.
void read_inline_mobprogs(LoadContext& ctx, TMobile& mobile);

// --- Token readers on the stream being read --------------------------------

inline int skip_blanks(LoadContext& ctx) { return skip_blanks(*ctx.in); }
inline void put_back(LoadContext& ctx) { ctx.in->unget(); }
inline int32_t read_number(LoadContext& ctx, std::string_view operation) {
  return read_number(ctx.doc, *ctx.in, operation);
}
inline int16_t read_number16(LoadContext& ctx, std::string_view operation) {
  return cut16(read_number(ctx.doc, *ctx.in, operation));
}
inline uint32_t read_flags(LoadContext& ctx, std::string_view operation) {
  return read_flags(ctx.doc, *ctx.in, operation);
}
// A flag set of a #MOBOLD or #OBJOLD record in a ROM file: letters as the
// ROM flag reader takes them, or a signed number.
inline uint32_t read_old_record_flags(LoadContext& ctx, std::string_view operation) {
  const bool negative = skip_blanks(ctx) == '-';
  put_back(ctx);
  return negative ? uint32_t(read_number(ctx, operation)) : read_flags(ctx, operation);
}
inline std::string read_string(LoadContext& ctx, std::string_view operation) {
  return read_string(ctx.doc, *ctx.in, operation);
}
inline std::string read_word(LoadContext& ctx, std::string_view operation) {
  return read_word(ctx.doc, *ctx.in, operation);
}
inline std::string read_to_eol(LoadContext& ctx) { return read_to_eol(ctx.doc, *ctx.in); }
[[noreturn]] inline void load_error(LoadContext& ctx, std::string_view operation, std::string_view problem) {
  load_error(ctx.doc, *ctx.in, operation, problem);
}

// --- Load progress ------------------------------------------------------------

// The progress texts are fields of 63 characters.
inline constexpr size_t kProgressTextMax = 63;

inline void set_progress_text(std::string& field, std::string_view text) {
  field.assign(text.substr(0, kProgressTextMax));
}
inline void note_success(LoadContext& ctx, std::string_view record) {
  set_progress_text(ctx.doc.last_success, record);
}

// A character met in the file, for a problem text; the end of the file
// shows as nothing.
inline std::string char_text(int c) { return c == TextStream::kEof ? std::string() : std::string(1, char(c)); }

// Raises the next-vnum hint of one kind to a vnum just read; the first vnum
// of any kind also seeds the hints of the other kinds that are still unset.
inline void note_vnum(int16_t& own_hint, int16_t& other_hint, int16_t& third_hint, int16_t vnum) {
  if (own_hint >= vnum) return;
  if (own_hint == -1) {
    if (other_hint == -1) other_hint = vnum;
    if (third_hint == -1) third_hint = vnum;
  }
  own_hint = vnum;
}

}  // namespace brg
