/*
 * Tests the low-level writers in output.h and the path helpers in paths.h. The writers cover line
 * comments, flag sets in decimal and letter form, numbers, dice, quoted words and trimmed text.
 * The path helpers derive the backup, folder, file and base names. Every writer appends to a
 * caller's std::string, so each case starts from an empty string. The cases are tables, and a
 * failing row is reported with its input.
 */
#include <gtest/gtest.h>

#include "core/io/paths.h"
#include "core/io/write/output.h"

namespace brg {
namespace {

// One comment case: the stored comment, whether it follows a number or a #SPECIALS word, and the
// exact text expected.
struct CommentCase {
  const char* comment;
  bool after_number;
  const char* written;
};

TEST(WriteOutputTest, LineCommentsFollowTheTabRuleAndKeepTheirBlank) {
  // A first byte that is printable, '~' included, gets three tabs. An empty comment, or one that
  // starts with a blank, a control byte or a high byte such as 0xe9, gets no tabs.
  const CommentCase cases[] = {
      {"", true, ""},
      {"the baker", true, "\t\t\tthe baker"},
      {"~odd", true, "\t\t\t~odd"},
      // The number reader swallows one space, so a space is added back.
      {" ; guard", true, "  ; guard"},
      // The word reader of #SPECIALS leaves the blank in the comment.
      {" ; guard", false, " ; guard"},
      {"\t; guard", true, "\t; guard"},
      {"\x01x", true, "\x01x"},
      {"\xe9t\xe9", true, "\xe9t\xe9"},
  };
  for (const CommentCase& c : cases) {
    std::string out;
    put_line_comment(out, c.comment, c.after_number);
    EXPECT_EQ(out, c.written) << "comment [" << c.comment << "]";
  }
}

// Bit 31 is dropped from both forms, so 1u<<31 alone gives "0". For 37 = 1+4+32 the decimal form
// joins the bits with '|', and the letters name bits 0, 2 and 5 as A, C and F. Bit 25 is 'Z' and
// bit 30 is 'e', because bit 26 starts again at 'a'.
TEST(WriteOutputTest, FlagFormsNeverWriteBit31) {
  const struct {
    uint32_t value;
    const char* decimal;
    const char* letters;
  } cases[] = {
      {0, "0", "0"},
      {37, "1|4|32", "ACF"},
      {1u << 30, "1073741824", "e"},
      {1u << 31, "0", "0"},
      {(1u << 31) | 3, "1|2", "AB"},
      {1u << 25, "33554432", "Z"},
  };
  for (const auto& c : cases) {
    std::string decimal, letters;
    put_decimal_flags(decimal, c.value);
    put_letter_flags(letters, c.value);
    EXPECT_EQ(decimal, c.decimal) << c.value;
    EXPECT_EQ(letters, c.letters) << c.value;
  }
}

TEST(WriteOutputTest, NumbersDiceAndWords) {
  std::string out;
  put_number(out, -32768);
  out += ' ';
  // The bonus always follows '+', even when it is negative, which gives "2d6+-1".
  put_dice(out, 2, 6, -1);
  EXPECT_EQ(out, "-32768 2d6+-1");

  // A word with a blank or tab is single-quoted, and so is an empty word. One that contains a
  // single quote is double-quoted instead.
  const struct {
    const char* word;
    const char* written;
  } words[] = {
      {"sword", "sword"},
      {"cure light", "'cure light'"},
      {"", "''"},
      {"it's hot", "\"it's hot\""},
      {"'odd", "\"'odd\""},
      {"a\tb", "'a\tb'"},
  };
  for (const auto& w : words) {
    std::string word;
    put_word(word, w.word);
    EXPECT_EQ(word, w.written);
  }
}

TEST(WriteOutputTest, TrimmedTextIsTrimmedInTheRecordToo) {
  SharedText text = "A quiet room.\r\n\r\n  \t\r\n";
  std::string out;
  // put_trimmed also cuts the SharedText itself, dropping the trailing blank lines, spaces and
  // tabs. It then writes one CR LF and a tilde line.
  put_trimmed(out, text);
  EXPECT_EQ(text, "A quiet room.");
  EXPECT_EQ(out, "A quiet room.\r\n~\r\n");

  SharedText blank = " \r\n";
  out.clear();
  // Text made only of blanks trims to empty and is written as a bare CR LF before the tilde.
  put_trimmed(out, blank);
  EXPECT_EQ(out, "\r\n~\r\n");
}

// Only a dot in the last path component counts as an extension. A dotted folder is ignored, a name
// without an extension gains ".bak", and only the final extension of "a.b.are" is replaced.
TEST(WriteOutputTest, BackupPathReplacesTheExtensionOfTheFileNameOnly) {
  const struct {
    const char* path;
    const char* backup;
  } cases[] = {
      {"midgaard.are", "midgaard.bak"},
      {"/areas/midgaard.are", "/areas/midgaard.bak"},
      {"/areas/midgaard", "/areas/midgaard.bak"},
      {"/areas.old/midgaard", "/areas.old/midgaard.bak"},
      {"C:\\areas.d\\temple", "C:\\areas.d\\temple.bak"},
      {"/x/a.b.are", "/x/a.b.bak"},
      {"/x/midgaard.bak", "/x/midgaard.bak"},
  };
  for (const auto& c : cases) EXPECT_EQ(backup_path_of(c.path), c.backup) << c.path;

  EXPECT_EQ(file_name_of("C:\\areas\\temple.c"), "temple.c");
  EXPECT_EQ(base_name_of("C:\\areas\\temple.c"), "temple");
  EXPECT_EQ(base_name_of("/a.b/temple"), "temple");
}

// With no separator the folder is "." and with a root separator it is "/". In "a/b\c.are" the
// backslash comes last, so both helpers split there.
TEST(WriteOutputTest, FolderAndFileNameSplitAtTheSameSeparator) {
  const struct {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {
      {"midgaard.are", ".", "midgaard.are"},
      {"/midgaard.are", "/", "midgaard.are"},
      {"/areas/midgaard.are", "/areas", "midgaard.are"},
      {"C:\\areas\\temple.c", "C:\\areas", "temple.c"},
      {"a/b\\c.are", "a/b", "c.are"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(folder_of(c.path), c.folder) << c.path;
    EXPECT_EQ(file_name_of(c.path), c.name) << c.path;
  }
}

}  // namespace
}  // namespace brg
