/*
 * RecentFiles keeps area paths with the dialect each was opened in, newest first, with no path
 * twice and at most kMaxEntries entries. Opening a path already listed moves it to the front and
 * takes the new dialect; remove drops one path and closes the gap. read and write move the list to
 * and from one section of an IniFile as RecentN=Dialect,path lines; the file only reaches disk
 * once the IniFile is flushed.
 */
#include <gtest/gtest.h>

#include "core/settings/ini_file.h"
#include "core/settings/recent_files.h"
#include "support/temp_dir.h"

namespace brg {
namespace {

using Entries = std::vector<RecentFiles::Entry>;

// Trace: opening 1 to 10 leaves 10, 9, … 3 once the list is full. Reopening 5 moves it to the
// front, giving 5, 10, 9, 8, 7, 6, 4, 3, which is still eight entries with 3 last.
TEST(RecentFilesTest, NewestFirstOnceEachAtMostEight) {
  RecentFiles recent;
  for (int n = 1; n <= 10; ++n) recent.opened("/a/" + std::to_string(n) + ".are", AreaFormat::Merc2);
  recent.opened("/a/5.are", AreaFormat::ROM24);  // again, now in another dialect
  ASSERT_EQ(recent.entries().size(), RecentFiles::kMaxEntries);
  EXPECT_EQ(recent.entries()[0], (RecentFiles::Entry{"/a/5.are", AreaFormat::ROM24}));
  EXPECT_EQ(recent.entries()[1].path, "/a/10.are");
  EXPECT_EQ(recent.entries().back().path, "/a/3.are");  // 5 moved up: nothing dropped
  recent.remove("/a/10.are");
  EXPECT_EQ(recent.entries()[1].path, "/a/9.are");
}

TEST(RecentFilesTest, KeptInTheProfileAndUnreadableEntriesLeftOut) {
  TempDir folder;
  const std::string path = folder.write("profile.ini",
                                        "[BRAMBLEGATE]\nRecent1=ROM24,/z/mid, gaard.are\nRecent2=Nonsense,/z/x.are\n"
                                        "Recent3=Envy2\nRecent4=Envy2,/z/y.are\nRecent5=Merc2,/z/mid, gaard.are\n");
  IniFile profile(path);
  RecentFiles recent;
  recent.read(profile, "BRAMBLEGATE");
  EXPECT_EQ(recent.entries(), (Entries{{"/z/mid, gaard.are", AreaFormat::ROM24}, {"/z/y.are", AreaFormat::Envy2}}));

  recent.opened("/z/new.are", AreaFormat::TFC1);
  // write puts the list into the profile in memory and flush puts it on disk, and both must
  // succeed before a fresh IniFile can read it back.
  ASSERT_TRUE(recent.write(profile, "BRAMBLEGATE"));
  ASSERT_TRUE(profile.flush());
  IniFile again(path);
  RecentFiles reread;
  reread.read(again, "BRAMBLEGATE");
  EXPECT_EQ(reread.entries(), recent.entries());
}

}  // namespace
}  // namespace brg
