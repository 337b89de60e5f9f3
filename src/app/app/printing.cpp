/*
 * Lays out and prints a view's pages. A ViewPrintout takes the view's print lines once. Its
 * layout() must run against a printer before page counts, texts or printing mean anything, because
 * it sets the font, line height, tab width and the paper and printable rectangles. When there are
 * lines, each page prints a slice of them, split into runs at tab stops; otherwise the view paints
 * the page itself. print_pages() and run_print_dialog() drive a page range, and the dialog path
 * reports failures through the document's user interface.
 */
#include "app/app/printing.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>

#include "app/app/qt_text.h"
#include "app/views/area_view.h"
#include "core/model/area_document.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

// Height of the print font in pixels of a 96-dpi page; scaled to the
// printer's resolution so that it prints at the same size everywhere.
constexpr int kPrintFontHeight = 12;
constexpr int kFallbackLineHeight = 10;
constexpr int kTabStopCharacters = 8;

QFont print_font(const QPrinter& printer) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(QFont::Normal);
  // At 600 dpi this is 12 * 600 / 96 = 75 pixels; qMax keeps a very low resolution from giving a
  // size of 0.
  font.setPixelSize(qMax(1, qRound(kPrintFontHeight * printer.logicalDpiY() / 96.0)));
  return font;
}

QString print_target(const QPrinter& printer) {
  if (!printer.outputFileName().isEmpty())
    return QStringLiteral("the file %1").arg(QDir::toNativeSeparators(printer.outputFileName()));
  if (!printer.printerName().isEmpty()) return QStringLiteral("the printer %1").arg(printer.printerName());
  return QStringLiteral("the printer");
}

}  // namespace

ViewPrintout::ViewPrintout(TAreaView& view) : view_(&view), lines_(view.print_lines()) {}

int ViewPrintout::page_count_for(int lines, int lines_per_page) {
  // For example, 25 lines at 10 per page give 3 pages and 0 lines give 1; qMax guards against
  // dividing by zero.
  return lines / qMax(1, lines_per_page) + 1;
}

void ViewPrintout::layout(QPrinter& printer) {
  font_ = print_font(printer);
  QFontMetrics metrics(font_, &printer);
  line_height_ = metrics.height() + metrics.leading();
  if (line_height_ <= 0) line_height_ = kFallbackLineHeight;
  // The metrics are kept for line_texts(), which returns no runs until layout() has run.
  metrics_.emplace(font_, &printer);
  tab_width_ = kTabStopCharacters * metrics_->horizontalAdvance(QLatin1Char('x'));
  if (tab_width_ <= 0) tab_width_ = kTabStopCharacters * kFallbackLineHeight / 2;
  paper_ = printer.paperRect(QPrinter::DevicePixel);
  printable_ = printer.pageRect(QPrinter::DevicePixel);
  lines_per_page_ = qMax(1, int(printable_.height()) / line_height_);
  // Without print lines the view paints a single page itself.
  page_count_ = lines_ ? page_count_for(int(lines_->size()), lines_per_page_) : 1;
}

QList<PrintedText> ViewPrintout::line_texts(const QString& line, qreal y) const {
  QList<PrintedText> runs;
  if (!metrics_) return runs;
  const qreal baseline = y + metrics_->ascent();
  qreal x = 0;
  qsizetype start = 0;
  // An empty line, or the text after a trailing tab, ends the loop with no run added.
  while (start <= line.size()) {
    qsizetype tab = line.indexOf(QLatin1Char('\t'), start);
    const qsizetype end = tab < 0 ? line.size() : tab;
    const QString run = line.mid(start, end - start);
    if (!run.isEmpty()) {
      runs.append(PrintedText{QPointF(x, baseline), run});
      x += metrics_->horizontalAdvance(run);
    }
    if (tab < 0) break;
    // The next stop strictly after the text so far.
    x = (std::floor(x / tab_width_) + 1) * tab_width_;
    start = tab + 1;
  }
  return runs;
}

QList<PrintedText> ViewPrintout::page_texts(int page) const {
  QList<PrintedText> runs;
  if (!lines_ || page < 1) return runs;
  const qsizetype first = qsizetype(page - 1) * lines_per_page_;
  for (int i = 0; i < lines_per_page_ && first + i < lines_->size(); ++i)
    runs.append(line_texts(lines_->at(first + i), qreal(i) * line_height_));
  return runs;
}

void ViewPrintout::print_page(QPainter& painter, int page) const {
  if (!lines_) {
    view_->paint_page(painter, QRect(QPoint(0, 0), printable_.size().toSize()));
    return;
  }
  painter.save();
  painter.setFont(font_);
  painter.setPen(Qt::black);
  for (const PrintedText& run : page_texts(page)) painter.drawText(run.baseline, run.text);
  painter.restore();
}

bool print_view(TAreaView& view, QPrinter& printer, int first_page, int last_page) {
  ViewPrintout printout(view);
  return print_pages(printout, printer, first_page, last_page);
}

bool print_pages(ViewPrintout& printout, QPrinter& printer, int first_page, int last_page) {
  printout.layout(printer);
  if (first_page <= 0) first_page = 1;
  // Zero or negative bounds mean the first or last page, and a last page beyond the count is cut
  // to the count.
  if (last_page <= 0 || last_page > printout.page_count()) last_page = printout.page_count();
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (int page = first_page; page <= last_page; ++page) {
    // begin() opened the first sheet, so only later pages need newPage().
    if (page != first_page) printer.newPage();
    printout.print_page(painter, page);
  }
  return painter.end();
}

void run_print_dialog(TAreaView& view, QPrinter& printer, QWidget* owner) {
  ViewPrintout printout(view);
  printout.layout(printer);
  QPrintDialog dialog(&printer, owner);
  // The layout comes first so that the dialog's page range matches this printer.
  dialog.setMinMax(1, printout.page_count());
  dialog.setFromTo(1, printout.page_count());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (dialog.exec() != QDialog::Accepted) return;
  int first = 0, last = 0;
  // Any other range choice leaves 0 and 0, which print_pages() reads as every page.
  if (printer.printRange() == QPrinter::PageRange) {
    first = printer.fromPage();
    last = printer.toPage();
  }
  // The lines gathered above are printed; the dialog may have changed the
  // paper, so they are laid out again.
  if (print_pages(printout, printer, first, last)) return;
  const QString text = QStringLiteral("Could not print %1 - %2 on %3.")
                           .arg(QFile::decodeName(QByteArray::fromStdString(view.document().title())),
                                view.view_name(), print_target(printer));
  view.document().app().ui().error(kCaptionApp, from_qt(text));
}

}  // namespace brg::app
