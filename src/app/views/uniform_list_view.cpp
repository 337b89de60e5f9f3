#include "app/views/uniform_list_view.h"

namespace brg::app {

UniformListView::UniformListView(QWidget* parent) : QListView(parent) { setUniformItemSizes(true); }

// Past QListView's own handling (a new layout) to the item view's: the
// changed lines are drawn again.
void UniformListView::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                                  const QList<int>& roles) {
  QAbstractItemView::dataChanged(top_left, bottom_right, roles);
}

}  // namespace brg::app
