#include <filesystem>
#include <ostream>

#include "cli/area_loading.h"
#include "cli/commands.h"

namespace brg::cli {
namespace {

namespace fs = std::filesystem;

// Where a converted file goes; Ogham source gets the extension ".c".
std::string output_path(const Options& o, const std::string& input) {
  if (o.in_place) return input;
  if (!o.out_file.empty()) return o.out_file;
  fs::path name = fs::path(input).filename();
  if (*o.to == AreaFormat::Ogham16NT) name.replace_extension(".c");
  return (fs::path(o.out_dir) / name).string();
}

}  // namespace

int run_convert(const Options& o, std::ostream& out, std::ostream& err) {
  if (!dialect(*o.from).readable)
    throw UsageError(std::string("--from: ") + dialect(*o.from).display_name + " files cannot be read");
  if (!dialect(*o.to).writable)
    throw UsageError(std::string("--to: ") + dialect(*o.to).display_name + " files cannot be written");
  if (o.in_place && dialect(*o.to).room_source)
    throw UsageError(std::string("--in-place: ") + dialect(*o.to).display_name +
                     " is C source, not an area file; use -o or --out-dir");
  std::error_code ec;
  if (!o.out_dir.empty() && !fs::is_directory(o.out_dir, ec))
    throw UsageError("--out-dir " + o.out_dir + " is not a folder");

  BatchUser user(err, o.assume_yes);
  HeadlessApp app = batch_app(user, *o.from, o.mobprogs);
  int status = 0;
  for (const std::string& input : o.files) {
    std::string target = output_path(o, input);
    if (!o.in_place && fs::exists(target, ec)) {
      if (fs::equivalent(target, input, ec)) {
        err << input << ": the output would overwrite the input; use --in-place\n";
        status = 1;
        continue;
      }
      if (!o.force) {
        err << target << ": exists; use --force to overwrite\n";
        status = 1;
        continue;
      }
    }
    app.set_file_format(*o.from);
    LoadedArea area = load_area(app, user, input);
    if (!area.opened) {
      err << input << ": cannot be read:\n" << area.report << '\n';
      status = 1;
      continue;
    }
    app.set_file_format(*o.to);
    area.doc->set_path(target);
    user.set_context(target);
    bool saved = area.doc->Commit(true);
    user.set_context({});
    if (!saved) {
      err << target << ": not written\n";
      status = 1;
      continue;
    }
    out << input << " -> " << target << '\n';
  }
  return status;
}

}  // namespace brg::cli
