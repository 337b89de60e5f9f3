#include "core/io/read/section_readers.h"

namespace brg {

void read_area_section(LoadContext& ctx, AreaFormat layout) {
  TAreaDocument& doc = ctx.doc;
  // A #RECALL read before #AREA is lost.
  doc.recall = -1;
  if (!dialect(layout).rom24_layout) {
    doc.name = read_string(ctx, "Reading zone name");
    return;
  }
  read_string(ctx, "Skipping ROM 2.4 file name");
  doc.short_name = read_string(ctx, "Reading ROM 2.4 short name");
  doc.name = read_string(ctx, "Reading zone name");
  // Kept for the OLC header's VNUMs should the area be saved in that form.
  doc.olc.vnum_low = read_number(ctx, "Skipping ROM 2.4 initial VNUM");
  doc.olc.vnum_high = read_number(ctx, "Skipping ROM 2.4 final VNUM");
}

}  // namespace brg
