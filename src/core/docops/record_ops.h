#pragma once

#include <cstddef>
#include <memory>

namespace brg {

class TAreaDocument;
class TMobile;
class TObject;
class TRoom;
class THelpData;
class TShopData;
class RecordEditor;

// Longest record text Copy puts on the clipboard; the rest is cut off.
inline constexpr size_t kClipboardTextLimit = 32767;

// --- New records ----------------------------------------------------------------
// Prototypes with their default texts and the next free vnum of the kind,
// owned by the caller until stored.
std::unique_ptr<TMobile> new_mobile(TAreaDocument& doc);
std::unique_ptr<TObject> new_object(TAreaDocument& doc);
std::unique_ptr<THelpData> new_help(TAreaDocument& doc);
std::unique_ptr<TShopData> new_shop(TAreaDocument& doc);
// The new room becomes the application's pending new room (replacing any
// earlier one), which keeps it; store_room(..., -1) appends that object.
TRoom& new_room(TAreaDocument& doc);

// --- Store -----------------------------------------------------------------------
// Position -1 (any negative) appends a copy and notifies "added"; any other
// position replaces the contents of the record there when they differ and
// notifies "changed" in every case. Mobiles and rooms are always assigned,
// since their equality leaves out the MOBprograms and the extra
// descriptions. A position beyond the end does nothing.
void store_mobile(TAreaDocument& doc, const TMobile& mobile, long position);
void store_object(TAreaDocument& doc, const TObject& object, long position);
void store_help(TAreaDocument& doc, const THelpData& help, long position);
void store_shop(TAreaDocument& doc, const TShopData& shop, long position);
// Returns the document's room: the appended pending room or the replaced
// one (nullptr for a position beyond the end).
TRoom* store_room(TAreaDocument& doc, const TRoom& room, long position);

// --- Edit, Delete, Copy, Cut by collection code and position ----------------------
// Opens the document if needed, takes the record at the position (or a new
// one for -1) and hands it to the editor; resets have no dialog and get a
// message instead.
void edit_record(TAreaDocument& doc, RecordEditor& editor, int collection, long position);
// Removes the record and notifies "removed"; the record stays alive until
// the document is destroyed. A room takes away the exits leading to it with
// their door resets, and its own 'D' and 'R' resets (notifying each); when
// mobiles or objects are reset into it, the user chooses first whether
// their placements go too (Yes), stay (No) or the room stays (Cancel). A
// reset goes with what depends on it (delete_reset).
void delete_record(TAreaDocument& doc, int collection, long position);
// Puts the record's area-file text on the clipboard (helps: nothing).
void copy_record(TAreaDocument& doc, int collection, long position);
// Copy, then Delete; a room's placements stay, without a question, for
// the room's Paste to find again.
void cut_record(TAreaDocument& doc, int collection, long position);

}  // namespace brg
