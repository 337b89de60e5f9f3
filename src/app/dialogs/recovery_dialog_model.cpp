/*
 * Holds the recovery entries with one choice and one decided flag each, starting at Later and
 * undecided, and renders each entry's columns as text.
 */
#include "app/dialogs/recovery_dialog_model.h"

#include <algorithm>
#include <ctime>

#include "core/io/file_stamp.h"

namespace brg::app {

RecoveryDialogModel::RecoveryDialogModel(std::vector<RecoveryEntry> entries)
    : entries_(std::move(entries)),
      choices_(entries_.size(), RecoveryChoice::Later),
      decided_(entries_.size(), false) {}

std::string RecoveryDialogModel::file_text(size_t row) const {
  const std::string& original = entries_[row].original;
  return original.empty() ? "(new area, never saved)" : original;
}

std::string RecoveryDialogModel::time_text(size_t row) const {
  const std::time_t written = std::time_t(entries_[row].written);
  std::tm local{};
  // A time that localtime_r cannot convert, or that strftime cannot fit in 32 bytes, shows as an
  // empty column.
  if (!localtime_r(&written, &local)) return {};
  char text[32];
  return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) ? text : "";
}

std::string RecoveryDialogModel::format_text(size_t row) const { return dialect(entries_[row].format).display_name; }

std::string RecoveryDialogModel::note_text(size_t row) const {
  const RecoveryEntry& e = entries_[row];
  // A newer original is reported first; the missing-file check runs only for entries that have a
  // path.
  if (e.original_newer) return "The file was saved later than this copy was written.";
  if (!e.original.empty() && !stamp_of(e.original)) return "The file is no longer there.";
  return {};
}

void RecoveryDialogModel::choose(size_t row, RecoveryChoice choice) {
  // Rows out of range are ignored.
  if (row >= entries_.size()) return;
  choices_[row] = choice;
  decided_[row] = true;
}

bool RecoveryDialogModel::all_decided() const {
  // With no entries this is true.
  return std::all_of(decided_.begin(), decided_.end(), [](bool d) { return d; });
}

}  // namespace brg::app
