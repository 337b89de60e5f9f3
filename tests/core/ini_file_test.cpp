/*
 * Tests IniFile, which works on an in-memory copy of one settings file: reads are answered from
 * that copy, writes change it, and only flush puts it back on disk, while reload replaces it with
 * the file's current text. The write table checks that one write touches only the lines it must,
 * keeping comments, blank lines and CR LF endings. The read table fixes the lookup rules:
 * case-insensitive names, trimmed text, first match wins. Further cases cover missing files,
 * number parsing, refused text, exact-case keys, failed flushes, kept permissions, files that are
 * not regular, and where config_dir points.
 */
#include "core/settings/ini_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"

namespace brg {
namespace {

// One write scenario: the file's text before, a single write_string call, and the exact bytes
// expected on disk after flush.
struct WriteCase {
  const char* name;
  std::string before;  // file content; empty = no file
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

// In the first case the old line "key = old" becomes "key =new": the text up to and including '='
// stays as it was and only the value after it is replaced. The same-value case keeps its
// surrounding spaces because nothing is rewritten.
TEST(IniFileTest, WritingOneKeyChangesOnlyWhatItMust) {
  const WriteCase cases[] = {
      {"replaces the value in place, matching without regard to case, CR LF kept",
       "; top comment\r\n[One]\r\nA=1\r\n\r\n[Two]\r\nkey = old\r\n; trailing\r\n", "two", "KEY", "new",
       "; top comment\r\n[One]\r\nA=1\r\n\r\n[Two]\r\nkey =new\r\n; trailing\r\n"},
      {"new key goes after the section's last key, before its comments and blank lines",
       "[One]\nA=1\n; note\n\n[Two]\nB=2\n", "One", "C", "3", "[One]\nA=1\nC=3\n; note\n\n[Two]\nB=2\n"},
      {"new key in a section that has no keys yet goes after its header", "[Empty]\n; nothing\n[Next]\nX=1\n",
       "empty", "K", "v", "[Empty]\nK=v\n; nothing\n[Next]\nX=1\n"},
      {"new key in a CR LF file gets a CR LF", "[S]\r\nA=1\r\n", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
      {"new section at the end, even without a final line end", "[One]\nA=1", "New", "K", "v",
       "[One]\nA=1\n[New]\nK=v\n"},
      {"missing file is created", "", "S", "K", "V", "[S]\nK=V\n"},
      {"writing the same value leaves the file untouched", "[S]\n  K = same  \n", "S", "k", "same",
       "[S]\n  K = same  \n"},
  };
  // Each case gets its own TempDir, so no file from one case is seen by the next.
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string path = dir.file("t.ini");
    // With no content given no file is written, so the constructor meets a missing path and the
    // write must create the file.
    if (!c.before.empty()) dir.write("t.ini", c.before);
    IniFile ini(path);
    ASSERT_TRUE(ini.write_string(c.section, c.key, c.value));
    ASSERT_TRUE(ini.flush());
    EXPECT_EQ(read_file(path), c.after);
  }
}

// The lookup rules: names match without regard to case, keys and values are trimmed, only the
// first '=' splits a line, lines starting with ';' or '#' are comments, the first of two equal
// keys wins, and a line with no '=' is skipped. Only the first section of a name is searched, so
// the later "[alpha]" header's key is not found. A key above every header is unreachable, even
// with an empty section name.
TEST(IniFileTest, ReadsLikeTheClassicCalls) {
  TempDir dir;
  std::string path = dir.write("t.ini",
                               "Loose=before any section\n"
                               "[Alpha]\r\n"
                               "  Name  =  spaced value  \r\n"
                               "eq=a=b\n"
                               "; hidden=comment\n"
                               "# also=comment\n"
                               "dup=first\n"
                               "dup=second\n"
                               "empty=\n"
                               "no equals sign\n"
                               "[alpha]\n"
                               "later=not seen\n");
  IniFile ini(path);
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Alpha", "Name", "spaced value"},
      {"ALPHA", "name", "spaced value"},
      {"alpha", "EQ", "a=b"},
      {"Alpha", "dup", "first"},
      {"Alpha", "empty", ""},
      {"Alpha", "; hidden", "-"},
      {"Alpha", "later", "-"},
      {"Beta", "Name", "-"},
      {"", "Loose", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    // "-" is the default, so an expected "-" means the key was not found.
    EXPECT_EQ(ini.read_string(c.section, c.key, "-"), c.expected);
  }

  using Entries = std::vector<std::pair<std::string, std::string>>;
  // read_section gives every entry in file order, both "dup" lines included, with keys spelled as
  // in the file and the comment and the line without '=' left out.
  EXPECT_EQ(
      ini.read_section("alpha"),
      (Entries{{"Name", "spaced value"}, {"eq", "a=b"}, {"dup", "first"}, {"dup", "second"}, {"empty", ""}}));
  EXPECT_TRUE(ini.read_section("Beta").empty());
  EXPECT_TRUE(ini.has_section("ALPHA"));
  EXPECT_FALSE(ini.has_section("Beta"));
}

// With no file, every read returns its default, and flush with nothing written succeeds without
// creating the file.
TEST(IniFileTest, MissingFileGivesDefaults) {
  TempDir dir;
  IniFile ini(dir.file("none.ini"));
  EXPECT_EQ(ini.read_string("S", "K", "fallback"), "fallback");
  EXPECT_EQ(ini.read_int("S", "K", 7), 7);
  EXPECT_TRUE(ini.read_section("S").empty());
  EXPECT_TRUE(ini.flush());  // nothing to write
  EXPECT_FALSE(std::filesystem::exists(dir.file("none.ini")));
}

// read_int takes a leading integer ("6abc" gives 6) and falls back to the default for text with no
// leading digits, an empty value, a value beyond int's range such as 99999999999, or an absent
// key.
TEST(IniFileTest, ReadsNumbers) {
  TempDir dir;
  IniFile ini(dir.write("t.ini", "[S]\nplain=12\nneg=-3\ntail=6abc\nword=abc\nempty=\nhuge=99999999999\n"));
  struct Case {
    const char* key;
    int expected;
  } cases[] = {{"plain", 12}, {"neg", -3},  {"tail", 6}, {"word", 42},
               {"empty", 42}, {"huge", 42}, {"none", 42}};
  for (const Case& c : cases) EXPECT_EQ(ini.read_int("S", c.key, 42), c.expected) << c.key;
}

// Every write here would put a CR or LF, an '=' in a key, a bracketed or ';' key, an empty key, or
// a broken header into the file. Each must be refused, leaving the file byte for byte as it was
// after flush.
TEST(IniFileTest, RefusesTextThatWouldPlantKeysOrSections) {
  const std::string original = "[S]\nA=1\n";
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"S", "A", "1\nB=2"}, {"S", "A", "1\rB=2"}, {"S", "B=2", "x"},
      {"S", "B\nC", "x"},   {"S", "", "x"},       {"S", "[T]", "x"},
      {"S", ";c", "x"},     {"T]\n[U", "K", "x"}, {"T\r\nK=v", "K", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "|" + c.key + "|" + c.value);
    TempDir dir;
    std::string path = dir.write("t.ini", original);
    IniFile ini(path);
    EXPECT_FALSE(ini.write_string(c.section, c.key, c.value));
    EXPECT_TRUE(ini.flush());
    EXPECT_EQ(read_file(path), original);
    // The in-memory copy is checked as well: a refused write must leave no "B" entry behind.
    EXPECT_EQ(ini.read_string("S", "B", "-"), "-");
  }
}

// write_string_exact_key compares key case exactly: "a" does not match "A" and is appended after
// the section's last key, while "A" replaces the existing line, giving "A=closed door" then "a=low
// bit 26".
TEST(IniFileTest, ExactKeyWriteKeepsKeysThatDifferOnlyByCase) {
  TempDir dir;
  std::string path = dir.write("t.ini", "[F]\nA=door\n");
  IniFile ini(path);
  ASSERT_TRUE(ini.write_string_exact_key("F", "a", "low bit 26"));
  ASSERT_TRUE(ini.write_string_exact_key("F", "A", "closed door"));
  ASSERT_TRUE(ini.flush());
  EXPECT_EQ(read_file(path), "[F]\nA=closed door\na=low bit 26\n");

  // Removing one of them leaves the other, and every other line, as it was.
  dir.write("r.ini", "; top\r\n[F]\r\nA=door\r\na=bit 26\r\n\r\n[G]\r\nx=1\r\n");
  // remove_exact_key returns false for an absent key and removes only the line whose key matches
  // exactly, together with its CR LF.
  IniFile removing(dir.file("r.ini"));
  EXPECT_FALSE(removing.remove_exact_key("F", "B"));
  ASSERT_TRUE(removing.remove_exact_key("F", "a"));
  ASSERT_TRUE(removing.write_string("G", "y", "2"));  // the index still finds its places
  ASSERT_TRUE(removing.flush());
  EXPECT_EQ(read_file(dir.file("r.ini")), "; top\r\n[F]\r\nA=door\r\n\r\n[G]\r\nx=1\r\ny=2\r\n");
}

// Five hundred appends to a section holding only a blank line must come back in write order, each
// as its own entry, with the next section untouched.
TEST(IniFileTest, ManyNewKeysLandInOrderAndReadBack) {
  TempDir dir;
  std::string path = dir.write("t.ini", "[Big]\n\n[Other]\nX=1\n");
  IniFile ini(path);
  // write_int stores the decimal text, so key "250" later reads back as 500.
  for (int i = 1; i <= 500; ++i) ASSERT_TRUE(ini.write_int("Big", std::to_string(i), i * 2));
  ASSERT_TRUE(ini.flush());
  IniFile again(path);
  auto entries = again.read_section("Big");
  ASSERT_EQ(entries.size(), 500u);
  EXPECT_EQ(entries.front(), (std::pair<std::string, std::string>{"1", "2"}));
  EXPECT_EQ(entries.back(), (std::pair<std::string, std::string>{"500", "1000"}));
  EXPECT_EQ(again.read_int("Big", "250", 0), 500);
  EXPECT_EQ(again.read_int("Other", "X", 0), 1);
}

// flush creates the missing parent folders. reload throws away the unflushed "dropped" write and
// reads the file again, so the later flush has nothing new to write.
TEST(IniFileTest, FlushCreatesTheFolderAndReloadDropsUnflushedChanges) {
  TempDir dir;
  std::string path = dir.path() + "/deep/er/t.ini";
  IniFile ini(path);
  ini.write_string("S", "K", "kept");
  ASSERT_TRUE(ini.flush());
  EXPECT_EQ(read_file(path), "[S]\nK=kept\n");

  ini.write_string("S", "K", "dropped");
  ini.reload();
  EXPECT_EQ(ini.read_string("S", "K", ""), "kept");
  EXPECT_TRUE(ini.flush());
  EXPECT_EQ(read_file(path), "[S]\nK=kept\n");
}

// The target path is an existing folder: flush fails, the folder survives, and a single entry in
// the temp folder shows no temporary file was left.
TEST(IniFileTest, FailedFlushReportsFailureAndLeavesNoTempFile) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("taken"));  // a folder where the file should go
  IniFile ini(dir.file("taken"));
  ini.write_string("S", "K", "V");
  EXPECT_FALSE(ini.flush());
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("taken")));
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);

  dir.write("plain", "x");
  // A parent that is a regular file cannot hold a folder: flush fails and that file keeps its "x".
  IniFile below_a_file(dir.file("plain") + "/sub/t.ini");
  below_a_file.write_string("S", "K", "V");
  EXPECT_FALSE(below_a_file.flush());
  EXPECT_EQ(read_file(dir.file("plain")), "x");
}

// The file is made 0600 first; after a successful flush its mode bits must still be exactly 0600.
TEST(IniFileTest, FlushKeepsThePermissionsAndLeavesNothingBeside) {
  TempDir dir;
  std::string path = dir.write("brg.ini", "[S]\nK=old\n");
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  IniFile ini(path);
  ASSERT_TRUE(ini.write_string("S", "K", "new"));
  ASSERT_TRUE(ini.flush());
  EXPECT_EQ(read_file(path), "[S]\nK=new\n");
  struct stat written;
  ASSERT_EQ(::stat(path.c_str(), &written), 0);
  EXPECT_EQ(written.st_mode & 07777, 0600u);
  // Settings keep no backup, and no temporary file is left.
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(IniFileTest, WhatIsNoRegularFileReadsAsEmpty) {
  TempDir dir;
  // A pipe would wait for ever; a folder reads as nothing either.
  ASSERT_EQ(::mkfifo(dir.file("pipe.ini").c_str(), 0600), 0);
  // A pipe and a folder both read as having no sections, so defaults come back.
  for (const std::string& path : {dir.file("pipe.ini"), dir.path()}) {
    IniFile ini(path);
    EXPECT_FALSE(ini.has_section("S")) << path;
    EXPECT_EQ(ini.read_string("S", "K", "fallback"), "fallback") << path;
  }
}

// config_dir uses BRAMBLEGATE_CONFIG_DIR as it stands, otherwise XDG_CONFIG_HOME plus
// "/bramblegate", otherwise HOME plus "/.config/bramblegate".
TEST(IniFileTest, ConfigDirFollowsTheEnvironment) {
  // Returns nullopt for an unset variable, so restore can unset it again rather than set it to an
  // empty string.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v)
      setenv(name, v->c_str(), 1);
    else
      unsetenv(name);
  };
  // The environment belongs to the whole process, so the three values are saved here and put back
  // at the end for the tests that follow.
  auto own = saved("BRAMBLEGATE_CONFIG_DIR"), xdg = saved("XDG_CONFIG_HOME"), home = saved("HOME");

  setenv("BRAMBLEGATE_CONFIG_DIR", "/own", 1);
  setenv("XDG_CONFIG_HOME", "/xdg", 1);
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(config_dir(), "/own");
  unsetenv("BRAMBLEGATE_CONFIG_DIR");
  EXPECT_EQ(config_dir(), "/xdg/bramblegate");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(config_dir(), "/home/u/.config/bramblegate");

  restore("BRAMBLEGATE_CONFIG_DIR", own);
  restore("XDG_CONFIG_HOME", xdg);
  restore("HOME", home);
}

}  // namespace
}  // namespace brg
