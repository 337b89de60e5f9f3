#pragma once

#include <string>
#include <vector>

#include "core/model/area_format.h"

namespace brg {

class IniFile;

// The areas opened last, newest first, each with the dialect it was opened
// in; kept in the profile as Recent1 .. Recent8 ("ROM24,/path/area.are").
class RecentFiles {
 public:
  static constexpr size_t kMaxEntries = 8;

  struct Entry {
    std::string path;
    AreaFormat format;
    bool operator==(const Entry&) const = default;
  };

  void read(const IniFile& profile, const std::string& section);
  // False when the profile would not take an entry.
  bool write(IniFile& profile, const std::string& section) const;

  const std::vector<Entry>& entries() const { return entries_; }
  // Puts a path first (once), dropping the oldest beyond eight.
  void opened(const std::string& path, AreaFormat format);
  void remove(const std::string& path);

 private:
  std::vector<Entry> entries_;
};

}  // namespace brg
