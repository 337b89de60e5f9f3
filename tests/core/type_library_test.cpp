/*
 * Exercises the object-type database that each area dialect keeps in brg.ini. It covers built-in
 * defaults, lookups, edits, saving and reading back. Each test opens libraries through the fixture
 * over a temporary folder. When the file has no types for a dialect, a library starts from that
 * dialect's defaults and is marked modified, so Save seeds the file. Saving writes only the
 * dialect's own sections, named by its short name with a "-category" suffix. Other text in the
 * file is kept. Copies are independent, and assigning one back commits its edits and its modified
 * mark.
 */
#include "core/flagdb/type_library.h"

#include <gtest/gtest.h>

#include "core/settings/ini_file.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace brg {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Flattens flag records to their names so that order and content can be compared as one vector.
std::vector<std::string> names_of(const std::vector<TMudFlag>& flags) {
  std::vector<std::string> names;
  for (const TMudFlag& f : flags) names.push_back(f.name);
  return names;
}

class TypeLibraryTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string path = dir.file("brg.ini");

  // A database over the folder's brg.ini as it is on disk now.
  TObjTypeLibrary open(AreaFormat format) {
    // Each IniFile sits behind a unique_ptr, so its address stays put when the vector grows. Every
    // library opened in a test therefore keeps a live store.
    stores_.push_back(std::make_unique<IniFile>(path));
    return TObjTypeLibrary(dialect(format).short_name, format, *stores_.back());
  }
  // Saves a fresh default database of the format and reads the file back.
  IniFile seeded(AreaFormat format) {
    // On a file without this dialect's types the library starts from defaults and counts as
    // modified, so this Save writes the whole default set.
    TObjTypeLibrary lib = open(format);
    lib.Save();
    return IniFile(path);
  }

 private:
  std::vector<std::unique_ptr<IniFile>> stores_;  // each database keeps its own
};

TEST_F(TypeLibraryTest, DefaultsPerDialect) {
  struct Case {
    AreaFormat format;
    size_t types;
    const char* first_list_name;
    size_t first_list_size;
    size_t spells;
    std::string last_spell;
    size_t liquids;
    std::vector<std::string> flag_categories;
  } cases[] = {
      {AreaFormat::ROM24,
       27,
       "dam-msg",
       41,
       98,
       "",
       36,
       {"weapon-flags", "furn-flags", "cont-flags", "drink-flags", "exit-flags", "gate-flags"}},
      {AreaFormat::ROM23,
       27,
       "dam-msg",
       41,
       98,
       "",
       36,
       {"weapon-flags", "furn-flags", "cont-flags", "drink-flags", "exit-flags", "gate-flags"}},
      {AreaFormat::Merc2, 19, "weapon-type", 13, 78, "''", 16, {"cont-flags", "drink-flags"}},
      {AreaFormat::TFC1, 19, "weapon-type", 13, 78, "''", 16, {"cont-flags", "drink-flags"}},
      {AreaFormat::Ogham16NT, 19, "weapon-type", 13, 78, "''", 16, {"cont-flags", "drink-flags"}},
      {AreaFormat::Envy1, 19, "weapon-type", 14, 129, "", 16, {"cont-flags", "drink-flags"}},
      {AreaFormat::Envy2, 19, "weapon-type", 14, 129, "", 16, {"cont-flags", "drink-flags"}},
  };
  // ROM24 and ROM23 share one table set, and so do Merc2, TFC1 and Ogham16NT. Envy1 and Envy2
  // share a third set with a longer spell list. Merc-family spell lists end in "''", while the
  // other dialects end in an empty word.
  for (const Case& c : cases) {
    SCOPED_TRACE(dialect(c.format).short_name);
    TObjTypeLibrary lib = open(c.format);
    EXPECT_TRUE(lib.modified);
    EXPECT_EQ(lib.TypeNames().size(), c.types);
    EXPECT_EQ(lib.ListWords(c.first_list_name).size(), c.first_list_size);
    auto spells = lib.ListWords("spell");
    ASSERT_EQ(spells.size(), c.spells);
    EXPECT_EQ(spells.back(), c.last_spell);
    EXPECT_EQ(lib.ListWords("liquid").size(), c.liquids);
    for (const std::string& category : c.flag_categories)
      EXPECT_FALSE(lib.FlagList(category).empty()) << category;
    // Only ROM dialects define gate-flags. The two-category cases are exactly the ones expected to
    // lack it.
    EXPECT_TRUE(lib.FlagList("gate-flags").empty() == (c.flag_categories.size() == 2));
  }
}

TEST_F(TypeLibraryTest, DefaultTablesKeepTheirOrder) {
  TObjTypeLibrary rom = open(AreaFormat::ROM24);
  auto types = rom.TypeNames();
  EXPECT_EQ(types.front(), "light");
  EXPECT_EQ(types[8], "clothing");
  EXPECT_EQ(types.back(), "jukebox");
  // Defaults keep the table order, not alphabetical order: "clothing" is ninth and "jukebox" last.
  EXPECT_EQ(names_of(rom.FlagList("cont-flags")),
            (std::vector<std::string>{"closeable", "pickproof", "closed", "locked", "put on"}));
  EXPECT_EQ(rom.FlagList("exit-flags")[3].value, 32u);

  TObjTypeLibrary envy = open(AreaFormat::Envy2);
  auto envy_spells = envy.ListWords("spell");
  EXPECT_EQ(envy_spells[75], "high explosive");
  // Envy2 has no "create rose", while Merc2 keeps it at 16. This is why "high explosive" sits at
  // 75 in Envy2 and at 76 in Merc2.
  EXPECT_FALSE(envy.HasListItem("spell", "create rose"));
  EXPECT_EQ(envy.ListWords("weapon-type").back(), "chop");

  TObjTypeLibrary merc = open(AreaFormat::Merc2);
  auto merc_spells = merc.ListWords("spell");
  EXPECT_EQ(merc_spells[15], "create food");
  EXPECT_EQ(merc_spells[16], "create rose");
  EXPECT_EQ(merc_spells[76], "high explosive");
  EXPECT_EQ(merc.ValueMeaning("weapon", 3), "weapon-type");
  EXPECT_EQ(merc.ValueKind("weapon", 3), kValueList);
  // A slot the type leaves unnamed gives an empty meaning. The "? V" and "? Type" placeholders
  // appear only for a slot outside 0..4 or an unknown type.
  EXPECT_EQ(merc.ValueMeaning("scroll", 4), "");
}

TEST_F(TypeLibraryTest, Lookups) {
  TObjTypeLibrary merc = open(AreaFormat::Merc2);
  TObjTypeLibrary rom = open(AreaFormat::ROM24);

  // Slot numbers run 0..4, so 7 and -1 both get the placeholder rather than an error.
  EXPECT_EQ(rom.ValueMeaning("light", 2), "hours");
  EXPECT_EQ(rom.ValueMeaning("light", 7), "? V");
  EXPECT_EQ(rom.ValueMeaning("light", -1), "? V");
  EXPECT_EQ(rom.ValueMeaning("sword", 0), "? Type");
  EXPECT_EQ(rom.ValueMeaning("money", 0), "silver");
  EXPECT_EQ(rom.ValueKind("money", 0), kValueNone);
  EXPECT_EQ(rom.ValueKind("portal", 1), kValueFlag);
  EXPECT_EQ(rom.ValueKind("light", 2), kValueWord);
  EXPECT_EQ(rom.ValueKind("light", 5), kValueNone);
  EXPECT_EQ(rom.ValueKind("sword", 0), kValueNone);
  EXPECT_EQ(rom.ValueKind("Light", 2), kValueNone);  // type names match with case

  EXPECT_EQ(merc.TypeNumber("container"), 15);
  // An unknown type name gives number 0. This is the same number that types listed without
  // ":number" carry.
  EXPECT_EQ(merc.TypeNumber("sword"), 0);
  EXPECT_EQ(merc.TypeName(15), "container");
  EXPECT_EQ(merc.TypeName(99), "");
  // "clothing" is listed without a number, so as the first such type it answers the lookup for 0.
  EXPECT_EQ(rom.TypeName(0), "clothing");  // the first of the types without number

  struct NameCase {
    const TObjTypeLibrary* lib;
    const char* category;
    int32_t number;
    const char* word;  // nullptr: not found
  } names[] = {
      {&merc, "spell", 53, "identify"}, {&merc, "spell", 511, "create rose"}, {&rom, "liquid", 2, "red wine"},
      {&rom, "dam-msg", 0, "hit"},      {&rom, "liquid", 15, "coke"},         {&merc, "spell", 9999, nullptr},
      {&merc, "nowhere", 0, nullptr},
  };
  // ListName writes the word only when it finds the number. On a miss the caller's string must
  // stay as it was.
  for (const NameCase& c : names) {
    std::string word = "untouched";
    EXPECT_EQ(c.lib->ListName(c.category, c.number, word), c.word != nullptr) << c.category << c.number;
    EXPECT_EQ(word, c.word ? c.word : "untouched");
  }

  int32_t number = -7;
  // Both "coke" and "root beer" carry 15. ListName for 15 gives "coke", while ListValue finds
  // "root beer" by its word.
  EXPECT_TRUE(rom.ListValue("liquid", "root beer", number));
  EXPECT_EQ(number, 15);
  // Word lookup is case-sensitive. A failed ListValue leaves the previous 15 in number.
  EXPECT_FALSE(rom.ListValue("liquid", "Root Beer", number));
  EXPECT_FALSE(rom.ListValue("nowhere", "water", number));
  EXPECT_EQ(number, 15);
  // The empty last spell word is a real list item, not a missing one.
  EXPECT_TRUE(rom.HasListItem("spell", ""));
  EXPECT_FALSE(rom.HasListItem("nowhere", "water"));
  EXPECT_TRUE(rom.FlagList("nowhere").empty());
  EXPECT_TRUE(rom.ListWords("nowhere").empty());
}

TEST_F(TypeLibraryTest, ChangingTheDatabase) {
  // Seeding first means the next open reads the file instead of the defaults, so it starts
  // unmodified.
  seeded(AreaFormat::Merc2);
  TObjTypeLibrary lib = open(AreaFormat::Merc2);
  ASSERT_FALSE(lib.modified);

  struct FlagCase {
    uint32_t value;
    bool added;
  } flags[] = {{6, false}, {0, false}, {1, false}, {16, true}, {16, false}, {0x80000000u, true}};
  // Refused are 6 and 0, and any value the category already lists: Merc's 1, then 16 on the second
  // try. 0x80000000 shows the top bit is allowed.
  for (const FlagCase& c : flags) EXPECT_EQ(lib.AddFlag("cont-flags", c.value, "new"), c.added) << c.value;
  // AddFlag on an unknown category creates that category with the flag.
  EXPECT_TRUE(lib.AddFlag("brand-new", 4, "made"));
  EXPECT_EQ(lib.FlagList("brand-new").size(), 1u);
  // A defined or purged flag marks the database, or Save would drop it.
  EXPECT_TRUE(lib.modified);

  lib.modified = false;
  EXPECT_FALSE(lib.AddFlag("cont-flags", 16, "again"));
  EXPECT_FALSE(lib.RemoveFlag("nowhere", 1));
  EXPECT_FALSE(lib.modified);  // a refused change marks nothing
  EXPECT_TRUE(lib.RemoveFlag("cont-flags", 2));
  EXPECT_TRUE(lib.modified);
  EXPECT_FALSE(lib.RemoveFlag("cont-flags", 2));
  // RemoveFlag takes out the record with value 2 ("pickproof"). Both added flags were named "new",
  // and each is listed.
  EXPECT_EQ(names_of(lib.FlagList("cont-flags")),
            (std::vector<std::string>{"closeable", "closed", "locked", "new", "new"}));

  lib.modified = false;

  // AddListItem marks the database even when the word exists, and it leaves the old number 0 in
  // place.
  lib.AddListItem("liquid", "water", 77);  // already there: nothing added, still marked
  EXPECT_TRUE(lib.modified);
  EXPECT_EQ(lib.ListWords("liquid").size(), 16u);
  int32_t number = -1;
  ASSERT_TRUE(lib.ListValue("liquid", "water", number));
  EXPECT_EQ(number, 0);
  lib.AddListItem("colours", "red", 1);
  EXPECT_EQ(lib.ListWords("colours"), (std::vector<std::string>{"red"}));

  // SetValueMeaning creates a type it does not know. For an out-of-range slot like 7 it creates
  // the type but stores no meaning.
  lib.SetValueMeaning("sword", 1, "edge", kValueWord);
  lib.SetValueMeaning("bow", 7, "ignored", kValueList);
  ASSERT_NE(lib.TypeData("sword"), nullptr);
  EXPECT_EQ(lib.TypeNumber("sword"), 12);
  EXPECT_EQ(lib.ValueMeaning("sword", 1), "edge");
  EXPECT_EQ(lib.ValueKind("sword", 1), kValueWord);
  EXPECT_EQ(lib.TypeData("bow")->meanings, (std::array<std::string, 5>{}));
  EXPECT_EQ(lib.TypeData("bow")->number, 12);
  EXPECT_EQ(lib.TypeData("nothing"), nullptr);

  // A number changed in place is what the lookups answer from then on.
  lib.TypeData("light")->number = 99;
  EXPECT_EQ(lib.TypeName(99), "light");
  EXPECT_EQ(lib.TypeName(1), "");
}

TEST_F(TypeLibraryTest, CheckFlagReportsWhatIsMissing) {
  TObjTypeLibrary lib = open(AreaFormat::ROM24);
  ScriptedUi ui;
  // A defined category and flag pass without showing anything. Each failure shows one Stop
  // message, in call order.
  EXPECT_TRUE(lib.CheckFlag("cont-flags", 4, ui));
  EXPECT_TRUE(ui.log.empty());

  EXPECT_FALSE(lib.CheckFlag("no-such", 1, ui));
  EXPECT_FALSE(lib.CheckFlag("cont-flags", 0x40, ui));
  const auto& shown = ui.log;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].caption, "B.R.G");
  EXPECT_EQ(shown[0].text, "no-such is not defined as a list category.");
  EXPECT_EQ(shown[0].icon, MessageIcon::Stop);
  // The second caption carries a trailing dot while the first does not. The test holds both
  // exactly as the library shows them.
  EXPECT_EQ(shown[1].caption, "B.R.G.");
  // The missing flag value is shown in lowercase hexadecimal.
  EXPECT_EQ(shown[1].text, "0x40 is not defined in category cont-flags");
  EXPECT_EQ(shown[1].icon, MessageIcon::Stop);
}

TEST_F(TypeLibraryTest, FirstSaveSeedsTheFile) {
  IniFile rom = seeded(AreaFormat::ROM24);
  auto index = rom.read_section("ROM24");
  ASSERT_EQ(index.size(), 27u);
  // Index keys count from "type1". A type with a number is written "name:number", and one without
  // it as the bare name.
  EXPECT_EQ(index[0], (std::pair<std::string, std::string>{"type1", "light:1"}));
  EXPECT_EQ(index[8], (std::pair<std::string, std::string>{"type9", "clothing"}));
  EXPECT_EQ(rom.read_section("ROM24-light"),
            (Entries{{"v0", ""}, {"v1", ""}, {"v2", "hours:word"}, {"v3", ""}, {"v4", ""}}));
  EXPECT_EQ(rom.read_string("ROM24-scroll", "v1", "-"), "spell:list");
  EXPECT_EQ(rom.read_string("ROM24-money", "v0", "-"), "silver");
  EXPECT_EQ(rom.read_string("ROM24-portal", "v2", "-"), "gate-flags:flag");
  EXPECT_EQ(
      rom.read_section("ROM24-cont-flags"),
      (Entries{{"A", "closeable"}, {"B", "pickproof"}, {"C", "closed"}, {"D", "locked"}, {"E", "put on"}}));
  // List items are keyed by position from "1" and hold "word:number". The empty 98th spell becomes
  // ":0".
  EXPECT_EQ(rom.read_section("ROM24-spell")[0], (std::pair<std::string, std::string>{"1", "acid blast:70"}));
  EXPECT_EQ(rom.read_string("ROM24-spell", "98", "-"), ":0");
  EXPECT_EQ(rom.read_section("ROM24-dam-msg").size(), 41u);
  for (const char* flags : {"weapon-flags", "furn-flags", "drink-flags", "exit-flags", "gate-flags"})
    EXPECT_TRUE(rom.has_section(std::string("ROM24-") + flags)) << flags;

  IniFile merc = seeded(AreaFormat::Merc2);
  EXPECT_EQ(merc.read_section("Merc2-cont-flags"),
            (Entries{{"1", "closeable"}, {"2", "pickproof"}, {"4", "closed"}, {"8", "locked"}}));
  EXPECT_EQ(merc.read_section("Merc2").size(), 19u);
  EXPECT_EQ(merc.read_section("ROM24").size(), 27u);  // the other dialect is left alone
}

TEST_F(TypeLibraryTest, ReloadGivesBackWhatTypesNameButNoDamageMessages) {
  for (AreaFormat format : {AreaFormat::ROM24, AreaFormat::Merc2, AreaFormat::Envy1}) {
    SCOPED_TRACE(dialect(format).short_name);
    TObjTypeLibrary saved = open(format);
    saved.Save();
    TObjTypeLibrary loaded = open(format);
    // A library read from the file it saved counts as unmodified.
    EXPECT_FALSE(loaded.modified);
    ASSERT_EQ(loaded.TypeNames(), saved.TypeNames());
    for (const std::string& type : saved.TypeNames())
      EXPECT_EQ(*loaded.TypeData(type), *saved.TypeData(type)) << type;
    for (const char* list : {"spell", "liquid"})
      EXPECT_EQ(loaded.ListWords(list), saved.ListWords(list)) << list;
    for (const char* flags :
         {"cont-flags", "drink-flags", "weapon-flags", "furn-flags", "exit-flags", "gate-flags"})
      EXPECT_EQ(names_of(loaded.FlagList(flags)), names_of(saved.FlagList(flags))) << flags;
    std::string word;
    // The spell list comes back with its numbers, not just its words, since 53 still names
    // "identify".
    EXPECT_EQ(loaded.ListName("spell", 53, word), true);
    EXPECT_EQ(word, "identify");
  }
  // ROM weapons name "dam-msg" as a plain word, so nothing asks for the list.
  EXPECT_TRUE(open(AreaFormat::ROM24).ListWords("dam-msg").empty());
  // Merc weapons name "weapon-type" as a list, so it comes back there.
  EXPECT_EQ(open(AreaFormat::Merc2).ListWords("weapon-type").size(), 13u);
}

// Hand-written text shows how loosely entries are read. Each part is checked against what the
// library keeps.
TEST_F(TypeLibraryTest, ReadsHandWrittenEntries) {
  dir.write("brg.ini",
            "[ROM24]\n"
            "type1=sword\n"
            "type2=bow:5\n"
            "not a type line\n"
            "type3=sword:9\n"
            "[ROM24-sword]\n"
            "v0=foo:bogus\n"
            "v1=marks:FLAG\n"
            "v2=words:List\n"
            "v3=plain\n"
            "[ROM24-bow]\n"
            "v4=range:word\n"
            "[ROM24-marks]\n"
            "AB=first\n"
            "B=second\n"
            "b=bit 27\n"
            "A=repeated\n"
            "0=no letter\n"
            "[ROM24-words]\n"
            "1=alpha:3\n"
            "2=beta\n"
            "3=alpha:4\n"
            "4=gamma:x\n");
  TObjTypeLibrary lib = open(AreaFormat::ROM24);
  EXPECT_FALSE(lib.modified);
  // The line without "=" is skipped. The second "sword" (type3) is dropped, so sword keeps no
  // number and bow keeps 5.
  EXPECT_EQ(lib.TypeNames(), (std::vector<std::string>{"sword", "bow"}));
  EXPECT_EQ(lib.TypeNumber("sword"), 0);
  EXPECT_EQ(lib.TypeNumber("bow"), 5);
  const TTypeData& sword = *lib.TypeData("sword");
  EXPECT_EQ(sword.meanings, (std::array<std::string, 5>{"foo", "marks", "words", "plain", ""}));
  // Kind suffixes match regardless of case ("FLAG", "List"). An unknown suffix such as "bogus", or
  // none at all, gives kValueNone.
  EXPECT_EQ(sword.kinds, (std::array<int, 5>{kValueNone, kValueFlag, kValueList, kValueNone, kValueNone}));
  EXPECT_EQ(lib.ValueKind("bow", 4), kValueWord);

  auto marks = lib.FlagList("marks");
  // "AB=first" comes back as value 1, so the later "A=repeated" is dropped as a second definition
  // of that bit. "0" is no letter and gives no flag. Lowercase "b" reads as bit 27.
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].value, 1u);
  EXPECT_EQ(marks[0].name, "first");
  EXPECT_EQ(marks[1].value, 2u);
  EXPECT_EQ(marks[2].value, 1u << 27);

  // The second "alpha" is dropped and alpha keeps 3. "beta", with no number, gets 0. "gamma:x"
  // still lists its word.
  EXPECT_EQ(lib.ListWords("words"), (std::vector<std::string>{"alpha", "beta", "gamma"}));
  int32_t number = -1;
  EXPECT_TRUE(lib.ListValue("words", "alpha", number));
  EXPECT_EQ(number, 3);
  EXPECT_TRUE(lib.ListValue("words", "beta", number));
  EXPECT_EQ(number, 0);

  dir.write("brg.ini",
            "[Merc2]\ntype1=box:15\n[Merc2-box]\nv1=marks:flag\n[Merc2-marks]\n3=both\n8|16=eight\n");
  TObjTypeLibrary merc = open(AreaFormat::Merc2);
  auto merc_marks = merc.FlagList("marks");
  ASSERT_EQ(merc_marks.size(), 2u);
  EXPECT_EQ(merc_marks[0].value, 3u);
  EXPECT_EQ(merc_marks[1].value, 8u);

  // Saved and read again, a value of several bits keeps its number.
  merc.AddListItem("extra", "word", 1);  // marks the database changed
  merc.Save();
  EXPECT_EQ(IniFile(path).read_string("Merc2-marks", "3", "<none>"), "both");
  auto reloaded = open(AreaFormat::Merc2).FlagList("marks");
  ASSERT_EQ(reloaded.size(), 2u);
  EXPECT_EQ(reloaded[0].value, 3u);
}

TEST_F(TypeLibraryTest, EmptySectionFallsBackToDefaults) {
  // The [ROM24] section holds only a comment line, so the built-in types are used. The file's own
  // v2 for light is then ignored as well.
  dir.write("brg.ini", "[ROM24]\n; nothing yet\n[ROM24-light]\nv2=lamp:word\n");
  TObjTypeLibrary lib = open(AreaFormat::ROM24);
  EXPECT_TRUE(lib.modified);
  EXPECT_EQ(lib.TypeNames().size(), 27u);
  EXPECT_EQ(lib.ValueMeaning("light", 2), "hours");
}

TEST_F(TypeLibraryTest, LongSectionsAreReadWhole) {
  std::string text = "[Envy2]\n";
  for (int i = 1; i <= 120; ++i)
    text += "type" + std::to_string(i) + "=kind_number_" + std::to_string(i) + ":" + std::to_string(i) + "\n";
  text += "[Envy2-kind_number_120]\nv0=spell:list\n[Envy2-spell]\n";
  for (int i = 1; i <= 1500; ++i)
    text += std::to_string(i) + "=user spell number " + std::to_string(i) + ":" + std::to_string(i) + "\n";
  // Both sections are long, and the whole file passes 10240 bytes. Neither the 120 types nor the
  // 1500 spells may be cut short when read.
  ASSERT_GT(text.size(), 10240u);
  dir.write("brg.ini", text);

  TObjTypeLibrary lib = open(AreaFormat::Envy2);
  EXPECT_EQ(lib.TypeNames().size(), 120u);
  // The number 120 comes from the file's "kind_number_120:120", not from its position.
  EXPECT_EQ(lib.TypeName(120), "kind_number_120");
  auto spells = lib.ListWords("spell");
  ASSERT_EQ(spells.size(), 1500u);
  EXPECT_EQ(spells.back(), "user spell number 1500");
  std::string word;
  EXPECT_TRUE(lib.ListName("spell", 1499, word));
  EXPECT_EQ(word, "user spell number 1499");
}

TEST_F(TypeLibraryTest, SaveWritesOnlyWhenModifiedAndKeepsForeignEntries) {
  TObjTypeLibrary fresh = open(AreaFormat::Merc2);
  // With the mark cleared, Save does not even create the file.
  fresh.modified = false;
  fresh.Save();
  EXPECT_FALSE(std::filesystem::exists(path));

  dir.write(
      "brg.ini",
      "; my notes\n[BRAMBLEGATE]\nRFlag32768=Arena\n\n[Merc2]\ntype1=light:1\ntype2=old:3\ntype3=gone:4\n");
  TObjTypeLibrary lib = open(AreaFormat::Merc2);
  lib.SetValueMeaning("light", 0, "colour", kValueWord);
  lib.Save();
  IniFile file(path);
  EXPECT_EQ(file.read_string("BRAMBLEGATE", "RFlag32768", ""), "Arena");
  EXPECT_EQ(file.read_string("Merc2-light", "v0", ""), "colour:word");
  EXPECT_EQ(file.read_string("Merc2", "type3", ""), "gone:4");
  // The file's opening text must be byte-for-byte unchanged, not just present with the same
  // entries.
  EXPECT_EQ(
      read_file(path).rfind("; my notes\n[BRAMBLEGATE]\nRFlag32768=Arena\n\n[Merc2]\ntype1=light:1\n", 0),
      0u);
}

TEST_F(TypeLibraryTest, FlagsThatOnlyDifferByLetterCaseSurviveAReload) {
  TObjTypeLibrary lib = open(AreaFormat::ROM24);
  // Bit 26 takes a lowercase key that differs from bit 0's "A" only by case. Both keys must be
  // written and read back as separate flags.
  ASSERT_TRUE(lib.AddFlag("cont-flags", 1u << 26, "bit a"));
  ASSERT_TRUE(lib.AddFlag("cont-flags", 1u << 31, "top bit"));
  lib.Save();
  TObjTypeLibrary loaded = open(AreaFormat::ROM24);
  auto flags = loaded.FlagList("cont-flags");
  // Five default flags plus the two added ones.
  ASSERT_EQ(flags.size(), 7u);
  EXPECT_EQ(flags[0].name, "closeable");
  EXPECT_EQ(flags[5].value, 1u << 26);
  EXPECT_EQ(flags[5].name, "bit a");
  EXPECT_EQ(flags[6].value, 1u << 31);
}

TEST_F(TypeLibraryTest, FlagsDefinedAndPurgedInAWorkingCopyReachTheFile) {
  seeded(AreaFormat::ROM24);
  TObjTypeLibrary shared = open(AreaFormat::ROM24);
  ASSERT_FALSE(shared.modified);

  // The flag picker edits a copy and hands it back only when it is marked.
  TObjTypeLibrary working(shared);
  ASSERT_TRUE(working.AddFlag("cont-flags", 1u << 5, "sealed"));
  ASSERT_TRUE(working.RemoveFlag("cont-flags", 2));
  // Assignment copies the edits and the modified mark together, so the shared library is then
  // saved.
  if (working.modified) shared = working;
  EXPECT_EQ(names_of(shared.FlagList("cont-flags")),
            (std::vector<std::string>{"closeable", "closed", "locked", "put on", "sealed"}));

  shared.Save();
  // Bit 5 gets the next letter after the defaults' "E".
  EXPECT_EQ(IniFile(path).read_string("ROM24-cont-flags", "F", ""), "sealed");
  TObjTypeLibrary loaded = open(AreaFormat::ROM24);
  EXPECT_EQ(names_of(loaded.FlagList("cont-flags")),
            (std::vector<std::string>{"closeable", "closed", "locked", "put on", "sealed"}));  // "pickproof" stays gone
  // Only the purged key's line left the file.
  EXPECT_EQ(IniFile(path).read_section("ROM24-cont-flags"),
            (Entries{{"A", "closeable"}, {"C", "closed"}, {"D", "locked"}, {"E", "put on"}, {"F", "sealed"}}));
}

// A working copy must share nothing with the library it came from: list items, flags, type numbers
// and the modified mark all stay separate.
TEST_F(TypeLibraryTest, CopiesAreDeep) {
  TObjTypeLibrary shared = open(AreaFormat::ROM24);
  shared.modified = false;
  TObjTypeLibrary working(shared);
  working.AddListItem("liquid", "tonic", 6);
  working.AddFlag("cont-flags", 32, "sealed");
  working.TypeData("light")->number = 44;
  EXPECT_FALSE(shared.HasListItem("liquid", "tonic"));
  EXPECT_EQ(shared.FlagList("cont-flags").size(), 5u);
  EXPECT_EQ(shared.TypeNumber("light"), 1);
  EXPECT_FALSE(shared.modified);

  shared = working;  // committing the working copy
  EXPECT_TRUE(shared.modified);
  EXPECT_TRUE(shared.HasListItem("liquid", "tonic"));
  EXPECT_EQ(shared.TypeNumber("light"), 44);
  // Assignment copies, so later edits to the working copy stay out of the shared library.
  working.AddListItem("liquid", "soda", 15);
  EXPECT_FALSE(shared.HasListItem("liquid", "soda"));
}

}  // namespace
}  // namespace brg
