#include <cstdio>

#include "core/io/paths.h"
#include "core/io/write/output.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"

namespace brg {
namespace {

constexpr const char* kSlashLine = "////////////////////////////////////////////////////////////\r\n";

// A C identifier from the file's base name: other characters become '_',
// and a leading digit gets a '_' before it.
std::string c_identifier(std::string_view base) {
  std::string id;
  if (!base.empty() && base.front() >= '0' && base.front() <= '9') id += '_';
  for (char c : base) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    id += ok ? c : '_';
  }
  return id;
}

// The description as one C string literal, valid whatever bytes it holds.
void put_c_string(std::string& out, std::string_view text) {
  out += '"';
  char previous = 0;
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '?' && previous == '?') {
      out += "\\?";  // no trigraph can form
    } else if (byte < 32 || byte == 127) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    } else {
      out += c;
    }
    previous = c;
  }
  out += '"';
}

// A line comment ends at the line end: the name's own line ends become
// blanks so that they cannot break out of it.
void put_comment_text(std::string& out, std::string_view text) {
  for (char c : text) out += (c == '\r' || c == '\n') ? ' ' : c;
}

void write_room_function(std::string& out, const std::string& base, const TRoom& room) {
  out += "BOOL ";
  out += base;
  out += '_';
  put_number(out, room.vnum);
  out += "(int user, int com, int dir, TRoom *this_room, const char word[][WORD_LEN+1])\r\n";
  out += "{\r\n";
  out += "   static int links[]={ ";
  // A slot without an exit links nowhere, whatever an exit removed from
  // it (a deleted room's) left behind.
  for (int direction : {kNorth, kSouth, kEast, kWest, kUp, kDown}) {
    put_number(out, room.has_exit(direction) ? room.exits[direction].to_vnum : int16_t(-1));
    out += ", ";
  }
  out += " -1, -1, -1, -1 };\r\n";
  out += "   switch(com) {\r\n";
  out += "\tcase 0:\r\n";
  out += "\t   write_user(user, ";
  put_c_string(out, room.description);
  out += ");\r\n";
  out += "\t   exits_contents(user, links, \"\");\r\n";
  out += "      return 0;\r\n";
  out += "\r\n";
  out += "\tcase 1:\r\n";
  out += "      return links[dir];\r\n";
  out += "\t}\r\n";
  out += "\r\n";
  out += "   return 0;\r\n";
  out += "}\r\n\r\n";
}

}  // namespace

void write_room_source(WriteContext& ctx) {
  std::string& out = ctx.out;
  const std::string base = c_identifier(base_name_of(ctx.doc.path()));
  out += kSlashLine;
  out += "// ";
  put_comment_text(out, ctx.doc.name);
  out += kEol;
  out += kSlashLine;
  out += "\r\n\r\n\r\n";

  out += "int ";
  out += base;
  out += "_reg(int user, int com, const char word[][WORD_LEN+1])\r\n";
  out += "{\r\n";
  out += "   return 0;\r\n";
  out += "}\r\n\r\n";

  for (const TRoom& room : ctx.doc.rooms) write_room_function(out, base, room);
}

}  // namespace brg
