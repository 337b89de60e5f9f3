#include "core/io/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace brg {

std::optional<RegularFileReader> RegularFileReader::open(const std::string& path) {
  // Non-blocking, so that opening a pipe does not wait for a writer; it is
  // then refused as no regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
    ::close(fd);
    return std::nullopt;
  }
  return RegularFileReader(fd, size_t(info.st_size));
}

RegularFileReader::RegularFileReader(RegularFileReader&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

RegularFileReader::~RegularFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

// A file that grows meanwhile is read as it was when it was measured: the
// callers never ask beyond size().
bool RegularFileReader::read_exactly(char* out, size_t count) {
  while (count > 0) {
    ssize_t got = ::read(fd_, out, count);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    out += got;
    count -= size_t(got);
  }
  return true;
}

std::optional<std::string> read_regular_file(const std::string& path) {
  std::optional<RegularFileReader> file = RegularFileReader::open(path);
  if (!file) return std::nullopt;
  std::string bytes(file->size(), '\0');
  if (!file->read_exactly(bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

}  // namespace brg
