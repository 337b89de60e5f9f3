#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace brg {

// The whole content of a regular file; nothing when the path names no
// regular file or it cannot be read. A folder "opens" as a stream whose size
// reads as huge, and a pipe or a device may never end, so neither is read.
std::optional<std::string> read_regular_file(const std::string& path);

// The same, in a buffer that is not zero-filled before the bytes are read
// into it: for files of many megabytes.
struct FileBuffer {
  std::unique_ptr<char[]> data;
  size_t size = 0;
};
std::optional<FileBuffer> read_regular_file_buffer(const std::string& path);

}  // namespace brg
