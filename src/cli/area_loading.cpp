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

}  // namespace brg::cli
