// Steps over a whole collection (Mobs stronger) tell the views of every
// record: the views answer the burst once, and end as a single edit would
// leave them. The list's line width follows the widest line drawn.
#include <QAction>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "app/app/commands.h"
#include "app/app/document_manager.h"
#include "app/app/main_window.h"
#include "app/app/mdi_windows.h"
#include "app/views/area_list_model.h"
#include "app/views/area_list_view.h"
#include "core/docops/area_ops.h"
#include "core/docops/record_ops.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"
#include "gui_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// The sample area with enough mobiles that a step over all of them is a
// burst, saved, with its Mobiles view open.
struct ManyMobiles {
  static constexpr int kAdded = 60;
  GuiApp gui{"Mode=6\n"};
  TAreaDocument* doc = nullptr;
  TAreaListView* mobiles = nullptr;

  ManyMobiles() {
    TDocManager& docs = gui.app->documents();
    doc = docs.open_path(QString::fromStdString(gui.sample_copy("sample.are")));
    for (int i = 0; i < kAdded; ++i) store_mobile(*doc, *new_mobile(*doc), -1);
    docs.save(*doc, nullptr);
    mobiles = static_cast<TAreaListView*>(docs.add_view(*doc, docs.template_index("Mobiles")));
    QCoreApplication::processEvents();
  }
};

}  // namespace

class WholeAreaStepsTest : public QObject {
  Q_OBJECT

 private slots:
  void a_step_over_every_mobile_is_answered_at_its_start_and_end() {
    ManyMobiles area;
    TAreaListView& mobiles = *area.mobiles;
    mobiles.select_row(0);
    QVERIFY(!area.doc->is_dirty());
    QSignalSpy changed(&area.gui.app->documents(), &TDocManager::document_changed);
    QSignalSpy current(mobiles.list().selectionModel(), &QItemSelectionModel::currentChanged);

    make_mobiles_stronger(*area.doc);
    const int rows = mobiles.model().rowCount();
    QVERIFY(rows > ManyMobiles::kAdded);
    // The first lines are selected as a single edit's would be, and the
    // unsaved-changes state shows at once.
    QVERIFY(current.size() < 10);
    QVERIFY(changed.size() <= 2);
    QVERIFY(area.gui.app->main_window().children().first()->isWindowModified());

    QCoreApplication::processEvents();
    // The end of the step: its last line selected, the listeners told once.
    QCOMPARE(mobiles.selected_row(), rows - 1);
    QVERIFY(current.size() < 11);
    QVERIFY(changed.size() <= 3);
    QVERIFY(area.gui.app->main_window().action(kCmEditUndo)->text().contains(QStringLiteral("Stronger Mobiles")));
  }

  void a_few_stored_lines_are_each_selected_as_they_come() {
    ManyMobiles area;
    TAreaListView& mobiles = *area.mobiles;
    for (const int row : {3, 1, 4}) {
      store_mobile(*area.doc, *mobile_at(*area.doc, row), row);
      QCOMPARE(mobiles.selected_row(), row);
    }
  }

  void the_lines_are_as_wide_as_the_widest_line_drawn() {
    ManyMobiles area;
    TAreaListView& mobiles = *area.mobiles;
    thornMainWindow& window = area.gui.app->main_window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    mobiles.list().grab();
    QCoreApplication::processEvents();
    const int before = mobiles.list().horizontalScrollBar()->maximum();

    TMobile wide = *mobile_at(*area.doc, 0);
    wide.short_descr = std::string(200, 'W');
    store_mobile(*area.doc, wide, 0);
    mobiles.list().scrollToTop();
    mobiles.list().grab();  // the wide line is drawn
    QTRY_VERIFY(mobiles.list().horizontalScrollBar()->maximum() > before);
    QScrollBar* scroll = mobiles.list().horizontalScrollBar();
    const int text = mobiles.list().fontMetrics().horizontalAdvance(mobiles.model().line_text(0));
    // Scrolled to the end, the line's end is in view.
    QVERIFY(scroll->maximum() + mobiles.list().viewport()->width() >= text);
  }
};

QTEST_MAIN(WholeAreaStepsTest)
#include "whole_area_steps_test.moc"
