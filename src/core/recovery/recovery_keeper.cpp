/*
 * Tracks watched documents in a map keyed by document, each with an observer that flags changes
 * and a number naming its recovery files in the store; write_changed writes dirty documents that
 * changed or were never written, while check_saved and forget remove files a document no longer
 * needs.
 */
#include "core/recovery/recovery_keeper.h"

#include "core/io/write/file_bytes.h"
#include "core/model/area_document.h"
#include "core/recovery/recovery_store.h"
#include "core/ui/silent_user.h"

namespace brg {

// Attached on construction and detached on destruction, so erasing the map entry also stops the
// notifications.
struct RecoveryKeeper::Watched : DocumentObserver {
  Watched(TAreaDocument& d, int k) : doc(&d), key(k) { doc->attach(this); }
  ~Watched() override { doc->detach(this); }
  void document_changed(int, const ChangeHint&) override { changed = true; }
  void document_reverted() override { changed = true; }

  TAreaDocument* doc;
  int key;
  // A document that is changed but has no file yet (restored, or its file
  // gone from the disk) counts as changed too.
  bool changed = true;
  bool written = false;
};

RecoveryKeeper::RecoveryKeeper(RecoveryStore& store) : store_(&store) {}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::watch(TAreaDocument& doc) {
  if (watched_.count(&doc)) return;
  // Keys only grow within a keeper, so two watched documents never share recovery files.
  watched_[&doc] = std::make_unique<Watched>(doc, next_key_++);
}

void RecoveryKeeper::forget(TAreaDocument& doc) {
  auto it = watched_.find(&doc);
  if (it == watched_.end()) return;
  if (it->second->written) store_->remove(it->second->key);
  watched_.erase(it);
}

void RecoveryKeeper::check_saved(TAreaDocument& doc) {
  auto it = watched_.find(&doc);
  if (it == watched_.end() || doc.is_dirty()) return;
  Watched& w = *it->second;
  if (w.written) store_->remove(w.key);
  w.written = false;
  w.changed = false;
}

int RecoveryKeeper::write_changed() {
  int count = 0;
  for (auto& [doc, w] : watched_) {
    check_saved(*w->doc);
    if (!w->doc->is_dirty() || (!w->changed && w->written)) continue;
    // The dialect the copy is written in, which an OLC file keeps.
    const AreaFormat format = w->doc->save_format();
    if (!dialect(format).readable || !dialect(format).writable) continue;
    SilentUser quiet;
    const std::string bytes = area_file_bytes(*w->doc, quiet);
    // A failed write leaves changed set and written unchanged, so the document is tried again on
    // the next call.
    if (!store_->write(w->key, bytes, w->doc->path(), format)) continue;
    w->written = true;
    w->changed = false;
    ++count;
  }
  return count;
}

bool RecoveryKeeper::has_file(const TAreaDocument& doc) const {
  auto it = watched_.find(&doc);
  return it != watched_.end() && it->second->written;
}

}  // namespace brg
