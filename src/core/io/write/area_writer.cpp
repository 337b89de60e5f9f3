/*
 * Writes a whole area. OLC dialects go entirely to write_olc_area; the others get the header, then
 * each non-empty section in a fixed order, specials only when some mobile has one, and "#$" last.
 */
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"

namespace brg {
namespace {

bool any_special(const TAreaDocument& doc) {
  for (const TMobile& mobile : doc.mobiles)
    if (!mobile.spec_fun.empty()) return true;
  return false;
}

}  // namespace

void write_area(WriteContext& ctx) {
  if (dialect(ctx.format).olc_form) {
    write_olc_area(ctx);
    return;
  }
  const TAreaDocument& doc = ctx.doc;
  write_header(ctx);
  if (!doc.helps.empty()) write_helps_section(ctx);
  // An #AREADATA header already carries Recall, so this section is written only after the other
  // header forms.
  if (!doc.areadata_end && doc.recall != -1 && dialect(ctx.format).recall_section) write_recall_section(ctx);
  if (!doc.mobiles.empty()) write_mobiles_section(ctx);
  if (!doc.objects.empty()) write_objects_section(ctx);
  if (!doc.rooms.empty()) write_rooms_section(ctx);
  if (!doc.resets.empty() || !doc.mob_resets.empty()) write_resets_section(ctx);
  if (!doc.shops.empty()) write_shops_section(ctx);
  if (any_special(doc)) write_specials_section(ctx);
  ctx.out += "#$\r\n";
}

}  // namespace brg
