/*
 * Shows a frameless yellow tip near the mouse after a pause. set_text sizes the widget to the text
 * and arms a single-shot timer, whose timeout calls show_at_mouse; that method places the tip with
 * placement on the screen under the cursor. hide_tip stops the timer and restarts since_hide_, so
 * a set_text that follows a hide within kSameTickMs uses the shorter delay.
 */
#include "app/app/tooltip.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace brg::app {

TToolTip::TToolTip(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFont(QToolTip::font());
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &TToolTip::show_at_mouse);
}

void TToolTip::set_text(const QString& text) {
  if (text.isEmpty()) {
    hide_tip();
    return;
  }
  // since_hide_ stays invalid until the first hide_tip, so the very first tip always waits
  // kFirstDelayMs.
  const bool straight_on = since_hide_.isValid() && since_hide_.elapsed() < kSameTickMs;
  text_ = text;
  QFontMetrics metrics(font());
  // The tip is 12 px wider and 6 px taller than its single line of text.
  resize(metrics.horizontalAdvance(text_) + 12, metrics.height() + 6);
  if (isVisible()) hide();
  timer_.start(straight_on ? kNextDelayMs : kFirstDelayMs);
}

void TToolTip::hide_tip() {
  timer_.stop();
  if (isVisible()) hide();
  since_hide_.start();
}

QPoint TToolTip::placement(const QPoint& mouse, const QSize& size, const QRect& screen) {
  QPoint at = mouse + QPoint(-2, 22);
  if (at.x() < screen.left())
    at.setX(screen.left() + 2);
  else if (at.x() + size.width() > screen.right())
    at.setX(screen.right() - 2 - size.width());
  // Near the bottom edge the tip moves 42 px up, so it sits 20 px above the mouse instead of 22 px
  // below it.
  if (at.y() + size.height() > screen.bottom()) at.ry() -= 42;
  return at;
}

void TToolTip::show_at_mouse() {
  timer_.stop();
  const QPoint mouse = QCursor::pos();
  QScreen* screen = QGuiApplication::screenAt(mouse);
  if (!screen) screen = QGuiApplication::primaryScreen();
  // With no screen at all, a 32768-pixel square keeps placement from clamping the tip.
  move(placement(mouse, size(), screen ? screen->geometry() : QRect(0, 0, 1 << 15, 1 << 15)));
  show();
  raise();
}

void TToolTip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(255, 255, 128));
  p.setPen(palette().color(QPalette::WindowText));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

}  // namespace brg::app
