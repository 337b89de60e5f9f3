/*
 * Stats the path and, for a regular file only, folds the modification time's seconds and
 * nanoseconds into one nanosecond count beside the size.
 */
#include "core/io/file_stamp.h"

#include <sys/stat.h>

namespace brg {

std::optional<FileStamp> stamp_of(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, int64_t(st.st_size)};
}

}  // namespace brg
