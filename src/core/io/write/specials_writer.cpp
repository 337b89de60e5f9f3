#include "core/io/write/output.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"

namespace brg {

void write_specials_section(WriteContext& ctx) {
  std::string& out = ctx.out;
  bool any = false;
  for (const TMobile& mobile : ctx.doc.mobiles) {
    if (mobile.spec_fun.empty()) continue;
    if (!any) out += "#SPECIALS\r\n";
    any = true;
    out += "M  ";
    put_number(out, mobile.vnum);
    out += ' ';
    out += mobile.spec_fun;
    if (!mobile.spec_comment.empty()) {
      // The word reader leaves the blank after the name in the comment, so
      // no blank needs adding back here.
      put_line_comment(out, mobile.spec_comment, false);
    } else if (!mobile.short_descr.empty()) {
      out += "\t\t\t";
      out += mobile.short_descr;
    }
    out += kEol;
  }
  if (any) out += "S\r\n\r\n\r\n";
}

// Always written; "M vnum name" per mobile with a special, in vnum order,
// without comments.
void write_olc_specials_section(WriteContext& ctx, const std::vector<const TMobile*>& mobiles) {
  std::string& out = ctx.out;
  out += "#SPECIALS\r\n";
  for (const TMobile* mobile : mobiles) {
    if (mobile->spec_fun.empty()) continue;
    out += "M ";
    put_number(out, mobile->vnum);
    out += ' ';
    out += mobile->spec_fun;
    out += kEol;
  }
  out += "S\r\n\r\n\r\n\r\n";
}

}  // namespace brg
