#pragma once

#include <ostream>
#include <vector>

#include "core/model/area_document.h"
#include "core/ui/document_observer.h"

namespace brg {

// One notification as a view received it. A revert is recorded in the same
// list, with the event kReverted, so its place in the order shows.
struct Notification {
  static constexpr int kReverted = 0;

  int event = 0;
  int collection = 0;
  int position = 0;
  const TMercObj* removed = nullptr;

  bool operator==(const Notification&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Notification& n) {
  out << "{" << n.event << ", " << n.collection << ", " << n.position;
  if (n.removed) out << ", removed " << n.removed;
  return out << "}";
}

// A view that remembers every notification; attaches itself to a document
// for its lifetime.
class RecordingObserver : public DocumentObserver {
 public:
  explicit RecordingObserver(TAreaDocument& doc) : doc_(doc) { doc_.attach(this); }
  ~RecordingObserver() override { doc_.detach(this); }
  RecordingObserver(const RecordingObserver&) = delete;
  RecordingObserver& operator=(const RecordingObserver&) = delete;

  void document_changed(int event, const ChangeHint& hint) override {
    events.push_back({event, hint.collection, hint.position, hint.removed});
  }
  void document_reverted() override { events.push_back({Notification::kReverted, 0, 0, nullptr}); }

  int reverts() const {
    int count = 0;
    for (const Notification& n : events) count += n.event == Notification::kReverted;
    return count;
  }
  void clear() { events.clear(); }

  std::vector<Notification> events;

 private:
  TAreaDocument& doc_;
};

}  // namespace brg
