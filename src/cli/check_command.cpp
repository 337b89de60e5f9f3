#include <ostream>

#include "cli/area_loading.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/world_check.h"

namespace brg::cli {

int run_check(const Options& o, std::ostream& out, std::ostream& err) {
  AreaFormat format = reading_dialect(o.dialect);
  BatchUser user(err, o.assume_yes);
  HeadlessApp app = batch_app(user, format, o.mobprogs);

  std::vector<LoadedArea> areas;
  for (const std::string& path : expand_area_lists(o.files)) areas.push_back(load_area(app, user, path));

  std::vector<AreaInput> inputs;
  int failed = 0;
  for (const LoadedArea& area : areas) {
    if (area.opened) {
      inputs.push_back({area.path, area.doc.get()});
      continue;
    }
    ++failed;
    if (!o.json) err << area.path << ": cannot be read:\n" << area.report << '\n';
  }
  std::vector<Finding> findings = check_world(inputs, user.dropped_specials());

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
    for (const Finding& f : findings)
      json.begin_object()
          .key("file").value(f.file)
          .key("kind").value(f.kind)
          .key("record").value(f.record)
          .key("vnum").value(f.vnum)
          .key("severity").value(severity)
          .key("message").value(f.message)
          .end_object();
    json.end_array().end_object();
    out << json.str() << '\n';
  } else {
    for (const Finding& f : findings)
      out << f.file << ": " << f.record << ": " << severity << ": " << f.message << '\n';
    out << areas.size() << " file(s), " << failed << " failed to load, " << findings.size() << " finding(s)\n";
  }
  return failed > 0 || (o.strict && !findings.empty()) ? 1 : 0;
}

}  // namespace brg::cli
