#include <memory>

#include "core/io/read/section_readers.h"

namespace brg {

// Help entries until a keyword that begins with '$' (as in 0 $~).
void read_helps_section(LoadContext& ctx, AreaFormat) {
  for (;;) {
    auto help = std::make_unique<THelpData>(&ctx.doc);
    help->help_level = read_number16(ctx, "Reading help level");
    help->keywords = read_string(ctx, "Reading help keyword");
    if (!help->keywords.empty() && help->keywords[0] == '$') return;
    help->help_text = read_string(ctx, "Reading help text");
    note_success(ctx, help->keywords);
    ctx.doc.helps.append(std::move(help));
  }
}

}  // namespace brg
