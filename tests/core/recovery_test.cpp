// Recovery files: when they are written, who may take them, and how they
// come back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core/model/area_document.h"
#include "core/recovery/recovery_keeper.h"
#include "core/recovery/recovery_store.h"
#include "core/recovery/restore.h"
#include "support/test_app.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

// A minimal Merc area with LF line endings: one room 100 named "A hall".
constexpr const char* kArea = "#AREA\tRecovered Lands~\n\n#ROOMS\n#100\nA hall~\nStone.\n~\n0 0 1\nS\n#0\n\n#$\n";

// An edit as the record operations make it: a change, a notification.
void change(TAreaDocument& doc) {
  // Appending "!" makes every change alter the text the copy will hold.
  doc.rooms[0].name = doc.rooms[0].name + "!";
  doc.set_dirty();
  doc.notify(kRecordChanged, kRooms, 0);
}

// Lists only the file names directly in the folder with that extension.
std::vector<std::string> files_in(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(folder))
    if (item.path().extension() == extension) names.push_back(item.path().filename().string());
  return names;
}

struct KeeperFixture {
  TestApp app{AreaFormat::Merc2};
  TempDir dir;
  std::unique_ptr<TAreaDocument> doc = app.new_document();
  RecoveryStore store{dir.file("recovery")};
  RecoveryKeeper keeper{store};

  // The area is opened from a real file before watch, so the keeper follows a document that has a
  // path.
  KeeperFixture() {
    EXPECT_TRUE(doc->Open(dir.write("hall.are", kArea)));
    keeper.watch(*doc);
  }
  size_t copies() const { return files_in(store.folder(), ".are").size(); }
};

// What the schedule writes at each tick after each step.
TEST(RecoveryKeeperTest, WritesOnlyWhatChangedSinceItsLastWrite) {
  struct Step {
    const char* what;
    void (*act)(KeeperFixture&);
    int written;
    size_t copies;
  };
  // Trace: a change writes one copy, and a later change rewrites that same copy. Marking clean
  // removes it, while set_dirty alone, without a notification, still counts. Commit with
  // check_saved removes it. In ROM23 nothing is written and the copy is gone, until Merc2 writes
  // the pending change again. forget removes the copy.
  const Step steps[] = {
      {"unchanged", [](KeeperFixture&) {}, 0, 0},
      {"changed", [](KeeperFixture& f) { change(*f.doc); }, 1, 1},
      {"no change since", [](KeeperFixture&) {}, 0, 1},
      {"changed again", [](KeeperFixture& f) { change(*f.doc); }, 1, 1},
      {"undone to the saved state", [](KeeperFixture& f) { f.doc->set_dirty(false); }, 0, 0},
      {"marked changed without a notification", [](KeeperFixture& f) { f.doc->set_dirty(); }, 1, 1},
      {"saved", [](KeeperFixture& f) { ASSERT_TRUE(f.doc->Commit()); f.keeper.check_saved(*f.doc); }, 0, 0},
      {"changed in a dialect that cannot be written",
       [](KeeperFixture& f) {
         f.app.settings.set_file_format(AreaFormat::ROM23);
         change(*f.doc);
       },
       0, 0},
      {"back in a writable dialect", [](KeeperFixture& f) { f.app.settings.set_file_format(AreaFormat::Merc2); }, 1, 1},
      {"closed without saving", [](KeeperFixture& f) { f.keeper.forget(*f.doc); }, 0, 0},
  };
  KeeperFixture f;
  for (const Step& step : steps) {
    step.act(f);
    // write_changed returns how many copies this tick wrote; copies counts what is left in the
    // folder.
    EXPECT_EQ(f.keeper.write_changed(), step.written) << step.what;
    EXPECT_EQ(f.copies(), step.copies) << step.what;
  }
}

TEST(RecoveryKeeperTest, TheCopyIsTheSavedAreaAndDoesNotTouchTheFile) {
  KeeperFixture f;
  change(*f.doc);
  ASSERT_EQ(f.keeper.write_changed(), 1);
  // The original file is untouched. The copy is the area as it would be saved, the document stays
  // dirty, and nothing is shown to the user.
  EXPECT_EQ(read_file(f.dir.file("hall.are")), kArea);
  const std::string copy = f.store.folder() + "/" + files_in(f.store.folder(), ".are").at(0);
  EXPECT_NE(read_file(copy).find("A hall!~\n"), std::string::npos);  // LF, as the file
  EXPECT_TRUE(f.doc->is_dirty());
  EXPECT_TRUE(f.app.ui.log.empty());
}

// Two editors share the folder; the second sees the first's files only
// once it has gone, and a third never takes what the second has claimed.
TEST(RecoveryStoreTest, OnlyFilesOfRunsThatEndedAreOffered) {
  TempDir dir;
  const std::string folder = dir.file("recovery");
  auto first = std::make_unique<RecoveryStore>(folder);
  ASSERT_TRUE(first->usable());
  // While the first store is alive its file is claimed, so the second store is offered nothing.
  ASSERT_TRUE(first->write(1, "#AREA\n", "/areas/a.are", AreaFormat::Envy2));
  RecoveryStore second(folder);
  EXPECT_TRUE(second.left_over().empty());

  first.reset();  // ends without removing its file, as a killed editor does
  std::vector<RecoveryEntry> offered = second.left_over();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].original, "/areas/a.are");
  EXPECT_EQ(offered[0].format, AreaFormat::Envy2);
  EXPECT_GT(offered[0].written, 0);
  EXPECT_EQ(read_file(offered[0].copy_path), "#AREA\n");
  {
    // The second store now holds the entry, so another store cannot take it.
    RecoveryStore third(folder);
    EXPECT_TRUE(third.left_over().empty());
  }

  // release gives up the claim without deleting. The next store can then take the entry, and
  // discard deletes both the copy and its .info file.
  second.release(offered[0]);  // Later
  {
    RecoveryStore third(folder);
    offered = third.left_over();
    ASSERT_EQ(offered.size(), 1u);
    third.discard(offered[0]);
  }
  RecoveryStore fourth(folder);
  EXPECT_TRUE(fourth.left_over().empty());
  EXPECT_TRUE(files_in(folder, ".info").empty());
}

TEST(RecoveryStoreTest, SideFileSaysWhereFromInWhichDialectAndWhen) {
  const std::string text = recovery_info_text("/w/a b.are", AreaFormat::ROM24, 1765930000);
  auto entry = parse_recovery_info(text);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->original, "/w/a b.are");
  EXPECT_EQ(entry->format, AreaFormat::ROM24);
  EXPECT_EQ(entry->written, 1765930000);
  // Empty text, a missing dialect, an unknown dialect and a non-numeric written time are each
  // rejected.
  for (const char* broken : {"", "original=/a\nwritten=5\n", "dialect=ROM99\nwritten=5\n", "dialect=ROM24\nwritten=x\n"})
    EXPECT_FALSE(parse_recovery_info(broken)) << broken;
}

TEST(RecoveryStoreTest, AnOriginalSavedLaterIsSaid) {
  TempDir dir;
  const std::string original = dir.write("a.are", kArea);
  const std::string folder = dir.file("recovery");
  for (bool saved_later : {false, true}) {
    {
      RecoveryStore crashed(folder);
      ASSERT_TRUE(crashed.write(1, kArea, original, AreaFormat::ROM24));
    }
    const auto shift = saved_later ? std::chrono::hours(1) : -std::chrono::hours(1);
    // The original's modification time is moved one hour before or after now. original_newer is
    // set only when the original is later than the copy.
    fs::last_write_time(original, fs::file_time_type::clock::now() + shift);
    RecoveryStore next(folder);
    auto offered = next.left_over();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].original_newer, saved_later);
    next.discard(offered[0]);
  }
}

TEST(RecoveryTest, RestoreBindsTheCopyToTheOriginalAsAChangedDocument) {
  KeeperFixture f;
  change(*f.doc);
  ASSERT_EQ(f.keeper.write_changed(), 1);
  // The run that wrote it is still alive here, so the entry is made by hand.
  RecoveryEntry entry;
  entry.copy_path = f.store.folder() + "/" + files_in(f.store.folder(), ".are").at(0);
  entry.original = f.doc->path();
  entry.format = AreaFormat::Merc2;
  TAreaDocument restored(f.app.settings);
  // The copy is read into a new document bound to the original's path. The result is dirty, keeps
  // LF endings, is not flagged as changed on disk, and leaves the original file as it was.
  ASSERT_TRUE(restore_recovered(restored, entry));
  EXPECT_EQ(restored.path(), f.doc->path());
  EXPECT_TRUE(restored.is_dirty());
  EXPECT_EQ(restored.rooms[0].name, "A hall!");
  EXPECT_EQ(restored.line_ending, LineEnding::LF);
  EXPECT_FALSE(restored.file_changed_on_disk());
  EXPECT_EQ(read_file(f.doc->path()), kArea);
}

TEST(RecoveryTest, FolderFollowsTheSettingsOrTheStateHome) {
  struct Case {
    const char* config;
    const char* state;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/c", "/s", "/h", "/c/recovery"},
      {"", "/s", "/h", "/s/bramblegate/recovery"},
      {"", "", "/h", "/h/.local/state/bramblegate/recovery"},
  };
  const char* names[] = {"BRAMBLEGATE_CONFIG_DIR", "XDG_STATE_HOME", "HOME"};
  std::string saved[3];
  // The three variables are saved first and set back after the cases. Each case sets all three,
  // and an empty value lets the next one decide: the config dir, then XDG_STATE_HOME/bramblegate,
  // then HOME/.local/state/bramblegate, each followed by /recovery.
  for (int i = 0; i < 3; ++i) saved[i] = std::getenv(names[i]) ? std::getenv(names[i]) : "";
  for (const Case& c : cases) {
    const char* values[] = {c.config, c.state, c.home};
    for (int i = 0; i < 3; ++i) setenv(names[i], values[i], 1);
    EXPECT_EQ(recovery_dir(), c.expected);
  }
  for (int i = 0; i < 3; ++i) setenv(names[i], saved[i].c_str(), 1);
}

}  // namespace
}  // namespace brg
