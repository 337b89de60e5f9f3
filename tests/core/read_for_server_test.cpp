// Reading mends for the stock servers: the spell slots of the server whose
// files are read, and ROM's letter flags in #MOBOLD and #OBJOLD records.
#include <gtest/gtest.h>

#include "read_fixture.h"

namespace brg {
namespace {

// A potion with slots 501 and 502: Merc 2.1's general purpose and high
// explosive, ROM's cure disease and haste.
const std::string kPotion = kMercHeader +
                            "#OBJECTS\n#200\npotion~\na potion~\nA potion.~\n~\n10 0 1\n10 501 502 -1\n1 100 0\n"
                            "#0\n\n#$\n";

TEST(ReadForServerTest, SpellSlotsAreNamedByTheReadingServer) {
  const struct {
    const char* server;
    const char* v1;
    const char* v2;
  } cases[] = {
      {"", "cure disease", "502"},
      {"merc21", "general purpose", "high explosive"},
      {"envy10", "cure disease", "502"},  // not a Merc server: the database decides
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    ReadFixture f(AreaFormat::Merc2);
    f.app.settings.set_reading_server(c.server);
    ASSERT_TRUE(f.open(kPotion)) << f.report();
    EXPECT_EQ(f.doc->objects[0].values[1], c.v1);
    EXPECT_EQ(f.doc->objects[0].values[2], c.v2);
  }
}

TEST(ReadForServerTest, RomOldRecordsTakeLetterFlags) {
  const std::string records =
                           "#MOBOLD\n#100\nguard~\nthe guard~\nA guard.\n~\nBored.\n~\nBC 2|8 -300 S\n"
                           "5 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n\n"
                           "#OBJOLD\n#200\nring~\na ring~\nA ring.~\n~\n9 AG A|B\n1 0 0 0\n1 10 0\n#0\n\n#$\n";
  for (AreaFormat format : {AreaFormat::ROM24, AreaFormat::ROM23}) {
    ReadFixture f(format);
    ASSERT_TRUE(f.open((format == AreaFormat::ROM24 ? kRom24Header : kMercHeader) + records)) << f.report();
    EXPECT_EQ(f.doc->mobiles[0].act_flags, 2u | 4u);
    EXPECT_EQ(f.doc->mobiles[0].affect_flags, 10u);
    EXPECT_EQ(f.doc->mobiles[0].alignment, -300);
    EXPECT_EQ(f.doc->objects[0].extra_flags, 1u | 64u);
    EXPECT_EQ(f.doc->objects[0].wear_flags, 3u);
  }
  // Merc files keep their decimal reader: a letter there is an error.
  ReadFixture merc(AreaFormat::Merc2);
  EXPECT_FALSE(merc.open(kMercHeader + "#OBJECTS\n#200\nring~\na ring~\nA ring.~\n~\n9 AG 1\n1 0 0 0\n1 10 0\n#0\n\n#$\n"));
}

}  // namespace
}  // namespace brg
