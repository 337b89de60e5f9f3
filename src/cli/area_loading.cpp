#include "cli/area_loading.h"

#include <fstream>

namespace brg::cli {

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

void leave_to_process_exit(LoadedArea& area) {
  // Held from a static, so the documents stay reachable and leak checkers
  // do not report them.
  static auto* left = new std::vector<std::unique_ptr<TAreaDocument>>;
  if (area.doc) left->push_back(std::move(area.doc));
}

void leave_to_process_exit(std::vector<LoadedArea>& areas) {
  for (LoadedArea& area : areas) leave_to_process_exit(area);
}

}  // namespace brg::cli
