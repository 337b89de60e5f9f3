#pragma once

#include <string_view>
#include <vector>

namespace brg {

// One fact table of the stock servers as compiled in: its file name
// ("skills.tsv") and its bytes (a header line, then one row per line,
// columns separated by tabs).
struct ServerTableFile {
  std::string_view name;
  std::string_view text;
};

// Every table of data/servers, in name order (generated at build time).
const std::vector<ServerTableFile>& server_table_files();

// The rows of one table without its header line, each split at its tabs;
// empty when there is no such table.
std::vector<std::vector<std::string_view>> server_table_rows(std::string_view table_name);

}  // namespace brg
