// The #OBJECTS and #OBJOLD readers.

#include <gtest/gtest.h>

#include "read_fixture.h"

namespace brg {
namespace {

// No #AREA header is given, so these records open without one; #0 closes the section, #$ ends the
// file, and `section` lets the #OBJOLD case reuse the same wrapper.
std::string objects(const std::string& records, const char* section = "OBJECTS") {
  return std::string("#") + section + "\n" + records + "#0\n\n#$\n";
}

using Values = std::array<SharedText, kObjectValueCount>;

// ROM 2.4 writes flags as letters with A as 1: GJ is 64 + 512 and AN is 1 + 8192. Each F line ORs
// its last letter into the set its first letter picks: F A ... C gives affect 4, R ... D gives
// resist 8, I ... F gives immune 32, V ... A gives vuln 1. The quoted 'cleave it' becomes a single
// value without its quotes.
TEST(ReadObjectsTest, Rom24Record) {
  ReadFixture f(AreaFormat::ROM24);
  ASSERT_TRUE(f.open(objects("#3005\naxe blade~\nan executioner's axe~\nAn axe is here.~\nsteel~\n"
                             "weapon GJ AN\naxe 6 5 'cleave it' 0\n30 12 3000 G\n"
                             "A\n18 2\nF A 0 0 C\nF R 5 2 D\nF I 1 0 F\nF V 0 0 A\n"
                             "E\naxe~\nIt is heavy.\n~\n")))
      << f.report();
  ASSERT_EQ(f.doc->objects.size(), 1u);
  const TObject& axe = f.doc->objects[0];
  EXPECT_EQ(axe.vnum, 3005);
  EXPECT_EQ(axe.name, "axe blade");
  EXPECT_EQ(axe.short_descr, "an executioner's axe");
  EXPECT_EQ(axe.long_descr, "An axe is here.");
  EXPECT_EQ(axe.material, "steel");
  EXPECT_EQ(axe.type_name, "weapon");
  EXPECT_EQ(axe.item_type, 5);
  EXPECT_EQ(axe.extra_flags, 64u + 512u);
  EXPECT_EQ(axe.wear_flags, 1u + 8192u);
  EXPECT_EQ(axe.values, (Values{"axe", "6", "5", "cleave it", "0"}));
  EXPECT_EQ(axe.level, 30);
  EXPECT_EQ(axe.weight, 12);
  EXPECT_EQ(axe.cost, 3000);
  EXPECT_EQ(axe.condition, 'G');
  EXPECT_EQ(axe.affect_bits, 4u);
  EXPECT_EQ(axe.resist_bits, 8u);
  EXPECT_EQ(axe.immune_bits, 32u);
  EXPECT_EQ(axe.vuln_bits, 1u);
  // F lines with a location or modifier add an apply too.
  EXPECT_EQ(axe.applies, (std::vector<TAffect>{{18, 2}, {5, 2}, {1, 0}}));
  ASSERT_EQ(axe.extra_descrs.size(), 1u);
  EXPECT_EQ(axe.extra_descrs[0].description, "It is heavy.\n");
}

// Type words are matched with their exact case; a word that matches no type, such as "Light" or
// "portal" here, gives type 0, while type_name keeps the word as written.
TEST(ReadObjectsTest, Rom24TypeWords) {
  struct Case {
    const char* word;
    int16_t type;
  } cases[] = {{"light", 1}, {"weapon", 5}, {"container", 15}, {"pill", 26}, {"portal", 0}, {"Light", 0}};
  for (const Case& c : cases) {
    ReadFixture f(AreaFormat::ROM24);
    ASSERT_TRUE(f.open(objects(std::string("#100\nx~\nx~\nx~\nx~\n") + c.word + " 0 0\n0 0 0 0 0\n0 0 0 P\n")))
        << f.report();
    EXPECT_EQ(f.doc->objects[0].item_type, c.type) << c.word;
    EXPECT_EQ(f.doc->objects[0].type_name, c.word);
  }
}

// Merc writes plain numbers. The reader lowercases the first letter of the short description and
// capitalizes that of the long one, and condition comes out 'P' though the record has no such
// field.
TEST(ReadObjectsTest, MercRecordWithValueWords) {
  ReadFixture f(AreaFormat::Merc2);
  ASSERT_TRUE(f.open(objects("#3000\nbarrel beer~\nA barrel of beer~\na beer barrel has been left here.~\n~\n"
                             "17 0 1\n50 50 1 0\n65 300 100\n"
                             "#3042\nscroll~\na scroll~\nA scroll.~\nunused action~\n"
                             "2 64 1\n12 -1 -1 -1\n1 50 0\nA\n18 -2\n"
                             "#3020\ndagger~\na dagger~\nA dagger.~\n~\n5 0 8193\n0 1|2 4 11\n5 10 0\n")))
      << f.report();
  const TObject& barrel = f.doc->objects[0];
  EXPECT_EQ(barrel.short_descr, "a barrel of beer");
  EXPECT_EQ(barrel.long_descr, "A beer barrel has been left here.");
  EXPECT_EQ(barrel.type_name, "drink");
  // The third drink value, 1, is shown as its liquid word; the fifth value stays empty because
  // Merc records hold four.
  EXPECT_EQ(barrel.values, (Values{"50", "50", "beer", "0", ""}));
  EXPECT_EQ(barrel.weight, 65);
  EXPECT_EQ(barrel.cost, 300);
  EXPECT_EQ(barrel.condition, 'P');

  // Every stock Merc scroll, potion and pill holds -1 values.
  const TObject& scroll = f.doc->objects[1];
  EXPECT_EQ(scroll.type_name, "scroll");
  EXPECT_EQ(scroll.values, (Values{"12", "-1", "-1", "-1", ""}));
  EXPECT_EQ(scroll.applies, (std::vector<TAffect>{{18, -2}}));

  const TObject& dagger = f.doc->objects[2];
  // "1|2" is read as 1 OR 2 = 3, and weapon value 11 becomes the word "pierce".
  EXPECT_EQ(dagger.values, (Values{"0", "3", "4", "pierce", ""}));
  EXPECT_EQ(dagger.wear_flags, 8193u);
}

// ROM 2.3 mixes letters and numbers: wear flags A read as 1, the liquid value B reads as 2, which
// the liquid list names, and the fifth value -1 is kept.
TEST(ReadObjectsTest, Rom23Record) {
  ReadFixture f(AreaFormat::ROM23);
  ASSERT_TRUE(f.open(objects("#3001\nbottle beer~\na bottle of beer~\nA beer bottle.~\nglass~\n"
                             "17 0 A\n8 8 B 0 -1\n5 10 20 P\n")))
      << f.report();
  const TObject& bottle = f.doc->objects[0];
  EXPECT_EQ(bottle.material, "glass");
  EXPECT_EQ(bottle.wear_flags, 1u);
  EXPECT_EQ(bottle.values, (Values{"8", "8", "red wine", "0", "-1"}));
  EXPECT_EQ(bottle.level, 5);
  EXPECT_EQ(bottle.weight, 10);
  EXPECT_EQ(bottle.cost, 20);
  EXPECT_EQ(bottle.condition, 'P');
}

// Envy values are separate ~-ended strings, so "cure light" keeps its space without quotes and a
// bare ~ gives an empty value.
TEST(ReadObjectsTest, EnvyValuesAreStrings) {
  ReadFixture f(AreaFormat::Envy2);
  ASSERT_TRUE(f.open(objects("#3009\npotion~\na potion~\nA potion.~\n~\n10 0 1\n15~ cure light~ ~ 53~\n1 10 0\n"
                             "#3010\nsword~\na sword~\nA sword.~\n~\n5 0 8193\n0~ 1~ 4~ 13~\n5 10 0\n")))
      << f.report();
  // Spell values keep their text; the others become list words when the
  // meaning has a list.
  EXPECT_EQ(f.doc->objects[0].values, (Values{"15", "cure light", "", "53", ""}));
  // Value 13 in the sword's fourth slot becomes the word "chop".
  EXPECT_EQ(f.doc->objects[1].values, (Values{"0", "1", "4", "chop", ""}));

  ReadFixture g(AreaFormat::Envy1);
  // A 33-character value is refused while 32 characters are accepted, so 32 is the longest value
  // Envy 1 reads.
  EXPECT_FALSE(g.open(objects("#1\nx~\nx~\nx~\n~\n13 0 0\n0~ " + std::string(33, 'v') + "~ 0~ 0~\n1 1 0\n")));
  EXPECT_EQ(g.operation(), "Reading object values");
  EXPECT_EQ(g.problem(), "Value to long--Check file format");
  ReadFixture h(AreaFormat::Envy1);
  EXPECT_TRUE(h.open(objects("#1\nx~\nx~\nx~\n~\n13 0 0\n0~ " + std::string(32, 'v') + "~ 0~ 0~\n1 1 0\n")))
      << h.report();
}

TEST(ReadObjectsTest, InvisibleLightQuestion) {
  // Extra flags 33 are 1 + 32; answering Yes clears the 32 and leaves 1, answering No keeps 33.
  const std::string text = objects("#3050\nlamp~\na lamp~\nA lamp.~\n~\n1 33 1\n0 0 10 0\n1 10 0\n");
  for (Answer answer : {Answer::Yes, Answer::No}) {
    ReadFixture f(AreaFormat::Merc2);
    // One queued answer per run; the question is asked once for object #3050 and logged with the
    // application caption.
    f.app.ui.answers.push_back(answer);
    ASSERT_TRUE(f.open(text)) << f.report();
    ASSERT_EQ(f.questions(), std::vector<std::string>{"Object #3050: light source is invisible.  Make visible?"});
    EXPECT_EQ(f.app.ui.log[0].caption, kCaptionApp);
    EXPECT_EQ(f.doc->objects[0].extra_flags, answer == Answer::Yes ? 1u : 33u);
  }
  // The ROM 2.4 reader does not ask.
  ReadFixture g(AreaFormat::ROM24);
  // Here "light F A" sets extra flag F (32) and wear A, yet no question is logged.
  ASSERT_TRUE(g.open(objects("#3050\nlamp~\na lamp~\nA lamp.~\nbrass~\nlight F A\n0 0 10 0 0\n1 1 10 P\n")));
  EXPECT_TRUE(g.questions().empty());
}

TEST(ReadObjectsTest, ObjoldKeepsTheMercLayoutInEveryDialect) {
  // #OBJOLD is read with the Merc layout whatever the fixture's dialect: four values, then weight,
  // cost and a third number, so "1 10 5" gives weight 1 and cost 10 even under ROM.
  const std::string text = objects("#100\nlamp~\na lamp~\nA lamp.~\n~\n1 0 1\n0 0 -1 0\n1 10 5\n", "OBJOLD");
  for (AreaFormat format : {AreaFormat::Merc2, AreaFormat::ROM23, AreaFormat::ROM24, AreaFormat::Envy2}) {
    ReadFixture f(format);
    ASSERT_TRUE(f.open(text)) << dialect(format).display_name << "\n" << f.report();
    const TObject& lamp = f.doc->objects[0];
    EXPECT_EQ(lamp.item_type, 1);
    EXPECT_EQ(lamp.values, (Values{"0", "0", "-1", "0", ""}));
    EXPECT_EQ(lamp.weight, 1);
    EXPECT_EQ(lamp.cost, 10);
  }
}

// Each case breaks one field: a record without #, a repeated vnum, an F letter outside A, I, R and
// V, an A line missing its amount, a letter where Merc wants a number, a lowercase ROM flag and a
// lone minus sign.
TEST(ReadObjectsTest, Problems) {
  struct Case {
    AreaFormat format;
    std::string text;
    const char* operation;
    const char* problem;
    const char* last_success;
  } cases[] = {
      {AreaFormat::Merc2, objects("3000\n"), "Looking for a new object", "Found something other than #", "<none>"},
      {AreaFormat::Merc2, objects("#1\nx~\none~\nx~\n~\n13 0 0\n0 0 0 0\n1 1 0\n#1\n"), "Reading objects",
       "Two objects trying to use vnum #1", "one"},
      {AreaFormat::ROM24, objects("#1\nx~\nx~\nx~\nx~\ntrash 0 0\n0 0 0 0 0\n1 1 1 P\nF X 0 0 0\n"),
       "Reading object F modifier", "Modifier not one of: AIRV", "<none>"},
      {AreaFormat::Merc2, objects("#1\nx~\nx~\nx~\n~\n13 0 0\n0 0 0 0\n1 1 0\nA\n1\n"),
       "Reading object apply amount", "Bad number format", "<none>"},
      {AreaFormat::Merc2, objects("#1\nx~\nx~\nx~\n~\n13 A 0\n0 0 0 0\n1 1 0\n"), "Reading object extra flags",
       "Bad number format", "<none>"},
      {AreaFormat::ROM23, objects("#1\nx~\nx~\nx~\nx~\n13 0 0\n0 0 0 g 0\n1 1 1 P\n"), "Reading object value",
       "Invalid flag character", "<none>"},
      {AreaFormat::Merc2, objects("#1\nx~\nx~\nx~\n~\n13 0 0\n0 - 0 0\n1 1 0\n"), "Reading object value",
       "Bad number format", "<none>"},
  };
  for (const Case& c : cases) {
    ReadFixture f(c.format);
    EXPECT_FALSE(f.open(c.text)) << c.text;
    EXPECT_EQ(f.operation(), c.operation) << c.text;
    EXPECT_EQ(f.problem(), c.problem) << c.text;
    EXPECT_EQ(f.field("Last Success"), c.last_success) << c.text;
  }
}

}  // namespace
}  // namespace brg
