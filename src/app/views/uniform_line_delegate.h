#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace brg::app {

// Draws a list's lines as the standard delegate does, but sizes every line
// alike: a line's height in the list's font, and the width of the widest
// line drawn so far. A list with uniform item sizes asks it for one line
// only, instead of shaping all 32767; the lines drawn are the ones shaped
// anyway. When a line drawn is wider than any before, `widened` is called
// so the list lays its lines out again: the horizontal scroll bar reaches
// the end of every line that has been in view.
class UniformLineDelegate : public QStyledItemDelegate {
 public:
  UniformLineDelegate(std::function<void()> widened, QObject* parent);

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The lines are drawn in another font: the widths start again.
  void forget_widths() { widest_ = 0; }

 private:
  static int text_width(const QStyleOptionViewItem& option, const QModelIndex& index);

  std::function<void()> widened_;
  mutable int widest_ = 0;  // the widest text drawn
};

}  // namespace brg::app
