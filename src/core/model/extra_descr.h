#pragma once

#include <string>

namespace brg {

struct TExtraDescr {
  std::string keyword;
  std::string description;
  bool operator==(const TExtraDescr&) const = default;
};

}  // namespace brg
