/*
 * Builds one TReset per table row from a command letter, three arguments and a comment, and checks
 * the single list line reset_list_line makes of it. The expected lines show where a comment is set
 * apart from the reset's text and where it is left as it stands, and that a '*' reset shows its
 * comment as the line itself.
 */
#include <gtest/gtest.h>

#include "core/docops/reset_list_line.h"
#include "core/model/reset.h"

namespace brg {
namespace {

TEST(ResetListLine, SetsTheCommentApartAndShowsCommentLines) {
  const struct {
    char command;
    int a1, a2, a3;
    const char* comment;
    const char* line;
  } cases[] = {
      {'*', 0, 0, 0, "", "*"},
      {'*', 0, 0, 0, " Midgaard", "* Midgaard"},
      {'M', 3000, 1, 3001, "the thorn warden", "#3000: ??? to #3001: ??? (1)  ; the thorn warden"},
      {'M', 3000, 1, 3001, " ; the guard ", "#3000: ??? to #3001: ??? (1) ; the guard"},
      {'O', 3010, 1, 3001, "\t\t\ta sword", "#3010: ??? to #3001: ???\t\t\ta sword"},
      {'G', 3021, 1, 0, "", "Inventory: #3021: ??? (Limit: 1)"},
      {'G', 3021, 1, 0, "*   an iron key", "Inventory: #3021: ??? (Limit: 1)  *   an iron key"},
      {'D', 3001, 0, 1, "   ", "Room #3001: ??? Door 0 is 1"},
  };
  for (const auto& c : cases) {
    TReset reset(nullptr, c.command);
    reset.argument1 = int16_t(c.a1);
    reset.argument2 = int16_t(c.a2);
    reset.argument3 = int16_t(c.a3);
    reset.comment = c.comment;
    // Streaming the comment names the failing row, since several rows share a command and
    // arguments.
    EXPECT_EQ(reset_list_line(reset), c.line) << c.comment;
  }
}

}  // namespace
}  // namespace brg
