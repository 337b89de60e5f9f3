/*
 * Runs the check command: loads every area file, checks the opened ones together, optionally
 * checks what a stock server does with them converted, and prints findings as text or JSON. A file
 * that fails to load is counted and reported, not fatal. The exit status is 1 on any load failure,
 * or under --strict on any world finding or any conversion finding that stops the server;
 * otherwise 0.
 */
#include <ostream>

#include "cli/area_loading.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/server_conversion.h"
#include "core/servers/server_profile.h"
#include "core/world/world_check.h"

namespace brg::cli {

int run_check(const Options& o, std::ostream& out, std::ostream& err) {
  AreaFormat format = reading_dialect(o.dialect);
  BatchUser user(err, o.assume_yes);
  HeadlessApp app = batch_app(user, format, o.mobprogs);
  app.set_reading_server(o.from_server);

  std::vector<LoadedArea> areas;
  // Each path expand_area_lists yields is loaded, even after an earlier one failed.
  for (const std::string& path : expand_area_lists(o.files)) areas.push_back(load_area(app, user, path));

  std::vector<WorldArea> inputs;
  int failed = 0;
  for (const LoadedArea& area : areas) {
    if (area.opened) {
      inputs.push_back({area.path, area.doc.get(), true});
      continue;
    }
    ++failed;
    // In JSON mode the failure appears in the files array instead, with opened false and its
    // report.
    if (!o.json) err << area.path << ": cannot be read:\n" << area.report << '\n';
  }
  // Only opened documents are checked; specials that were dropped while reading, collected by the
  // user object, join the check.
  std::vector<WorldFinding> findings = check_world(inputs, user.dropped_specials());

  // What a stock server does with these areas written for it.
  const ServerProfile* server = o.server.empty() ? nullptr : find_server_profile(o.server);
  std::vector<ConversionFinding> conversion;
  if (server) {
    std::vector<ConversionArea> opened;
    for (const LoadedArea& area : areas)
      if (area.opened) opened.push_back({area.path, area.doc.get()});
    conversion = check_conversion(opened, server_target(app, *server, server->dialect, o.mobprogs));
  }
  bool server_stops = false;
  // Conversion findings raise the exit status only under --strict, and only those whose action
  // stops the server.
  for (const ConversionFinding& f : conversion) server_stops = server_stops || stops_server(f.takes);

  const char* severity = o.strict ? "error" : "warning";
  if (o.json) {
    JsonWriter json;
    json.begin_object().key("dialect").value(dialect(format).short_name).key("strict").value(o.strict);
    json.key("files").begin_array();
    for (const LoadedArea& area : areas) {
      json.begin_object().key("file").value(area.path).key("opened").value(area.opened);
      if (!area.opened) json.key("report").value(area.report);
      json.end_object();
    }
    json.end_array().key("findings").begin_array();
    for (const WorldFinding& f : findings)
      json.begin_object()
          .key("file").value(f.file)
          .key("kind").value(f.kind)
          .key("record").value(f.record)
          .key("vnum").value(f.vnum)
          .key("severity").value(severity)
          .key("message").value(f.message)
          .end_object();
    json.end_array();
    if (server) {
      json.key("server").value(server->name).key("conversion");
      write_findings_json(json, conversion);
    }
    json.end_object();
    out << json.str() << '\n';
  } else {
    for (const WorldFinding& f : findings)
      out << f.file << ": " << f.record << ": " << severity << ": " << f.message << '\n';
    print_findings(out, conversion, severity);
    out << areas.size() << " file(s), " << failed << " failed to load, " << findings.size() << " finding(s)";
    if (server) out << ", " << conversion.size() << " for " << server->name;
    out << '\n';
  }
  // The documents are handed to process exit rather than freed one by one.
  leave_to_process_exit(areas);
  return failed > 0 || (o.strict && (!findings.empty() || server_stops)) ? 1 : 0;
}

}  // namespace brg::cli
