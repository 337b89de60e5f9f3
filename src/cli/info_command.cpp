/*
 * Summarizes area files for `info`: the header fields, the line ending, counts and vnum ranges of
 * rooms, objects and mobiles, and counts of helps, shops, resets, specials and MOBprograms. The
 * output is indented text or one JSON document. Area lists among the inputs are expanded first. A
 * file that cannot be read sets exit status 1; in JSON it appears with its report instead of a
 * summary.
 */
#include <climits>
#include <ostream>

#include "cli/area_loading.h"
#include "cli/commands.h"
#include "cli/json_writer.h"

namespace brg::cli {
namespace {

// low and high start at the extremes so that the first record sets both; with a count of 0 they
// keep those values and are never printed.
struct Range {
  size_t count = 0;
  int low = INT_MAX;
  int high = INT_MIN;
};

// For vnums 3001, 3005 and 3002 the range is count 3, vnums 3001 to 3005.
template <class List>
Range vnum_range(const List& list) {
  Range r;
  for (const auto& record : list) {
    ++r.count;
    r.low = std::min<int>(r.low, record.vnum);
    r.high = std::max<int>(r.high, record.vnum);
  }
  return r;
}

struct AreaSummary {
  Range rooms, objects, mobiles;
  // summarize fills the first seven members in order by aggregate initialization; specials and
  // mobprogs start at 0 and are counted afterwards.
  size_t helps, shops, resets, mob_resets, specials = 0, mobprogs = 0;
};

AreaSummary summarize(const TAreaDocument& doc) {
  AreaSummary s{vnum_range(doc.rooms), vnum_range(doc.objects), vnum_range(doc.mobiles), doc.helps.size(),
                doc.shops.size(), doc.resets.size(), doc.mob_resets.size()};
  for (const TMobile& mobile : doc.mobiles) {
    // specials counts mobiles that have a special procedure; mobprogs counts every program of
    // every mobile.
    if (!mobile.spec_fun.empty()) ++s.specials;
    s.mobprogs += mobile.mobprogs.size();
  }
  return s;
}

void print_range(std::ostream& out, const char* noun, const Range& r) {
  out << "  " << noun << ": " << r.count;
  if (r.count) out << " (vnums " << r.low << " to " << r.high << ")";
  out << '\n';
}

void print_text(std::ostream& out, const LoadedArea& area) {
  const TAreaDocument& doc = *area.doc;
  AreaSummary s = summarize(doc);
  out << area.path << '\n';
  out << "  name: " << doc.name << '\n';
  if (!doc.short_name.empty()) out << "  short name: " << doc.short_name << '\n';
  // A recall of -1 is left out here and written as null in JSON.
  if (doc.recall != -1) out << "  recall: " << doc.recall << '\n';
  if (doc.areadata_end) out << "  area data: yes\n";
  out << "  line ending: " << line_ending_name(doc.line_ending) << '\n';
  print_range(out, "rooms", s.rooms);
  print_range(out, "objects", s.objects);
  print_range(out, "mobiles", s.mobiles);
  out << "  helps: " << s.helps << "\n  shops: " << s.shops << "\n  resets: " << s.resets
      << "\n  mobile resets: " << s.mob_resets << "\n  specials: " << s.specials
      << "\n  MOBprograms: " << s.mobprogs << '\n';
}

void range_json(JsonWriter& json, const char* key, const Range& r) {
  json.key(key).begin_object().key("count").value(r.count);
  if (r.count) json.key("low").value(r.low).key("high").value(r.high);
  json.end_object();
}

void area_json(JsonWriter& json, const LoadedArea& area) {
  json.begin_object().key("file").value(area.path).key("opened").value(area.opened);
  // An unreadable file still gets an object, with opened false and the reader's report, so the
  // array has one entry per input.
  if (!area.opened) {
    json.key("report").value(area.report).end_object();
    return;
  }
  const TAreaDocument& doc = *area.doc;
  AreaSummary s = summarize(doc);
  json.key("line_ending").value(line_ending_name(doc.line_ending));
  json.key("header").begin_object().key("name").value(doc.name).key("short_name").value(doc.short_name);
  json.key("recall");
  if (doc.recall == -1)
    json.null();
  else
    json.value(int(doc.recall));
  json.key("area_data").value(doc.areadata_end != 0).end_object();
  range_json(json, "rooms", s.rooms);
  range_json(json, "objects", s.objects);
  range_json(json, "mobiles", s.mobiles);
  json.key("helps").value(s.helps).key("shops").value(s.shops).key("resets").value(s.resets);
  json.key("mob_resets").value(s.mob_resets).key("specials").value(s.specials).key("mobprogs").value(s.mobprogs);
  json.end_object();
}

}  // namespace

int run_info(const Options& o, std::ostream& out, std::ostream& err) {
  AreaFormat format = reading_dialect(o.dialect);
  BatchUser user(err, o.assume_yes);
  HeadlessApp app = batch_app(user, format, o.mobprogs);
  int status = 0;
  JsonWriter json;
  // The document is built even in text mode but printed only with --json.
  json.begin_object().key("dialect").value(dialect(format).short_name).key("files").begin_array();
  const std::vector<std::string> paths = expand_area_lists(o.files);
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string& path = paths[i];
    LoadedArea area = load_area(app, user, path);
    if (!area.opened) {
      status = 1;
      // In JSON mode the report goes into the document instead of err.
      if (!o.json) err << path << ": cannot be read:\n" << area.report << '\n';
    }
    if (o.json)
      area_json(json, area);
    else if (area.opened)
      print_text(out, area);
    if (i + 1 == paths.size()) leave_to_process_exit(area);
  }
  json.end_array().end_object();
  if (o.json) out << json.str() << '\n';
  return status;
}

}  // namespace brg::cli
