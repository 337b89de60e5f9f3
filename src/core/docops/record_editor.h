#pragma once

namespace brg {

class TAreaDocument;
class TMobile;
class TObject;
class TRoom;
class THelpData;
class TShopData;
class TMobReset;

// The editing dialogs, supplied by the desktop program. edit_record() picks
// the record (or makes a new one for position -1) and calls the method of
// its kind, which runs the dialog modally; the dialog stores its result
// itself through the record operations. A kind without a dialog yet does
// nothing.
class RecordEditor {
 public:
  virtual ~RecordEditor() = default;

  virtual void edit_mobile(TAreaDocument& doc, TMobile& mobile, long position) {}
  virtual void edit_object(TAreaDocument& doc, TObject& object, long position) {}
  // For position -1 the room is the application's pending new room.
  virtual void edit_room(TAreaDocument& doc, TRoom& room, long position) {}
  virtual void edit_help(TAreaDocument& doc, THelpData& help, long position) {}
  // The keeper can be changed in a shop opened from a list.
  virtual void edit_shop(TAreaDocument& doc, TShopData& shop, long position) {}
  // The room can be changed and browsing is allowed.
  virtual void edit_mob_reset(TAreaDocument& doc, TMobReset& mob_reset, long position) {}
};

}  // namespace brg
