// The Problems dock, the question before saving and the renumber that
// minds the world, in the whole program.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <functional>

#include "app/app/document_manager.h"
#include "app/app/main_window.h"
#include "app/app/problems_controller.h"
#include "app/app/world_watch.h"
#include "app/dialogs/room_dialog.h"
#include "app/views/control_panel.h"
#include "app/views/problems_view.h"
#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "gui_fixture.h"
#include "support/rom_rooms.h"

using namespace brg;
using namespace brg::app;

namespace {

// Display text of one cell of the problems list.
QString shown(TProblemsView& view, int row, int column) {
  return view.model().index(row, column).data().toString();
}

// Runs `act` on the modal dialog of type T once it is up.
template <class T>
void when_dialog_opens(std::function<void(T&)> act) {
  // Calls itself again on each pass of the event loop until a modal dialog of type T is active,
  // then runs act once. It must be set up before the call that opens the dialog, since that call
  // blocks until the dialog closes, and it keeps polling for as long as no such dialog appears.
  QTimer::singleShot(0, [act] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      act(*dialog);
      return;
    }
    when_dialog_opens<T>(act);
  });
}

}  // namespace

class ProblemsTest : public QObject {
  Q_OBJECT

 private slots:
  void a_broken_exit_is_listed_opened_and_fixed() {
    GuiApp gui("Mode=6\n");
    gui.config.write("area.lst", "broken.are\n$\n");
    const std::string path =
        gui.config.write("broken.are", rom_rooms("broken", {{100, {{0, 101}, {1, 999}}}, {101, {{2, 100}}}}));
    thornMainWindow& window = gui.app->main_window();
    TProblems& problems = window.problems();
    TProblemsView& view = problems.view();
    window.show();
    problems.menu_action()->trigger();
    QVERIFY(view.isVisible());
    TAreaDocument* doc = gui.app->documents().open_path(QString::fromStdString(path));
    QVERIFY(doc);

    // The list fills only after the watch has read the world, so QTRY waits for the row.
    QTRY_COMPARE(view.model().row_count(), 1);
    QVERIFY(!problems.watch().reading());
    QCOMPARE(shown(view, 0, TProblemsModel::kFileColumn), QStringLiteral("broken.are"));
    QCOMPARE(shown(view, 0, TProblemsModel::kRecordColumn), QStringLiteral("room #100"));
    QCOMPARE(shown(view, 0, TProblemsModel::kMessageColumn),
             QStringLiteral("exit East leads to room #999, which exists nowhere"));
    QCOMPARE(problems.counts_button()->text(), QStringLiteral("1 error"));

    // The exit goes in the room's dialog, opened by a double-click.
    when_dialog_opens<TRoomDialog>([](TRoomDialog& dialog) {
      // Selects the East exit, deletes it and closes the dialog with OK.
      dialog.direction_button(1)->click();
      dialog.del_button()->click();
      dialog.accept();
    });
    QTreeView* list = view.list();
    const QRect line = list->visualRect(view.model().index(0, TProblemsModel::kRecordColumn));
    // A single click selects the row before the double-click opens its record.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    bool opened = false;
    connect(&view, &TProblemsView::open_requested, this, [&] { opened = true; });
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QVERIFY(opened);
    QVERIFY(!doc->find_room(100)->has_exit(1));
    // Once the exit is gone, the list empties and the counts button says so.
    QTRY_COMPARE(view.model().row_count(), 0);
    QCOMPARE(problems.counts_button()->text(), QStringLiteral("no problems"));
  }

  void the_list_keeps_its_selected_line_and_steps_round() {
    GuiApp gui("Mode=6\n");
    const std::string path = gui.config.write(
        "loose.are", rom_rooms("loose", {{100, {{0, 101}, {1, 999}}}, {101, {}}, {102, {{3, 998}}}}));
    TProblems& problems = gui.app->main_window().problems();
    TProblemsView& view = problems.view();
    TAreaDocument* doc = gui.app->documents().open_path(QString::fromStdString(path));
    QVERIFY(doc);
    // Without an area list the missing rooms may be in areas nobody opened.
    QTRY_COMPARE(view.model().row_count(), 3);
    QCOMPARE(problems.counts_button()->text(), QStringLiteral("3 warnings"));
    QCOMPARE(shown(view, 0, TProblemsModel::kMessageColumn),
             QStringLiteral("exit North leads to room #101, whose South exit does not lead back"));
    QCOMPARE(shown(view, 1, TProblemsModel::kMessageColumn),
             QStringLiteral("exit East leads to room #999, not found in the open areas"));

    // Three steps forward land on the third row, room #102; three steps back pass the first row
    // and wrap round to room #102 again.
    for (int i = 0; i < 3; ++i) problems.next_action()->trigger();
    QCOMPARE(view.selected()->record, std::string("room #102"));
    problems.previous_action()->trigger();
    problems.previous_action()->trigger();
    problems.previous_action()->trigger();
    QCOMPARE(view.selected()->record, std::string("room #102"));  // round the start

    // A change elsewhere keeps the line; the focus stays where it was.
    QWidget* focus = QApplication::focusWidget();
    // Giving room 101 a South exit (2) back to 100 clears the one-way warning. notify makes the
    // watch look again, and the selection and focus must survive the refresh.
    doc->rooms[1].exit_present[2] = 1;
    doc->rooms[1].exits[2].to_vnum = 100;
    doc->notify(kRecordChanged, kRooms, 1);
    QTRY_COMPARE(view.model().row_count(), 2);
    QCOMPARE(view.selected()->record, std::string("room #102"));
    QCOMPARE(QApplication::focusWidget(), focus);

    // Errors only hides all three warnings, leaving no rows.
    view.errors_only_box()->setChecked(true);
    QCOMPARE(view.model().row_count(), 0);
  }

  void save_asks_before_writing_a_file_the_server_refuses() {
    GuiApp gui("Mode=6\n");
    gui.config.write("area.lst", "broken.are\n$\n");
    // The area list names the file, so the exit to 999 is an error, and saving asks first.
    const std::string text = rom_rooms("broken", {{100, {{1, 999}}}});
    const std::string path = gui.config.write("broken.are", text);
    TDocManager& documents = gui.app->documents();
    TProblems& problems = gui.app->main_window().problems();
    TAreaDocument* doc = documents.open_path(QString::fromStdString(path));
    QVERIFY(doc);
    doc->set_dirty();
    const std::string question = "broken.are has 1 problem that stops ROM 2.4b6 from booting.";

    // Cancel stops the save and leaves the document dirty.
    gui.ui.answers = {Answer::Cancel};
    QVERIFY(!documents.save(*doc, nullptr));
    QCOMPARE(gui.ui.questions(), std::vector<std::string>{question});
    QVERIFY(doc->is_dirty());

    // No shows the dock with the offending room selected, and the file is not saved; Yes saves,
    // making three questions in all.
    gui.ui.answers = {Answer::No};  // "Show Problems"
    QVERIFY(!documents.save(*doc, nullptr));
    QVERIFY(problems.view().isVisibleTo(&gui.app->main_window()));
    QCOMPARE(problems.view().selected()->record, std::string("room #100"));

    gui.ui.answers = {Answer::Yes};  // "Save Anyway"
    QVERIFY(documents.save(*doc, nullptr));
    QVERIFY(!doc->is_dirty());
    QCOMPARE(gui.ui.questions().size(), size_t(3));

    // Turned off, the question is remembered as off in the profile.
    problems.view().ask_before_saving_box()->setChecked(false);
    // With the box unchecked, saving asks nothing more, and the profile stores 0 for the question.
    doc->set_dirty();
    QVERIFY(documents.save(*doc, nullptr));
    QCOMPARE(gui.ui.questions().size(), size_t(3));
    QCOMPARE(gui.app->settings().profile().read_int(kProfileSection, kAskSaveProblemsKey, 1), 0);
  }

  void the_dock_is_remembered_in_the_profile() {
    // ProblemsView=1 in the profile starts the dock checked; hiding it writes 0 back.
    GuiApp gui("Mode=6\nProblemsView=1\n");
    TProblems& problems = gui.app->main_window().problems();
    QVERIFY(problems.menu_action()->isChecked());
    problems.menu_action()->trigger();
    QCOMPARE(gui.app->settings().profile().read_int(kProfileSection, kProblemsViewKey, 1), 0);
    QCOMPARE(problems.menu_action()->text(), QStringLiteral("Problems"));
  }

  // Three files behind an area list: renumbering the zone offers to update
  // the exits of the two roads, which open as changed documents while
  // their files stay as they were.
  void renumber_updates_the_references_of_the_world() {
    GuiApp gui("Mode=6\n");
    gui.config.write("area.lst", "zone.are\nnorth.are\neast.are\n$\n");
    // Zone rooms 3001, 3005 and 3010. North's room 200 (South, 2) and east's room 300 (direction
    // 3) both lead to 3001, giving 2 references from 2 other areas.
    const std::string zone_path =
        gui.config.write("zone.are", rom_rooms("zone", {{3001, {{0, 200}, {1, 300}}}, {3005, {}}, {3010, {}}}));
    const std::string north = rom_rooms("north", {{200, {{2, 3001}}}});
    const std::string north_path = gui.config.write("north.are", north);
    gui.config.write("east.are", rom_rooms("east", {{300, {{3, 3001}}}}));
    TDocManager& documents = gui.app->documents();
    TAreaDocument* zone = documents.open_path(QString::fromStdString(zone_path));
    QVERIFY(zone);
    auto* panel = qobject_cast<TControlPanel*>(documents.add_view(*zone, documents.template_index(QStringLiteral("Control Panel"))));
    QVERIFY(panel);

    const struct {
      Answer answer;
      bool renumbered, updated;
    } cases[] = {{Answer::Cancel, false, false}, {Answer::No, true, false}, {Answer::Yes, true, true}};
    for (const auto& c : cases) {
      // Renumbering from 9000 with gaps kept shifts each room by 9000 - 3001 = 5999, so 3010
      // becomes 9009.
      gui.ui.inputs = {"9000"};
      gui.ui.choices = {1};  // "Keep gaps"
      gui.ui.answers = {c.answer};
      const size_t asked = gui.ui.questions().size();
      // Cancel renumbers nothing; No renumbers the zone only; Yes also opens north.are to update
      // its exit.
      panel->renumber_zone();
      QCOMPARE(gui.ui.questions().size(), asked + 1);
      QVERIFY(gui.ui.questions().back().find("2 references from 2 other areas") != std::string::npos);
      QCOMPARE(int(zone->rooms[2].vnum), c.renumbered ? 9009 : 3010);
      TAreaDocument* opened = documents.document_of_file(QString::fromStdString(north_path));
      QCOMPARE(opened != nullptr, c.updated);
      // Undo brings the zone back to 3001 so the next case asks about the same references.
      if (c.renumbered && !c.updated) QVERIFY(zone->history().undo());  // back to 3001 for the next case
    }
    // The road's exit now leads to 9000, and the document is dirty with its own undo step, while
    // north.are on disk still holds the old text.
    TAreaDocument* road = documents.document_of_file(QString::fromStdString(north_path));
    QCOMPARE(int(road->rooms[0].exits[2].to_vnum), 9000);
    QVERIFY(road->is_dirty());
    QCOMPARE(std::string(road->history().undo_name()), std::string("Update References"));
    QCOMPARE(read_file(north_path), north);
  }
};

QTEST_MAIN(ProblemsTest)
#include "problems_test.moc"
