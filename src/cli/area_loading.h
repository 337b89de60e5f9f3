#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/cli_user.h"
#include "core/settings/headless_app.h"
#include "core/model/area_document.h"

namespace brg::cli {

struct LoadedArea {
  std::string path;
  std::unique_ptr<TAreaDocument> doc;
  bool opened = false;
  std::string report;  // the load report, or why the file could not be read
};

// Opens one area file in the application's current dialect.
LoadedArea load_area(HeadlessApp& app, BatchUser& user, const std::string& path);

// The files to work on: each argument itself, or, for an area list
// (area.lst), the files it names, taken from the list's own folder.
std::vector<std::string> expand_area_lists(const std::vector<std::string>& args);

bool is_area_list(const std::string& path);

// The entries of an area list in order ('$' ends it; blank lines skipped).
std::vector<std::string> read_area_list(const std::string& path, bool& readable);

}  // namespace brg::cli
