#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <unordered_map>

// Complete types: Qt registers the signal's argument types.
#include "core/model/area_document.h"

namespace brg::app {

// Who selects: two Rooms lists of a document keep their own places, so a
// list follows the maps only; a map follows every view.
enum class RoomSelector { List, Map };

// The room a user last selected in a document, shared by the views that
// show rooms (the Rooms list, the map and the area map): selecting in one
// selects in the others of the same document.
class RoomSelection : public QObject {
  Q_OBJECT

 public:
  static RoomSelection& instance();

  // A view selected a room (nullptr: none). Views told of it do not tell
  // again while they follow.
  void select(const TAreaDocument& doc, const TRoom* room, const QObject* source,
              RoomSelector selector = RoomSelector::Map);
  // Calls `follow` whenever another view selects a room of the document
  // (of the views of `followed`, when given), for as long as the receiver
  // lives.
  void follow(QObject* receiver, const TAreaDocument& doc, std::function<void(const TRoom*)> follow,
              std::optional<RoomSelector> followed = std::nullopt);
  // The room last selected in a document, for a view that opens on it. It
  // may have been removed since: compare it with the document's rooms
  // before use, never follow it.
  const TRoom* last_selected(const TAreaDocument& doc) const;

 signals:
  void room_selected(const brg::TAreaDocument* doc, const brg::TRoom* room, const QObject* source,
                     brg::app::RoomSelector selector);

 private:
  bool telling_ = false;
  std::unordered_map<const TAreaDocument*, const TRoom*> last_;
};

}  // namespace brg::app
