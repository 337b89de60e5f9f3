#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brg {

// Puts `bytes` at `path` so that a failure at any step leaves the previous
// file there, untouched: the new text goes to a temporary file in the same
// folder and is flushed to the disk; only then does the previous file become
// `backup_path` (one generation, replacing an older backup; none when
// `backup_path` is empty) and the new file take its place, with the
// permissions of the previous one. Returns false when the new file could not
// be written or put in place.
bool replace_file(const std::string& path, std::string_view bytes, const std::string& backup_path);

// Appends bytes to the file being made; false once a write has failed.
using ByteSink = std::function<bool(std::string_view)>;

// The same for bytes made piece by piece, so that a large file never stands
// in memory whole: `produce` hands every piece to the sink it is given, in
// order, and returns false when it failed; then (as when a write failed)
// nothing is put in place.
bool replace_file_streamed(const std::string& path, const std::function<bool(const ByteSink&)>& produce,
                           const std::string& backup_path);

}  // namespace brg
