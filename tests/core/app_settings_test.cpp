/*
 * Tests AppSettings, which takes its file format, MOBprogram switch, font size and extra
 * special-function names from the [BRAMBLEGATE] section of a profile in a settings folder, and
 * loads the type library that matches the format. Each test builds settings on the fixture's
 * temporary folder, scripted UI and clipboard. A second AppSettings on the same folder shows what
 * a later start reads back. Saving writes both the profile and the private database file, and
 * failures reach the test only as Stop messages in the UI log.
 */
#include "core/settings/app_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/flagdb/type_library.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace brg {
namespace {

// gtest makes a new fixture for each test, so every test gets its own TempDir, message log and
// clipboard.
struct AppSettingsTest : ::testing::Test {
  TempDir dir;
  ScriptedUi ui;
  TestClipboard clipboard;

  // Prefixes the section header so callers pass only the key lines.
  void write_profile(const std::string& body) { dir.write(kProfileFileName, "[BRAMBLEGATE]\n" + body); }
};

// Constructing settings on an empty folder only reads. The defaults are Merc2 with MOBprograms on
// and a zero font, and neither file appears nor is any message logged.
TEST_F(AppSettingsTest, EmptyFolderGivesDefaultsAndWritesNothing) {
  AppSettings settings(ui, clipboard, dir.path());
  EXPECT_EQ(settings.file_format(), AreaFormat::Merc2);
  EXPECT_TRUE(settings.mobprogs_enabled());
  EXPECT_EQ(settings.x_font(), 0);
  EXPECT_EQ(settings.y_font(), 0);
  EXPECT_EQ(settings.library().name, "Merc2");
  EXPECT_EQ(settings.library().format, AreaFormat::Merc2);
  EXPECT_TRUE(settings.extra_spec_funs().empty());
  EXPECT_FALSE(std::filesystem::exists(dir.file(kProfileFileName)));
  EXPECT_FALSE(std::filesystem::exists(dir.file(kPrivateFileName)));
  EXPECT_TRUE(ui.log.empty());
}

// Key names match without regard to case. Mode values outside the known set (8, -1) or not numeric
// fall back to Merc2, and MOBprogs=2 still counts as on.
TEST_F(AppSettingsTest, ReadsTheProfile) {
  struct Case {
    const char* profile;
    AreaFormat format;
    bool mobprogs;
  } cases[] = {
      {"Mode=6\nMOBprogs=0\n", AreaFormat::ROM24, false},
      {"mode=4\nmobprogs=1\n", AreaFormat::Envy2, true},
      {"Mode=7\n", AreaFormat::ROM24OLC, true},
      {"Mode=8\n", AreaFormat::Merc2, true},
      {"Mode=-1\n", AreaFormat::Merc2, true},
      {"Mode=rom\n", AreaFormat::Merc2, true},
      {"Mode=3\nMOBprogs=2\n", AreaFormat::ROM23, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    write_profile(c.profile);
    AppSettings settings(ui, clipboard, dir.path());
    EXPECT_EQ(settings.file_format(), c.format);
    EXPECT_EQ(settings.mobprogs_enabled(), c.mobprogs);
    // Both forms of ROM 2.4 share one database.
    EXPECT_EQ(settings.library().name, database_name(c.format));
    // The library's format is the dialect's database format, which need not be the chosen format
    // itself.
    EXPECT_EQ(settings.library().format, dialect(c.format).database);
  }
}

// store_font only affects the next start; the running values stay as they were read.
TEST_F(AppSettingsTest, FontIsStoredForTheNextStart) {
  write_profile("xFont=-7\nyFont=-14\n");
  AppSettings settings(ui, clipboard, dir.path());
  EXPECT_EQ(settings.x_font(), -7);
  EXPECT_EQ(settings.y_font(), -14);
  settings.store_font(-8, -16);
  EXPECT_EQ(settings.x_font(), -7);  // the running font stays
  // A new instance on the same folder reads the stored font back.
  AppSettings next_run(ui, clipboard, dir.path());
  EXPECT_EQ(next_run.x_font(), -8);
  EXPECT_EQ(next_run.y_font(), -16);
}

// Entries come back by key number from 0 to 63, not in file order. specfun1 is empty and skipped,
// and specfun64 is out of range. The 70-character specfun7 is cut to 63 characters and sorts
// between keys 5 and 63.
TEST_F(AppSettingsTest, ExtraSpecialFunctionsInKeyOrder) {
  write_profile(
      "specfun5=spec_five\nspecfun0=spec_zero\nspecfun1=\nspecfun63=spec_last\nspecfun64=ignored\n"
      "specfun7=" +
      std::string(70, 'x') + "\n");
  AppSettings settings(ui, clipboard, dir.path());
  EXPECT_EQ(settings.extra_spec_funs(),
            (std::vector<std::string>{"spec_zero", "spec_five", std::string(63, 'x'), "spec_last"}));
}

// Saving keeps the existing lines, comment included, and appends Mode and MOBprogs after them. The
// private file gains a ROM24 section of 27 entries.
TEST_F(AppSettingsTest, SaveWritesModeMobprogsAndTheDatabase) {
  write_profile("; kept\nxFont=-3\nspecfun0=spec_a\n");
  {
    AppSettings settings(ui, clipboard, dir.path());
    settings.set_file_format(AreaFormat::ROM24);
    settings.set_mobprogs_enabled(false);
    settings.save();
  }
  EXPECT_EQ(read_file(dir.file(kProfileFileName)),
            "[BRAMBLEGATE]\n; kept\nxFont=-3\nspecfun0=spec_a\nMode=6\nMOBprogs=0\n");
  IniFile brg(dir.file(kPrivateFileName));
  EXPECT_EQ(brg.read_section("ROM24").size(), 27u);

  AppSettings next_run(ui, clipboard, dir.path());
  EXPECT_EQ(next_run.file_format(), AreaFormat::ROM24);
  EXPECT_FALSE(next_run.mobprogs_enabled());
  // A library loaded from the saved file is not marked modified.
  EXPECT_FALSE(next_run.library().modified);
}

// The settings folder is a file here, so nothing can be written into it.
TEST_F(AppSettingsTest, SettingsThatCannotBeWrittenAreReported) {
  // dir.write returns the new file's path, which is used here as the settings folder.
  const std::string blocked = dir.write("not-a-folder", "");
  {
    AppSettings settings(ui, clipboard, blocked);
    settings.save();
  }
  std::vector<std::string> errors;
  for (const auto& entry : ui.log)
    if (entry.icon == MessageIcon::Stop) errors.push_back(entry.text);
  ASSERT_EQ(errors.size(), 2u);  // the database (seeded with its defaults) and the profile
  // The database is reported before the profile, each with the full path of its file.
  EXPECT_EQ(errors[0], "The settings could not be written to " + blocked + "/brg.ini.");
  EXPECT_EQ(errors[1], "The settings could not be written to " + blocked + "/bramblegate.ini.");
}

// Changing the format saves the current library to the private file before loading the next one,
// so a spell added in between survives the round trip.
TEST_F(AppSettingsTest, ChangingTheFormatWritesBackTheOldDatabaseFirst) {
  AppSettings settings(ui, clipboard, dir.path());
  settings.library().AddListItem("spell", "starfall", 777);
  settings.set_file_format(AreaFormat::Envy2);
  EXPECT_EQ(settings.library().name, "Envy2");
  EXPECT_FALSE(settings.library().HasListItem("spell", "starfall"));

  IniFile brg(dir.file(kPrivateFileName));
  // The added spell is stored as name:number in the Merc2-spell section.
  EXPECT_EQ(brg.read_string("Merc2-spell", "79", ""), "starfall:777");

  // Switching back reads the spell from the private file.
  settings.set_file_format(AreaFormat::Merc2);
  int32_t number = 0;
  EXPECT_TRUE(settings.library().ListValue("spell", "starfall", number));
  EXPECT_EQ(number, 777);
  // The Envy 2.0 defaults were written back on the way, too.
  EXPECT_EQ(IniFile(dir.file(kPrivateFileName)).read_section("Envy2").size(), 19u);
}

}  // namespace
}  // namespace brg
