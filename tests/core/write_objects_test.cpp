/*
 * Checks write_object per dialect. This covers the Merc-family entry, Envy values closed by
 * tildes, and how each value is converted by kind: flag sets, word lists, spell names, leading
 * numbers and ROM 2.4 texts. It also covers the full ROM 2.4 entry with letter flags and F lines,
 * ROM 2.4 type words found from the number, and the Merc-family writer called on a ROM 2.4
 * document.
 */
#include <gtest/gtest.h>

#include "write_fixture.h"

namespace brg {
namespace {

// The five values are copied as text, so each case controls exactly what the writer converts.
TObject& make_object(WriteFixture& f, const char* type, int16_t item_type, std::array<std::string, 5> values) {
  TObject& obj = f.add(f.doc->objects, 3010);
  obj.name = "thing";
  obj.short_descr = "a thing";
  obj.long_descr = "A thing lies here.";
  obj.type_name = type;
  obj.item_type = item_type;
  for (size_t i = 0; i < values.size(); ++i) obj.values[i] = values[i];
  return obj;
}

// Merc writes four values, so the fifth "5" is dropped. The empty look text is a lone "~".
TEST(WriteObjectsTest, MercFamilyEntry) {
  WriteFixture f(AreaFormat::Merc2);
  TObject& obj = make_object(f, "", 0, {"1", "2", "3", "4", "5"});
  obj.extra_flags = 1 | 64;
  obj.wear_flags = 1 | 8192;
  obj.weight = 60;
  obj.cost = 30000;
  obj.applies.push_back({18, 2});
  obj.applies.push_back({19, -1});
  obj.extra_descrs.push_back({"thing", "It is heavy.\r\n"});
  auto ctx = f.ctx();
  write_object(ctx, obj);
  EXPECT_EQ(f.out,
            "#3010\r\n"
            "thing~\r\n"
            "a thing~\r\n"
            "A thing lies here.~\r\n"
            "~\r\n"
            "12 1|64 1|8192\r\n"  // item type 0 is written as 12
            "1 2 3 4\r\n"
            "60 30000 0\r\n"
            "A\r\n18 2\r\n"
            "A\r\n19 -1\r\n"
            "E\r\nthing~\r\nIt is heavy.\r\n~\r\n");
}

// Envy closes each of the four values with "~". Type 8 is followed by the two flag sets at 0.
TEST(WriteObjectsTest, EnvyValuesAreStrings) {
  WriteFixture f(AreaFormat::Envy2);
  TObject& obj = make_object(f, "treasure", 8, {"0", "5", "10", "0", ""});
  auto ctx = f.ctx();
  write_object(ctx, obj);
  EXPECT_NE(f.out.find("\r\n8 0 0\r\n0~ 5~ 10~ 0~\r\n0 0 0\r\n"), std::string::npos) << f.out;
}

struct ValueCase {
  AreaFormat format;
  const char* type;
  int index;
  const char* text;
  const char* written;
};

// The value token as the entry writes it.
std::string written_value(const ValueCase& c) {
  WriteFixture f(c.format);
  std::array<std::string, 5> values{"0", "0", "0", "0", "0"};
  values[c.index] = c.text;
  TObject& obj = make_object(f, c.type, int16_t(rom24_item_type_position(c.type)), values);
  auto ctx = f.ctx();
  write_object(ctx, obj);
  // Line 6 holds the values in both layouts; the texts have no line ends.
  size_t start = 0;
  // Each search finds the next CRLF, and +2 moves past it. After six such steps start points at
  // the seventh line.
  for (int line = 0; line < 6; ++line) start = f.out.find("\r\n", start) + 2;
  std::string line = f.out.substr(start, f.out.find("\r\n", start) - start);
  std::vector<std::string> tokens;
  std::string token;
  bool quoted = false;
  for (char ch : line) {
    if (ch == '\'') quoted = !quoted;
    if (ch == ' ' && !quoted) {
      tokens.push_back(token);
      token.clear();
    } else {
      token += ch;
    }
  }
  tokens.push_back(token);
  return size_t(c.index) < tokens.size() ? tokens[c.index] : "<missing>";
}

// Worked cases: container "5" is bits 0 and 2, giving "1|4" in Merc. "AB" sums to 3 in Envy. The
// wand spell "armor" is number 1 in the list, and an unknown word gives 0. " +12 hours" gives its
// leading 12. ROM 2.4 quotes texts holding spaces and writes empty texts as '' only in the potion
// and drink cases shown. The armor, weapon and key cases give 0.
TEST(WriteObjectsTest, ValuesByKind) {
  const ValueCase cases[] = {
      // Flag kind: decimal form in the Merc family, letters in ROM 2.4.
      {AreaFormat::Merc2, "container", 1, "AB", "1|2"},
      {AreaFormat::Merc2, "container", 1, "5", "1|4"},
      {AreaFormat::ROM24, "container", 1, "AB", "AB"},
      {AreaFormat::ROM24, "container", 1, "1|2", "AB"},
      {AreaFormat::ROM24, "container", 1, "", "0"},
      // Envy converts each value as one number: flag sets go as plain sums.
      {AreaFormat::Envy1, "container", 1, "1|4", "5~"},
      {AreaFormat::Envy2, "container", 1, "AB", "3~"},
      {AreaFormat::Envy2, "drink", 3, "", "0~"},
      // List kind: the number of the word.
      {AreaFormat::Merc2, "wand", 3, "armor", "1"},
      {AreaFormat::Merc2, "wand", 3, "no such spell", "0"},
      // A number the list has no word for stays that number.
      {AreaFormat::Merc2, "wand", 3, "-1", "-1"},
      {AreaFormat::TFC1, "potion", 1, "215", "215"},
      {AreaFormat::Envy1, "drink", 2, "blood", "13~"},
      {AreaFormat::Envy1, "drink", 2, "99", "99~"},
      // Envy keeps spell names.
      {AreaFormat::Envy1, "wand", 3, "armor", "armor~"},
      {AreaFormat::Envy2, "scroll", 1, "-1", "-1~"},
      {AreaFormat::Envy2, "scroll", 1, "", "~"},
      // Any other kind: the leading number.
      {AreaFormat::Merc2, "light", 2, "-1", "-1"},
      {AreaFormat::Merc2, "light", 2, " +12 hours", "12"},
      {AreaFormat::Merc2, "light", 2, "hours", "0"},
      // ROM 2.4 takes other texts as they are.
      {AreaFormat::ROM24, "potion", 1, "cure light", "'cure light'"},
      {AreaFormat::ROM24, "potion", 2, "", "''"},
      {AreaFormat::ROM24, "drink", 2, "", "''"},
      {AreaFormat::ROM24, "weapon", 0, "sword", "sword"},
      {AreaFormat::ROM24, "armor", 4, "", "0"},
      {AreaFormat::ROM24, "weapon", 4, "", "0"},
      {AreaFormat::ROM24, "key", 0, "", "0"},
      // The server reads a drink's value 3 as a number.
      {AreaFormat::ROM24, "drink", 3, "A", "1"},
      {AreaFormat::ROM24, "drink", 3, "0", "0"},
      {AreaFormat::ROM24, "drink", 3, "-1", "-1"},
      {AreaFormat::ROM24, "fountain", 3, "", "0"},
  };
  for (const ValueCase& c : cases)
    EXPECT_EQ(written_value(c), c.written) << int(c.format) << " " << c.type << " v" << c.index << " [" << c.text << "]";
}

// Extra 64 gives "G", and wear 1|8192 gives "AN". The condition letter ends the level line. Immune
// 4 becomes "I 0 0 C" and resist 1|2 becomes "R 0 0 AB", each after its own "F".
TEST(WriteObjectsTest, Rom24Entry) {
  WriteFixture f(AreaFormat::ROM24);
  TObject& obj = make_object(f, "weapon", 5, {"sword", "3", "8", "slash", "BF"});
  obj.material = "steel";
  obj.extra_flags = 64;
  obj.wear_flags = 1 | 8192;
  obj.level = 20;
  obj.weight = 60;
  obj.cost = 3000;
  obj.condition = 'G';
  obj.applies.push_back({18, 2});
  obj.immune_bits = 4;
  obj.resist_bits = 1 | 2;
  obj.extra_descrs.push_back({"sword", "Sharp.\r\n"});
  auto ctx = f.ctx();
  write_object(ctx, obj);
  EXPECT_EQ(f.out,
            "#3010\r\n"
            "thing~\r\n"
            "a thing~\r\n"
            "A thing lies here.~\r\n"
            "steel~\r\n"
            "weapon G AN\r\n"
            "sword 3 8 slash BF\r\n"
            "20 60 3000 G\r\n"
            "A\r\n18 2\r\n"
            "F\r\nI 0 0 C\r\n"
            "F\r\nR 0 0 AB\r\n"
            "E\r\nsword~\r\nSharp.\r\n~\r\n");
}

// With no type name, 5 is written as "weapon". In these cases 11, 0 and 40 are written as the
// number itself.
TEST(WriteObjectsTest, Rom24TypeWordFromTheNumberWhenTheNameIsEmpty) {
  const struct {
    int16_t item_type;
    const char* line;
  } cases[] = {{5, "weapon 0 0\r\n"}, {11, "11 0 0\r\n"}, {0, "0 0 0\r\n"}, {40, "40 0 0\r\n"}};
  for (const auto& c : cases) {
    WriteFixture f(AreaFormat::ROM24);
    TObject& obj = make_object(f, "", c.item_type, {"", "", "", "", ""});
    auto ctx = f.ctx();
    write_object(ctx, obj);
    EXPECT_NE(f.out.find(std::string("~\r\n") + c.line), std::string::npos) << f.out;
  }
}

// Called directly on a ROM 2.4 document, this writer gives the Merc layout. An empty look "~" is
// followed by type 1, two flag sets, four values and "0 0 0".
TEST(WriteObjectsTest, MercFamilyFormIsUsedForCopyInRom24) {
  WriteFixture f(AreaFormat::ROM24);
  TObject& obj = make_object(f, "light", 1, {"0", "0", "-1", "0", "0"});
  auto ctx = f.ctx();
  write_object_merc_family(ctx, obj);
  EXPECT_NE(f.out.find("~\r\n~\r\n1 0 0\r\n0 0 -1 0\r\n0 0 0\r\n"), std::string::npos) << f.out;
}

}  // namespace
}  // namespace brg
