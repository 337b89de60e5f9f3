#pragma once

#include <iosfwd>

#include "cli/cli_options.h"
#include "core/settings/headless_app.h"

namespace brg::cli {

// Each command returns the process exit status.
int run_convert(const Options& options, std::ostream& out, std::ostream& err);
int run_check(const Options& options, std::ostream& out, std::ostream& err);
int run_info(const Options& options, std::ostream& out, std::ostream& err);
int run_map(const Options& options, std::ostream& out, std::ostream& err);

// The dialect check and info read with: the given one, else the editor's
// current one; refused when it cannot be read.
AreaFormat reading_dialect(const std::optional<AreaFormat>& given);

// The application a command runs in: the user's flag database when there
// is one, never written back, so a script never changes the editor's
// configuration.
HeadlessApp batch_app(UserInteraction& user, AreaFormat format, bool mobprogs);

}  // namespace brg::cli
