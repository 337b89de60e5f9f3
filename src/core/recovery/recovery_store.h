#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model/area_format.h"

namespace brg {

// Where recovery files live: beside the settings when BRAMBLEGATE_CONFIG_DIR
// names their folder, otherwise in $XDG_STATE_HOME/bramblegate/recovery
// (~/.local/state/bramblegate/recovery).
std::string recovery_dir();

// A recovery file left by a run that ended without removing it.
struct RecoveryEntry {
  std::string copy_path;   // the area as it was last written here
  std::string info_path;   // the side file naming the rest
  std::string original;    // the document's own file; empty for a new area
  AreaFormat format = AreaFormat::Merc2;
  int64_t written = 0;     // seconds since 1970
  // The original file was saved after the copy was written.
  bool original_newer = false;
};

// The recovery files of one running editor, and those that earlier runs
// left behind. Every file name carries the name of the run that wrote it;
// each run holds a lock on a file of that name as long as it lives (the
// system drops the lock when a process dies, however it dies), so one
// editor never takes the files of another that is still running, and two
// editors starting together never both offer the same files.
class RecoveryStore {
 public:
  // Creates the folder when needed and takes this run's lock.
  explicit RecoveryStore(std::string folder);
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  const std::string& folder() const { return folder_; }
  // False when the folder cannot be made or locked: nothing is written then.
  bool usable() const { return lock_fd_ >= 0; }

  // Writes the copy of the document numbered `key`, then its side file,
  // each atomically; false when either could not be written.
  bool write(int key, const std::string& bytes, const std::string& original, AreaFormat format);
  // Removes the files of that document, if any.
  void remove(int key);

  // The files of runs that are no longer alive, oldest first. Their runs'
  // locks are taken over until each entry is settled with discard() (also
  // after a restore) or release() (kept for a later start).
  std::vector<RecoveryEntry> left_over();
  void discard(const RecoveryEntry& entry);
  void release(const RecoveryEntry& entry);

 private:
  std::string path_of(const std::string& run, int key, const char* extension) const;
  bool claim(const std::string& run);
  void drop_claim(const std::string& run, bool remove_lock);
  void settle(const RecoveryEntry& entry, bool remove_files);

  std::string folder_;
  std::string run_;  // this run's name
  int lock_fd_ = -1;
  // Runs whose files this one has taken over: their lock and how many of
  // their entries are not settled yet.
  struct Claim {
    int fd = -1;
    int open_entries = 0;
  };
  std::map<std::string, Claim> claims_;
};

// The side file's text and back: the original path, the dialect's short
// name and the time written.
std::string recovery_info_text(const std::string& original, AreaFormat format, int64_t written);
std::optional<RecoveryEntry> parse_recovery_info(const std::string& text);

}  // namespace brg
