#pragma once

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <functional>

namespace brg::app {

// Answers a widget's tooltip event with the text for its position (none:
// the tip is hidden); `area` is where the tip stays up. False for any other
// event, which the widget handles itself.
inline bool show_view_tooltip(QWidget& widget, QEvent* event, const std::function<QString(QPoint)>& tip_at,
                              const std::function<QRect(QPoint)>& area = {}) {
  if (event->type() != QEvent::ToolTip) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  const QString tip = tip_at(help->pos());
  if (tip.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), tip, &widget, area ? area(help->pos()) : QRect());
  return true;
}

}  // namespace brg::app
