#pragma once

#include <QList>
#include <QListView>
#include <QPersistentModelIndex>

namespace brg::app {

// The list box of a list view. Long lists are laid out in batches, and
// until the last batch is done the list cannot scroll to a line it has not
// reached yet (it scrolls to the end of what it has): a scroll asked for
// while the layout is unfinished is therefore made again once it is done.
// Del, without modifiers, is offered to the view as delete_key().
class TListBox : public QListView {
  Q_OBJECT

 public:
  explicit TListBox(QWidget* parent = nullptr);

  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  // Whether every line has its place (the batches are done).
  bool laid_out() const;

 signals:
  void delete_key();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  struct ScrollRequest {
    QPersistentModelIndex index;
    ScrollHint hint;
  };
  void repeat_scrolls();

  QList<ScrollRequest> pending_;
};

}  // namespace brg::app
