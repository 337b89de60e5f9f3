/*
 * Shares the last room selected in each document among views: select records it per document and
 * emits room_selected, follow connects a receiver through a filter, and last_selected reads the
 * record back.
 */
#include "app/views/room_selection.h"

namespace brg::app {

RoomSelection& RoomSelection::instance() {
  static RoomSelection selection;
  return selection;
}

void RoomSelection::select(const TAreaDocument& doc, const TRoom* room, const QObject* source,
                           RoomSelector selector) {
  // A select made while followers are still being told is dropped, not even recorded, so views
  // never echo a selection back and round.
  if (telling_) return;
  last_[&doc] = room;
  telling_ = true;
  emit room_selected(&doc, room, source, selector);
  telling_ = false;
}

const TRoom* RoomSelection::last_selected(const TAreaDocument& doc) const {
  auto it = last_.find(&doc);
  return it == last_.end() ? nullptr : it->second;
}

void RoomSelection::follow(QObject* receiver, const TAreaDocument& doc, std::function<void(const TRoom*)> follow,
                           std::optional<RoomSelector> followed) {
  connect(this, &RoomSelection::room_selected, receiver,
          [receiver, doc = &doc, follow = std::move(follow), followed](
              const TAreaDocument* of, const TRoom* room, const QObject* source, RoomSelector selector) {
            // The view that made the selection is skipped; with no followed selector given,
            // selections from maps and lists are followed alike.
            if (of == doc && source != receiver && (!followed || *followed == selector)) follow(room);
          });
}

}  // namespace brg::app
