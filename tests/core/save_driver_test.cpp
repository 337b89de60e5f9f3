/*
 * Exercises TAreaDocument::Commit end to end against a real temporary folder. SaveFixture gives
 * each test a TestApp, whose ui.log records every message box, and a document whose path points
 * into a fresh TempDir. The tests cover when a write happens at all, the single .bak generation,
 * refused and special formats, and record trimming. They also cover failures: a read-only folder,
 * a missing folder, a path that is a directory, and a file size limit enforced in a forked child.
 * Each failure must report "Document write error.", return false, keep the document dirty and
 * leave the previous file as the only entry in the folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/io/write/file_bytes.h"
#include "core/io/write/output_sink.h"
#include "support/test_app.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

// Members are built in declaration order, so app exists before the initializer list asks it for
// the document; dir is ready by the time the body sets the path.
struct SaveFixture {
  TestApp app;
  TempDir dir;
  std::unique_ptr<TAreaDocument> doc;

  explicit SaveFixture(AreaFormat format = AreaFormat::Merc2, const std::string& name = "midgaard.are")
      : app(format), doc(app.new_document()) {
    doc->set_path(dir.file(name));
    doc->name = "Midgaard";
  }

  // Sorting makes the comparisons against literal vectors independent of the order the directory
  // iterator returns entries in.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The exact bytes a Merc2 save gives for a document named Midgaard with no records: a #AREA line,
// blank lines and the #$ end, all with CRLF ends.
const std::string kMidgaardMerc = "#AREA\tMidgaard~\r\n\r\n\r\n#$\r\n";

// Commit() without force on a document never marked dirty returns true yet creates no file.
TEST(SaveDriverTest, UnchangedDocumentWithoutForceWritesNothing) {
  SaveFixture f;
  EXPECT_TRUE(f.doc->Commit());
  EXPECT_TRUE(f.files().empty());
}

// The first save renames the old file to midgaard.bak. The forced second save puts the first
// save's output in midgaard.bak, so only the latest previous version survives and no third file
// appears.
TEST(SaveDriverTest, SaveKeepsOneBackupGeneration) {
  SaveFixture f;
  f.dir.write("midgaard.are", "the previous file");
  f.doc->set_dirty();
  EXPECT_TRUE(f.doc->Commit());
  EXPECT_FALSE(f.doc->is_dirty());
  EXPECT_EQ(read_file(f.doc->path()), kMidgaardMerc);
  EXPECT_EQ(read_file(f.dir.file("midgaard.bak")), "the previous file");

  f.doc->name = "Midgaard 2";
  EXPECT_TRUE(f.doc->Commit(true));
  EXPECT_EQ(read_file(f.dir.file("midgaard.bak")), kMidgaardMerc);
  EXPECT_EQ(f.files(), (std::vector<std::string>{"midgaard.are", "midgaard.bak"}));
  EXPECT_TRUE(f.app.ui.log.empty());
}

// For a path with no extension, ".bak" is appended to the file name; the dot in the folder
// "areas.d" plays no part in choosing the backup name.
TEST(SaveDriverTest, BackupNameIgnoresDotsInFolderNames) {
  SaveFixture f;
  fs::create_directory(f.dir.file("areas.d"));
  f.doc->set_path(f.dir.file("areas.d/midgaard"));
  f.dir.write("areas.d/midgaard", "old");
  EXPECT_TRUE(f.doc->Commit(true));
  EXPECT_EQ(read_file(f.dir.file("areas.d/midgaard.bak")), "old");
  EXPECT_EQ(read_file(f.dir.file("areas.d/midgaard")), kMidgaardMerc);
}

TEST(SaveDriverTest, NewFileNeedsNoBackup) {
  SaveFixture f;
  EXPECT_TRUE(f.doc->Commit(true));
  EXPECT_EQ(f.files(), std::vector<std::string>{"midgaard.are"});
}

// Under ROM23 the save stops before touching the disk: one Stop message with the "B.R.G." caption,
// the old file unchanged, no backup, and the dirty flag kept.
TEST(SaveDriverTest, Rom23IsRefused) {
  SaveFixture f(AreaFormat::ROM23);
  f.dir.write("midgaard.are", "old");
  f.doc->set_dirty();
  EXPECT_FALSE(f.doc->Commit());
  ASSERT_EQ(f.app.ui.log.size(), 1u);
  EXPECT_EQ(f.app.ui.log[0].caption, "B.R.G.");
  EXPECT_EQ(f.app.ui.log[0].icon, MessageIcon::Stop);
  EXPECT_EQ(f.app.ui.log[0].text,
            "Saving in ROM 2.3 mode is not ready.  ROM 2.3 mode is currently only for conversion to other file "
            "formats.");
  EXPECT_EQ(read_file(f.doc->path()), "old");
  EXPECT_EQ(f.files(), std::vector<std::string>{"midgaard.are"});
  EXPECT_TRUE(f.doc->is_dirty());
}

// Ogham16NT writes C source whose registration function is named after the file's stem ("temple"
// gives temple_reg). Although a mobile and a help were added, no '#' appears anywhere in the
// output.
TEST(SaveDriverTest, OghamWritesOnlyTheRoomSource) {
  SaveFixture f(AreaFormat::Ogham16NT, "temple.c");
  f.doc->mobiles.append(std::make_unique<TMobile>(f.doc.get())).vnum = 3000;
  f.doc->helps.append(std::make_unique<THelpData>(f.doc.get()));
  EXPECT_TRUE(f.doc->Commit(true));
  const std::string text = read_file(f.doc->path());
  EXPECT_TRUE(text.starts_with("////")) << text;
  EXPECT_TRUE(text.ends_with("int temple_reg(int user, int com, const char word[][WORD_LEN+1])\r\n"
                             "{\r\n   return 0;\r\n}\r\n\r\n"))
      << text;
  EXPECT_EQ(text.find('#'), std::string::npos);
}

// Trailing line ends, and a line holding only a blank, are removed from the records themselves
// during the save. "Tall.\r\n\r\n\r\n" becomes "Tall." and "Dark.\r\n \r\n" becomes "Dark.".
TEST(SaveDriverTest, SavingTrimsTheRecordsItsTrimmedTextsComeFrom) {
  SaveFixture f;
  TMobile& mob = f.doc->mobiles.append(std::make_unique<TMobile>(f.doc.get()));
  mob.vnum = 3000;
  mob.look_descr = "Tall.\r\n\r\n\r\n";
  TRoom& room = f.doc->rooms.append(std::make_unique<TRoom>(f.doc.get()));
  room.vnum = 3001;
  room.description = "Dark.\r\n \r\n";
  EXPECT_TRUE(f.doc->Commit(true));
  EXPECT_EQ(mob.look_descr, "Tall.");
  EXPECT_EQ(room.description, "Dark.");
}

TEST(SaveDriverTest, NewFileKeepsThePermissionsOfThePreviousOne) {
  SaveFixture f;
  f.dir.write("midgaard.are", "old");
  ASSERT_EQ(::chmod(f.doc->path().c_str(), 0640), 0);
  EXPECT_TRUE(f.doc->Commit(true));
  struct stat st;
  ASSERT_EQ(::stat(f.doc->path().c_str(), &st), 0);
  // Masking with 07777 compares the permission, setuid, setgid and sticky bits, and ignores the
  // file type bits in st_mode.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

void expect_write_error(const SaveFixture& f) {
  ASSERT_EQ(f.app.ui.log.size(), 1u);
  EXPECT_EQ(f.app.ui.log[0].caption, "BRAMBLEGATE");
  EXPECT_EQ(f.app.ui.log[0].icon, MessageIcon::Stop);
  EXPECT_EQ(f.app.ui.log[0].text, "Document write error.");
}

// Makes a folder refuse new files for as long as it lives: a mode without
// write bits stops an ordinary user; root needs the immutable attribute.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    ::chmod(path_.c_str(), 0555);
    // chattr is tried only when mode 0555 did not already stop the probe, as happens for root, and
    // immutable_ records whether it worked.
    if (!refuses_files()) immutable_ = std::system(("chattr +i '" + path_ + "' 2>/dev/null").c_str()) == 0;
  }
  ~ReadOnlyFolder() {
    // The immutable attribute is cleared first, because Linux refuses chmod on an immutable inode;
    // mode 0755 then lets the folder be written and removed after the test.
    if (immutable_) (void)std::system(("chattr -i '" + path_ + "' 2>/dev/null").c_str());
    ::chmod(path_.c_str(), 0755);
  }
  // Any failure to create the probe counts as refusing; a probe that was made is closed and
  // unlinked so it does not show up in files().
  bool refuses_files() const {
    const std::string probe = path_ + "/probe";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }

 private:
  std::string path_;
  bool immutable_ = false;
};

TEST(SaveDriverTest, ReadOnlyFolderFailsAndLeavesThePreviousFile) {
  SaveFixture f;
  const std::string previous = "#AREA\tThe previous version~\r\n\r\n\r\n#$\r\n";
  f.dir.write("midgaard.are", previous);
  f.doc->set_dirty();
  ReadOnlyFolder guard(f.dir.path());
  // Some environments cannot make a folder refuse files, so the test skips there instead of
  // reporting a false failure.
  if (!guard.refuses_files()) GTEST_SKIP() << "cannot make a read-only folder here";
  EXPECT_FALSE(f.doc->Commit());
  EXPECT_TRUE(f.doc->is_dirty());
  expect_write_error(f);
  EXPECT_EQ(read_file(f.doc->path()), previous);
  // Only midgaard.are is left: neither a temporary file nor a backup remains after the failed
  // save.
  EXPECT_EQ(f.files(), std::vector<std::string>{"midgaard.are"});
}

TEST(SaveDriverTest, MissingFolderFailsAndStaysChanged) {
  SaveFixture f;
  // The parent folder "missing" does not exist, so nothing can be created and TempDir must stay
  // empty.
  f.doc->set_path(f.dir.file("missing/midgaard.are"));
  f.doc->set_dirty();
  EXPECT_FALSE(f.doc->Commit());
  EXPECT_TRUE(f.doc->is_dirty());
  expect_write_error(f);
  EXPECT_TRUE(f.files().empty());
}

TEST(SaveDriverTest, PathThatCannotBeReplacedFailsAndKeepsWhatIsThere) {
  SaveFixture f;
  // A directory stands at the document's path, so the save cannot replace it and its contents must
  // survive untouched.
  fs::create_directory(f.doc->path());
  f.dir.write("midgaard.are/inside", "kept");
  f.doc->set_dirty();
  EXPECT_FALSE(f.doc->Commit());
  EXPECT_TRUE(f.doc->is_dirty());
  expect_write_error(f);
  EXPECT_EQ(read_file(f.dir.file("midgaard.are/inside")), "kept");
  EXPECT_EQ(f.files(), std::vector<std::string>{"midgaard.are"});
}

// Saves in a child process whose files may grow to `limit` bytes at most:
// the save must fail, say so, keep the document changed and leave the
// previous file alone, with no temporary file left over.
void expect_save_fails_with_file_limit(SaveFixture& f, rlim_t limit, const std::string& previous) {
  // Running the save in a child process confines the RLIMIT_FSIZE limit and its effects to that
  // process, leaving the test runner's own writes unaffected.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit size_limit{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &size_limit);
    bool saved = f.doc->Commit();
    bool reported = f.app.ui.messages() == std::vector<std::string>{"Document write error."};
    ::_exit((saved ? 1 : 0) | (f.doc->is_dirty() ? 2 : 0) | (reported ? 4 : 0));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // The expected 2 | 4 = 6 means not saved, still dirty and the error shown.
  EXPECT_EQ(WEXITSTATUS(status), 2 | 4) << "1: saved, 2: still changed, 4: error shown";
  EXPECT_EQ(read_file(f.doc->path()), previous);
  EXPECT_EQ(f.files(), std::vector<std::string>{"midgaard.are"});
}

TEST(SaveDriverTest, FullDiskLeavesThePreviousFileIntact) {
  // A file size limit makes the write fail part way, as a full disk would.
  SaveFixture f;
  const std::string previous = "#AREA\tThe previous version~\r\n\r\n\r\n#$\r\n";
  f.dir.write("midgaard.are", previous);
  // 200 rooms with 100-byte descriptions make the output well over 20000 bytes, far past the
  // 4096-byte limit.
  for (int i = 0; i < 200; ++i) {
    TRoom& room = f.doc->rooms.append(std::make_unique<TRoom>(f.doc.get()));
    room.vnum = int16_t(3000 + i);
    room.description = std::string(100, 'x');
  }
  f.doc->set_dirty();

  expect_save_fails_with_file_limit(f, 4096, previous);
}

// A large area goes to the disk in pieces as it is written: a failure after
// the first pieces are out still leaves the previous file, and no success.
TEST(SaveDriverTest, ASaveFailingAfterItsFirstPiecesLeavesThePreviousFile) {
  SaveFixture f;
  const std::string previous = "#AREA\tThe previous version~\r\n\r\n\r\n#$\r\n";
  f.dir.write("midgaard.are", previous);
  // 6000 rooms of 400 bytes each make an area of about 2.4 MB, and vnums 1 to 6000 fit in int16_t.
  for (int i = 0; i < 6000; ++i) {
    TRoom& room = f.doc->rooms.append(std::make_unique<TRoom>(f.doc.get()));
    room.vnum = int16_t(1 + i);
    room.description = std::string(400, 'x');
  }
  f.doc->set_dirty();
  // The whole output is measured to prove it exceeds twice kSpillSize. A limit of one and a half
  // kSpillSize then lets the first kSpillSize bytes out before a later write fails.
  const size_t whole = area_file_bytes(*f.doc, f.app.ui).size();
  ASSERT_GT(whole, 2 * OutputSink::kSpillSize);

  expect_save_fails_with_file_limit(f, rlim_t(OutputSink::kSpillSize + OutputSink::kSpillSize / 2), previous);
}

}  // namespace
}  // namespace brg
