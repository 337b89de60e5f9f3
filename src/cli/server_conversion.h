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

}  // namespace brg::cli
