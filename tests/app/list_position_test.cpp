// Long lists keep their place after a delete: the selected line stays in
// view, and a list built again keeps its top line, also while the lines are
// still being laid out in batches.
#include <QListView>
#include <QScrollBar>
#include <QTest>

#include "app/app/commands.h"
#include "app/app/document_manager.h"
#include "app/app/main_window.h"
#include "app/views/area_list_model.h"
#include "app/views/area_list_view.h"
#include "core/model/area_document.h"
#include "gui_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// A ROM 2.4 area of rooms 1..rooms; with placements, the one mobile is
// reset into each of them.
std::string long_area(int rooms, bool placements) {
  // The header's range 1 32767 covers every vnum the data rows use, up to 32767 rooms. Each room
  // has an empty description and ends with S.
  std::string text = "#AREA\nlong.are~\nLong~\n{ 1 10} Test  Long~\n1 32767\n\n#MOBILES\n";
  // Defines the single mobile, vnum 1, that every placement resets.
  text += "#1\nguard~\nthe guard~\nA guard stands here.\n~\nA guard.\n~\nhuman~\n"
          "ABG 0 0 0\n5 0 2d8+20 1d1+99 1d4+1 punch\n6 6 6 8\n0 0 0 0\n"
          "stand stand male 40\n0 0 medium 0\n#0\n\n#ROOMS\n";
  for (int vnum = 1; vnum <= rooms; ++vnum)
    text += "#" + std::to_string(vnum) + "\nRoom " + std::to_string(vnum) + "~\n~\n0 0 0\nS\n";
  text += "#0\n\n#RESETS\n";
  if (placements)
    for (int vnum = 1; vnum <= rooms; ++vnum) text += "M 0 1 99 " + std::to_string(vnum) + " 1\n";
  return text + "S\n\n#$\n";
}

struct LongArea {
  // The window is shown at a fixed size so the lists have a real viewport to scroll and to test
  // for visibility.
  GuiApp gui{"Mode=6\n"};
  TAreaDocument* doc = nullptr;

  LongArea(int rooms, bool placements) {
    const std::string path = gui.config.write("long.are", long_area(rooms, placements));
    thornMainWindow& window = gui.app->main_window();
    window.resize(900, 640);
    window.show();
    doc = gui.app->documents().open_path(QString::fromStdString(path));
  }

  // Returns the document's open view with this name, or adds one. The cast holds only for list
  // views such as Rooms and Mob Resets.
  TAreaListView& view(const char* name) {
    TDocManager& docs = gui.app->documents();
    for (TAreaView* v : docs.views_of(*doc))
      if (v->view_name() == QLatin1String(name)) return static_cast<TAreaListView&>(*v);
    return static_cast<TAreaListView&>(*docs.add_view(*doc, docs.template_index(name)));
  }
};

// A row counts as visible only when its rectangle is not empty, as it is for a line not laid out
// yet, and lies wholly inside the viewport.
bool fully_visible(const TAreaListView& view, int row) {
  const QRect line = view.list().visualRect(view.model().index(row));
  return !line.isEmpty() && view.list().viewport()->rect().contains(line);
}

// Shows row top at the top of the list with row selected, as a user
// scrolling there and clicking would.
bool place(TAreaListView& view, int top, int row) {
  // The list lays its lines out in batches, so the function waits for that to finish before
  // selecting and scrolling, and gives false if the wait times out.
  if (!QTest::qWaitFor([&] { return view.list().laid_out(); })) return false;
  view.select_row(row);
  // The scroll comes after the selection so that the final position is the one asked for; the
  // check confirms both.
  view.list().scrollTo(view.model().index(top), QAbstractItemView::PositionAtTop);
  return view.top_row() == top && fully_visible(view, row);
}

}  // namespace

class ListPositionTest : public QObject {
  Q_OBJECT

 private slots:
  void a_deleted_line_is_followed_by_a_visible_selection_data() {
    QTest::addColumn<int>("rooms");
    QTest::addColumn<int>("line");
    // The second row reaches the top of the vnum range, 32767 rooms.
    QTest::newRow("800 of 1,500") << 1500 << 799;
    QTest::newRow("16,000 of 32,767") << 32767 << 15999;
  }
  void a_deleted_line_is_followed_by_a_visible_selection() {
    QFETCH(int, rooms);
    QFETCH(int, line);
    LongArea area(rooms, false);
    QCOMPARE(int(area.doc->rooms.size()), rooms);
    TAreaListView& list = area.view("Rooms");
    // Puts five lines above the selection at the top. After the delete, the same row number must
    // hold what was the next line, still selected and fully visible.
    QVERIFY(place(list, line - 5, line));
    const QString next = list.model().line_text(line + 1);

    list.run_command(kCmEditDelete);
    QVERIFY(QTest::qWaitFor([&] { return list.list().laid_out(); }));
    // Events run once more after layout so that pending updates are applied before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(list.model().rowCount(), rooms - 1);
    QCOMPARE(list.selected_row(), line);
    QCOMPARE(list.model().line_text(line), next);
    QVERIFY2(fully_visible(list, line), qPrintable(QStringLiteral("top line %1").arg(list.top_row())));
  }

  // Reuses the same rows, so both tests run on the same two area sizes.
  void a_rebuilt_list_keeps_its_top_line_data() { a_deleted_line_is_followed_by_a_visible_selection_data(); }
  void a_rebuilt_list_keeps_its_top_line() {
    QFETCH(int, rooms);
    QFETCH(int, line);
    LongArea area(rooms, true);
    TAreaListView& placements = area.view("Mob Resets");
    QCOMPARE(placements.model().rowCount(), rooms);
    QVERIFY(place(placements, line - 9, line));
    const QString next = placements.model().line_text(line + 1);

    placements.run_command(kCmEditDelete);
    QVERIFY(QTest::qWaitFor([&] { return placements.list().laid_out(); }));
    QCoreApplication::processEvents();
    QCOMPARE(placements.model().rowCount(), rooms - 1);
    QCOMPARE(placements.top_row(), line - 9);
    QCOMPARE(placements.selected_row(), line);
    QCOMPARE(placements.model().line_text(line), next);
    QVERIFY(fully_visible(placements, line));
  }

  void a_line_deleted_in_another_view_leaves_the_place_alone() {
    LongArea area(1500, false);
    TAreaListView& first = area.view("Rooms");
    TAreaListView& second = static_cast<TAreaListView&>(
        *area.gui.app->documents().add_view(*area.doc, area.gui.app->documents().template_index("Rooms")));
    // Each view keeps its own place. The delete in the second view removes row 105, above the
    // first view's top of 1000, so that top becomes 999 and its selection 1003 becomes 1002.
    QVERIFY(place(first, 1000, 1003));
    QVERIFY(place(second, 100, 105));

    second.run_command(kCmEditDelete);
    QVERIFY(QTest::qWaitFor([&] { return first.list().laid_out() && second.list().laid_out(); }));
    QCoreApplication::processEvents();
    // The first view's lines moved up by one below the removed line.
    QCOMPARE(first.selected_row(), 1002);
    QCOMPARE(first.top_row(), 999);
    QVERIFY(fully_visible(first, 1002));
  }
};

QTEST_MAIN(ListPositionTest)
#include "list_position_test.moc"
