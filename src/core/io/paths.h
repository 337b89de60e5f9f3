#pragma once

#include <string>
#include <string_view>

namespace brg {

// Parts of a file path. Both '/' and '\' separate folders, everywhere, so
// that every part of a path is split at the same place.
std::string_view file_name_of(std::string_view path);
// Everything before the file name, without the separator: "." for a bare
// file name, the separator itself for a file at the root.
std::string folder_of(std::string_view path);
// The file name without its extension (from its last '.').
std::string_view base_name_of(std::string_view path);
// The backup path: the extension of the file name replaced by ".bak", or
// ".bak" appended when the file name has no '.'.
std::string backup_path_of(std::string_view path);

}  // namespace brg
