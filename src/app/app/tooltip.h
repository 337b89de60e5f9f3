#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace brg::app {

// The program's one tip window: the toolbar sets the short name of the
// command under the mouse, and the tip shows it after a pause, at once
// (almost) when the mouse went straight on from the previous button.
class TToolTip : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFirstDelayMs = 600;
  static constexpr int kNextDelayMs = 150;
  // "Straight on": the previous tip was hidden within one clock tick of the
  // PC timer (55 ms) before this one was asked for.
  static constexpr int kSameTickMs = 55;

  explicit TToolTip(QWidget* parent = nullptr);

  // A text arms the timer; an empty one hides the tip.
  void set_text(const QString& text);
  const QString& text() const { return text_; }
  bool armed() const { return timer_.isActive(); }
  int armed_delay() const { return timer_.interval(); }

  // Where a tip of this size goes for this mouse position on this screen.
  static QPoint placement(const QPoint& mouse, const QSize& size, const QRect& screen);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void show_at_mouse();
  void hide_tip();

  QString text_;
  QTimer timer_;
  QElapsedTimer since_hide_;
};

}  // namespace brg::app
