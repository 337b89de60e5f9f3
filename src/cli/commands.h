#pragma once

#include <iosfwd>

#include "cli/cli_options.h"

namespace brg::cli {

// Each command returns the process exit status.
int run_convert(const Options& options, std::ostream& out, std::ostream& err);
int run_check(const Options& options, std::ostream& out, std::ostream& err);
int run_info(const Options& options, std::ostream& out, std::ostream& err);

// The dialect to read with when none is given: the editor's current one.
AreaFormat default_dialect();

// Refuses a dialect that cannot be read (Ogham 1.6/NT is write-only).
void require_readable(AreaFormat format, const char* option);

}  // namespace brg::cli
