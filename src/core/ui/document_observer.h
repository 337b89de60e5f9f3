#pragma once

namespace brg {

class TMercObj;

// Change notifications a document sends to its views.
enum DocumentEvent : int {
  kRecordAdded = 100,     // appended at the end of a collection
  kRecordRemoved = 101,   // removed; the hint carries the record
  kRecordChanged = 102,   // contents replaced in place
  kProgramsChanged = 103, // the OLC form's program records; no collection (-1)
};

// Collection codes: the same numbers address records everywhere.
enum Collection : int {
  kMobiles = 0,
  kObjects = 1,
  kRooms = 2,
  kHelps = 3,
  kShops = 4,
  kResets = 5,
  kMobResets = 6,
};
inline constexpr int kCollectionCount = 7;

struct ChangeHint {
  int collection = 0;
  int position = 0;
  const TMercObj* removed = nullptr;  // only for kRecordRemoved
};

class DocumentObserver {
 public:
  virtual ~DocumentObserver() = default;
  virtual void document_changed(int event, const ChangeHint& hint) = 0;
  // The whole document changed (renumbering): rebuild everything.
  virtual void document_reverted() = 0;
  // The document was read again from its file: every record is new, but a
  // view may keep its place where the same records are still there.
  virtual void document_reloaded() { document_reverted(); }
};

}  // namespace brg
