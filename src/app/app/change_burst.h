#pragma once

#include <QObject>
#include <functional>

namespace brg::app {

// Follows a burst of change notifications with as few reactions as it can:
// a step over the whole area tells its views of every record, one by one,
// while a single edit tells of one or a few. The first notifications of a
// burst (`at_once` of them) are answered at once, so a single edit shows at
// once, also where no event loop runs (as in the tests); the rest of the
// burst is answered once more when the event loop next runs, after the
// step has ended.
class ChangeBurst : public QObject {
 public:
  explicit ChangeBurst(std::function<void()> react, QObject* parent = nullptr, int at_once = 1);

  // A change was told. `urgent`: answer at once even late in a burst.
  void changed(bool urgent = false);

 private:
  std::function<void()> react_;
  int at_once_;
  int answered_ = 0;      // answered at once since the event loop last ran
  bool waiting_ = false;  // changes came that were not answered yet
};

}  // namespace brg::app
