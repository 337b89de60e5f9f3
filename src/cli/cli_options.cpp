/*
 * Parses the batch tool's command line into Options and writes its usage text. parse_options walks
 * the arguments once through ArgReader, takes the first word as the command, accepts each option
 * only with the commands it belongs to, and then check_complete refuses combinations that cannot
 * run. Every problem is thrown as UsageError; --help and --version end parsing at once, wherever
 * they appear.
 */
#include "cli/cli_options.h"

#include "core/servers/server_profile.h"

#include <sstream>

namespace brg::cli {
namespace {

AreaFormat parse_dialect(const std::string& option, const std::string& value) {
  // Any name format_from_short_name does not know is refused with the option it was given for.
  if (auto format = format_from_short_name(value)) return *format;
  throw UsageError("unknown dialect '" + value + "' for " + option + " (see --help)");
}

// A cursor over the arguments; value_of takes the word after an option whatever it is, so a value
// beginning with '-' is never read as an option or a file.
class ArgReader {
 public:
  explicit ArgReader(const std::vector<std::string>& args) : args_(args) {}
  bool done() const { return i_ >= args_.size(); }
  const std::string& next() { return args_[i_++]; }
  const std::string& value_of(const std::string& option) {
    // An option that ends the list, such as a last -o, has no value and is refused.
    if (done()) throw UsageError(option + " needs a value");
    return next();
  }

 private:
  const std::vector<std::string>& args_;
  size_t i_ = 0;
};

// Command words are compared exactly; help and version are reached only through their options.
Command command_named(const std::string& word) {
  if (word == "convert") return Command::Convert;
  if (word == "check") return Command::Check;
  if (word == "info") return Command::Info;
  if (word == "map") return Command::Map;
  throw UsageError("unknown command '" + word + "' (see --help)");
}

// Accepts only a value std::stoi consumes whole: '12' gives 12 and '-3' gives -3, while '12x' (2
// of 3 characters used), 'x', '' and a number beyond int (stoi throws) are refused.
int parse_whole_number(const std::string& option, const std::string& value) {
  size_t used = 0;
  int number = 0;
  try {
    number = std::stoi(value, &used);
  } catch (const std::exception&) {
    // A throwing stoi becomes the same refusal as a partial parse.
    used = 0;
  }
  if (used == 0 || used != value.size()) throw UsageError(option + " takes a whole number, not '" + value + "'");
  return number;
}

void check_server_name(const std::string& option, const std::string& name) {
  // An empty name means the option was not given.
  if (!name.empty() && !find_server_profile(name))
    throw UsageError("unknown server '" + name + "' for " + option + " (one of " + server_profile_names() + ")");
}

// Runs after every argument is read, so these rules hold whatever order the options came in.
void check_complete(const Options& o) {
  if (o.files.empty()) throw UsageError("no input file given");
  check_server_name("--server", o.server);
  check_server_name("--from-server", o.from_server);
  if (o.command == Command::Convert) {
    if (!o.from || !o.to) throw UsageError("convert needs --from and --to");
    // Counts the output choices given: -o with --in-place counts 2 and none counts 0, and both are
    // refused.
    int outputs = int(!o.out_file.empty()) + int(!o.out_dir.empty()) + int(o.in_place);
    if (outputs != 1) throw UsageError("convert needs exactly one of -o, --out-dir and --in-place");
    if (!o.out_file.empty() && o.files.size() != 1) throw UsageError("-o takes a single input file; use --out-dir");
    // find_server_profile finds this name, since check_server_name above has already refused
    // unknown ones.
    if (!o.server.empty() && find_server_profile(o.server)->dialect != *o.to)
      throw UsageError("--server " + o.server + " reads " + dialect(find_server_profile(o.server)->dialect).display_name +
                       " files; give --to " + dialect(find_server_profile(o.server)->dialect).short_name);
    // Without --server, --adapt falls back on the target dialect's default server, so that dialect
    // must have one.
    if (o.adapt && o.server.empty() && !default_server_profile(*o.to))
      throw UsageError(std::string("--adapt: ") + dialect(*o.to).display_name + " has no stock server to adapt for");
  }
  if (o.command == Command::Map) {
    // The map command draws one area, to a file or to standard output with -o -.
    if (o.files.size() != 1) throw UsageError("map takes a single area file");
    if (o.out_file.empty()) throw UsageError("map needs -o FILE.svg (- for standard output)");
    if (o.level && o.all_levels) throw UsageError("map takes --level or --all-levels, not both");
  }
}

}  // namespace

Options parse_options(const std::vector<std::string>& args) {
  Options o;
  ArgReader in(args);
  while (!in.done()) {
    const std::string& arg = in.next();
    // Help and version return straight away, skipping the completeness checks and any error later
    // in the arguments.
    if (arg == "--help" || arg == "-h") {
      o.command = Command::Help;
      return o;
    }
    if (arg == "--version") {
      o.command = Command::Version;
      return o;
    }
    // The first other word must be the command; an option before it is refused.
    if (o.command == Command::None) {
      if (!arg.empty() && arg[0] == '-') throw UsageError("expected a command before " + arg);
      o.command = command_named(arg);
      continue;
    }
    // Each option matches only together with its commands; one given to the wrong command falls
    // through to the unknown-option branch below.
    bool is_convert = o.command == Command::Convert;
    bool is_map = o.command == Command::Map;
    if (arg == "--from" && is_convert) {
      o.from = parse_dialect(arg, in.value_of(arg));
    } else if (arg == "--to" && is_convert) {
      o.to = parse_dialect(arg, in.value_of(arg));
    } else if (arg == "--dialect" && !is_convert) {
      o.dialect = parse_dialect(arg, in.value_of(arg));
    } else if (arg == "-o" && (is_convert || is_map)) {
      o.out_file = in.value_of(arg);
    } else if (arg == "--out-dir" && is_convert) {
      o.out_dir = in.value_of(arg);
    } else if (arg == "--in-place" && is_convert) {
      o.in_place = true;
    } else if (arg == "--force" && is_convert) {
      o.force = true;
    } else if (arg == "--start" && is_map) {
      o.start_vnum = parse_whole_number(arg, in.value_of(arg));
    } else if (arg == "--level" && is_map) {
      o.level = parse_whole_number(arg, in.value_of(arg));
    } else if (arg == "--all-levels" && is_map) {
      o.all_levels = true;
    } else if (arg == "--strict" && o.command != Command::Info && !is_map) {
      o.strict = true;
    } else if (arg == "--server" && o.command != Command::Info && !is_map) {
      o.server = in.value_of(arg);
    } else if (arg == "--from-server" && o.command != Command::Info && !is_map) {
      o.from_server = in.value_of(arg);
    } else if (arg == "--eol" && is_convert) {
      const std::string& value = in.value_of(arg);
      // A name line_ending_from_name does not know leaves eol empty.
      o.eol = line_ending_from_name(value);
      if (!o.eol) throw UsageError("--eol takes lf or crlf");
    } else if (arg == "--adapt" && is_convert) {
      o.adapt = true;
    } else if (arg == "--assume-yes" || arg == "-y") {
      o.assume_yes = true;
    } else if (arg == "--mobprogs") {
      o.mobprogs = true;
    } else if (arg == "--no-mobprogs") {
      o.mobprogs = false;
    } else if (arg == "--format") {
      const std::string& value = in.value_of(arg);
      if (value != "json" && value != "text") throw UsageError("--format takes json or text");
      // The last --format given wins.
      o.json = value == "json";
    } else if (arg == "--") {
      while (!in.done()) o.files.push_back(in.next());
    } else if (!arg.empty() && arg[0] == '-') {
      throw UsageError("unknown option " + arg);
    } else {
      // Any other word, an empty one included, is an input file.
      o.files.push_back(arg);
    }
  }
  // Reached with no command only for an empty argument list, since otherwise the first word
  // becomes the command or is refused.
  if (o.command == Command::None) throw UsageError("no command given (see --help)");
  check_complete(o);
  return o;
}

std::string usage_text() {
  std::ostringstream out;
  out << "Usage:\n"
         "  bramblegate-cli convert --from DIALECT --to DIALECT FILE... (-o OUT | --out-dir DIR | --in-place)\n"
         "                          [--force] [--no-mobprogs] [--assume-yes] [--server SERVER [--strict]]\n"
         "                          [--adapt] [--from-server SERVER] [--format json] [--eol lf|crlf]\n"
         "  bramblegate-cli convert ... --out-dir DIR AREA.LST   (a whole world, with its area list)\n"
         "  bramblegate-cli check [--dialect DIALECT] [--strict] [--format json] [--server SERVER]\n"
         "                        [--from-server SERVER] FILE... | AREA.LST\n"
         "  bramblegate-cli info [--dialect DIALECT] [--format json] FILE...\n"
         "  bramblegate-cli map [--dialect DIALECT] [--start VNUM] [--level N | --all-levels]\n"
         "                      AREA -o FILE.svg\n"
         "  bramblegate-cli --help | --version\n"
         "\n"
         "convert  opens each file in one dialect and saves it in another. Inputs are\n"
         "         never overwritten unless --in-place is given; existing outputs need\n"
         "         --force. A file that is overwritten is kept as NAME.bak (one\n"
         "         generation: an older NAME.bak is replaced). MOBprograms are written\n"
         "         inline unless --no-mobprogs. Ogham 1.6/NT writes C source (NAME.c\n"
         "         with --out-dir) and cannot be written --in-place. Each output keeps\n"
         "         the line ends of its input (LF or CR LF, as most of its first lines\n"
         "         end) unless --eol names one.\n"
         "check    opens every file (or every file an area.lst names) and checks them\n"
         "         together: duplicate vnums, exits to rooms that exist nowhere, one-way\n"
         "         exits, door resets on exits without a door, resets, shops and specials\n"
         "         naming records that exist nowhere, vnums outside 1..32767. Findings\n"
         "         are warnings unless --strict.\n"
         "--server checks what a stock server does with the files converted for it:\n"
         "         special procedures, spell slots, MOBprograms, races, flag widths,\n"
         "         values read as words or numbers, sections and string space. convert\n"
         "         warns with the findings (--strict: exit 1 when one stops the server).\n"
         "--adapt  maps what has a sound mapping, drops what the server cannot hold\n"
         "         and writes the account to conversion-report.txt beside the output\n"
         "         (also conversion-report.json with --format json); without --server\n"
         "         the dialect's default server is used. An area list as input converts\n"
         "         the world into --out-dir with its area list; entries that would land\n"
         "         outside --out-dir are refused.\n"
         "--from-server names the server whose files are read (merc21 reads spell\n"
         "         slots 501/502 as general purpose and high explosive).\n"
         "info     counts of each record kind, vnum ranges, the header and the line\n"
         "         ending.\n"
         "map      draws the area's rooms laid out by their exits as an SVG picture:\n"
         "         the walk starts at the lowest vnum (or --start); level 0 is the start\n"
         "         room's, +1 one up; --level shows another, --all-levels all of them.\n"
         "         -o - writes to standard output.\n"
         "\n"
         "Questions asked while a file is read are never waited for: the data stay as\n"
         "read (No to every repair, Yes to go on past an unknown reset), or Yes to all\n"
         "with --assume-yes. Each question and its answer is printed to stderr.\n"
         "Without --dialect, the editor's current file format is used.\n"
         "\n"
         "Exit status: 0 success, 1 a file failed to load or save (or check --strict\n"
         "found something), 2 usage error.\n"
         "\n"
         "Dialects (names compared without regard to case):\n";
  // Lists every dialect code with its notes.
  for (int code = 0; code < kAreaFormatCount; ++code) {
    const Dialect& d = dialect(code);
    std::string name = d.short_name;
    // Pads each short name to 11 columns so the display names line up; resize also cuts a longer
    // name to 11.
    name.resize(11, ' ');
    out << "  " << name << d.display_name;
    // A dialect lacking reading or writing gets a note for each ability it lacks.
    if (!d.readable) out << " (write only)";
    if (!d.writable) out << " (read only)";
    out << '\n';
  }
  // The server names come from the profile list; the per-dialect defaults follow as fixed text.
  out << "\nServers: " << server_profile_names() << " (default per dialect: Merc2 merc22, Envy1 envy10,\n"
      << "Envy2 envy22, ROM24 rom24b6, ROM24OLC quickmud; TFC1 none)\n";
  return out.str();
}

}  // namespace brg::cli
