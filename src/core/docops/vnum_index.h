#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace brg {

class TAreaDocument;
class TMercObj;
class TMobile;
class TObject;
class TRoom;
class THelpData;
class TShopData;
class TReset;
class TMobReset;

// Raised when a collection code is outside 0..6.
class BadCollectionCode : public std::invalid_argument {
 public:
  BadCollectionCode() : std::invalid_argument("GetVNumIndex(): Bad nWhich") {}
};

// Text buffer sizes of the callers: a line of a list view, an entry of a
// dialog's list. A text keeps at most size - 1 bytes, as a C buffer with its
// terminator would.
inline constexpr size_t kListViewTextSize = 512;
inline constexpr size_t kListEntryTextSize = 1024;
inline constexpr size_t kNoTextLimit = 0;

// Cuts a text to a buffer of the given size (kNoTextLimit: no cut).
void cut_to_buffer(std::string& text, size_t buffer_size);

// The one-line description of the record at a position of a collection.
// False, with `text` untouched, when there is no record there. Throws
// BadCollectionCode for a code outside 0..6.
bool GetVNumIndex(const TAreaDocument& doc, int collection, long position, std::string& text,
                  size_t buffer_size = kNoTextLimit);

// --- Records by position ---------------------------------------------------
// The record at a position, or nullptr when out of range (or, for
// record_at, when the code is unknown).
TMercObj* record_at(const TAreaDocument& doc, int collection, long position);
TMobile* mobile_at(const TAreaDocument& doc, long position);
TObject* object_at(const TAreaDocument& doc, long position);
TRoom* room_at(const TAreaDocument& doc, long position);
THelpData* help_at(const TAreaDocument& doc, long position);
TShopData* shop_at(const TAreaDocument& doc, long position);
TReset* reset_at(const TAreaDocument& doc, long position);
TMobReset* mob_reset_at(const TAreaDocument& doc, long position);

// Position of this very record (identity, not contents), or -1.
long room_position(const TAreaDocument& doc, const TRoom* room);
long reset_position(const TAreaDocument& doc, const TReset* reset);
long mob_reset_position(const TAreaDocument& doc, const TMobReset* mob_reset);

// --- Lookups by vnum ---------------------------------------------------------
// The first record of the kind, in list order, whose vnum equals the low 16
// bits of `vnum`. A document that is not open yet is opened first; when
// that fails the answer is none.
TMobile* mobile_by_vnum(TAreaDocument& doc, int32_t vnum);
TObject* object_by_vnum(TAreaDocument& doc, int32_t vnum);
TRoom* room_by_vnum(TAreaDocument& doc, int32_t vnum);
// Position of the first shop whose keeper is `keeper_vnum`, or -1.
long shop_by_keeper(TAreaDocument& doc, int32_t keeper_vnum);

// Opens a document that is not open yet; false when that fails.
bool ensure_open(TAreaDocument& doc);

// --- Next free vnum ------------------------------------------------------------
// Moves the kind's counter past every vnum in use from where it stands and
// returns it. The counter stays at the answer, so asking again before the
// new record is stored gives the same vnum; gaps below it are never reused.
int16_t next_free_mobile_vnum(TAreaDocument& doc);
int16_t next_free_object_vnum(TAreaDocument& doc);
int16_t next_free_room_vnum(TAreaDocument& doc);

// --- List fillers for the dialogs ---------------------------------------------
// One entry of a drop-down or list box: its text, what it stands for and
// whether it starts selected.
struct ListEntry {
  std::string text;
  std::variant<int, TMobReset*> data;
  bool selected = false;

  int vnum() const { return std::get<int>(data); }
  TMobReset* mob_reset() const { return std::get<TMobReset*>(data); }
};
using ListEntries = std::vector<ListEntry>;

// Each appends one entry per matching record, in list order, with the
// record's one-line description; the data is the record's vnum and the
// entry is selected when the vnum equals `selected_vnum` (16-bit).
void fill_mobile_list(const TAreaDocument& doc, ListEntries& out, int32_t selected_vnum);
void fill_room_list(const TAreaDocument& doc, ListEntries& out, int32_t selected_vnum);
// Objects whose wear flags share a bit with `wear_mask`.
void fill_wearable_object_list(const TAreaDocument& doc, ListEntries& out, uint32_t wear_mask,
                               int32_t selected_vnum);
// Objects whose item type is `item_type`.
void fill_object_type_list(const TAreaDocument& doc, ListEntries& out, int item_type, int32_t selected_vnum);
// Every object, none selected.
void fill_object_list(const TAreaDocument& doc, ListEntries& out);
// The placements of a mobile: every mobile reset of `mob_resets` that places
// `mobile_vnum`, shown by its room ("#vnum" for a room of another area),
// carrying the mobile reset; the first one appended is selected.
void fill_mobile_placement_list(const TAreaDocument& doc, ListEntries& out, int32_t mobile_vnum);

}  // namespace brg
