#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace brg::app {

// Draws a list's lines as the standard delegate does, but sizes every line
// alike: a line's height in the list's font, and the width of the widest
// line, which the list tells it. A list with uniform item sizes asks it for
// one line only, instead of shaping all of them.
class UniformLineDelegate : public QStyledItemDelegate {
 public:
  UniformLineDelegate(std::function<int()> widest_line, QObject* parent);

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  std::function<int()> widest_line_;
};

}  // namespace brg::app
