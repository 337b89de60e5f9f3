#include "app/views/list_box.h"

#include <QEvent>
#include <QKeyEvent>

namespace brg::app {

TListBox::TListBox(QWidget* parent) : UniformListView(parent) {}

bool TListBox::laid_out() const {
  if (!model()) return true;
  const int rows = model()->rowCount(rootIndex());
  return rows == 0 || rectForIndex(model()->index(rows - 1, modelColumn(), rootIndex())).isValid();
}

// A new layout also asks the delegate again for the one size of the lines.
// It waits for the event loop: a step over the whole area may widen the
// widest line many times, and a layout asked for at once would be made
// for each of its lines as it is shown changed.
void TListBox::widest_line_changed() {
  if (relayout_due_) return;
  relayout_due_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        relayout_due_ = false;
        scheduleDelayedItemsLayout();
      },
      Qt::QueuedConnection);
}

void TListBox::changeEvent(QEvent* event) {
  UniformListView::changeEvent(event);
  if (event->type() == QEvent::FontChange) emit font_changed();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    emit delete_key();
    return;
  }
  UniformListView::keyPressEvent(event);
}

}  // namespace brg::app
