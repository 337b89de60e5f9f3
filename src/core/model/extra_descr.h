#pragma once

#include <string>
#include <vector>

#include "core/model/shared_text.h"

namespace brg {

struct TExtraDescr {
  SharedText keyword;
  SharedText description;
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
