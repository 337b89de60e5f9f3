// Files changed on disk while open: an unchanged document is read again in
// its views, a changed one asks, a deleted file marks its document changed,
// and a save after another program's write asks first.
#include <QStatusBar>
#include <QTest>
#include <cstdio>

#include "app/app/document_manager.h"
#include "app/app/file_watch.h"
#include "app/app/main_window.h"
#include "app/app/mdi_windows.h"
#include "app/views/area_list_view.h"
#include "core/docops/record_ops.h"
#include "core/model/area_document.h"
#include "gui_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

constexpr const char* kRom24 = "Mode=6\n";

void change(TAreaDocument& doc) {
  TRoom& room = new_room(doc);
  store_room(doc, room, -1);
}

// The sample with the name of its first room changed, as another program
// would write it.
std::string theirs(const std::string& sample) {
  std::string text = sample;
  const size_t at = text.find("#ROOMS\n#");
  const size_t name = text.find('\n', at + 7) + 1;
  text.insert(name, "Their ");
  return text;
}

struct WatchedArea {
  GuiApp gui{kRom24};
  std::string path = gui.sample_copy("watched.are");
  TAreaDocument* doc = gui.app->documents().open_path(QString::fromStdString(path));
  QStringList told;
  QStringList asked;
  bool reload_answer = false;

  WatchedArea() {
    gui.app->file_watch().tell = [this](const QString& text) { told.append(text); };
    gui.app->file_watch().ask_reload = [this](const QString& text) {
      asked.append(text);
      return reload_answer;
    };
  }
  TAreaListView* rooms_view() const {
    return qobject_cast<TAreaListView*>(&gui.app->main_window().children().first()->view());
  }
  QString note(const char* text) const { return QString::fromLatin1(text).arg(QString::fromStdString(path)); }
};

}  // namespace

class FileWatchTest : public QObject {
  Q_OBJECT

 private slots:
  void outside_changes_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("answer_reload");
    QTest::addColumn<bool>("reloaded");
    QTest::newRow("unchanged document reloads") << false << false << true;
    QTest::newRow("changed document, Keep Mine") << true << false << false;
    QTest::newRow("changed document, Reload") << true << true << true;
  }
  void outside_changes() {
    QFETCH(bool, modified);
    QFETCH(bool, answer_reload);
    QFETCH(bool, reloaded);
    WatchedArea w;
    QVERIFY(w.doc);
    if (modified) change(*w.doc);
    w.rooms_view()->select_row(2);
    w.reload_answer = answer_reload;
    const size_t rooms_before = w.doc->rooms.size();
    const std::string their_text = theirs(read_file(w.path));
    w.gui.config.write("watched.are", their_text);
    w.gui.app->file_watch().check_all();

    QCOMPARE(w.asked.size(), modified ? 1 : 0);
    if (modified) QCOMPARE(w.asked[0], w.note(kReloadQuestion));
    QCOMPARE(w.doc->rooms[0].name.starts_with("Their "), reloaded);
    QCOMPARE(w.doc->is_dirty(), !reloaded);
    if (reloaded) {
      QCOMPARE(w.told, QStringList{w.note(kReloadedNote)});
      QCOMPARE(w.doc->rooms.size(), rooms_before - (modified ? 1 : 0));
      QCOMPARE(w.rooms_view()->selected_row(), 2);  // the view kept its place
      QVERIFY(!w.doc->history().can_undo());
    } else {
      // Asked once for this state of the file; the save asks again.
      w.gui.app->file_watch().check_all();
      QCOMPARE(w.asked.size(), 1);
      w.gui.ui.answers.push_back(Answer::No);
      QVERIFY(!w.gui.app->documents().save(*w.doc, nullptr));
      QCOMPARE(w.gui.ui.questions(),
               std::vector<std::string>{w.path + " was changed by another program since it was opened. Overwrite it?"});
      QCOMPARE(read_file(w.path), their_text);
      QVERIFY(w.doc->is_dirty());
    }
  }

  void a_deleted_file_marks_the_document_changed() {
    WatchedArea w;
    QVERIFY(w.doc && !w.doc->is_dirty());
    std::remove(w.path.c_str());
    w.gui.app->file_watch().check_all();
    QVERIFY(w.doc->is_dirty());
    QCOMPARE(w.told, QStringList{w.note(kGoneNote)});
    QVERIFY(w.gui.app->documents().save(*w.doc, nullptr));
    QVERIFY(!read_file(w.path).empty());
    QVERIFY(w.gui.ui.questions().empty());
    w.gui.app->file_watch().check_all();
    QCOMPARE(w.told.size(), 1);  // its own save is no outside change
  }

  // Through the system's notifications, a file replaced by a rename as
  // editors and version control do it.
  void a_file_replaced_by_a_rename_is_noticed() {
    WatchedArea w;
    QVERIFY(w.doc);
    const std::string fresh = w.gui.config.write("fresh.tmp", theirs(read_file(w.path)));
    QCOMPARE(std::rename(fresh.c_str(), w.path.c_str()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(w.told, QStringList{w.note(kReloadedNote)}, 10000);
    QVERIFY(w.doc->rooms[0].name.starts_with("Their "));
    // The new file is watched in turn.
    w.told.clear();
    std::remove(w.path.c_str());
    QTRY_COMPARE_WITH_TIMEOUT(w.told, QStringList{w.note(kGoneNote)}, 10000);
  }
};

QTEST_MAIN(FileWatchTest)
#include "file_watch_test.moc"
