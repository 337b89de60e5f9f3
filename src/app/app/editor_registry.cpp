/*
 * Passes each kind of record's edit request on to the dialog runner registered for that kind, and
 * does nothing when none is registered. The list views use has_editor to decide whether to offer
 * editing for a collection.
 */
#include "app/app/editor_registry.h"

namespace brg::app {

bool EditorRegistry::has_editor(int collection) const {
  switch (collection) {
    case kMobiles: return bool(mobile_);
    case kObjects: return bool(object_);
    case kRooms: return bool(room_);
    case kHelps: return bool(help_);
    case kShops: return bool(shop_);
    // Resets count as editable although no runner is kept for them, so their Edit item stays
    // offered.
    case kResets: return true;
    case kMobResets: return bool(mob_reset_);
    // Unknown collection numbers report no editor.
    default: return false;
  }
}

// With no mobile runner set, the call returns without doing anything.
void EditorRegistry::edit_mobile(TAreaDocument& doc, TMobile& mobile, long position) {
  if (mobile_) mobile_(doc, mobile, position);
}
void EditorRegistry::edit_object(TAreaDocument& doc, TObject& object, long position) {
  if (object_) object_(doc, object, position);
}
void EditorRegistry::edit_room(TAreaDocument& doc, TRoom& room, long position) {
  if (room_) room_(doc, room, position);
}
void EditorRegistry::edit_help(TAreaDocument& doc, THelpData& help, long position) {
  if (help_) help_(doc, help, position);
}
void EditorRegistry::edit_shop(TAreaDocument& doc, TShopData& shop, long position) {
  if (shop_) shop_(doc, shop, position);
}
void EditorRegistry::edit_mob_reset(TAreaDocument& doc, TMobReset& mob_reset, long position) {
  if (mob_reset_) mob_reset_(doc, mob_reset, position);
}

}  // namespace brg::app
