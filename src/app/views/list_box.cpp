#include "app/views/list_box.h"

#include <QKeyEvent>
#include <QTimerEvent>

namespace brg::app {
namespace {

// A selection and a top line are the most a view asks for at once.
constexpr qsizetype kMaxPendingScrolls = 4;

}  // namespace

TListBox::TListBox(QWidget* parent) : QListView(parent) {}

bool TListBox::laid_out() const {
  if (!model()) return true;
  const int rows = model()->rowCount(rootIndex());
  // Lines not reached by the layout yet have no place.
  return rows == 0 || rectForIndex(model()->index(rows - 1, modelColumn(), rootIndex())).isValid();
}

void TListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QListView::scrollTo(index, hint);
  if (!index.isValid() || laid_out()) {
    pending_.clear();
    return;
  }
  if (pending_.size() == kMaxPendingScrolls) pending_.removeFirst();
  pending_.append({QPersistentModelIndex(index), hint});
}

void TListBox::timerEvent(QTimerEvent* event) {
  QListView::timerEvent(event);
  if (!pending_.isEmpty() && laid_out()) repeat_scrolls();
}

void TListBox::repeat_scrolls() {
  const QList<ScrollRequest> requests = std::exchange(pending_, {});
  for (const ScrollRequest& request : requests)
    if (request.index.isValid()) QListView::scrollTo(request.index, request.hint);
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    emit delete_key();
    return;
  }
  QListView::keyPressEvent(event);
}

}  // namespace brg::app
