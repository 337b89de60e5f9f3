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

// Hands documents a command has finished with to the process exit, which
// takes their memory back at once: freeing a large area's many small blocks
// one by one cost a tenth of reading it. Only for documents nothing is done
// with any more, at the end of a command.
void leave_to_process_exit(LoadedArea& area);
void leave_to_process_exit(std::vector<LoadedArea>& areas);

}  // namespace brg::cli
