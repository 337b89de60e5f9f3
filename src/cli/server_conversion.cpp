/*
 * Helpers for the conversion check against a stock server. They build the check's target, print
 * findings as lines, and render findings and the whole report as JSON through JsonWriter.
 */
#include "cli/server_conversion.h"

#include <fstream>
#include <ostream>

#include "cli/json_writer.h"
#include "core/servers/server_profile.h"

namespace brg::cli {

// The format is switched only long enough to fetch that dialect's library and then restored, so
// the caller's reading or writing format is left as it was.
ConversionTarget server_target(HeadlessApp& app, const ServerProfile& server, AreaFormat format, bool mobprogs) {
  const AreaFormat current = app.file_format();
  app.set_file_format(format);
  const TLibrary* library = &app.library();  // the app keeps one per dialect
  app.set_file_format(current);
  return ConversionTarget{&server, format, mobprogs, library};
}

void print_findings(std::ostream& out, const std::vector<ConversionFinding>& findings, const char* severity) {
  // severity is inserted after the record; run_convert passes "warning", giving "a.are: room #5:
  // warning: class: takes: message".
  for (const ConversionFinding& f : findings)
    out << f.file << ": " << f.record << ": " << severity << ": " << finding_class_code(f.kind) << ": "
        << server_takes_text(f.takes) << ": " << f.message << '\n';
}

void write_findings_json(JsonWriter& json, const std::vector<ConversionFinding>& findings) {
  json.begin_array();
  for (const ConversionFinding& f : findings)
    json.begin_object()
        .key("file").value(f.file)
        .key("record").value(f.record)
        .key("vnum").value(f.vnum)
        .key("class").value(finding_class_code(f.kind))
        .key("server_takes").value(server_takes_text(f.takes))
        .key("stops_server").value(stops_server(f.takes))
        .key("message").value(f.message)
        .end_object();
  json.end_array();
}

// stops_server appears both per finding and for the report as a whole; the trailing newline ends
// the written file with a line break.
std::string conversion_report_json(const ConversionReport& report) {
  JsonWriter json;
  json.begin_object().key("server").value(report.server).key("dialect").value(report.dialect);
  json.key("adapted").value(report.adapted);
  json.key("changes");
  write_findings_json(json, report.changes);
  json.key("findings");
  write_findings_json(json, report.findings);
  json.key("left_out").begin_array();
  // Each file left out of the area list becomes an object with its reason.
  for (const auto& [file, why] : report.left_out)
    json.begin_object().key("file").value(file).key("reason").value(why).end_object();
  json.end_array();
  json.key("string_space").begin_object();
  json.key("used").value(report.string_space.used).key("limit").value(report.string_space.limit);
  json.key("exceeded").value(report.string_space.exceeded()).end_object();
  json.key("stops_server").value(report.stops_server());
  json.end_object();
  return json.str() + "\n";
}

}  // namespace brg::cli
