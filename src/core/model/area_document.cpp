#include "core/model/area_document.h"

#include <algorithm>

#include "core/io/paths.h"

namespace brg {

TAreaDocument::TAreaDocument(AppServices& app) : app_(&app) {}

TAreaDocument::~TAreaDocument() = default;

std::string TAreaDocument::title() const {
  if (path_.empty()) return "Untitled";
  return std::string(file_name_of(path_));
}

void TAreaDocument::attach(DocumentObserver* observer) {
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void TAreaDocument::detach(DocumentObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void TAreaDocument::notify(int event, int collection, int position, const TMercObj* removed) {
  ChangeHint hint{collection, position, removed};
  // A view may detach itself while handling the event.
  std::vector<DocumentObserver*> targets = observers_;
  for (DocumentObserver* observer : targets) observer->document_changed(event, hint);
}

void TAreaDocument::notify_revert() {
  std::vector<DocumentObserver*> targets = observers_;
  for (DocumentObserver* observer : targets) observer->document_reverted();
}

void TAreaDocument::retire(std::unique_ptr<TMercObj> record) {
  if (record) retired_.push_back(std::move(record));
}

void TAreaDocument::link_exits() {
  for (TRoom& room : rooms) {
    for (int d = 0; d < kDirectionCount; ++d) {
      if (!room.exit_present[d]) continue;
      TExit& exit = room.exits[d];
      exit.to_room = exit.to_vnum > 0 ? find_room(exit.to_vnum) : nullptr;
    }
    if (!room.has_any_exit()) room.room_flags |= kRoomNoExits;
  }
}

void TAreaDocument::renumber(int first_vnum) {
  int16_t next = int16_t(first_vnum);
  for (TRoom& room : rooms) room.new_vnum = next++;
  next = int16_t(first_vnum);
  for (TMobile& mobile : mobiles) mobile.new_vnum = next++;
  next = int16_t(first_vnum);
  for (TObject& object : objects) object.new_vnum = next++;

  for (TRoom& room : rooms) {
    for (int d = 0; d < kDirectionCount; ++d) {
      if (!room.exit_present[d]) continue;
      TExit& exit = room.exits[d];
      if (!exit.to_room) continue;
      exit.to_vnum = exit.to_room->new_vnum;
      if (exit.key > 0)
        if (TObject* key = find_object(exit.key)) exit.key = key->new_vnum;
    }
  }

  auto room_of = [this](int16_t& vnum) {
    if (TRoom* room = find_room(vnum)) vnum = room->new_vnum;
  };
  auto object_of = [this](int16_t& vnum) {
    if (TObject* object = find_object(vnum)) vnum = object->new_vnum;
  };
  auto mobile_of = [this](int16_t& vnum) {
    if (TMobile* mobile = find_mobile(vnum)) vnum = mobile->new_vnum;
  };
  for (TReset& reset : resets) {
    switch (reset.command) {
      case 'D':
      case 'R':
        room_of(reset.argument1);
        break;
      case 'E':
      case 'G':
        object_of(reset.argument1);
        break;
      case 'M':
        mobile_of(reset.argument1);
        room_of(reset.argument3);
        break;
      case 'O':
        object_of(reset.argument1);
        room_of(reset.argument3);
        break;
      case 'P':
        object_of(reset.argument1);
        object_of(reset.argument3);
        break;
      default:
        break;
    }
  }
  for (TShopData& shop : shops) mobile_of(shop.keeper);

  for (TRoom& room : rooms) room.vnum = room.new_vnum;
  for (TMobile& mobile : mobiles) mobile.vnum = mobile.new_vnum;
  for (TObject& object : objects) object.vnum = object.new_vnum;
  rooms.vnums_changed();
  mobiles.vnums_changed();
  objects.vnums_changed();

  set_dirty();
  notify_revert();
}

}  // namespace brg
