#include "cli/area_loading.h"

#include <filesystem>
#include <fstream>

#include "core/model/text_util.h"

namespace brg::cli {

bool is_area_list(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  return iequals(ext, ".lst");
}

std::vector<std::string> read_area_list(const std::string& path, bool& readable) {
  std::vector<std::string> entries;
  std::ifstream list(path, std::ios::binary);
  readable = bool(list);
  std::string line;
  while (std::getline(list, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    line.erase(0, start);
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

LoadedArea load_area(HeadlessApp& app, BatchUser& user, const std::string& path) {
  LoadedArea area;
  area.path = path;
  area.doc = std::make_unique<TAreaDocument>(app);
  if (!std::ifstream(path, std::ios::binary)) {
    area.report = "cannot read the file";
    return area;
  }
  user.set_context(path);
  area.opened = area.doc->Open(path);
  user.set_context({});
  if (!area.opened) area.report = area.doc->load_report.empty() ? "the load was cancelled" : area.doc->load_report;
  return area;
}

}  // namespace brg::cli
