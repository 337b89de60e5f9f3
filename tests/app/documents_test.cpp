// The document manager: dropped files, New, Add View, Save As, closing with
// the save prompt.
#include <QAction>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "app/app/commands.h"
#include "app/app/document_manager.h"
#include "app/app/main_window.h"
#include "app/app/mdi_windows.h"
#include "app/views/area_view.h"
#include "core/docops/record_ops.h"
#include "core/model/area_document.h"
#include "gui_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// The sample area is written in ROM 2.4 layout.
constexpr const char* kRom24 = "Mode=6\n";

// Builds a drag-enter and then a drop for the given local files at point (10,10) with the copy
// action.
void drop_on(QWidget& target, const QStringList& paths) {
  QList<QUrl> urls;
  for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
  // The mime data lives on the stack. Both events are delivered synchronously by sendEvent, so it
  // outlives them.
  QMimeData mime;
  mime.setUrls(urls);
  // The drop goes to the widget that accepted the drag when it entered.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
}

// Shorthand for the many std::string to QString conversions in these tests.
QString q(const std::string& text) { return QString::fromStdString(text); }

// Makes a document changed through a record operation.
void change(TAreaDocument& doc) {
  TRoom& room = new_room(doc);
  store_room(doc, room, -1);
}

}  // namespace

class DocumentsTest : public QObject {
  Q_OBJECT

 private slots:
  // The template list gives the order of view names. Its first entry is the one shown in file
  // dialogs.
  void templates_are_registered_in_order() {
    GuiApp gui;
    QStringList names;
    for (const DocTemplate& t : gui.app->documents().templates()) names.append(t.view_name);
    QCOMPARE(names, (QStringList{"Rooms", "Objects", "Mobiles", "Helps", "Shops", "Resets", "Mob Resets", "Map",
                                 "Area Map", "Control Panel", "MOBprograms"}));
    QVERIFY(gui.app->documents().templates().first().shown_in_file_dialogs);
    // Every kind of view is offered, the map and the control panel too.
    QCOMPARE(gui.app->documents().available_view_names(), names);
  }

  void two_dropped_area_files_open_two_documents_with_rooms_views() {
    GuiApp gui(kRom24);
    thornMainWindow& window = gui.app->main_window();
    // SOUTH.ARE has an upper-case extension and still opens. Each file gets one Rooms window.
    drop_on(window, {q(gui.sample_copy("north.are")), q(gui.sample_copy("SOUTH.ARE"))});
    QCOMPARE(gui.app->documents().documents().size(), size_t(2));
    const QList<thornMDIChild*> children = window.children();
    QCOMPARE(children.size(), 2);
    QStringList captions;
    for (thornMDIChild* child : children) {
      QCOMPARE(child->view().view_name(), QStringLiteral("Rooms"));
      captions.append(child->windowTitle());
    }
    // Titles take the form "file - view[*]". [*] is Qt's placeholder for the modified marker.
    QCOMPARE(captions, (QStringList{"north.are - Rooms[*]", "SOUTH.ARE - Rooms[*]"}));
    QVERIFY(gui.ui.log.empty());
  }

  void dropped_files_the_filter_does_not_match_open_nothing() {
    GuiApp gui(kRom24);
    // notes.txt holds real area text but has the wrong extension, and north.bak is a real sample
    // copy. Both are refused, so the filter goes by file name, not content.
    const std::string notes = gui.config.write("notes.txt", read_file(std::string(BRG_SOURCE_DIR) + "/examples/sample.are"));
    const std::string backup = gui.sample_copy("north.bak");
    drop_on(gui.app->main_window(), {q(notes), q(backup)});
    QVERIFY(gui.app->documents().documents().empty());
    QVERIFY(gui.app->main_window().children().isEmpty());
    QVERIFY(gui.ui.log.empty());

    // The client area takes drops too, with the same filter.
    drop_on(*gui.app->main_window().client().viewport(), {q(notes), q(gui.sample_copy("north.are"))});
    QCOMPARE(gui.app->documents().documents().size(), size_t(1));
  }

  // Each row names a way to spell the same file's path and the route by which it is opened:
  // open_path, a drop, or File Open.
  void a_file_already_open_is_brought_to_the_front_data() {
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("route");
    QTest::newRow("same path") << "same" << "open";
    QTest::newRow("./ in the path") << "dot" << "open";
    QTest::newRow("relative ./name") << "relative" << "open";
    QTest::newRow("folder/../folder") << "dotdot" << "open";
    QTest::newRow("symbolic link") << "symlink" << "open";
    QTest::newRow("hard link") << "hardlink" << "open";
    QTest::newRow("symbolic link, dropped") << "symlink" << "drop";
    QTest::newRow("./ in the path, File Open") << "dot" << "dialog";
  }
  void a_file_already_open_is_brought_to_the_front() {
    QFETCH(QString, spelling);
    QFETCH(QString, route);
    GuiApp gui(kRom24);
    TDocManager& docs = gui.app->documents();
    thornMainWindow& window = gui.app->main_window();
    const QString path = q(gui.sample_copy("north.are"));
    const QString folder = QFileInfo(path).absolutePath();
    QString other = path;
    // The relative case changes the current folder. It is set back after the open, before the
    // checks.
    const QString previous_folder = QDir::currentPath();
    if (spelling == "dot") other = folder + "/./north.are";
    // Builds folder/../<folder's own name>/north.are, a path that leads back to the same file.
    if (spelling == "dotdot") other = folder + "/../" + QFileInfo(folder).fileName() + "/north.are";
    if (spelling == "relative") {
      QDir::setCurrent(folder);
      other = "./north.are";
    }
    if (spelling == "symlink") {
      other = folder + "/link.are";
      QVERIFY(QFile::link(path, other));
    }
    if (spelling == "hardlink") {
      other = folder + "/hard.are";
      // A hard link has a different name but the same file on disk, so matching has to be by file
      // identity rather than by path text.
      std::filesystem::create_hard_link(path.toStdString(), other.toStdString());
    }

    TAreaDocument* north = docs.open_path(path);
    docs.add_view(*north, docs.template_index("Objects"));
    TAreaDocument* south = docs.open_path(q(gui.sample_copy("south.are")));
    // South was opened last and is active, so bringing north forward is observable.
    QCOMPARE(window.active_document(), south);
    // North's Rooms window is minimized so the test can check it gets restored.
    window.children().first()->showMinimized();  // north's Rooms

    // Opening the other spelling must return the existing document rather than a new one.
    if (route == "open") QCOMPARE(docs.open_path(other), north);
    if (route == "drop") drop_on(window, {other});
    if (route == "dialog") {
      // Replaces the File Open dialog with a fixed answer.
      docs.choose_open_path = [&](QWidget*, const QString&) { return other; };
      window.action(kCmFileOpen)->trigger();
    }
    QDir::setCurrent(previous_folder);
    // Still two documents, north still has its two views and three windows in total. North is
    // active, showing its Rooms view, which is no longer minimized.
    QCOMPARE(docs.documents().size(), size_t(2));
    QCOMPARE(docs.views_of(*north).size(), 2);
    QCOMPARE(window.children().size(), 3);
    QCOMPARE(window.active_document(), north);
    QCOMPARE(window.active_view()->view_name(), QStringLiteral("Rooms"));
    QVERIFY(!window.children().first()->isMinimized());
    QVERIFY(gui.ui.log.empty());
  }

  // File URLs become local paths: %20 is decoded to a space and a localhost host is dropped. A
  // plain name that merely starts with "file" is left as a path.
  void command_line_arguments_name_files_by_path_or_url_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("path");
    QTest::newRow("path") << "/tmp/a b.are" << "/tmp/a b.are";
    QTest::newRow("relative path") << "area/north.are" << "area/north.are";
    QTest::newRow("file URL") << "file:///tmp/a%20b.are" << "/tmp/a b.are";
    QTest::newRow("file URL with a host") << "file://localhost/tmp/north.are" << "/tmp/north.are";
    QTest::newRow("a name starting with file") << "file.are" << "file.are";
  }
  void command_line_arguments_name_files_by_path_or_url() {
    QFETCH(QString, argument);
    QFETCH(QString, path);
    QCOMPARE(TDocManager::local_path(argument), path);
  }

  // The walkthrough's loss: a save undoing the other window's delete.
  void deletions_through_two_opens_of_one_file_are_both_saved() {
    // The file is opened once by path and once through a symbolic link. One object is deleted and
    // saved through each open.
    GuiApp gui(kRom24);
    TDocManager& docs = gui.app->documents();
    const QString path = q(gui.sample_copy("north.are"));
    const QString link = QFileInfo(path).absolutePath() + "/link.are";
    QVERIFY(QFile::link(path, link));
    TAreaDocument* first = docs.open_path(path);
    const size_t objects = first->objects.size();
    delete_record(*first, kObjects, 0);
    QVERIFY(docs.save(*first, nullptr));
    TAreaDocument* second = docs.open_path(link);
    delete_record(*second, kObjects, 0);
    QVERIFY(docs.save(*second, nullptr));

    // A fresh app reads the file from disk, so both deletions must be in it: objects − 2.
    GuiApp fresh(kRom24);
    TAreaDocument* saved = fresh.app->documents().open_path(path);
    QVERIFY(saved);
    QCOMPARE(saved->objects.size(), objects - 2);
  }

  void save_as_over_another_open_documents_file_is_refused() {
    GuiApp gui(kRom24);
    TDocManager& docs = gui.app->documents();
    const std::string north_path = gui.sample_copy("north.are");
    const QString link = q(gui.config.file("link.are"));
    QVERIFY(QFile::link(q(north_path), link));
    TAreaDocument* north = docs.open_path(q(north_path));
    TAreaDocument* south = docs.open_path(q(gui.sample_copy("south.are")));
    change(*south);
    const std::string before = read_file(north_path);

    // The link leads to north's file, which is open in another window, so Save As is refused with
    // a Stop box. North's file is unchanged, and south keeps its name and its unsaved changes.
    QVERIFY(!docs.save_as_path(*south, link));
    QCOMPARE(gui.ui.log.size(), size_t(1));
    QCOMPARE(gui.ui.log[0].icon, MessageIcon::Stop);
    QCOMPARE(gui.ui.log[0].caption, std::string("BRAMBLEGATE"));
    QVERIFY2(gui.ui.log[0].text.find("is open in another window") != std::string::npos, gui.ui.log[0].text.c_str());
    QCOMPARE(read_file(north_path), before);
    QCOMPARE(q(south->title()), QStringLiteral("south.are"));
    QVERIFY(south->is_dirty());
    QVERIFY(north);
  }

  void open_keeps_the_folder_and_reports_a_missing_file() {
    GuiApp gui(kRom24);
    TDocManager& docs = gui.app->documents();
    QString asked_in;
    // Records the folder the dialog is asked to start in, and answers with a sample copy.
    docs.choose_open_path = [&](QWidget*, const QString& folder) {
      asked_in = folder;
      return q(gui.sample_copy("north.are"));
    };
    gui.app->main_window().action(kCmFileOpen)->trigger();
    QCOMPARE(docs.documents().size(), size_t(1));
    // After opening, last_folder is the folder of the opened file, which is the config folder
    // where sample copies are made.
    QCOMPARE(docs.last_folder(), QFileInfo(q(gui.config.path())).absoluteFilePath());
    gui.app->main_window().action(kCmFileOpen)->trigger();
    // The second File Open starts in that remembered folder.
    QCOMPARE(asked_in, docs.last_folder());

    // A missing file opens nothing and shows one Stop box.
    QVERIFY(!docs.open_path(q(gui.config.file("missing.are"))));
    QCOMPARE(gui.ui.log.size(), size_t(1));
    QCOMPARE(gui.ui.log[0].icon, MessageIcon::Stop);
    QCOMPARE(gui.ui.log[0].caption, std::string("BRAMBLEGATE"));
  }

  void a_file_that_cannot_be_opened_is_named_with_the_reason() {
    GuiApp gui(kRom24);
    TDocManager& docs = gui.app->documents();
    const std::string missing = gui.config.file("missing.are");
    // Each case lists the exact message text. A missing file carries the system's reason, a folder
    // gets its own sentence, and an empty path gets a short message.
    const struct {
      std::string path;
      std::string said;
    } cases[] = {
        {missing, "Cannot open the file\n" + missing + "\n\nNo such file or directory"},
        {gui.config.path(), "Cannot open the file\n" + gui.config.path() + "\n\nIt is a folder, not a file."},
        {"", "Cannot open the file: no file name was given."},
    };
    for (const auto& c : cases) {
      QVERIFY(!docs.open_path(q(c.path)));
      QCOMPARE(gui.ui.messages().back(), c.said);
    }
    QVERIFY(docs.documents().empty());
  }

  void new_asks_for_the_beginning_vnum() {
    GuiApp gui;
    // The queued input answers the beginning-VNUM prompt that New raises.
    gui.ui.inputs.push_back(std::string("3000"));
    thornMainWindow& window = gui.app->main_window();
    window.action(kCmFileNew)->trigger();
    QCOMPARE(gui.ui.log.size(), size_t(1));
    QCOMPARE(gui.ui.log[0].caption, std::string("BRAMBLEGATE"));
    // The logged input request holds the prompt and the other values ScriptedUi records for it,
    // separated by bars.
    QCOMPARE(gui.ui.log[0].text, std::string("Enter beginning VNUM|9900|7"));
    TAreaDocument* doc = window.active_document();
    QVERIFY(doc);
    // The entered 3000 becomes the new area's next room vnum.
    QCOMPARE(int(doc->next_room_vnum), 3000);
    QCOMPARE(window.children().first()->windowTitle(), QStringLiteral("Untitled - Rooms[*]"));

    // Cancelled: nothing opens.
    window.action(kCmFileNew)->trigger();
    QCOMPARE(gui.app->documents().documents().size(), size_t(1));
  }

  void add_view_offers_the_view_names_of_the_active_document() {
    GuiApp gui(kRom24);
    TDocManager& docs = gui.app->documents();
    TAreaDocument* doc = docs.open_path(q(gui.sample_copy("north.are")));
    QStringList offered;
    // Stands in for the view chooser. It returns an index into the offered names, or nullopt to
    // cancel.
    gui.app->choose_view = [&](const QStringList& names) -> std::optional<int> {
      offered = names;
      return int(names.indexOf("Mob Resets"));
    };
    thornMainWindow& window = gui.app->main_window();
    QVERIFY(window.action(kCmAddView)->isEnabled());
    window.action(kCmAddView)->trigger();
    QCOMPARE(offered, docs.available_view_names());
    QCOMPARE(docs.views_of(*doc).size(), 2);
    QCOMPARE(docs.views_of(*doc).last()->view_name(), QStringLiteral("Mob Resets"));
    QCOMPARE(window.active_view()->view_name(), QStringLiteral("Mob Resets"));
    QCOMPARE(window.children().last()->windowTitle(), QStringLiteral("north.are - Mob Resets[*]"));

    // Cancelling the chooser adds no view.
    gui.app->choose_view = [](const QStringList&) { return std::nullopt; };
    window.action(kCmAddView)->trigger();
    QCOMPARE(docs.views_of(*doc).size(), 2);
  }

  // With a second view still open, closing one view of a changed document closes it without
  // asking.
  void closing_one_of_two_views_does_not_ask() {
    GuiApp gui(kRom24);
    TDocManager& docs = gui.app->documents();
    TAreaDocument* doc = docs.open_path(q(gui.sample_copy("north.are")));
    docs.add_view(*doc, docs.template_index("Objects"));
    change(*doc);
    gui.app->main_window().children().first()->close();
    flush_deletes();
    QCOMPARE(docs.views_of(*doc).size(), 1);
    QVERIFY(gui.ui.log.empty());
  }

  void closing_the_last_view_of_a_changed_document_asks_to_save() {
    GuiApp gui(kRom24);
    TDocManager& docs = gui.app->documents();
    TAreaDocument* doc = docs.open_path(q(gui.sample_copy("north.are")));
    change(*doc);
    thornMainWindow& window = gui.app->main_window();
    QCOMPARE(window.children().first()->windowTitle(), QStringLiteral("north.are - Rooms[*]"));
    QVERIFY(window.children().first()->isWindowModified());
    QVERIFY(window.action(kCmFileSave)->isEnabled());

    // Cancel on the save prompt keeps the document and its window.
    gui.ui.answers.push_back(Answer::Cancel);
    window.children().first()->close();
    flush_deletes();
    QCOMPARE(docs.documents().size(), size_t(1));
    QCOMPARE(gui.ui.questions().size(), size_t(1));

    // No closes without saving. The log then holds one message box with caption "B.R.G.", apart
    // from the question.
    gui.ui.answers.push_back(Answer::No);
    window.children().first()->close();
    flush_deletes();
    QVERIFY(docs.documents().empty());
    QCOMPARE(gui.ui.messages(), (std::vector<std::string>{"@@@Closing Dirty..."}));
    QCOMPARE(gui.ui.log.back().caption, std::string("B.R.G."));
  }

  void file_close_saves_when_asked() {
    GuiApp gui(kRom24);
    TDocManager& docs = gui.app->documents();
    const std::string path = gui.sample_copy("north.are");
    TAreaDocument* doc = docs.open_path(q(path));
    docs.add_view(*doc, docs.template_index("Objects"));
    change(*doc);
    // Yes saves before closing: a north.bak copy is left beside the file, and the saved text
    // contains #9911.
    gui.ui.answers.push_back(Answer::Yes);
    gui.app->main_window().action(kCmFileClose)->trigger();
    flush_deletes();
    QVERIFY(docs.documents().empty());
    QVERIFY(gui.app->main_window().children().isEmpty());
    QVERIFY(gui.ui.messages().empty());
    QVERIFY(QFileInfo::exists(q(gui.config.file("north.bak"))));
    QVERIFY(read_file(path).find("#9911") != std::string::npos);
  }

  void save_as_gives_the_document_its_new_name() {
    GuiApp gui(kRom24);
    TDocManager& docs = gui.app->documents();
    TAreaDocument* doc = docs.open_path(q(gui.sample_copy("north.are")));
    thornMainWindow& window = gui.app->main_window();
    // Save is disabled for a clean document, but Save As still works.
    QVERIFY(!window.action(kCmFileSave)->isEnabled());  // nothing changed yet
    const QString target = q(gui.config.file("copy.are"));
    docs.choose_save_path = [&](QWidget*, const QString&) { return target; };
    window.action(kCmFileSaveAs)->trigger();
    QVERIFY(QFileInfo::exists(target));
    QCOMPARE(q(doc->title()), QStringLiteral("copy.are"));
    QCOMPARE(window.children().first()->windowTitle(), QStringLiteral("copy.are - Rooms[*]"));
    // After Save As the document is clean and takes the new name in its title and window caption.
    QVERIFY(!doc->is_dirty());
  }

  void close_all_asks_about_a_changed_document_shown_twice() {
    GuiApp gui(kRom24);
    TDocManager& docs = gui.app->documents();
    TAreaDocument* doc = docs.open_path(q(gui.sample_copy("north.are")));
    docs.add_view(*doc, docs.template_index("Objects"));
    change(*doc);
    thornMainWindow& window = gui.app->main_window();

    // The first window closes freely; the second is the last open view.
    gui.ui.answers.push_back(Answer::Cancel);
    // Only the last view's close asks. Cancel keeps that view and the changes.
    window.action(kCmCloseAll)->trigger();
    flush_deletes();
    QCOMPARE(gui.ui.questions().size(), size_t(1));
    QCOMPARE(docs.documents().size(), size_t(1));
    QCOMPARE(docs.views_of(*doc).size(), 1);
    QVERIFY(doc->is_dirty());

    // The second round asks once more, for two questions in total, and closes everything.
    gui.ui.answers.push_back(Answer::No);
    window.action(kCmCloseAll)->trigger();
    flush_deletes();
    QCOMPARE(gui.ui.questions().size(), size_t(2));
    QVERIFY(docs.documents().empty());
    QVERIFY(window.children().isEmpty());
  }

  void exit_closes_every_document_or_none_when_cancelled() {
    GuiApp gui(kRom24);
    TDocManager& docs = gui.app->documents();
    TAreaDocument* first = docs.open_path(q(gui.sample_copy("north.are")));
    TAreaDocument* second = docs.open_path(q(gui.sample_copy("south.are")));
    change(*first);
    change(*second);
    // Cancel at the first question stops the exit before the second document is asked.
    gui.ui.answers.push_back(Answer::Cancel);
    QVERIFY(!gui.app->exit());
    flush_deletes();
    QCOMPARE(docs.documents().size(), size_t(2));
    QCOMPARE(gui.ui.questions().size(), size_t(1));

    // The first document's changes were to be dropped, but the second was
    // cancelled: both stay open with their changes.
    gui.ui.answers = {Answer::No, Answer::Cancel};
    // Questions asked so far: 1 + 2 = 3.
    QVERIFY(!gui.app->exit());
    flush_deletes();
    QCOMPARE(docs.documents().size(), size_t(2));
    QCOMPARE(gui.app->main_window().children().size(), 2);
    QVERIFY(first->is_dirty());
    QCOMPARE(gui.ui.questions().size(), size_t(3));

    // Both are asked again.
    gui.ui.answers = {Answer::No, Answer::No};
    // Both documents are asked again and both are dropped: 3 + 2 = 5 questions.
    QVERIFY(gui.app->exit());
    flush_deletes();
    QVERIFY(docs.documents().empty());
    QCOMPARE(gui.ui.questions().size(), size_t(5));
  }

  void a_write_only_format_opens_and_creates_no_document() {
    GuiApp gui("Mode=5\n");  // Ogham 1.6/NT
    TDocManager& docs = gui.app->documents();
    const std::string path = gui.sample_copy("north.are");
    const std::string before = read_file(path);
    // In a write-only format, opening a file, New and a drop are each refused with a message,
    // three log entries in all. No VNUM prompt comes up and the file is left untouched.
    QVERIFY(!docs.open_path(q(path)));
    QCOMPARE(gui.ui.log.size(), size_t(1));
    QCOMPARE(gui.ui.log[0].icon, MessageIcon::Stop);
    QVERIFY(!docs.create_new());
    drop_on(gui.app->main_window(), {q(path)});
    QCOMPARE(gui.ui.log.size(), size_t(3));
    QVERIFY(gui.ui.texts(ScriptedUi::Kind::Input).empty());
    QVERIFY(docs.documents().empty());
    QVERIFY(gui.app->main_window().children().isEmpty());
    QCOMPARE(read_file(path), before);
  }
};

QTEST_MAIN(DocumentsTest)
#include "documents_test.moc"
