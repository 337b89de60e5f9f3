#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace brg {

// A regular file open for reading, closed when it goes. A folder "opens" as
// a stream whose size reads as huge, and a pipe or a device may never end,
// so neither opens.
class RegularFileReader {
 public:
  static std::optional<RegularFileReader> open(const std::string& path);

  RegularFileReader(RegularFileReader&& other) noexcept;
  RegularFileReader& operator=(RegularFileReader&&) = delete;
  ~RegularFileReader();

  // The size when it was opened.
  size_t size() const { return size_; }
  // Reads exactly `count` bytes on; false when the file ends first (it shrank
  // since it was measured) or cannot be read.
  bool read_exactly(char* out, size_t count);

 private:
  RegularFileReader(int fd, size_t size) : fd_(fd), size_(size) {}

  int fd_;
  size_t size_;
};

// The whole content of a regular file; nothing when the path names no
// regular file or it cannot be read.
std::optional<std::string> read_regular_file(const std::string& path);

}  // namespace brg
