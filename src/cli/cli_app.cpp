/*
 * Gives batch commands their application services; library() builds a flag type library for the
 * current dialect on first use, from the private file, and keeps it for later calls.
 */
#include "cli/cli_app.h"

#include "core/settings/app_settings.h"

namespace brg::cli {

CliApp::CliApp(BatchUser& user, AreaFormat format, bool mobprogs)
    : user_(&user), format_(format), mobprogs_(mobprogs), private_file_(config_dir() + "/" + kPrivateFileName) {}

TLibrary& CliApp::library() {
  std::unique_ptr<TObjTypeLibrary>& slot = libraries_[format_];
  if (!slot) slot = std::make_unique<TObjTypeLibrary>(dialect(format_).short_name, format_, private_file_);
  return *slot;
}

}  // namespace brg::cli
