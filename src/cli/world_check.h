#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brg {
class TAreaDocument;
}

namespace brg::cli {

struct AreaInput {
  std::string file;
  const TAreaDocument* doc;
};

struct Finding {
  std::string file;
  std::string kind;    // a short code, e.g. "one-way-exit"
  std::string record;  // e.g. "room #3001", "reset 12 (M 3000 1 3001)"
  int vnum;
  std::string message;
};

// Checks areas together, as a server that loads all of them would see
// them. `dropped_specials` are (file, mobile vnum) pairs of #SPECIALS lines
// the reader could not attach within their own file.
std::vector<Finding> check_world(const std::vector<AreaInput>& areas,
                                 const std::vector<std::pair<std::string, int>>& dropped_specials);

}  // namespace brg::cli
