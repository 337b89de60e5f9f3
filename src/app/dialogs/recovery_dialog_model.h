#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/recovery/recovery_store.h"

namespace brg::app {

enum class RecoveryChoice { Restore, Discard, Later };

// The rules of the dialog that offers the recovery files of earlier runs:
// one line per file, and the choice made for each. A file left undecided
// when the dialog closes is kept for a later start.
class RecoveryDialogModel {
 public:
  explicit RecoveryDialogModel(std::vector<RecoveryEntry> entries);

  size_t size() const { return entries_.size(); }
  const RecoveryEntry& entry(size_t row) const { return entries_[row]; }

  // The columns of a line: the file, when the copy was written (local
  // time), the file format, and a note when the file itself has moved on.
  std::string file_text(size_t row) const;
  std::string time_text(size_t row) const;
  std::string format_text(size_t row) const;
  std::string note_text(size_t row) const;

  void choose(size_t row, RecoveryChoice choice);
  bool decided(size_t row) const { return decided_[row]; }
  bool all_decided() const;
  // One choice per file, Later for those not decided.
  const std::vector<RecoveryChoice>& choices() const { return choices_; }

 private:
  std::vector<RecoveryEntry> entries_;
  std::vector<RecoveryChoice> choices_;
  std::vector<bool> decided_;
};

}  // namespace brg::app
