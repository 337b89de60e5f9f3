/*
 * Shows a view's printout in a dialog, one or two pages at a time. The dialog owns a ViewPrintout
 * that is laid out once for the given printer. The inner PageArea asks the dialog for the current
 * page and how many pages are shown, then has the printout draw each page into a scaled paper
 * rectangle. Every page or layout change ends in update_state(), which refreshes the label and the
 * arrows and repaints the pages.
 */
#include "app/app/print_preview.h"

#include <QActionGroup>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/app/printing.h"

namespace brg::app {

// Draws the shown pages side by side, each scaled to fit, on a grey desk.
class TPrintPreview::PageArea : public QWidget {
 public:
  PageArea(TPrintPreview& preview, const ViewPrintout& printout) : preview_(&preview), printout_(&printout) {
    setMinimumSize(300, 300);
    setAutoFillBackground(true);
    QPalette desk = palette();
    desk.setColor(QPalette::Window, QColor(0x80, 0x86, 0x8c));
    setPalette(desk);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF paper = printout_->paper_rect();
    if (paper.isEmpty()) return;
    // A second slot without a page to show is left out, so the page stays
    // in the middle.
    const int shown = qMin(preview_->pages_shown(), printout_->page_count() - preview_->current_page() + 1);
    const qreal margin = 16;
    // For example, two slots on a 760-pixel-wide area are (760 - 16 * 3) / 2 = 356 pixels each.
    const qreal slot_width = (width() - margin * (shown + 1)) / shown;
    // Whichever of width and height is tighter sets the scale, so the paper keeps its shape.
    const qreal scale = qMin(slot_width / paper.width(), (height() - 2 * margin) / paper.height());
    const QSizeF size = paper.size() * scale;
    for (int i = 0; i < shown; ++i) {
      const int page = preview_->current_page() + i;
      if (page > printout_->page_count()) break;
      const QPointF origin(margin + i * (slot_width + margin) + (slot_width - size.width()) / 2,
                           (height() - size.height()) / 2);
      // A dark copy offset by 3 pixels is drawn first and shows as the page's shadow.
      painter.fillRect(QRectF(origin + QPointF(3, 3), size), QColor(0, 0, 0, 90));
      painter.fillRect(QRectF(origin, size), Qt::white);
      painter.save();
      painter.translate(origin);
      painter.scale(scale, scale);
      // Moves the origin from the paper's corner to the printable area's, so the printout draws in
      // printable coordinates, clipped to that area.
      painter.translate(printout_->printable_rect().topLeft());
      painter.setClipRect(QRectF(QPointF(0, 0), printout_->printable_rect().size()));
      printout_->print_page(painter, page);
      painter.restore();
    }
  }

 private:
  TPrintPreview* preview_;
  const ViewPrintout* printout_;
};

TPrintPreview::TPrintPreview(TAreaView& view, QPrinter& printer, QWidget* parent)
    : QDialog(parent), printout_(std::make_unique<ViewPrintout>(view)) {
  setWindowTitle(QStringLiteral("Print Preview"));
  // The layout must come before PageArea and update_state(), because both read the page count.
  printout_->layout(printer);
  resize(760, 620);

  auto* toolbar = new QToolBar(this);
  previous_ = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowLeft), QStringLiteral("Previous page"), this,
                                 &TPrintPreview::previous_page);
  next_ = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("Next page"), this,
                             &TPrintPreview::next_page);
  toolbar->addSeparator();
  auto* layout_group = new QActionGroup(this);
  QAction* one = toolbar->addAction(QStringLiteral("One page"), this, [this] { show_two_pages(false); });
  QAction* two = toolbar->addAction(QStringLiteral("Two pages"), this, [this] { show_two_pages(true); });
  for (QAction* action : {one, two}) {
    action->setCheckable(true);
    layout_group->addAction(action);
  }
  // Matches two_pages_ starting false.
  one->setChecked(true);
  toolbar->addSeparator();
  indicator_ = new QLabel(this);
  indicator_->setMinimumWidth(90);
  indicator_->setAlignment(Qt::AlignCenter);
  toolbar->addWidget(indicator_);
  toolbar->addSeparator();
  toolbar->addAction(QStringLiteral("Print"), this, &TPrintPreview::print_requested);

  area_ = new PageArea(*this, *printout_);
  area_->setObjectName(QStringLiteral("pages"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->addWidget(toolbar);
  box->addWidget(area_, 1);
  update_state();
}

TPrintPreview::~TPrintPreview() = default;

int TPrintPreview::page_count() const { return printout_->page_count(); }

QString TPrintPreview::page_indicator() const {
  // For example, two pages on a 3-page printout at page 3 show only "Page 3", since there is no
  // page 4.
  if (!two_pages_ || page_ + 1 > page_count()) return QStringLiteral("Page %1").arg(page_);
  return QStringLiteral("Page %1 - %2").arg(page_).arg(page_ + 1);
}

void TPrintPreview::next_page() {
  // Advances one page rather than a whole spread, and only while the last shown page is before the
  // end: with 5 pages shown two at a time, page 4 shows 4 and 5 and stops there.
  if (page_ + pages_shown() - 1 < page_count()) ++page_;
  update_state();
}

void TPrintPreview::previous_page() {
  if (page_ > 1) --page_;
  update_state();
}

void TPrintPreview::show_two_pages(bool two) {
  two_pages_ = two;
  // Switching to two pages while on the last page steps back one, so both slots show a page. A
  // one-page printout has nothing to step back to.
  if (two_pages_ && page_ > 1 && page_ + 1 > page_count()) --page_;
  update_state();
}

void TPrintPreview::update_state() {
  indicator_->setText(page_indicator());
  previous_->setEnabled(page_ > 1);
  next_->setEnabled(page_ + pages_shown() - 1 < page_count());
  area_->update();
}

}  // namespace brg::app
