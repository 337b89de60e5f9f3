/*
 * Manages a folder of recovery files named "<run>.<key>.are" for the copy, "<run>.<key>.info" for
 * its side file and "<run>.lock". The constructor names this run and takes an exclusive flock on
 * its lock file; write and remove handle this run's files by document key. left_over finds side
 * files of other runs, claims each run's lock before offering its entries and counts them per run;
 * discard and release settle them, and the run's lock goes when the last one is settled. A lock
 * file is removed only once its run has no other files left.
 */
#include "core/recovery/recovery_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/io/atomic_file.h"
#include "core/io/file_stamp.h"
#include "core/settings/ini_file.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCopyExtension = ".are";
constexpr const char* kInfoExtension = ".info";
constexpr const char* kLockExtension = ".lock";

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The name of this run: the process id alone could come back after a
// crash, so the start time goes with it, and a count for stores made in
// the same millisecond.
std::string run_name() {
  static std::atomic<int> made{0};
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return std::to_string(::getpid()) + "-" + std::to_string(ms) + "-" + std::to_string(made++);
}

// The run a file belongs to: its name up to the first dot.
std::string run_of(const std::string& file_name) { return file_name.substr(0, file_name.find('.')); }

int lock_run(const std::string& lock_path) {
  // Non-blocking: a lock held by a live process, or by another open descriptor of this one, fails
  // at once with -1 instead of waiting; the file is created owner-only.
  int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A file that cannot be opened gives an empty text, which parse_recovery_info refuses for lacking
// a dialect.
std::string read_whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool has_files_of(const std::string& folder, const std::string& run) {
  std::error_code ec;
  for (const auto& item : fs::directory_iterator(folder, ec)) {
    const std::string name = item.path().filename().string();
    if (run_of(name) == run && !name.ends_with(kLockExtension)) return true;
  }
  return false;
}

}  // namespace

std::string recovery_dir() {
  if (std::string dir = env("BRAMBLEGATE_CONFIG_DIR"); !dir.empty()) return path_in_folder(dir, "recovery");
  if (std::string dir = env("XDG_STATE_HOME"); !dir.empty()) return dir + "/bramblegate/recovery";
  return env("HOME") + "/.local/state/bramblegate/recovery";
}

std::string recovery_info_text(const std::string& original, AreaFormat format, int64_t written) {
  return "original=" + original + "\ndialect=" + dialect(format).short_name + "\nwritten=" + std::to_string(written) +
         "\n";
}

std::optional<RecoveryEntry> parse_recovery_info(const std::string& text) {
  RecoveryEntry entry;
  bool has_format = false;
  bool has_time = false;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // The value is everything after the first '=', so a path holding '=' comes back whole; lines
    // without '=' are skipped and a repeated key keeps its last value.
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    if (key == "original") {
      entry.original = value;
    } else if (key == "dialect") {
      auto format = format_from_short_name(value);
      // An unknown dialect refuses the whole file at once.
      if (!format) return std::nullopt;
      entry.format = *format;
      has_format = true;
    } else if (key == "written") {
      char* end = nullptr;
      entry.written = std::strtoll(value.c_str(), &end, 10);
      // written must be nothing but a decimal number: "12x" or an empty value leaves the entry
      // without a time, and it is refused.
      has_time = end && *end == '\0' && !value.empty();
    }
  }
  if (!has_format || !has_time) return std::nullopt;
  return entry;
}

RecoveryStore::RecoveryStore(std::string folder) : folder_(std::move(folder)), run_(run_name()) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // The folder holds copies of the user's areas: for the user alone.
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, ec);
  // Errors from making the folder are ignored here; when the folder is missing, opening the lock
  // fails and usable() turns false.
  lock_fd_ = lock_run(path_in_folder(folder_, run_ + kLockExtension));
}

RecoveryStore::~RecoveryStore() {
  // Closing a claimed run's descriptor releases its lock but leaves its lock file, so a later
  // start can claim those files again.
  for (auto& [run, claim] : claims_) ::close(claim.fd);
  if (lock_fd_ < 0) return;
  // Files still here were not removed by their documents: the lock file
  // stays with them, for the next start to take over.
  if (!has_files_of(folder_, run_)) ::unlink(path_in_folder(folder_, run_ + kLockExtension).c_str());
  ::close(lock_fd_);
}

std::string RecoveryStore::path_of(const std::string& run, int key, const char* extension) const {
  return path_in_folder(folder_, run + "." + std::to_string(key) + extension);
}

bool RecoveryStore::write(int key, const std::string& bytes, const std::string& original, AreaFormat format) {
  if (!usable()) return false;
  // The side file comes last: without it the copy is never offered.
  return replace_file(path_of(run_, key, kCopyExtension), bytes, {}) &&
         replace_file(path_of(run_, key, kInfoExtension), recovery_info_text(original, format, std::time(nullptr)),
                      {});
}

void RecoveryStore::remove(int key) {
  ::unlink(path_of(run_, key, kInfoExtension).c_str());
  ::unlink(path_of(run_, key, kCopyExtension).c_str());
}

bool RecoveryStore::claim(const std::string& run) {
  // A repeated claim is answered from the map, since a second flock on a new descriptor would
  // conflict with this process's own lock.
  if (claims_.count(run)) return true;
  int fd = lock_run(path_in_folder(folder_, run + kLockExtension));
  if (fd < 0) return false;
  claims_[run].fd = fd;
  return true;
}

void RecoveryStore::drop_claim(const std::string& run, bool remove_lock) {
  auto it = claims_.find(run);
  if (it == claims_.end()) return;
  if (remove_lock && !has_files_of(folder_, run))
    ::unlink(path_in_folder(folder_, run + kLockExtension).c_str());
  ::close(it->second.fd);
  claims_.erase(it);
}

std::vector<RecoveryEntry> RecoveryStore::left_over() {
  std::vector<RecoveryEntry> entries;
  if (!usable()) return entries;
  std::vector<fs::path> infos;
  std::error_code ec;
  for (const auto& item : fs::directory_iterator(folder_, ec))
    if (item.path().extension() == kInfoExtension) infos.push_back(item.path());
  // Sorted by path, so entries with equal times keep a fixed order through the stable sort below.
  std::sort(infos.begin(), infos.end());
  for (const fs::path& info : infos) {
    const std::string run = run_of(info.filename().string());
    // Skips this run's own files and runs whose lock is still held, by a live editor or one that
    // claimed them first.
    if (run == run_ || !claim(run)) continue;
    fs::path copy = info;
    copy.replace_extension(kCopyExtension);
    auto entry = parse_recovery_info(read_whole(info.string()));
    const auto copy_stamp = stamp_of(copy.string());
    if (!entry || !copy_stamp) continue;
    entry->copy_path = copy.string();
    entry->info_path = info.string();
    const auto original_stamp = stamp_of(entry->original);
    entry->original_newer = original_stamp && original_stamp->modified_ns > copy_stamp->modified_ns;
    ++claims_[run].open_entries;
    entries.push_back(std::move(*entry));
  }
  // Runs with nothing to offer are let go again.
  for (auto it = claims_.begin(); it != claims_.end();) {
    // Advancing the iterator first keeps it valid when drop_claim erases that entry; the lock file
    // stays, as the passed-over files remain.
    const std::string run = (it++)->first;
    if (claims_[run].open_entries == 0) drop_claim(run, false);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.written < b.written; });
  return entries;
}

void RecoveryStore::settle(const RecoveryEntry& entry, bool remove_files) {
  const std::string run = run_of(fs::path(entry.info_path).filename().string());
  if (remove_files) {
    ::unlink(entry.info_path.c_str());
    ::unlink(entry.copy_path.c_str());
  }
  auto it = claims_.find(run);
  if (it == claims_.end()) return;
  // After release the run's files remain, so its lock file stays for a later start; discarding the
  // last entry removes it too unless other files of that run are left.
  if (--it->second.open_entries <= 0) drop_claim(run, true);
}

void RecoveryStore::discard(const RecoveryEntry& entry) { settle(entry, true); }
void RecoveryStore::release(const RecoveryEntry& entry) { settle(entry, false); }

}  // namespace brg
