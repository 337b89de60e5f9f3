/*
 * Reads server area lists and turns them into file paths. read_area_list trims each line, skips
 * blank ones and stops at a line starting with '$'; expand_area_lists joins each entry to the
 * list's folder and passes other arguments, and lists that cannot be opened, through unchanged.
 * entry_stays_inside checks an entry step by step, and area_list_beside finds a list by scanning a
 * file's folder.
 */
#include "core/world/area_list.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/model/text_util.h"

namespace brg {

bool is_area_list(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  // The comparison ignores case, so "AREA.LST" counts as a list.
  return iequals(ext, ".lst");
}

std::vector<std::string> read_area_list(const std::string& path, bool& readable) {
  std::vector<std::string> entries;
  std::ifstream list(path, std::ios::binary);
  // Only the opening is checked; a read error later just ends the entries early.
  readable = bool(list);
  std::string line;
  while (std::getline(list, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    line.erase(0, start);
    // The '$' test comes after leading blanks are removed, so "  $" ends the list too.
    if (line[0] == '$') break;
    entries.push_back(line);
  }
  return entries;
}

std::vector<std::string> expand_area_lists(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    if (!is_area_list(arg)) {
      files.push_back(arg);
      continue;
    }
    std::filesystem::path folder = std::filesystem::path(arg).parent_path();
    bool readable = false;
    const std::vector<std::string> entries = read_area_list(arg, readable);
    if (!readable) {
      files.push_back(arg);  // reported as unreadable when loaded
      continue;
    }
    for (const std::string& entry : entries) files.push_back((folder / entry).string());
  }
  return files;
}

bool entry_stays_inside(const std::string& entry) {
  if (entry.empty() || entry[0] == '/' || entry[0] == '\\') return false;
  // "C:area.are" is refused even without a slash after the colon.
  if (entry.size() >= 2 && entry[1] == ':') return false;  // a drive letter
  size_t start = 0;
  for (;;) {
    size_t end = entry.find_first_of("/\\", start);
    std::string step = entry.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Only a whole step counts: "a/../b" is refused, while "a..b" and "..x" pass.
    if (step == "..") return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

std::string area_list_beside(const std::string& area_path) {
  if (area_path.empty()) return {};
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(area_path).parent_path();
  // The folder is scanned instead of opening the name, so "Area.LST" is found on a case-sensitive
  // file system; any error ends the scan with an empty result.
  std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    // A folder named area.lst does not match.
    if (iequals(it->path().filename().string(), "area.lst") && it->is_regular_file(error)) return it->path().string();
  }
  return {};
}

}  // namespace brg
