// Printing of a list: the page count rule, a PDF of the pages, the preview.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <cmath>
#include <QTest>
#include <QTimer>

#include "app/app/document_manager.h"
#include "app/app/print_preview.h"
#include "app/app/printing.h"
#include "app/views/area_list_view.h"
#include "core/docops/record_ops.h"
#include "core/model/area_document.h"
#include "gui_fixture.h"
#include "recording_paint_device.h"

using namespace brg;
using namespace brg::app;

namespace {

// Counts page objects by matching "/Type /Page" followed by a newline, carriage return, slash, '>'
// or space, which leaves out "/Type /Pages". If the file cannot be opened it returns -1, so any
// comparison with a real page count fails.
int pdf_pages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray data = file.readAll();
  // Page objects, not the page tree (/Type /Pages).
  return int(data.count("/Type /Page\n") + data.count("/Type /Page\r") + data.count("/Type /Page/") +
             data.count("/Type /Page>") + data.count("/Type /Page "));
}

}  // namespace

class PrintingTest : public QObject {
  Q_OBJECT

 private slots:
  // Expected counts follow lines / per_page + 1 in integer division: 0 lines give 1 page, 49 give
  // 1, exactly 50 give 2 because a full page is followed by an empty one, and 101 give 101 / 50 +
  // 1 = 3.
  void page_count_has_one_page_more_than_the_lines_fill_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("per_page");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty") << 0 << 50 << 1;
    QTest::newRow("part of a page") << 49 << 50 << 1;
    QTest::newRow("exactly one page") << 50 << 50 << 2;
    QTest::newRow("two and a bit") << 101 << 50 << 3;
  }
  void page_count_has_one_page_more_than_the_lines_fill() {
    QFETCH(int, lines);
    QFETCH(int, per_page);
    QFETCH(int, pages);
    // Checks the static rule without any printer or layout.
    QCOMPARE(ViewPrintout::page_count_for(lines, per_page), pages);
  }

  void a_list_prints_to_pdf_page_by_page() {
    GuiApp gui;
    gui.ui.inputs.push_back(std::string("100"));
    TAreaDocument* doc = gui.app->documents().create_new();
    QVERIFY(doc);
    // The view is cast to a list view so it can be handed to ViewPrintout and print_view; the
    // input "100" is queued before create_new to answer the prompt it raises.
    auto* helps = static_cast<TAreaListView*>(gui.app->documents().add_view(*doc, 3));

    QPrinter& printer = gui.app->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A6 keeps the number of lines per page small, so filling two pages takes few records.
    printer.setPageSize(QPageSize(QPageSize::A6));
    const QString pdf = QString::fromStdString(gui.config.file("helps.pdf"));
    printer.setOutputFileName(pdf);

    // With no records the layout still gives one page, matching the "empty" row of the rule.
    ViewPrintout empty(*helps);
    empty.layout(printer);
    const int per_page = empty.lines_per_page();
    // The loop below relies on a real number of lines per page.
    QVERIFY(per_page > 5);
    QCOMPARE(empty.page_count(), 1);

    // Exactly two pages of lines: a third, empty page follows.
    for (int i = 0; i < 2 * per_page; ++i) {
      THelpData help;
      help.help_level = int16_t(i);
      help.keywords = "KEYWORD" + std::to_string(i);
      store_help(*doc, help, -1);
    }
    // Exactly 2 * per_page records are stored, so the rule gives 2 + 1 = 3 pages, and the PDF
    // written from them must hold the same 3 pages.
    ViewPrintout full(*helps);
    full.layout(printer);
    QCOMPARE(full.page_count(), 3);
    QVERIFY(print_view(*helps, printer));
    QCOMPARE(pdf_pages(pdf), 3);

    // Printing again with 2, 2 overwrites the same output file, and the new PDF holds a single
    // page.
    QVERIFY(print_view(*helps, printer, 2, 2));
    QCOMPARE(pdf_pages(pdf), 1);
  }

  void print_reports_a_printer_that_cannot_be_used_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fails");
    // The second row points into a folder that does not exist, so the PDF cannot be written.
    QTest::newRow("file written") << "rooms.pdf" << false;
    QTest::newRow("folder missing") << "missing/rooms.pdf" << true;
  }
  void print_reports_a_printer_that_cannot_be_used() {
    QFETCH(QString, file);
    QFETCH(bool, fails);
    GuiApp gui;
    gui.ui.inputs.push_back(std::string("100"));
    TAreaDocument* doc = gui.app->documents().create_new();
    QVERIFY(doc);
    TAreaView* rooms = gui.app->documents().views_of(*doc).first();
    QPrinter& printer = gui.app->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QString::fromStdString(gui.config.file(file.toStdString()));
    printer.setOutputFileName(pdf);
    // Earlier messages are dropped so that only what the print reports is counted.
    gui.ui.log.clear();

    // The print dialog is answered as if OK was pressed with the printer as it is.
    QTimer answer;
    // run_print_dialog blocks in the modal print dialog, so the timer checks every 20 ms and
    // accepts whatever modal dialog is active.
    connect(&answer, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(QDialog::Accepted);
    });
    answer.start(20);
    run_print_dialog(*rooms, printer, nullptr);
    answer.stop();

    // The file exists exactly when printing should succeed; a successful print logs nothing.
    QCOMPARE(QFile::exists(pdf), !fails);
    if (!fails) {
      QVERIFY(gui.ui.log.empty());
      return;
    }
    // A failure gives one Stop message with the program's caption, and its text names both the
    // view's title and the output path.
    QCOMPARE(gui.ui.log.size(), size_t(1));
    QCOMPARE(gui.ui.log[0].caption, std::string("BRAMBLEGATE"));
    QCOMPARE(gui.ui.log[0].icon, MessageIcon::Stop);
    const QString text = QString::fromStdString(gui.ui.log[0].text);
    QVERIFY2(text.contains("Untitled - Rooms") && text.contains(pdf), qPrintable(text));
  }

  // The Resets of the sample end their lines in a tab and a comment.
  void the_paper_draws_what_the_preview_shows_tabs_included() {
    GuiApp gui("Mode=6\n");
    TAreaDocument* doc = gui.app->documents().open_path(QString::fromStdString(gui.sample_copy("sample.are")));
    QVERIFY(doc);
    TAreaView* resets = gui.app->documents().add_view(*doc, gui.app->documents().template_index("Resets"));
    QPrinter& printer = gui.app->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    ViewPrintout printout(*resets);
    printout.layout(printer);

    // The recording device collects each drawn text run, sized to the paper at the printer's
    // resolution, so that page 1 can be compared run for run with the preview.
    RecordingPaintDevice paper(printout.paper_rect().size().toSize(), printer.resolution());
    {
      QPainter painter(&paper);
      printout.print_page(painter, 1);
    }
    QVERIFY(!paper.runs().isEmpty());

    TPrintPreview preview(*resets, printer);
    preview.show();
    auto* pages = preview.findChild<QWidget*>(QStringLiteral("pages"));
    QVERIFY(pages);
    // The preview's "pages" widget is rendered at 96 dpi, yet each run must match the paper's in
    // text and position.
    RecordingPaintDevice screen(pages->size(), 96);
    pages->render(&screen);
    QCOMPARE(screen.runs().size(), paper.runs().size());
    for (qsizetype i = 0; i < paper.runs().size(); ++i) {
      QCOMPARE(screen.runs()[i].text, paper.runs()[i].text);
      QCOMPARE(screen.runs()[i].position, paper.runs()[i].position);
    }

    // A comment starts at the first tab stop after its reset, well inside
    // the page.
    const QStringList lines = *resets->print_lines();
    // Finds the reset line for the room whose comment, "* River lane east door", follows a tab.
    const qsizetype door = lines.indexOf(QRegularExpression("^Room .*\t\\* River lane east door$"));
    QVERIFY(door >= 0);
    const QList<PrintedText> runs = printout.line_texts(lines[door], 0);
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs[1].text, QStringLiteral("* River lane east door"));
    // A whole number of tab widths means the comment starts exactly on a tab stop.
    const qreal stops = runs[1].baseline.x() / printout.tab_width();
    QCOMPARE(stops, std::round(stops));
    QVERIFY(runs[1].baseline.x() > runs[0].baseline.x());
    QVERIFY(runs[1].baseline.x() < printout.printable_rect().width() / 2);
    // Each tab-separated part is drawn as its own run, so a sheet with tabbed lines has more runs
    // than lines.
    QVERIFY(paper.runs().size() > lines.size());  // a run per tab-separated part
  }

  void tabs_move_to_the_next_stop_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("stops");  // tab stops of the runs' starts, -1: not at a stop
    // Expected starts are counted in tab widths: a leading tab starts the text at stop 1, two tabs
    // after "a" reach stop 2, a trailing tab adds no empty run, and ten "w"s are wider than one
    // tab, so the tab after them moves to stop 2.
    QTest::newRow("no tab") << "plain line" << QStringList{"plain line"} << QList<int>{0};
    QTest::newRow("leading tab") << "\tafter" << QStringList{"after"} << QList<int>{1};
    QTest::newRow("two tabs") << "a\t\tb" << QStringList{"a", "b"} << QList<int>{0, 2};
    QTest::newRow("trailing tab") << "a\t" << QStringList{"a"} << QList<int>{0};
    QTest::newRow("text past a stop") << "wwwwwwwwww\tb" << QStringList{"wwwwwwwwww", "b"} << QList<int>{0, 2};
  }
  void tabs_move_to_the_next_stop() {
    QFETCH(QString, line);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, stops);
    GuiApp gui;
    gui.ui.inputs.push_back(std::string("100"));
    TAreaDocument* doc = gui.app->documents().create_new();
    ViewPrintout printout(*gui.app->documents().views_of(*doc).first());
    printout.layout(gui.app->printer());
    const QList<PrintedText> runs = printout.line_texts(line, 0);
    QStringList got;
    for (const PrintedText& run : runs) got.append(run.text);
    QCOMPARE(got, texts);
    // Starts must equal stop * tab_width exactly, with no rounding allowed.
    for (qsizetype i = 0; i < runs.size(); ++i)
      QCOMPARE(runs[i].baseline.x(), stops[i] * printout.tab_width());
  }

  void preview_moves_one_page_at_a_time() {
    GuiApp gui;
    gui.ui.inputs.push_back(std::string("100"));
    TAreaDocument* doc = gui.app->documents().create_new();
    auto* helps = static_cast<TAreaListView*>(gui.app->documents().add_view(*doc, 3));
    QPrinter& printer = gui.app->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A6));
    ViewPrintout layout(*helps);
    layout.layout(printer);
    // 2 * lines_per_page + 1 records give (2L + 1) / L + 1 = 3 pages under the page count rule.
    for (int i = 0; i < 2 * layout.lines_per_page() + 1; ++i) store_help(*doc, THelpData(), -1);

    TPrintPreview preview(*helps, printer);
    QCOMPARE(preview.windowTitle(), QStringLiteral("Print Preview"));
    QCOMPARE(preview.page_count(), 3);
    QCOMPARE(preview.page_indicator(), QStringLiteral("Page 1"));
    // Going back from page 1 keeps page 1, and current_page counts from 1.
    preview.previous_page();
    QCOMPARE(preview.current_page(), 1);
    preview.next_page();
    QCOMPARE(preview.page_indicator(), QStringLiteral("Page 2"));
    // In two-page mode the indicator names both pages shown; from page 2, going forward stays on 2
    // because 2 - 3 already shows the last page.
    preview.show_two_pages(true);
    QCOMPARE(preview.page_indicator(), QStringLiteral("Page 2 - 3"));
    preview.next_page();
    QCOMPARE(preview.current_page(), 2);  // 3 is the last page
    preview.previous_page();
    QCOMPARE(preview.page_indicator(), QStringLiteral("Page 1 - 2"));
    preview.show_two_pages(false);
    QCOMPARE(preview.page_indicator(), QStringLiteral("Page 1"));
    preview.show();
    QVERIFY(!preview.grab().isNull());
  }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
