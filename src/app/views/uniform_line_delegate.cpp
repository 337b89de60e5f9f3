/*
 * Sizes list lines by the widest text painted so far: paint measures each drawn line and raises
 * widest_, calling widened_ so the list lays out again.
 */
#include "app/views/uniform_line_delegate.h"

#include <QFontMetrics>

namespace brg::app {

UniformLineDelegate::UniformLineDelegate(std::function<void()> widened, QObject* parent)
    : QStyledItemDelegate(parent), widened_(std::move(widened)) {}

int UniformLineDelegate::text_width(const QStyleOptionViewItem& option, const QModelIndex& index) {
  return option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
}

QSize UniformLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QSize line = QStyledItemDelegate::sizeHint(option, index);
  // What the style adds around a line's text, read from the line asked for.
  const int margins = line.width() - text_width(option, index);
  return {qMax(line.width(), widest_ + margins), line.height()};
}

void UniformLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const int width = text_width(option, index);
  // Only a line wider than any before calls widened_, so the list relays out once per widening,
  // not on every paint.
  if (width <= widest_) return;
  widest_ = width;
  if (widened_) widened_();
}

}  // namespace brg::app
