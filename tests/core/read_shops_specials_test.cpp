// The #SHOPS and #SPECIALS readers.

#include <gtest/gtest.h>

#include "read_fixture.h"

namespace brg {
namespace {

// Mobile 3000, then `sections`.
std::string with_keeper(const std::string& sections) {
  // Mobile 3000 in the Merc layout gives the shop and special readers a keeper that exists.
  return kMercHeader + "#MOBILES\n#3000\nsmith~\nthe smith~\nA smith.\n~\n~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n\n" +
         sections + "#$\n";
}

TEST(ReadShopsTest, ShopLinesUntilZero) {
  ReadFixture f;
  // A shop line is the keeper, five buy types, profit on buying and selling, and opening and
  // closing hours; any trailing text, tab included, is its comment. The second line begins with a
  // space and names keeper 4000, which is not in the area.
  ASSERT_TRUE(f.open(with_keeper("#SHOPS\n3000 5 9 0 0 0 120 80 6 22\t; the smith\n"
                                 " 4000 1 2 3 4 5 100 100 0 23\n0\n\n")))
      << f.report();
  ASSERT_EQ(f.doc->shops.size(), 2u);
  const TShopData& smith = f.doc->shops[0];
  EXPECT_EQ(smith.keeper, 3000);
  EXPECT_EQ(smith.buy_types, (std::array<int16_t, 5>{5, 9, 0, 0, 0}));
  EXPECT_EQ(smith.profit_buy, 120);
  EXPECT_EQ(smith.profit_sell, 80);
  EXPECT_EQ(smith.open_hour, 6);
  EXPECT_EQ(smith.close_hour, 22);
  EXPECT_EQ(smith.shop_comment, "\t; the smith");
  // The mobile is linked to the element in doc->shops itself.
  EXPECT_EQ(f.doc->find_mobile(3000)->shop, &smith);
  // A keeper from elsewhere keeps its shop, linked to no mobile.
  EXPECT_EQ(f.doc->shops[1].keeper, 4000);
  EXPECT_EQ(f.doc->shops[1].shop_comment, "");
}

TEST(ReadShopsTest, OnlyTheTerminator) {
  ReadFixture f;
  ASSERT_TRUE(f.open(with_keeper("#SHOPS\n0\n"))) << f.report();
  EXPECT_TRUE(f.doc->shops.empty());
  EXPECT_EQ(f.doc->find_mobile(3000)->shop, nullptr);
}

TEST(ReadShopsTest, Problems) {
  struct Case {
    const char* shops;
    const char* operation;
  } cases[] = {
      {"#SHOPS\n3000 5 9 0 0\n", "Reading shopkeeper trade types"},
      {"#SHOPS\n3000 5 9 0 0 0 x\n", "Reading shopkeeper profit buy %"},
      {"#SHOPS\n3000 5 9 0 0 0 1 2 3\n", "Reading shopkeeper close hour"},
      {"#SHOPS\n", "Reading shopkeeper vnum"},
  };
  // Each case fails with "Bad number format" while reading the field named. The fifth buy type
  // meets #$, profit buy meets "x", the close hour is missing, and an empty section meets #$ as
  // the keeper.
  for (const Case& c : cases) {
    ReadFixture f;
    EXPECT_FALSE(f.open(with_keeper(c.shops))) << c.shops;
    EXPECT_EQ(f.operation(), c.operation) << c.shops;
    EXPECT_EQ(f.problem(), "Bad number format") << c.shops;
  }
}

TEST(ReadSpecialsTest, SpecialsSetFunctionAndComment) {
  ReadFixture f;
  // Comment lines are skipped. A second M for the same mobile replaces both the function and the
  // comment, so the comment becomes empty, and nothing is logged.
  ASSERT_TRUE(f.open(with_keeper("#SPECIALS\n* comment line\nM 3000 spec_cast_mage\t* the smith\n"
                                 "M 3000 spec_fido\nS\n")))
      << f.report();
  const TMobile& smith = *f.doc->find_mobile(3000);
  EXPECT_EQ(smith.spec_fun, "spec_fido");
  EXPECT_EQ(smith.spec_comment, "");
  EXPECT_TRUE(f.app.ui.log.empty());

  ReadFixture g;
  ASSERT_TRUE(g.open(with_keeper("#SPECIALS\nM 3000 spec_cast_mage\t* the smith\nS\n"))) << g.report();
  EXPECT_EQ(g.doc->find_mobile(3000)->spec_fun, "spec_cast_mage");
  EXPECT_EQ(g.doc->find_mobile(3000)->spec_comment, "\t* the smith");
}

TEST(ReadSpecialsTest, UnknownMobileOnlyInforms) {
  ReadFixture f;
  // An M for a mobile not in the area logs one information message and reading continues, so the
  // next line still sets spec_guard.
  ASSERT_TRUE(f.open(with_keeper("#SPECIALS\nM 3999 spec_thief\nM 3000 spec_guard\nS\n"))) << f.report();
  ASSERT_EQ(f.app.ui.log.size(), 1u);
  EXPECT_EQ(f.app.ui.log[0].caption, kCaptionApp);
  EXPECT_EQ(f.app.ui.log[0].icon, MessageIcon::Information);
  EXPECT_EQ(f.app.ui.log[0].text,
            "BRG encountered an M reset for mobile 3999.  This mobile is not in the area file.  BRG will not write "
            "this reset when this area is saved.");
  EXPECT_EQ(f.doc->find_mobile(3000)->spec_fun, "spec_guard");
}

TEST(ReadSpecialsTest, OnlyUpperCaseLetters) {
  struct Case {
    const char* specials;
    const char* problem;
  } cases[] = {
      {"#SPECIALS\nm 3000 spec_guard\nS\n", "Expecting *, M, or S, got 'm'"},
      {"#SPECIALS\ns\n", "Expecting *, M, or S, got 's'"},
      {"#SPECIALS\n", "Expecting *, M, or S, got '#'"},  // no S before the next section
  };
  // Only *, M and S are accepted; lower case fails, and so does a section that runs into the next
  // # without an S.
  for (const Case& c : cases) {
    ReadFixture f;
    EXPECT_FALSE(f.open(with_keeper(c.specials))) << c.specials;
    EXPECT_EQ(f.operation(), "Reading a special entry");
    EXPECT_EQ(f.problem(), c.problem) << c.specials;
  }
}

}  // namespace
}  // namespace brg
