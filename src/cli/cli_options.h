#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/io/line_ending.h"
#include "core/model/area_format.h"

namespace brg::cli {

// A command line that cannot be run: exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Command { None, Help, Version, Convert, Check, Info, Map };

struct Options {
  Command command = Command::None;
  std::optional<AreaFormat> from;     // convert
  std::optional<AreaFormat> to;       // convert
  std::optional<AreaFormat> dialect;  // check, info
  std::string out_file;               // -o
  std::string out_dir;                // --out-dir
  bool in_place = false;
  bool force = false;
  bool strict = false;
  bool assume_yes = false;
  bool mobprogs = true;
  bool json = false;
  std::string server;       // --server: the stock server converted or checked for
  std::string from_server;  // --from-server: the stock server whose files are read
  bool adapt = false;       // convert --adapt
  std::optional<LineEnding> eol;  // convert --eol; otherwise each input's own
  std::optional<int> start_vnum;  // map --start
  std::optional<int> level;       // map --level
  bool all_levels = false;        // map --all-levels
  std::vector<std::string> files;
};

Options parse_options(const std::vector<std::string>& args);

std::string usage_text();

}  // namespace brg::cli
