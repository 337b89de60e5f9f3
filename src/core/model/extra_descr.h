#pragma once

#include <string>
#include <vector>

namespace brg {

struct TExtraDescr {
  std::string keyword;
  std::string description;
  bool operator==(const TExtraDescr&) const = default;
};

// The description texts of a list, each followed by CR LF, then a final
// CR LF: the tail of a room's or object's texts in an area dump.
inline void append_extra_texts(std::string& out, const std::vector<TExtraDescr>& extras) {
  for (const TExtraDescr& extra : extras) {
    out += extra.description;
    out += "\r\n";
  }
  out += "\r\n";
}

}  // namespace brg
