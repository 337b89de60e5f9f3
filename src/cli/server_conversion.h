#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "core/servers/conversion_check.h"
#include "core/settings/headless_app.h"

namespace brg::cli {

class JsonWriter;

// The target of a conversion for a stock server, written in `format` with
// the application's database of that dialect.
ConversionTarget server_target(HeadlessApp& app, const ServerProfile& server, AreaFormat format, bool mobprogs);

// One line per finding: "file: record: class: how the server takes it: message".
void print_findings(std::ostream& out, const std::vector<ConversionFinding>& findings, const char* severity);

// The findings as a JSON array value.
void write_findings_json(JsonWriter& json, const std::vector<ConversionFinding>& findings);
// The whole report as a JSON object.
std::string conversion_report_json(const ConversionReport& report);

// Whether an area list entry names a file inside the list's own folder: no
// absolute path, no drive, no ".." step (either slash counts, since lists
// come from other systems).
bool entry_stays_inside(const std::string& entry);

}  // namespace brg::cli
