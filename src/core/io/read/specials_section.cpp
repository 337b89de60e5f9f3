/*
 * Reads the #SPECIALS section, giving each listed mobile its special function name and the rest of
 * its line as a comment. Mobiles are looked up among those already read; for an unknown vnum the
 * user is told and the line is skipped, so the load goes on.
 */
#include "core/io/read/area_loader.h"
#include "core/io/read/section_readers.h"
#include "core/ui/user_interaction.h"

namespace brg {

// M <vnum> <function> [comment] lines and '*' comments, until S.
void read_specials_section(LoadContext& ctx, AreaFormat) {
  TAreaDocument& doc = ctx.doc;
  for (;;) {
    int c = skip_blanks(ctx);
    switch (c) {
      case '*':
        read_to_eol(ctx);
        break;
      case 'M': {
        int16_t vnum = read_number16(ctx, "Reading mob vnum");
        if (TMobile* mobile = doc.find_mobile(vnum)) {
          mobile->spec_fun = read_word(ctx, "Reading spec-fun name");
          mobile->spec_comment = read_to_eol(ctx);
        } else {
          doc.app().ui().inform(kCaptionApp, format(kSpecialForMissingMobile, vnum));
          read_to_eol(ctx);
        }
        break;
      }
      case 'S':
        return;
      default:
        // An end of file before S also ends here, as an error.
        load_error(ctx, "Reading a special entry", format("Expecting *, M, or S, got '%s'", char_text(c).c_str()));
    }
  }
}

}  // namespace brg
