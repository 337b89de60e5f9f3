/*
 * Splits a compiled-in fact table into rows of tab-separated columns, held as views into the table
 * text rather than copies.
 */
#include "core/servers/server_tables.h"

namespace brg {

std::vector<std::vector<std::string_view>> server_table_rows(std::string_view table_name) {
  std::vector<std::vector<std::string_view>> rows;
  // Every file with a matching name contributes rows, so two files of one name would have their
  // rows joined.
  for (const ServerTableFile& file : server_table_files()) {
    if (file.name != table_name) continue;
    std::string_view text = file.text;
    bool header = true;
    while (!text.empty()) {
      size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      // Both LF and CRLF line ends are accepted; blank lines are skipped, and the first non-blank
      // line is dropped as the header.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.empty()) continue;
      if (header) {
        header = false;
        continue;
      }
      std::vector<std::string_view> columns;
      for (;;) {
        size_t tab = line.find('\t');
        columns.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
      }
      rows.push_back(std::move(columns));
    }
  }
  return rows;
}

}  // namespace brg
