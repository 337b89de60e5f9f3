#include "app/app/change_burst.h"

#include <utility>

namespace brg::app {

ChangeBurst::ChangeBurst(std::function<void()> react, QObject* parent, int at_once)
    : QObject(parent), react_(std::move(react)), at_once_(at_once) {}

void ChangeBurst::changed(bool urgent) {
  if (answered_ >= at_once_ && !urgent) {
    waiting_ = true;
    return;
  }
  waiting_ = false;
  react_();
  if (answered_++ > 0) return;
  // Queued with this object as context: nothing is answered after its owner
  // is gone.
  QMetaObject::invokeMethod(
      this,
      [this] {
        answered_ = 0;
        if (std::exchange(waiting_, false)) react_();
      },
      Qt::QueuedConnection);
}

}  // namespace brg::app
