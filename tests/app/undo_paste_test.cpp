// Undo and Redo in the Edit menu, Paste into a list view, and the recent
// files of the File menu.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

#include "app/app/commands.h"
#include "app/app/document_manager.h"
#include "app/app/main_window.h"
#include "app/app/mdi_windows.h"
#include "app/views/area_list_model.h"
#include "app/views/area_list_view.h"
#include "core/docops/record_ops.h"
#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "gui_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// The sample area (ROM 2.4) open in the desktop program.
struct Desk {
  // The settings text "Mode=6\n" is the only configuration this fixture gives; every test below
  // opens "sample.are" and "copy.are" copies under it.
  GuiApp gui{"Mode=6\n"};
  // main is bound from gui, so gui must stay declared first: members are built in declaration
  // order, and gui.app must exist before main_window() is called.
  thornMainWindow& main = gui.app->main_window();

  TAreaDocument* open(const char* name) {
    return gui.app->documents().open_path(QString::fromStdString(gui.sample_copy(name)));
  }
  // The view of a document by name, made active.
  TAreaListView& activate(TAreaDocument& doc, const char* name) {
    // An existing view whose view_name matches is reused; otherwise one is added from the template
    // of that name. The MDI child holding it is then made active, so commands run through main act
    // on that view.
    TDocManager& docs = gui.app->documents();
    TAreaView* found = nullptr;
    for (TAreaView* v : docs.views_of(doc))
      if (v->view_name() == QLatin1String(name)) found = v;
    if (!found) found = docs.add_view(doc, docs.template_index(name));
    for (thornMDIChild* child : main.children())
      if (&child->view() == found) main.client().setActiveSubWindow(child);
    // The cast holds only for names whose views are area list views, such as "Mobiles" and
    // "Objects" as used here.
    return static_cast<TAreaListView&>(*found);
  }
  // Lets the queued menu update run, as the event loop would.
  void settle() { QCoreApplication::processEvents(); }
  // The pointer from main.action is dereferenced unchecked, so only commands the window has an
  // action for may be passed.
  QAction& action(int command) { return *main.action(command); }
};

}  // namespace

class UndoPasteTest : public QObject {
  Q_OBJECT

 private slots:
  // Deleting row 0 of the Mobiles view must add a named undo step, and undoing it must bring the
  // document back to its saved, clean state.
  void undo_and_redo_name_their_step_and_follow_the_save_point() {
    Desk desk;
    TAreaDocument* doc = desk.open("sample.are");
    TAreaListView& mobiles = desk.activate(*doc, "Mobiles");
    const int before = mobiles.model().rowCount();
    // A document that has just been opened has no history, so Undo starts disabled.
    QVERIFY(!desk.action(kCmEditUndo).isEnabled());

    mobiles.select_row(0);
    desk.main.run_command(kCmEditDelete);
    // The Undo label is refreshed by a queued update, so the text checks below need the event loop
    // to run once first.
    desk.settle();
    QCOMPARE(mobiles.model().rowCount(), before - 1);
    QVERIFY(doc->is_dirty());
    QCOMPARE(desk.action(kCmEditUndo).text(), QStringLiteral("&Undo Delete Mobile #9901\tCtrl+Z"));
    QCOMPARE(desk.action(kCmEditUndo).statusTip(), QStringLiteral("Undo Delete Mobile #9901"));
    QVERIFY(desk.action(kCmEditUndo).shortcuts().contains(QKeySequence(Qt::ALT | Qt::Key_Backspace)));

    desk.main.run_command(kCmEditUndo);
    QCOMPARE(mobiles.model().rowCount(), before);
    QVERIFY(mobiles.model().line_text(0).startsWith("#9901:"));
    // Undoing the only step returns the history to its save point, so the document counts as
    // unchanged again, not merely restored in content.
    QVERIFY(!doc->is_dirty());
    QVERIFY(!desk.action(kCmEditUndo).isEnabled());
    QCOMPARE(desk.action(kCmEditRedo).text(), QStringLiteral("&Redo Delete Mobile #9901\tCtrl+Y"));

    desk.main.run_command(kCmEditRedo);
    QCOMPARE(mobiles.model().rowCount(), before - 1);
    QVERIFY(doc->is_dirty());
  }

  void a_text_field_with_the_focus_keeps_its_own_undo() {
    Desk desk;
    TAreaDocument* doc = desk.open("sample.are");
    TAreaListView& mobiles = desk.activate(*doc, "Mobiles");
    mobiles.select_row(0);
    desk.main.run_command(kCmEditDelete);
    // The window must be shown and active before the field can take keyboard focus; otherwise
    // focusWidget() stays null and Undo would go to the document.
    desk.main.show();
    QVERIFY(QTest::qWaitForWindowActive(&desk.main));
    auto* field = new QLineEdit(&desk.main);
    desk.main.statusBar()->addWidget(field);
    field->show();
    field->setFocus();
    QTest::keyClicks(field, "abc");
    QCOMPARE(QApplication::focusWidget(), field);
    // With a line edit focused, Undo clears the typed "abc" in the field, and the document's
    // delete step is left in place.
    desk.main.run_command(kCmEditUndo);
    QCOMPARE(field->text(), QString());
    QVERIFY(doc->history().can_undo());  // the document kept its step
  }

  void paste_adds_the_record_from_another_area_under_a_free_vnum() {
    Desk desk;
    TAreaDocument* first = desk.open("sample.are");
    TAreaDocument* second = desk.open("copy.are");
    QVERIFY(first && second);
    TAreaListView& source = desk.activate(*first, "Objects");
    source.select_row(0);
    desk.main.run_command(kCmEditCopy);
    // The fixture's own clipboard object stands in for the system clipboard, so the copied text
    // can be read and replaced directly.
    const std::string copied = desk.gui.clipboard.text;
    QVERIFY(!copied.empty());

    TAreaListView& target = desk.activate(*second, "Objects");
    // Paste is enabled only after the queued menu update has seen the new active view.
    desk.settle();
    QVERIFY(desk.action(kCmEditPaste).isEnabled());
    const int before = target.model().rowCount();
    desk.main.run_command(kCmEditPaste);
    QCOMPARE(target.model().rowCount(), before + 1);
    // The pasted record is added as the last row and selected, so the selected row equals the old
    // row count.
    QCOMPARE(target.selected_row(), before);
    // The target file already holds the copied object's vnum, so the paste must pick another one
    // and say so in the status bar.
    QVERIFY2(desk.main.statusBar()->currentMessage().contains("is taken: pasted as #"),
             qPrintable(desk.main.statusBar()->currentMessage()));
    QVERIFY(desk.action(kCmEditUndo).text().startsWith("&Undo Paste Object #"));

    // Text that is no object: a message, and nothing changes.
    desk.gui.clipboard.text = "no object here";
    const size_t messages = desk.gui.ui.messages().size();
    desk.main.run_command(kCmEditPaste);
    QCOMPARE(desk.gui.ui.messages().size(), messages + 1);
    QCOMPARE(target.model().rowCount(), before + 1);

    desk.main.run_command(kCmEditUndo);
    QCOMPARE(target.model().rowCount(), before);
  }

  void the_file_menu_lists_recent_areas_and_drops_missing_ones() {
    Desk desk;
    const QString path = QString::fromStdString(desk.gui.sample_copy("recent.are"));
    QVERIFY(desk.gui.app->documents().open_path(path));
    const auto& recent = desk.gui.app->settings().recent_files().entries();
    QCOMPARE(recent.size(), size_t(1));
    QCOMPARE(recent[0].format, AreaFormat::ROM24);

    QMenu* file_menu = desk.main.menu(QStringLiteral("&File"));
    // Emitting aboutToShow stands in for opening the menu, which is when the recent entries are
    // rebuilt.
    emit file_menu->aboutToShow();
    bool listed = false;
    for (QAction* item : file_menu->actions())
      if (item->text().startsWith("&1 ") && item->text().endsWith("recent.are (ROM 2.4)")) listed = true;
    QVERIFY(listed);

    desk.gui.app->documents().close_all();
    // The closed windows are deleted later, so pending deletes are flushed before the file is
    // removed.
    flush_deletes();
    QVERIFY(QFile::remove(path));
    // Opening a recent entry whose file is gone removes the entry and reports it, instead of
    // opening anything.
    desk.main.run_command(kCmFileRecent);
    QVERIFY(desk.gui.app->settings().recent_files().entries().empty());
    QVERIFY(!desk.gui.ui.messages().empty());
    QVERIFY(QString::fromStdString(desk.gui.ui.messages().back()).contains("no longer there"));
  }
};

// QTEST_MAIN supplies main(). The moc include after it is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(UndoPasteTest)
#include "undo_paste_test.moc"
