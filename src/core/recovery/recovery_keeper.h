#pragma once

#include <map>
#include <memory>

#include "core/ui/document_observer.h"

namespace brg {

class RecoveryStore;
class TAreaDocument;

// Keeps a recovery file for every open document with unsaved changes. The
// caller runs write_changed() on its schedule; each changed document is
// then written in the current dialect (silently: the writers' remarks are
// for a real save) to its recovery file, and only when it changed since its
// last such write. A document without unsaved changes (saved, or undone to
// its saved state) has no recovery file.
class RecoveryKeeper {
 public:
  explicit RecoveryKeeper(RecoveryStore& store);
  ~RecoveryKeeper();
  RecoveryKeeper(const RecoveryKeeper&) = delete;
  RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

  // Follows a document's changes from now on (again: no effect).
  void watch(TAreaDocument& doc);
  // The document is closing: its recovery file goes, its changes having
  // been saved or dropped by the user.
  void forget(TAreaDocument& doc);
  // The document may have been saved: without unsaved changes its
  // recovery file goes at once.
  void check_saved(TAreaDocument& doc);

  // Writes every document that changed since its last write; returns how
  // many were written. A dialect that cannot be both read back and written
  // gives no recovery file.
  int write_changed();

  // Whether the document has a recovery file written by this run.
  bool has_file(const TAreaDocument& doc) const;

 private:
  struct Watched;

  RecoveryStore* store_;
  int next_key_ = 1;
  std::map<const TAreaDocument*, std::unique_ptr<Watched>> watched_;
};

}  // namespace brg
