#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <optional>

class QPainter;
class QPrinter;
class QWidget;

namespace brg::app {

class TAreaView;

// One run of text on a printed page: where its baseline starts, in device
// units from the printable area's top left corner.
struct PrintedText {
  QPointF baseline;
  QString text;

  bool operator==(const PrintedText&) const = default;
};

// Line printing of a view: the lines of a list view, one per printed line
// in the print font; a view that is not made of lines paints each page.
// Tabs are expanded here, with the printer's own font metrics, into runs
// placed at the tab stops, so that the paper and the preview (which draw
// the same runs) agree whatever the resolution of the device drawn on.
class ViewPrintout {
 public:
  explicit ViewPrintout(TAreaView& view);

  // Lays the view out on the printable area of the printer's pages.
  void layout(QPrinter& printer);

  // Lines / lines per page + 1: lines that exactly fill k pages give k + 1
  // pages, the last one empty.
  static int page_count_for(int lines, int lines_per_page);

  int page_count() const { return page_count_; }
  int lines_per_page() const { return lines_per_page_; }
  int line_height() const { return line_height_; }
  bool has_lines() const { return lines_.has_value(); }
  QRectF paper_rect() const { return paper_; }        // device units
  QRectF printable_rect() const { return printable_; }  // within the paper

  // The distance between two tab stops: eight widths of an "x".
  qreal tab_width() const { return tab_width_; }
  // The runs of text of page 1.., in the order they are drawn.
  QList<PrintedText> page_texts(int page) const;
  // The runs of one line, its top at y.
  QList<PrintedText> line_texts(const QString& line, qreal y) const;

  // Draws page 1.. in device units, the origin at the printable area's top
  // left corner.
  void print_page(QPainter& painter, int page) const;

 private:
  TAreaView* view_;
  std::optional<QStringList> lines_;
  QFont font_;
  std::optional<QFontMetricsF> metrics_;  // of the font on the printer
  qreal tab_width_ = 80;
  int line_height_ = 10;
  int lines_per_page_ = 1;
  int page_count_ = 1;
  QRectF paper_;
  QRectF printable_;
};

// Prints pages first..last (0, 0: every page) on the printer; false when
// the printer could not be used.
bool print_view(TAreaView& view, QPrinter& printer, int first_page = 0, int last_page = 0);
// The same for a printout already made, laid out again for the printer as
// it is now.
bool print_pages(ViewPrintout& printout, QPrinter& printer, int first_page = 0, int last_page = 0);

// The standard print dialog for the view, then the printing; a failure is
// reported to the user.
void run_print_dialog(TAreaView& view, QPrinter& printer, QWidget* owner);

}  // namespace brg::app
