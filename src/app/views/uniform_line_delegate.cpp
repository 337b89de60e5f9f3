#include "app/views/uniform_line_delegate.h"

#include <QFontMetrics>

namespace brg::app {

UniformLineDelegate::UniformLineDelegate(std::function<int()> widest_line, QObject* parent)
    : QStyledItemDelegate(parent), widest_line_(std::move(widest_line)) {}

QSize UniformLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QSize line = QStyledItemDelegate::sizeHint(option, index);
  // What the style adds around a line's text, read from the line asked for;
  // a blank more covers the rounding of the widest line's measure.
  const int margins = line.width() - option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
  const int widest = widest_line_() + margins + option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
  return {qMax(line.width(), widest), line.height()};
}

}  // namespace brg::app
