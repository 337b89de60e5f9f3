#pragma once

#include <string>
#include <vector>

namespace brg {

// An area list ("area.lst" and the like): the files a server boots, in the
// order it loads them, named relative to the list's own folder.
bool is_area_list(const std::string& path);

// The entries of an area list in order ('$' ends it; blank lines skipped).
std::vector<std::string> read_area_list(const std::string& path, bool& readable);

// The files to work on: each argument itself, or, for an area list, the
// files it names, taken from the list's own folder.
std::vector<std::string> expand_area_lists(const std::vector<std::string>& args);

// Whether an area list entry names a file inside the list's own folder: no
// absolute path, no drive, no ".." step (either slash counts, since lists
// come from other systems).
bool entry_stays_inside(const std::string& entry);

// The area list beside an area file: "area.lst" in the file's folder,
// in any case of its letters; empty when there is none.
std::string area_list_beside(const std::string& area_path);

}  // namespace brg
