#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/cli_user.h"
#include "core/settings/headless_app.h"
#include "core/model/area_document.h"
#include "core/world/area_list.h"

namespace brg::cli {

struct LoadedArea {
  std::string path;
  std::unique_ptr<TAreaDocument> doc;
  bool opened = false;
  std::string report;  // the load report, or why the file could not be read
};

// Opens one area file in the application's current dialect.
LoadedArea load_area(HeadlessApp& app, BatchUser& user, const std::string& path);

}  // namespace brg::cli
