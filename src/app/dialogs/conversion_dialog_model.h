#pragma once

#include <string>
#include <vector>

#include "core/servers/conversion_check.h"

namespace brg::app {

// One class of findings as the conversion dialog lists it.
struct ConversionGroup {
  std::string title;               // "Special procedures the server lacks (2)"
  std::vector<std::string> lines;  // "mobile #3000: special procedure ... [refused at boot]"
  std::vector<bool> stops;         // per line: it stops the server (an error, not a warning)
};

// The findings grouped by class in the report's order, each line naming
// the record (and the file when the findings span several).
std::vector<ConversionGroup> conversion_groups(const std::vector<ConversionFinding>& findings);

// The text above the list: the server, the dialect and how many findings
// would stop the server.
std::string conversion_intro(const ConversionReport& report);

}  // namespace brg::app
