#pragma once

#include <QListView>

namespace brg::app {

// A list whose lines all have one size, for the long lists of an area's
// records: it is laid out without measuring each line, and a changed line
// is only drawn again. QListView lays out every line again for each changed
// line, which a step over 32767 records would do 32767 times; here a
// change of the lines' size is the owner's to announce (a new layout).
class UniformListView : public QListView {
  Q_OBJECT

 public:
  explicit UniformListView(QWidget* parent = nullptr);

 protected:
  void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                   const QList<int>& roles = QList<int>()) override;
};

}  // namespace brg::app
