/*
 * Splits paths at their last '/' or '\' into folder, file name and base name, and derives the
 * backup path by cutting at the file name's last dot.
 */
#include "core/io/paths.h"

namespace brg {
namespace {

constexpr std::string_view kSeparators = "/\\";

}  // namespace

std::string_view file_name_of(std::string_view path) {
  size_t slash = path.find_last_of(kSeparators);
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string folder_of(std::string_view path) {
  size_t slash = path.find_last_of(kSeparators);
  if (slash == std::string_view::npos) return ".";
  // For "/x" the separator sits at 0, so the folder is "/" and not empty.
  return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string_view base_name_of(std::string_view path) {
  std::string_view name = file_name_of(path);
  size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::string backup_path_of(std::string_view path) {
  std::string_view name = file_name_of(path);
  size_t dot = name.rfind('.');
  // name views path's own bytes, so its offset plus dot is the cut in path: "a.d/f.txt" keeps
  // "a.d/f", ignoring the folder's dot.
  size_t keep = dot == std::string_view::npos ? path.size() : size_t(name.data() - path.data()) + dot;
  std::string backup(path.substr(0, keep));
  backup += ".bak";
  return backup;
}

}  // namespace brg
