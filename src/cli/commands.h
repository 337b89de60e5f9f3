#pragma once

#include <iosfwd>

#include "cli/cli_options.h"
#include "core/settings/headless_app.h"

namespace brg::cli {

// Each command returns the process exit status.
int run_convert(const Options& options, std::ostream& out, std::ostream& err);
int run_check(const Options& options, std::ostream& out, std::ostream& err);
int run_info(const Options& options, std::ostream& out, std::ostream& err);

// The dialect to read with when none is given: the editor's current one.
AreaFormat default_dialect();

// The application a command runs in: the user's flag database when there
// is one, never written back, so a script never changes the editor's
// configuration.
HeadlessApp batch_app(UserInteraction& user, AreaFormat format, bool mobprogs);

// Refuses a dialect that cannot be read (Ogham 1.6/NT is write-only).
void require_readable(AreaFormat format, const char* option);

}  // namespace brg::cli
