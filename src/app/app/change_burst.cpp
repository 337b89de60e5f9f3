#include "app/app/change_burst.h"

#include <utility>

namespace brg::app {

ChangeBurst::ChangeBurst(std::function<void()> react, QObject* parent) : QObject(parent), react_(std::move(react)) {}

void ChangeBurst::changed(bool urgent) {
  if (in_burst_ && !urgent) {
    waiting_ = true;
    return;
  }
  waiting_ = false;
  react_();
  if (in_burst_) return;
  in_burst_ = true;
  // Queued with this object as context: nothing is answered after its owner
  // is gone.
  QMetaObject::invokeMethod(
      this,
      [this] {
        in_burst_ = false;
        if (std::exchange(waiting_, false)) react_();
      },
      Qt::QueuedConnection);
}

}  // namespace brg::app
