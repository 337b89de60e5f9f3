#include "core/io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "core/io/paths.h"

namespace brg {
namespace {

// A new, empty file beside `path`, created with the usual permissions (the
// process's umask applies).
int create_temporary(const std::string& path, std::string& temp_path) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp_path = path + ".tmp" + std::to_string(random() % 1000000);
    int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(size_t(written));
  }
  return true;
}

bool write_temporary(const std::string& path, const std::function<bool(const ByteSink&)>& produce,
                     std::string& temp_path) {
  int fd = create_temporary(path, temp_path);
  if (fd < 0) return false;
  // The new file keeps the permissions of the one it replaces.
  struct stat previous;
  if (::stat(path.c_str(), &previous) == 0) (void)::fchmod(fd, previous.st_mode & 07777);
  bool written = true;
  const ByteSink sink = [&](std::string_view bytes) { return written = written && write_all(fd, bytes); };
  bool ok = false;
  try {
    ok = produce(sink) && written && ::fsync(fd) == 0;
  } catch (...) {
    // Whatever stopped the making of the text leaves no half file behind.
    ::close(fd);
    ::unlink(temp_path.c_str());
    throw;
  }
  ok = (::close(fd) == 0) && ok;
  if (!ok) ::unlink(temp_path.c_str());
  return ok;
}

void sync_folder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

bool replace_file(const std::string& path, std::string_view bytes, const std::string& backup_path) {
  return replace_file_streamed(path, [bytes](const ByteSink& sink) { return sink(bytes); }, backup_path);
}

bool replace_file_streamed(const std::string& path, const std::function<bool(const ByteSink&)>& produce,
                           const std::string& backup_path) {
  if (path.empty()) return false;
  std::string temp_path;
  if (!write_temporary(path, produce, temp_path)) return false;

  // The backup is a second name of the previous file, so the path itself is
  // never without a file; where links are not possible the previous file is
  // moved instead and moved back if the new one cannot take its place.
  bool moved_away = false;
  struct stat previous;
  const bool keep_backup = !backup_path.empty() && backup_path != path;
  if (keep_backup && ::lstat(path.c_str(), &previous) == 0 && S_ISREG(previous.st_mode)) {
    ::unlink(backup_path.c_str());
    if (::link(path.c_str(), backup_path.c_str()) != 0) moved_away = ::rename(path.c_str(), backup_path.c_str()) == 0;
  }
  if (::rename(temp_path.c_str(), path.c_str()) != 0) {
    ::unlink(temp_path.c_str());
    if (moved_away) ::rename(backup_path.c_str(), path.c_str());
    return false;
  }
  sync_folder(folder_of(path));
  return true;
}

}  // namespace brg
