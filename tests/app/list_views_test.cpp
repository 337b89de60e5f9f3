// The list views: their lines, the change notifications, the commands and
// their enabled state, Find and Next.
#include <QAction>
#include <QListView>
#include <QTest>
#include <QTreeWidget>

#include "app/app/commands.h"
#include "app/app/document_manager.h"
#include "app/app/editor_registry.h"
#include "app/app/main_window.h"
#include "app/app/system_beep.h"
#include "app/dialogs/find_results_dialog.h"
#include "app/views/area_list_model.h"
#include "app/views/area_list_view.h"
#include "core/docops/record_ops.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"
#include "gui_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// The sample area (ROM 2.4) open, with views added by name.
struct SampleArea {
  // The profile line sets the same mode as the other list tests.
  GuiApp gui{"Mode=6\n"};
  TAreaDocument* doc = nullptr;

  // Works on a copy of the sample in the temporary settings folder; doc stays null if the copy
  // fails to open.
  SampleArea() { doc = gui.app->documents().open_path(QString::fromStdString(gui.sample_copy("sample.are"))); }

  // Finds the open view with this name, or adds one from the template of that name; every name
  // used here names a list view.
  TAreaListView& view(const char* name) {
    TDocManager& docs = gui.app->documents();
    for (TAreaView* v : docs.views_of(*doc))
      if (v->view_name() == QLatin1String(name)) return static_cast<TAreaListView&>(*v);
    return static_cast<TAreaListView&>(*docs.add_view(*doc, docs.template_index(name)));
  }
};

// Gives the lines the view would print, one per record, for comparing whole lists.
QStringList lines_of(const TAreaListView& view) { return *view.print_lines(); }

}  // namespace

class ListViewsTest : public QObject {
  Q_OBJECT

 private slots:
  void a_view_lists_every_record_by_its_description() {
    SampleArea area;
    TAreaListView& rooms = area.view("Rooms");
    // The view has one line per room, in document order, each the room's describe text, and the
    // first row starts selected.
    QCOMPARE(rooms.model().rowCount(), int(area.doc->rooms.size()));
    for (int row = 0; row < rooms.model().rowCount(); ++row)
      QCOMPARE(rooms.model().line_text(row), QString::fromStdString(area.doc->rooms[row].describe()));
    QCOMPARE(rooms.selected_row(), 0);
    QCOMPARE(area.view("Resets").model().rowCount(), int(area.doc->resets.size()));
    QCOMPARE(area.view("Mob Resets").model().rowCount(), int(area.doc->mob_resets.size()));
  }

  void an_added_room_is_appended_and_selected() {
    SampleArea area;
    TAreaListView& rooms = area.view("Rooms");
    const int before = rooms.model().rowCount();
    // new_room only makes the record; storing it at -1 appends it, and the view adds and selects
    // the new line, which starts with vnum 9911.
    store_room(*area.doc, new_room(*area.doc), -1);
    QCOMPARE(rooms.model().rowCount(), before + 1);
    QCOMPARE(rooms.selected_row(), before);
    QVERIFY(rooms.model().line_text(before).startsWith("#9911:"));
  }

  void an_edited_mobile_replaces_its_line_in_place() {
    SampleArea area;
    TAreaListView& mobiles = area.view("Mobiles");
    const QStringList before = lines_of(mobiles);
    TMobile edited = *mobile_at(*area.doc, 1);
    edited.short_descr = "the sooty smith";
    store_mobile(*area.doc, edited, 1);
    QStringList after = lines_of(mobiles);
    QCOMPARE(after.size(), before.size());
    QVERIFY2(after[1].contains("the sooty smith"), qPrintable(after[1]));
    after[1] = before[1];
    QCOMPARE(after, before);
    QCOMPARE(mobiles.selected_row(), 1);
  }

  void a_removed_line_goes_and_the_next_one_is_selected() {
    SampleArea area;
    TAreaListView& rooms = area.view("Rooms");
    const QStringList before = lines_of(rooms);
    rooms.select_row(2);
    // Removing the selected row 2 leaves the selection on row 2, which now holds the old row 3.
    delete_record(*area.doc, kRooms, 2);
    QStringList expected = before;
    expected.removeAt(2);
    QCOMPARE(lines_of(rooms), expected);
    QCOMPARE(rooms.selected_row(), 2);
    QCOMPARE(rooms.model().line_text(2), before[3]);

    // The last row has no next line, so deleting it moves the selection up to the new last row.
    const int last = rooms.model().rowCount() - 1;
    rooms.select_row(last);
    area.gui.ui.default_answer = Answer::Yes;  // mobiles may be reset into it
    delete_record(*area.doc, kRooms, last);
    QCOMPARE(rooms.selected_row(), last - 1);
  }

  void notifications_of_other_collections_are_ignored() {
    SampleArea area;
    TAreaListView& rooms = area.view("Rooms");
    rooms.select_row(3);
    const QStringList before = lines_of(rooms);
    // Appending a mobile notifies the document's views, but the Rooms view neither changes a line
    // nor moves its selection.
    store_mobile(*area.doc, *new_mobile(*area.doc), -1);
    QCOMPARE(lines_of(rooms), before);
    QCOMPARE(rooms.selected_row(), 3);
  }

  void renumbering_rebuilds_every_open_view() {
    SampleArea area;
    TAreaListView& rooms = area.view("Rooms");
    TAreaListView& mobiles = area.view("Mobiles");
    rooms.select_row(4);
    // Renumbering from 100 makes the first room #100 and the second mobile #101. Every open view
    // is rebuilt with its selection back on row 0, including the Rooms view that had row 4.
    area.doc->renumber(100);
    QVERIFY2(rooms.model().line_text(0).startsWith("#100:"), qPrintable(rooms.model().line_text(0)));
    QVERIFY(mobiles.model().line_text(1).startsWith("#101:"));
    QCOMPARE(rooms.selected_row(), 0);
    QCOMPARE(mobiles.selected_row(), 0);
  }

  void a_mob_reset_deleted_in_mob_resets_leaves_the_resets_view_in_place() {
    SampleArea area;
    TAreaListView& resets = area.view("Resets");
    TAreaListView& mob_resets = area.view("Mob Resets");
    const QStringList before = lines_of(resets);
    const int placements = mob_resets.model().rowCount();
    // Row 10 is selected in Resets; after the delete from the other view the selection index stays
    // 10, even though two lines are gone.
    resets.select_row(10);
    // The burly smith: its 'M' line and the 'E' line of its hammer.
    mob_resets.select_row(1);
    QVERIFY(mob_resets.model().line_text(1).contains("the burly smith"));
    // Deleting the placement from Mob Resets takes two lines out of Resets, and that view's row
    // count still matches the document's reset count.
    mob_resets.run_command(kCmEditDelete);
    QCOMPARE(mob_resets.model().rowCount(), placements - 1);
    const QStringList after = lines_of(resets);
    QCOMPARE(after.size(), before.size() - 2);
    for (const QString& line : after) QVERIFY2(!line.contains("the burly smith"), qPrintable(line));
    QCOMPARE(resets.selected_row(), 10);
    QCOMPARE(resets.model().rowCount(), int(area.doc->resets.size()));
  }

  void find_selects_the_next_line_holding_the_text() {
    SampleArea area;
    TAreaListView& rooms = area.view("Rooms");
    ScriptedUi& ui = area.gui.ui;
    // Queues Smithy as what the scripted user types into the search prompt.
    ui.inputs.push_back(std::string("Smithy"));
    rooms.select_row(5);  // Find starts from the top all the same
    rooms.run_command(kCmFind);
    // The prompt is logged with nothing between the first two bars here; the second Find logs
    // Smithy there, the text of the previous search.
    QCOMPARE(ui.log.back().text, std::string("Search string:||255"));
    QCOMPARE(ui.log.back().caption, std::string("BRAMBLEGATE"));
    // The square before the smithy names it in its description.
    QCOMPARE(rooms.selected_row(), 2);

    // Case does not matter, and every text of a record is searched.
    rooms.select_row(0);
    ui.inputs.push_back(std::string("smithy"));
    rooms.run_command(kCmFind);
    QCOMPARE(ui.log.back().text, std::string("Search string:|Smithy|255"));
    QCOMPARE(rooms.selected_row(), 2);
    // A Find also opens a results window that lists every hit.
    QVERIFY(rooms.find_results()->isVisible());
    // Every hit at once: the square's line and the smithy's name at least.
    QVERIFY(rooms.find_results()->hit_list()->topLevelItemCount() >= 2);
    // Next goes on from row 2 to the smithy's own line.
    rooms.run_command(kCmFindNext);
    QVERIFY(rooms.model().line_text(rooms.selected_row()).contains("The Smithy"));
    // Choosing a result selects its record.
    QTreeWidgetItem* first = rooms.find_results()->hit_list()->topLevelItem(0);
    // Emitting itemActivated stands for choosing the first result; its second column names the
    // field that matched.
    emit rooms.find_results()->hit_list()->itemActivated(first, 0);
    QCOMPARE(rooms.selected_row(), 2);
    QCOMPARE(first->text(1), QStringLiteral("Description"));
    QVERIFY(ui.messages().empty());

    // Nothing found: said, and the selection stays.
    rooms.select_row(2);
    ui.inputs.push_back(std::string("Zanzibar"));
    rooms.run_command(kCmFind);
    // A search without hits shows "Not found" as an information message.
    QCOMPARE(ui.messages(), (std::vector<std::string>{"Not found"}));
    QCOMPARE(ui.log.back().icon, MessageIcon::Information);
    QCOMPARE(rooms.selected_row(), 2);

    // Cancelled: the search text and the selection stay.
    rooms.select_row(1);
    rooms.run_command(kCmFind);
    QCOMPARE(rooms.search_text(), QStringLiteral("Zanzibar"));
    QCOMPARE(rooms.selected_row(), 1);
  }

  void next_goes_on_from_the_selection_and_beeps_at_the_end() {
    SampleArea area;
    TAreaListView& rooms = area.view("Rooms");
    area.gui.ui.inputs.push_back(std::string("The "));
    rooms.run_command(kCmFind);
    QCOMPARE(rooms.selected_row(), 0);
    rooms.run_command(kCmFindNext);
    QCOMPARE(rooms.selected_row(), 1);

    const int last = rooms.model().rowCount() - 1;
    rooms.select_row(last);
    // beeps_sounded counts system beeps. Next from the last row beeps once, shows no message and
    // keeps the selection.
    const int beeps = beeps_sounded();
    rooms.run_command(kCmFindNext);
    QCOMPARE(beeps_sounded(), beeps + 1);
    QCOMPARE(rooms.selected_row(), last);
    QVERIFY(area.gui.ui.messages().empty());

    // After "Not found" the selection stays where it was.
    area.gui.ui.inputs.push_back(std::string("Zanzibar"));
    rooms.run_command(kCmFind);
    QCOMPARE(area.gui.ui.messages(), (std::vector<std::string>{"Not found"}));
    QCOMPARE(rooms.selected_row(), last);
    // Next from the TONGS hit finds nothing further and, unlike at the last row, shows Not found
    // again and leaves the selection where it was.
    area.gui.ui.inputs.push_back(std::string("TONGS"));
    rooms.run_command(kCmFind);
    const int first = rooms.selected_row();
    QVERIFY(first >= 0);
    rooms.run_command(kCmFindNext);
    QCOMPARE(area.gui.ui.messages(), (std::vector<std::string>{"Not found", "Not found"}));
    QCOMPARE(rooms.selected_row(), first);
  }

  void an_empty_list_offers_only_add_find_and_next() {
    // Starts with no profile, and clears the room editor so that Add has nothing to open.
    GuiApp gui;
    // Without a room dialog first, then with it.
    gui.app->editors().set_room_editor({});
    // Queues the answer to the prompt that File New asks; the new area then opens with an empty
    // Rooms view that becomes active.
    gui.ui.inputs.push_back(std::string("3000"));
    gui.app->main_window().action(kCmFileNew)->trigger();
    thornMainWindow& window = gui.app->main_window();
    auto* rooms = static_cast<TAreaListView*>(window.active_view());
    QVERIFY(rooms);
    QCOMPARE(rooms->model().rowCount(), 0);
    QCOMPARE(rooms->selected_row(), -1);
    // With no row selected, every record command is off, in the view and in the window's actions
    // alike, while Find and Next stay on.
    for (int id : {kCmEditItem, kCmEditDelete, kCmEditCopy, kCmEditCut, kCmEditAdd}) {
      QVERIFY(!rooms->command_enabled(id));
      QVERIFY(!window.action(id)->isEnabled());
    }
    for (int id : {kCmFind, kCmFindNext}) QVERIFY(window.action(id)->isEnabled());

    // Add comes with the room dialog.
    gui.app->editors().set_room_editor([](TAreaDocument&, TRoom&, long) {});
    // update_commands refreshes the window's actions after the editor changes.
    window.update_commands();
    QVERIFY(window.action(kCmEditAdd)->isEnabled());
    QVERIFY(!window.action(kCmEditItem)->isEnabled());
  }

  void edit_item_and_add_open_the_registered_dialog() {
    SampleArea area;
    TAreaListView& mobiles = area.view("Mobiles");
    // The mobile dialog is registered at start; a runner of the test's own
    // takes its place.
    QVERIFY(mobiles.command_enabled(kCmEditAdd));
    // Each call records the record and position the editor received: Edit Item passes the selected
    // row 2, Add passes -1 for a new record, and a double click passes its own row.
    QList<QPair<const TMobile*, long>> calls;
    area.gui.app->editors().set_mobile_editor(
        [&](TAreaDocument&, TMobile& mobile, long position) { calls.append({&mobile, position}); });
    mobiles.select_row(2);
    area.gui.app->main_window().update_commands();
    QVERIFY(area.gui.app->main_window().action(kCmEditItem)->isEnabled());
    area.gui.app->main_window().action(kCmEditItem)->trigger();
    mobiles.run_command(kCmEditAdd);
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].first, static_cast<const TMobile*>(mobile_at(*area.doc, 2)));
    QCOMPARE(calls[0].second, 2L);
    QCOMPARE(calls[1].second, -1L);

    emit mobiles.list().doubleClicked(mobiles.model().index(0));
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls[2].second, 0L);
  }

  void resets_answer_edit_with_a_message() {
    SampleArea area;
    TAreaListView& resets = area.view("Resets");
    // Resets offer Edit Item, but running it only shows a message.
    QVERIFY(resets.command_enabled(kCmEditItem));
    resets.run_command(kCmEditItem);
    QCOMPARE(area.gui.ui.messages(), (std::vector<std::string>{"Sorry, Reset editing is not ready."}));
  }

  void del_asks_before_it_deletes_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("answers");  // 1 Yes, 0 No, 2 Cancel, in order
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("object, yes") << "Objects" << 1 << QList<int>{1} << 1 << true;
    QTest::newRow("object, no") << "Objects" << 1 << QList<int>{0} << 1 << false;
    // The smithy has the smith reset into it: the menu's own question
    // follows, whether the placement goes too (No keeps it, Cancel the room).
    QTest::newRow("room, yes and yes") << "Rooms" << 3 << QList<int>{1, 1} << 2 << true;
    QTest::newRow("room, yes and no") << "Rooms" << 3 << QList<int>{1, 0} << 2 << true;
    QTest::newRow("room, yes and cancel") << "Rooms" << 3 << QList<int>{1, 2} << 2 << false;
    QTest::newRow("room, no") << "Rooms" << 3 << QList<int>{0} << 1 << false;
    QTest::newRow("door reset, yes") << "Resets" << 2 << QList<int>{1} << 1 << true;
    QTest::newRow("door reset, no") << "Resets" << 2 << QList<int>{0} << 1 << false;
  }
  void del_asks_before_it_deletes() {
    QFETCH(QString, view);
    QFETCH(int, row);
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    QFETCH(bool, deleted);
    SampleArea area;
    TAreaListView& list = area.view(qPrintable(view));
    list.select_row(row);
    const QStringList before = lines_of(list);
    // Queues the answers, in order, for the questions the delete asks.
    for (int answer : answers) area.gui.ui.answers.push_back(answer == 1 ? Answer::Yes : answer == 2 ? Answer::Cancel : Answer::No);

    // Delete is pressed on the list widget itself, so the key goes through the view's key handling
    // rather than through the command.
    QTest::keyClick(&list.list(), Qt::Key_Delete);
    const std::vector<std::string> asked = area.gui.ui.questions();
    QCOMPARE(int(asked.size()), questions);
    QCOMPARE(area.gui.ui.log.front().caption, std::string("BRAMBLEGATE"));
    // The first question names the line as shown, with its runs of whitespace made single by
    // simplified.
    QCOMPARE(QString::fromStdString(asked.front()), QStringLiteral("Delete %1?").arg(before[row].simplified()));
    QStringList expected = before;
    if (deleted) expected.removeAt(row);
    QCOMPARE(lines_of(list), expected);
    // Only an actual delete marks the document changed.
    QCOMPARE(area.doc->is_dirty(), deleted);
  }

  void del_in_resets_names_what_goes_with_a_placement_and_other_keys_leave_the_line() {
    SampleArea area;
    TAreaListView& resets = area.view("Resets");
    resets.select_row(5);  // the burly smith, wearing his hammer
    QVERIFY(resets.model().line_text(5).contains("the burly smith"));
    const QStringList before = lines_of(resets);
    area.gui.ui.answers.push_back(Answer::No);
    // No to the group's question leaves every line in place.
    QTest::keyClick(&resets.list(), Qt::Key_Delete);
    // One question, the group's own, naming the hammer.
    QCOMPARE(area.gui.ui.questions().size(), size_t(1));
    QVERIFY(area.gui.ui.questions()[0].find("a smith's hammer") != std::string::npos);
    QCOMPARE(lines_of(resets), before);
    // Yes removes the M line and the hammer's E line together, as one undo step that a single undo
    // reverses whole.
    area.gui.ui.answers.push_back(Answer::Yes);
    QTest::keyClick(&resets.list(), Qt::Key_Delete);
    QCOMPARE(lines_of(resets).size(), before.size() - 2);
    QCOMPARE(area.doc->history().step_count(), size_t(1));
    area.doc->history().undo();
    QCOMPARE(lines_of(resets), before);

    TAreaListView& rooms = area.view("Rooms");
    rooms.select_row(1);
    const size_t asked = area.gui.ui.questions().size();
    // Ctrl+Delete and Backspace are not Delete: they ask no question and remove nothing.
    QTest::keyClick(&rooms.list(), Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(&rooms.list(), Qt::Key_Backspace);
    QCOMPARE(area.gui.ui.questions().size(), asked);
    QCOMPARE(rooms.model().rowCount(), int(area.doc->rooms.size()));
    QCOMPARE(lines_of(resets), before);
  }

  void reset_lines_set_their_comments_apart() {
    SampleArea area;
    const QStringList lines = lines_of(area.view("Resets"));
    // Lines keep the file's comments: the first reset line is a whole-line comment, and no line is
    // blank.
    QCOMPARE(lines[0], QStringLiteral("* The ferry house door starts locked."));
    for (const QString& line : lines) QVERIFY2(!line.trimmed().isEmpty(), qPrintable(line));
    // The tab before the comment in the file sets it apart.
    QVERIFY2(lines[3].endsWith(QStringLiteral(")\t* the old ferryman")), qPrintable(lines[3]));
  }

  void a_line_break_in_a_help_shows_as_a_blank_data() {
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("line");
    // Each row pairs keywords containing line breaks with the line expected: each break becomes
    // one blank, \r\n counts as one break, and two line feeds give two blanks.
    QTest::newRow("line feed") << "GREETING\nHELLO" << "0: GREETING HELLO";
    QTest::newRow("carriage return and line feed") << "GREETING\r\nHELLO" << "0: GREETING HELLO";
    QTest::newRow("two line feeds") << "A\n\nB" << "0: A  B";
  }
  void a_line_break_in_a_help_shows_as_a_blank() {
    QFETCH(QString, keywords);
    QFETCH(QString, line);
    SampleArea area;
    TAreaListView& helps = area.view("Helps");
    const int rows = helps.model().rowCount();
    THelpData help;
    // The level, 0, leads the line before the colon.
    help.help_level = 0;
    help.keywords = keywords.toStdString();
    store_help(*area.doc, help, -1);
    QCOMPARE(helps.model().rowCount(), rows + 1);
    // The model's display text and the printed line must agree.
    QCOMPARE(helps.model().data(helps.model().index(rows), Qt::DisplayRole).toString(), line);
    QCOMPARE(lines_of(helps).last(), line);
  }

  void copy_and_cut_put_the_record_on_the_clipboard() {
    SampleArea area;
    TAreaListView& rooms = area.view("Rooms");
    rooms.select_row(0);
    // Copy through the window's action writes the selected room once, with its vnum 9901 in the
    // text.
    area.gui.app->main_window().action(kCmEditCopy)->trigger();
    QCOMPARE(area.gui.clipboard.writes, 1);
    QVERIFY(area.gui.clipboard.text.find("#9901") != std::string::npos);

    TAreaListView& helps = area.view("Helps");
    const int rows = helps.model().rowCount();
    helps.select_row(0);
    helps.run_command(kCmEditCut);  // helps are not copied, but deleted
    // The write count staying at 1 shows nothing went to the clipboard, while the row count drops
    // by one.
    QCOMPARE(area.gui.clipboard.writes, 1);
    QCOMPARE(helps.model().rowCount(), rows - 1);
  }
};

QTEST_MAIN(ListViewsTest)
#include "list_views_test.moc"
