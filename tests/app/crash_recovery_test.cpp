// Recovery files in the desktop program: written on the timer, removed on
// save and close, offered at the next start, and a killed editor's change
// coming back.
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "app/app/document_manager.h"
#include "app/app/recovery.h"
#include "app/dialogs/recovery_dialog.h"
#include "core/docops/record_ops.h"
#include "core/model/area_document.h"
#include "gui_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

namespace fs = std::filesystem;

constexpr const char* kRom24 = "Mode=6\n";

// Adds a new room and stores it through the record operations, which leaves the document changed,
// so write_changed has something to write for it and saving or closing has something to ask about.
void change(TAreaDocument& doc) {
  TRoom& room = new_room(doc);
  store_room(doc, room, -1);
}

// Counts folder entries whose extension, dot included, equals the given one. A missing or
// unreadable folder counts 0, because the error_code overload of directory_iterator ends at once
// instead of throwing. Each comparison adds 0 or 1.
int files_with(const std::string& folder, const char* extension) {
  int count = 0;
  std::error_code ec;
  for (const auto& item : fs::directory_iterator(folder, ec)) count += item.path().extension() == extension;
  return count;
}

// The recovery folder sits under the fixture's config folder. The tests count files there and open
// their own RecoveryStore on it.
std::string recovery_folder(const GuiApp& gui) { return gui.config.file("recovery"); }

// Whether the process watches the file: its inotify descriptors list the
// inodes they watch.
bool watches_file(qint64 pid, const std::string& path) {
  struct stat st;
  // A file that is gone or cannot be stat'ed counts as not watched, so a caller polling with QTRY
  // keeps waiting.
  if (::stat(path.c_str(), &st) != 0) return false;
  std::ostringstream ino;
  // The needle is "ino:" followed by the inode in hex and a space. The trailing space keeps inode
  // 1a from matching a line that holds ino:1ab.
  ino << "ino:" << std::hex << st.st_ino << " ";
  const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
  std::error_code ec;
  for (const auto& fd : fs::directory_iterator(fds, ec)) {
    // Only descriptors whose link reads anon_inode:inotify are inotify instances. Every other
    // descriptor, and any link that fails to read (empty path), is skipped.
    if (fs::read_symlink(fd.path(), ec).string() != "anon_inode:inotify") continue;
    // The fdinfo entry of the same descriptor number lists one line per watch, and each line
    // carries the inode it watches.
    std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" + fd.path().filename().string());
    for (std::string line; std::getline(info, line);)
      if (line.find(ino.str()) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

class CrashRecoveryTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test. interval_follows_the_profile sets the variable, and clearing it here
  // keeps that value from shortening the interval in the tests that follow.
  void init() { qunsetenv(kAutosaveSecondsVariable); }

  // Each row pairs a profile text with the interval in ms. The empty profile falls back to 120000
  // (two minutes), AutosaveMinutes=5 gives 5 × 60000 = 300000, and 0 turns autosave off.
  void interval_follows_the_profile_data() {
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("interval_ms");
    QTest::newRow("default two minutes") << "" << 120000;
    QTest::newRow("five minutes") << "AutosaveMinutes=5\n" << 300000;
    QTest::newRow("turned off") << "AutosaveMinutes=0\n" << 0;
  }
  void interval_follows_the_profile() {
    QFETCH(QString, profile);
    QFETCH(int, interval_ms);
    {
      // The braces end this app before the second one is built with the variable set.
      GuiApp gui(profile.toStdString());
      QCOMPARE(gui.app->recovery().interval_ms(), interval_ms);
    }
    // A test can make it seconds.
    qputenv(kAutosaveSecondsVariable, "3");
    GuiApp quick(profile.toStdString());
    QCOMPARE(quick.app->recovery().interval_ms(), 3000);
  }

  void saving_or_closing_without_saving_removes_the_file() {
    GuiApp gui(kRom24);
    TDocManager& documents = gui.app->documents();
    TAreaDocument* doc = documents.open_path(QString::fromStdString(gui.sample_copy("a.are")));
    QVERIFY(doc);
    TRecovery& recovery = gui.app->recovery();
    // Nothing has changed yet, so write_changed writes no recovery file.
    recovery.write_changed();
    QCOMPARE(files_with(recovery_folder(gui), ".are"), 0);  // nothing changed

    change(*doc);
    recovery.write_changed();
    QCOMPARE(files_with(recovery_folder(gui), ".are"), 1);
    // A successful save removes the document's recovery file at once, so the count drops back to
    // 0.
    QVERIFY(documents.save(*doc, nullptr));
    QCOMPARE(files_with(recovery_folder(gui), ".are"), 0);

    change(*doc);
    recovery.write_changed();
    QCOMPARE(files_with(recovery_folder(gui), ".info"), 1);
    // The queued No answers the save prompt that close_document raises for the changed document.
    gui.ui.answers.push_back(Answer::No);  // do not save
    QVERIFY(documents.close_document(*doc));
    // Lets the deletions that closing scheduled run before the folder is counted.
    flush_deletes();
    QCOMPARE(files_with(recovery_folder(gui), ".info"), 0);
  }

  // Three files of a run that died: one restored, one discarded, one kept.
  void each_choice_is_carried_out() {
    GuiApp gui(kRom24);
    const std::string a = gui.sample_copy("a.are"), b = gui.sample_copy("b.are"), c = gui.sample_copy("c.are");
    const std::string original_a = read_file(a);
    std::string changed = original_a;
    // "Bramblegate" is 11 characters and is replaced with the 11-character "Bramblemoor". The
    // restored document's short_name then shows whether the recovered text was the one loaded.
    changed.replace(changed.find("Bramblegate"), 11, "Bramblemoor");
    {
      // A RecoveryStore of its own on the same folder stands for the run that died. The braces
      // close it before the app looks at the folder.
      RecoveryStore crashed(recovery_folder(gui));
      QVERIFY(crashed.write(1, changed, a, AreaFormat::ROM24));
      QVERIFY(crashed.write(2, changed, b, AreaFormat::ROM24));
      QVERIFY(crashed.write(3, changed, c, AreaFormat::ROM24));
    }
    std::vector<RecoveryEntry> offered;
    // Stands in for the dialog. It records what was offered and answers by the original's file
    // name: a.are is restored, b.are discarded, and everything else is kept for later.
    gui.app->recovery().choose = [&offered](QWidget*, const std::vector<RecoveryEntry>& entries) {
      offered = entries;
      std::vector<RecoveryChoice> choices;
      for (const RecoveryEntry& e : entries)
        choices.push_back(e.original.ends_with("a.are")   ? RecoveryChoice::Restore
                          : e.original.ends_with("b.are") ? RecoveryChoice::Discard
                                                          : RecoveryChoice::Later);
      return choices;
    };
    // offer_recovery reads the left-over files and calls choose with all of them, three here.
    gui.app->offer_recovery();
    QCOMPARE(offered.size(), size_t(3));

    const auto docs = gui.app->documents().documents();
    // Only the Restore choice opens a document. Discarded and kept entries open none.
    QCOMPARE(docs.size(), size_t(1));
    TAreaDocument& restored = *docs[0];
    QCOMPARE(restored.path(), a);
    // The recovered text is loaded as unsaved changes, so the document is dirty while a.are on
    // disk still holds the old text.
    QVERIFY(restored.is_dirty());
    QCOMPARE(QString::fromStdString(restored.short_name), QStringLiteral("Bramblemoor"));
    QCOMPARE(read_file(a), original_a);  // untouched until saved
    // The restored document has a recovery file again through the keeper, so its changes stay
    // protected until it is saved.
    QVERIFY(gui.app->recovery().keeper().has_file(restored));

    // The next start finds only what was kept for later.
    RecoveryStore next(recovery_folder(gui));
    const auto left = next.left_over();
    QCOMPARE(left.size(), size_t(1));
    QCOMPARE(left[0].original, c);
    // An empty log means no message box came up during recovery.
    QVERIFY(gui.ui.log.empty());
  }

  void dialog_acts_on_the_chosen_lines() {
    // The first entry has a path and original_newer set. The second has an empty original, which
    // stands for an area that was never saved.
    std::vector<RecoveryEntry> entries(2);
    entries[0].original = "/areas/a.are";
    entries[0].format = AreaFormat::ROM24;
    entries[0].original_newer = true;
    entries[1].original = "";
    entries[1].format = AreaFormat::Envy2;
    TRecoveryDialog dialog(entries);
    // Restore is the default button, and every line starts selected.
    QVERIFY(dialog.restore_button()->isDefault());
    QTreeWidget* list = dialog.list();
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->selectedItems().size(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("/areas/a.are"));
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("ROM 2.4"));
    QCOMPARE(list->topLevelItem(0)->text(3),
             QStringLiteral("The file was saved later than this copy was written."));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("(new area, never saved)"));

    // Deselecting the second line makes Discard act on the first line only.
    list->topLevelItem(1)->setSelected(false);
    dialog.discard_button()->click();
    QVERIFY(list->topLevelItem(0)->isHidden());
    // The dialog stays unanswered while a line is left, and that remaining line becomes selected
    // for the next button.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));  // still open: one line is left
    QVERIFY(list->topLevelItem(1)->isSelected());
    dialog.later_button()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The choices come back in entry order, one per line.
    QCOMPARE(dialog.model().choices(), (std::vector<RecoveryChoice>{RecoveryChoice::Discard, RecoveryChoice::Later}));
  }

  // The real editor, killed after a change, and the next start.
  void a_killed_editors_change_comes_back() {
    // The temporary folder becomes the editor's config folder, and its profile selects Mode=6 (ROM
    // 2.4, checked below).
    TempDir config;
    config.write("bramblegate.ini", "[BRAMBLEGATE]\nMode=6\n");
    const std::string area = config.write("lost.are", read_file(std::string(BRG_SOURCE_DIR) + "/examples/sample.are"));
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the real editor run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("BRAMBLEGATE_CONFIG_DIR"), QString::fromStdString(config.path()));
    // Autosave every second, so the recovery file appears quickly.
    env.insert(QString::fromLatin1(kAutosaveSecondsVariable), QStringLiteral("1"));
    editor.setProcessEnvironment(env);
    editor.start(QStringLiteral(BRG_EDITOR_PATH), {QString::fromStdString(area)});
    QVERIFY(editor.waitForStarted());
    // Waits until the editor has an inotify watch on the area file, which shows it has opened the
    // file, before the file is deleted. The wait is capped at 30000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(watches_file(editor.processId(), area), 30000);

    // Its file gone from the disk, the document counts as changed and is
    // written to its recovery file.
    std::remove(area.c_str());
    const std::string folder = config.file("recovery");
    // The .info file shows the recovery copy has been written.
    QTRY_VERIFY_WITH_TIMEOUT(files_with(folder, ".info") == 1, 30000);
    ::kill(pid_t(editor.processId()), SIGKILL);
    QVERIFY(editor.waitForFinished());

    // The next start is built in this process with a scripted UI and test clipboard, on the same
    // config folder.
    ScriptedUi ui;
    TestClipboard clipboard;
    thornApp::Options options;
    options.config_dir = QString::fromStdString(config.path());
    options.ui = &ui;
    options.clipboard = &clipboard;
    thornApp next(options);
    std::vector<RecoveryEntry> offered;
    // Restores everything offered.
    next.recovery().choose = [&offered](QWidget*, const std::vector<RecoveryEntry>& entries) {
      offered = entries;
      return std::vector<RecoveryChoice>(entries.size(), RecoveryChoice::Restore);
    };
    next.offer_recovery();
    QCOMPARE(offered.size(), size_t(1));
    QCOMPARE(offered[0].original, area);
    QCOMPARE(offered[0].format, AreaFormat::ROM24);
    const auto docs = next.documents().documents();
    QCOMPARE(docs.size(), size_t(1));
    QCOMPARE(docs[0]->path(), area);
    QVERIFY(docs[0]->is_dirty());
    // The area file was deleted, so these rooms can only have come from the recovery file.
    QCOMPARE(docs[0]->rooms.size(), size_t(10));
    QVERIFY(ui.log.empty());
  }
};

QTEST_MAIN(CrashRecoveryTest)
#include "crash_recovery_test.moc"
