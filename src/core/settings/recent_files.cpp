/*
 * Keeps the recent areas list and moves it to and from a profile section as numbered keys, each
 * holding "short name,path". read skips malformed values, unknown formats and repeated paths;
 * write rewrites all eight keys, so slots beyond the list are emptied.
 */
#include "core/settings/recent_files.h"

#include <algorithm>

#include "core/settings/ini_file.h"

namespace brg {
namespace {

// Keys count from one: index 0 is Recent1.
std::string key_of(size_t index) { return "Recent" + std::to_string(index + 1); }

}  // namespace

void RecentFiles::read(const IniFile& profile, const std::string& section) {
  entries_.clear();
  for (size_t i = 0; i < kMaxEntries; ++i) {
    const std::string value = profile.read_string(section, key_of(i), "");
    const size_t comma = value.find(',');
    // A value with no comma or nothing after it is skipped, which also covers empty slots.
    if (comma == std::string::npos || comma + 1 == value.size()) continue;
    std::optional<AreaFormat> format = format_from_short_name(std::string_view(value).substr(0, comma));
    if (!format) continue;
    std::string path = value.substr(comma + 1);
    // Of two keys naming one path, the lower-numbered wins.
    if (std::none_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; }))
      entries_.push_back({std::move(path), *format});
  }
}

bool RecentFiles::write(IniFile& profile, const std::string& section) const {
  bool ok = true;
  for (size_t i = 0; i < kMaxEntries; ++i) {
    std::string value;
    if (i < entries_.size()) value = std::string(dialect(entries_[i].format).short_name) + "," + entries_[i].path;
    // Writing goes first, so a failure does not stop the later slots from being tried.
    ok = profile.write_string(section, key_of(i), value) && ok;
  }
  return ok;
}

void RecentFiles::opened(const std::string& path, AreaFormat format) {
  remove(path);
  entries_.insert(entries_.begin(), Entry{path, format});
  if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
}

void RecentFiles::remove(const std::string& path) {
  std::erase_if(entries_, [&](const Entry& e) { return e.path == path; });
}

}  // namespace brg
