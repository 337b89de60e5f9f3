#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brg {

// What tells a file apart from the one seen earlier at the same path: its
// modification time (to the nanosecond where the file system keeps it) and
// its size.
struct FileStamp {
  int64_t modified_ns = 0;
  int64_t size = 0;

  bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file at `path`; none when there is no such file.
std::optional<FileStamp> stamp_of(const std::string& path);

}  // namespace brg
