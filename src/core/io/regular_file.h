#pragma once

#include <optional>
#include <string>

namespace brg {

// The whole content of a regular file; nothing when the path names no
// regular file or it cannot be read. A folder "opens" as a stream whose size
// reads as huge, and a pipe or a device may never end, so neither is read.
std::optional<std::string> read_regular_file(const std::string& path);

}  // namespace brg
