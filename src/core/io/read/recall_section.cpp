/*
 * Reads the area's recall room number into the document, rejecting zero or below.
 */
#include "core/io/read/section_readers.h"

namespace brg {

void read_recall_section(LoadContext& ctx, AreaFormat) {
  ctx.doc.recall = read_number16(ctx, "Reading recall room number");
  if (ctx.doc.recall <= 0) load_error(ctx, "Reading recall room number", "Invalid room number");
}

}  // namespace brg
