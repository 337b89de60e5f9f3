#include "core/io/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace brg {
namespace {

// Closes the descriptor on every way out.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads exactly `size` bytes; a file that shrinks meanwhile is a failed
// read, one that grows is read as it was when it was measured.
bool read_exactly(int fd, char* out, size_t size) {
  while (size > 0) {
    ssize_t got = ::read(fd, out, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    out += got;
    size -= size_t(got);
  }
  return true;
}

}  // namespace

std::optional<FileBuffer> read_regular_file_buffer(const std::string& path) {
  // Non-blocking, so that opening a pipe does not wait for a writer; it is
  // then refused as no regular file.
  FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  struct stat info;
  if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0)
    return std::nullopt;
  FileBuffer buffer;
  buffer.size = size_t(info.st_size);
  buffer.data = std::make_unique_for_overwrite<char[]>(buffer.size ? buffer.size : 1);
  if (!read_exactly(file.fd, buffer.data.get(), buffer.size)) return std::nullopt;
  return buffer;
}

std::optional<std::string> read_regular_file(const std::string& path) {
  std::optional<FileBuffer> buffer = read_regular_file_buffer(path);
  if (!buffer) return std::nullopt;
  return std::string(buffer->data.get(), buffer->size);
}

}  // namespace brg
