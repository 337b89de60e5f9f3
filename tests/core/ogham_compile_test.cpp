/*
 * Checks that the C source saved for an Ogham room area is valid C99 whatever bytes the area name
 * and room descriptions hold. A stub header declares the server types and functions the saved code
 * uses, and the test force-includes it. The system C compiler then runs a syntax-only pass with
 * pedantic errors, and the test is skipped when no compiler is found. The descriptions hold
 * quotes, backslashes, every kind of line end, trigraphs, control bytes, Latin-1 and an empty
 * text.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/test_app.h"

namespace brg {
namespace {

// What the Ogham server's own headers give the room functions.
const char* kStubHeader =
    "typedef int BOOL;\n"
    "typedef struct TRoom TRoom;\n"
    "#define WORD_LEN 32\n"
    "void write_user(int user, const char *text);\n"
    "void exits_contents(int user, int *links, const char *extra);\n";

bool have_c_compiler() { return std::system("cc --version > /dev/null 2>&1") == 0; }

TEST(OghamCompileTest, RoomSourceIsValidCWhateverTheDescriptionHolds) {
  if (!have_c_compiler()) GTEST_SKIP() << "no C compiler";
  TestApp app(AreaFormat::Ogham16NT);
  TempDir dir;
  auto doc = app.new_document();
  doc->set_path(dir.file("3rd-temple.v2.c"));
  // The name ends in a backslash after a CR LF, so the writer must keep it from joining lines or
  // escaping a closing quote.
  doc->name = "A name\r\nover two lines \\";
  const std::string descriptions[] = {
      std::string("Quotes \"here\", a backslash \\ and \\\" too.\r\nA tab\there.\nLF only.\rCR only."),
      std::string("Trigraph ?\?/\" and ?\?= and a bell \x07, DEL \x7f, Latin-1 \xe9t\xe9.\\"),
      std::string(""),
  };
  int16_t vnum = 3001;
  for (const std::string& text : descriptions) {
    TRoom& room = doc->rooms.append(std::make_unique<TRoom>(doc.get()));
    room.vnum = vnum++;
    room.description = text;
  }
  ASSERT_TRUE(doc->Commit(true));
  const std::string stub = dir.write("ogham.h", kStubHeader);
  const std::string command = "cc -std=c99 -pedantic-errors -fsyntax-only -include " + stub + " " + doc->path() +
                              " > " + dir.file("cc.log") + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << read_file(dir.file("cc.log")) << "\n" << read_file(doc->path());
}

}  // namespace
}  // namespace brg
