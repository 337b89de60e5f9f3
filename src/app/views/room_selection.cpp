#include "app/views/room_selection.h"

namespace brg::app {

RoomSelection& RoomSelection::instance() {
  static RoomSelection selection;
  return selection;
}

void RoomSelection::select(const TAreaDocument& doc, const TRoom* room, const QObject* source) {
  if (telling_) return;
  telling_ = true;
  emit room_selected(&doc, room, source);
  telling_ = false;
}

void RoomSelection::follow(QObject* receiver, const TAreaDocument& doc, std::function<void(const TRoom*)> follow) {
  connect(this, &RoomSelection::room_selected, receiver,
          [receiver, doc = &doc, follow = std::move(follow)](const TAreaDocument* of, const TRoom* room,
                                                             const QObject* source) {
            if (of == doc && source != receiver) follow(room);
          });
}

}  // namespace brg::app
