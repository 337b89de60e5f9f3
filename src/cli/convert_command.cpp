/*
 * Converts area files from one dialect to another. It first checks the options, then builds one
 * job per input, or one per entry of an area list. It reads every job before writing any, so a
 * stock server's conversion check can see the whole world. It then commits each document in the
 * target form. A refused or unreadable job sets the exit status to 1 without stopping the others.
 * A world run also writes a new area list of the files written, and an adapting run writes a
 * report. The BatchUser answers every question the reader and writer ask and logs it to err.
 */
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "cli/area_loading.h"
#include "cli/commands.h"
#include "cli/server_conversion.h"
#include "core/io/atomic_file.h"
#include "core/servers/server_profile.h"

namespace brg::cli {
namespace {

namespace fs = std::filesystem;

// Base name of the report files: ".txt" always, and ".json" as well with --json.
constexpr const char* kReportName = "conversion-report";

// One file to convert: where it is read, how reports name it, where it goes.
struct Job {
  std::string input;
  // name is the entry as written in the area list, or the input path itself; it appears in the
  // report, in the left-out list and in the new area list.
  std::string name;
  std::string target;
};

// Where a converted file goes; Ogham source gets the extension ".c".
std::string output_path(const Options& o, const std::string& input) {
  // --in-place wins over -o, and -o over --out-dir. With input "areas/mid.are" and --out-dir "out"
  // the result is "out/mid.are", or "out/mid.c" with --to Ogham16NT.
  if (o.in_place) return input;
  if (!o.out_file.empty()) return o.out_file;
  fs::path name = fs::path(input).filename();
  if (*o.to == AreaFormat::Ogham16NT) name.replace_extension(".c");
  return (fs::path(o.out_dir) / name).string();
}

// Throws UsageError, which main turns into exit status 2, before any folder is made or any file
// read; --from and --to are dereferenced here and throughout.
void check_usage(const Options& o, bool world) {
  if (!dialect(*o.from).readable)
    throw UsageError(std::string("--from: ") + dialect(*o.from).display_name + " files cannot be read");
  if (!dialect(*o.to).writable)
    throw UsageError(std::string("--to: ") + dialect(*o.to).display_name + " files cannot be written");
  if (o.in_place && dialect(*o.to).room_source)
    throw UsageError(std::string("--in-place: ") + dialect(*o.to).display_name +
                     " is C source, not an area file; use -o or --out-dir");
  // With the error_code forms, a path that cannot be inspected counts as absent here, and
  // make_out_dir then reports it.
  std::error_code ec;
  if (!o.out_dir.empty() && fs::exists(o.out_dir, ec) && !fs::is_directory(o.out_dir, ec))
    throw UsageError("--out-dir " + o.out_dir + " is not a folder");
  if (world && o.out_dir.empty()) throw UsageError("an area list is converted into --out-dir");
  if (world && o.files.size() != 1) throw UsageError("an area list is converted on its own");
  if (world && dialect(*o.to).room_source)
    throw UsageError(std::string("--to ") + dialect(*o.to).display_name + " cannot convert an area list");
}

// A missing --out-dir is made, with its parents, once the command line is
// known to be sound.
void make_out_dir(const Options& o) {
  // An existing folder is no error; a failure to make it is a runtime_error, which gives exit
  // status 1.
  if (o.out_dir.empty()) return;
  std::error_code ec;
  fs::create_directories(o.out_dir, ec);
  if (ec) throw std::runtime_error("--out-dir " + o.out_dir + " cannot be made: " + ec.message());
}

// The jobs of an area list; entries that would land outside --out-dir are
// refused, since area lists come with downloaded worlds.
std::vector<Job> world_jobs(const Options& o, std::ostream& err, int& status) {
  // Entries are read relative to the list's folder and written relative to --out-dir: entry
  // "sub/a.are" of "w/area.lst" with --out-dir "out" gives input "w/sub/a.are" and target
  // "out/sub/a.are". An unreadable list sets status 1, but whatever entries came back are still
  // used.
  const std::string& list = o.files.front();
  bool readable = false;
  std::vector<std::string> entries = read_area_list(list, readable);
  if (!readable) {
    err << list << ": cannot be read\n";
    status = 1;
  }
  std::vector<Job> jobs;
  const fs::path folder = fs::path(list).parent_path();
  for (const std::string& entry : entries) {
    if (!entry_stays_inside(entry)) {
      err << list << ": entry '" << entry << "' would be written outside --out-dir; refused\n";
      status = 1;
      continue;
    }
    jobs.push_back({(folder / entry).string(), entry, (fs::path(o.out_dir) / entry).string()});
  }
  return jobs;
}

// equivalent catches a target that names the input by another spelling, so --force never
// overwrites the input; only --in-place may.
bool may_write(const Options& o, const Job& job, std::ostream& err) {
  std::error_code ec;
  if (o.in_place || !fs::exists(job.target, ec)) return true;
  if (fs::equivalent(job.target, job.input, ec)) {
    err << job.input << ": the output would overwrite the input; use --in-place\n";
    return false;
  }
  if (!o.force) {
    err << job.target << ": exists; use --force to overwrite\n";
    return false;
  }
  return true;
}

// A failure to make the parent folders is not reported here; it shows up as replace_file failing.
bool write_text(const std::string& path, const std::string& text, std::ostream& err) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (replace_file(path, text, {})) return true;
  err << path << ": not written\n";
  return false;
}

// Where the report and the area list go.
fs::path output_folder(const Options& o) {
  // Falls back to the folder of the -o file or of the in-place input, or to "." when that path has
  // no folder, as with "-o out.are".
  if (!o.out_dir.empty()) return o.out_dir;
  fs::path file = o.in_place ? fs::path(o.files.front()) : fs::path(o.out_file);
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

}  // namespace

int run_convert(const Options& o, std::ostream& out, std::ostream& err) {
  // A world run needs a single area-list input that is neither converted in place nor given -o;
  // anything else converts each input file on its own.
  const bool world = o.files.size() == 1 && is_area_list(o.files.front()) && !o.in_place && o.out_file.empty();
  check_usage(o, world);
  make_out_dir(o);
  // --server names the profile, else --adapt takes the default for the target dialect; with
  // neither, no conversion report is made.
  const ServerProfile* server = !o.server.empty() ? find_server_profile(o.server)
                                : o.adapt         ? default_server_profile(*o.to)
                                                  : nullptr;

  BatchUser user(err, o.assume_yes);
  HeadlessApp app = batch_app(user, *o.from, o.mobprogs);
  app.set_reading_server(o.from_server);
  int status = 0;

  std::vector<Job> jobs;
  if (world) {
    jobs = world_jobs(o, err, status);
  } else {
    for (const std::string& input : o.files) jobs.push_back({input, input, output_path(o, input)});
  }

  // Read everything first: a world is checked as a whole.
  std::vector<LoadedArea> loaded;
  std::vector<Job> kept;
  std::vector<std::pair<std::string, std::string>> left_out;
  // Refused targets are skipped before reading, so a refused file costs no parse and is not listed
  // as left out.
  for (const Job& job : jobs) {
    if (!may_write(o, job, err)) {
      status = 1;
      continue;
    }
    // Set before each read, so every file is read as --from.
    app.set_file_format(*o.from);
    LoadedArea area = load_area(app, user, job.input);
    if (!area.opened) {
      err << job.input << ": cannot be read:\n" << area.report << '\n';
      // The reason is the first line of the reader's report, so "bad vnum\nline 12" becomes
      // "cannot be read (bad vnum)", unless the report mentions ROM socials.
      std::string why = area.report.substr(0, area.report.find_first_of("\r\n"));
      if (area.report.find("#SOCIALS") != std::string::npos) why = "holds ROM socials, which cannot be converted";
      left_out.push_back({job.name, "cannot be read (" + why + ")"});
      status = 1;
      continue;
    }
    loaded.push_back(std::move(area));
    kept.push_back(job);
  }

  std::optional<ConversionReport> report;
  if (server) {
    std::vector<ConversionArea> areas;
    // loaded and kept are pushed together, so index i names the same file in both.
    for (size_t i = 0; i < loaded.size(); ++i) areas.push_back({kept[i].name, loaded[i].doc.get()});
    const ConversionTarget target = server_target(app, *server, *o.to, o.mobprogs);
    report = make_conversion_report(areas, target, o.adapt);
    report->left_out = left_out;
    print_findings(err, report->findings, "warning");
    // --strict makes the status 1 when the server would stop, yet the files are still written
    // below.
    if (o.strict && report->stops_server()) status = 1;
  }

  // Switched to the target dialect only after every read and the server check, so the commits
  // write in the target dialect.
  app.set_file_format(*o.to);
  std::vector<std::string> written;
  for (size_t i = 0; i < loaded.size(); ++i) {
    const Job& job = kept[i];
    std::error_code ec;
    fs::create_directories(fs::path(job.target).parent_path(), ec);
    // The document is pointed at the target before the commit, so the input is never touched
    // unless the run is in place.
    loaded[i].doc->set_path(job.target);
    // A conversion writes the form asked for, also classic ROM 2.4 from OLC.
    loaded[i].doc->take_form(*o.to);
    if (o.eol) loaded[i].doc->line_ending = *o.eol;
    // Every line logged during the commit names the target; the context is cleared so later
    // messages carry no stale file name.
    user.set_context(job.target);
    bool saved = loaded[i].doc->Commit(true);
    user.set_context({});
    if (!saved) {
      err << job.target << ": not written\n";
      status = 1;
      continue;
    }
    written.push_back(job.name);
    out << job.input << " -> " << job.target << '\n';
  }

  if (world) {
    // The new list holds only the files actually written, one per line, closed by a "$" line; it
    // takes the server's list name, or else the input list's own file name.
    std::string list;
    for (const std::string& name : written) list += name + "\n";
    list += "$\n";
    const std::string list_name = server ? server->area_list_name : fs::path(o.files.front()).filename().string();
    const std::string list_path = (fs::path(o.out_dir) / list_name).string();
    if (write_text(list_path, list, err))
      out << o.files.front() << " -> " << list_path << '\n';
    else
      status = 1;
    for (const auto& [file, why] : left_out) err << file << ": left out of " << list_name << ": " << why << '\n';
  }

  // Without --adapt, a named server only prints its findings as warnings and writes no report
  // files.
  if (report && o.adapt) {
    const fs::path folder = output_folder(o);
    const std::string text_path = (folder / (std::string(kReportName) + ".txt")).string();
    if (!write_text(text_path, conversion_report_text(*report), err)) status = 1;
    if (o.json && !write_text((folder / (std::string(kReportName) + ".json")).string(),
                              conversion_report_json(*report), err))
      status = 1;
    out << "report -> " << text_path << '\n';
  }
  leave_to_process_exit(loaded);
  return status;
}

}  // namespace brg::cli
