/*
 * Draws one area as an SVG map. It reads the first input, lays its rooms out from an optional
 * start room, and writes either one level or every level. The output goes to a file, or to
 * standard output with "-o -".
 */
#include <filesystem>
#include <ostream>

#include "cli/area_loading.h"
#include "cli/commands.h"
#include "core/io/atomic_file.h"
#include "core/map/area_layout.h"
#include "core/map/map_svg.h"

namespace brg::cli {

int run_map(const Options& o, std::ostream& out, std::ostream& err) {
  const AreaFormat format = reading_dialect(o.dialect);
  BatchUser user(err, o.assume_yes);
  HeadlessApp app = batch_app(user, format, o.mobprogs);
  const std::string& path = o.files.front();
  LoadedArea area = load_area(app, user, path);
  if (!area.opened) {
    err << path << ": cannot be read:\n" << area.report << '\n';
    return 1;
  }
  const TAreaDocument& doc = *area.doc;
  // A start room that is not in the file is refused with status 1 before any layout is made.
  if (o.start_vnum && !doc.find_room(*o.start_vnum)) {
    err << path << ": no room #" << *o.start_vnum << " to start from\n";
    return 1;
  }
  const AreaLayout layout = lay_out_area(doc, o.start_vnum);
  const int level = o.level.value_or(0);
  // The level defaults to 0. An empty layout skips this check; otherwise, with levels -1 to 2,
  // --level 3 is refused.
  if (!layout.empty() && (level < layout.min_level || level > layout.max_level)) {
    err << path << ": no rooms on level " << level_name(level) << " (levels " << level_name(layout.min_level)
        << " to " << level_name(layout.max_level) << ")\n";
    return 1;
  }
  // An area without a name is titled by its file name.
  const std::string title = doc.name.empty() ? std::filesystem::path(path).filename().string() : doc.name;
  const std::string svg = o.all_levels ? map_svg_all_levels(layout, title) : map_svg(layout, title, level);
  if (o.out_file == "-") {
    out << svg;
    // The status follows the stream, so a failed write to standard output gives 1.
    return out ? 0 : 1;
  }
  // Written whole beside the target and renamed, so a failed write leaves
  // an older map as it was.
  if (!replace_file(o.out_file, svg, {})) {
    err << "bramblegate-cli: cannot write " << o.out_file << '\n';
    return 1;
  }
  return 0;
}

}  // namespace brg::cli
