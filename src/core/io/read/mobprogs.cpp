#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/io/read/section_readers.h"

namespace brg {
namespace {

constexpr const char* kInFileProg = "in_file_prog";

// Reads a MOBprogram file named in an area. A relative name is looked up
// in the area file's folder, then in its MOBProgs folder (where Merc 2.2
// keeps program files), then in the working folder.
std::string open_program_file(const LoadContext& ctx, const std::string& name, TextStream& file) {
  namespace fs = std::filesystem;
  const fs::path given(name);
  std::vector<fs::path> candidates;
  if (given.is_absolute()) {
    candidates.push_back(given);
  } else {
    candidates.push_back(fs::path(ctx.folder) / given);
    candidates.push_back(fs::path(ctx.folder) / "MOBProgs" / given);
    candidates.push_back(given);
  }
  for (const fs::path& candidate : candidates)
    if (file.load_file(candidate.string())) return candidate.string();
  return {};
}

// The file as the area found it, once for all the mobiles that name it, so
// that a save can tell whether its programs changed.
TProgramFile* remember_program_file(LoadContext& ctx, const std::string& name, const std::string& path) {
  for (TProgramFile& known : ctx.doc.program_files)
    if (known.name == name) return nullptr;
  TProgramFile& file = ctx.doc.program_files.emplace_back();
  file.name = name;
  file.path = path;
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.find("\r\n") != std::string::npos) file.line_end = "\r\n";
  return &file;
}

// Reads and reports on another stream for as long as it lives.
class StreamSwitch {
 public:
  StreamSwitch(LoadContext& ctx, TextStream& stream) : ctx_(ctx), saved_(ctx.in) { ctx.in = &stream; }
  ~StreamSwitch() { ctx_.in = saved_; }
  StreamSwitch(const StreamSwitch&) = delete;
  StreamSwitch& operator=(const StreamSwitch&) = delete;

 private:
  LoadContext& ctx_;
  TextStream* saved_;
};

void attach(TMobile& mobile, TMobProgData& program) {
  mobile.mobprogs.push_back(std::move(program));
  program = TMobProgData(mobile.doc);
}

// A file of '>' programs ended by '|'. Every program but the last is
// attached here; the last one is given back for the caller to attach.
TMobProgData read_program_file(LoadContext& ctx, const std::string& name, TMobProgData program, TMobile& mobile) {
  ctx.mobprogs_read = true;
  TextStream file;
  const std::string path = open_program_file(ctx, name, file);
  if (path.empty())
    load_error(ctx, "Opening MOBprogram file", format("Couldn't open MOBprogram for Mobile #%d", mobile.vnum));
  TProgramFile* first_reading = remember_program_file(ctx, name, path);
  const size_t before = mobile.mobprogs.size();
  // From here on a report counts the lines of the program file.
  StreamSwitch reading_file(ctx, file);

  program.file_name = name;
  int c = skip_blanks(ctx);
  if (c != '>') {
    if (c == '|') load_error(ctx, "Reading MOBprogram", "Empty MOBprogram file");
    load_error(ctx, "Reading MOBprogram", format("Expected > or | in MOBprogram, got %s", char_text(c).c_str()));
  }
  for (;;) {
    program.trigger = read_word(ctx, "Reading MOBprogram trigger type");
    if (program.trigger == kInFileProg)
      load_error(ctx, "Loading MOBprogram file", "MOBprogram file contains another in_file_prog");
    program.argument = read_string(ctx, "Reading MOBprogram trigger argument");
    program.commands = read_string(ctx, "Reading MOBprogram command list");
    c = skip_blanks(ctx);
    if (c == '|') {
      if (first_reading) {
        first_reading->programs.assign(mobile.mobprogs.begin() + long(before), mobile.mobprogs.end());
        first_reading->programs.push_back(program);
      }
      return program;
    }
    if (c != '>')
      load_error(ctx, "Reading MOBprograms", format("Expecting > or |, got '%s'", char_text(c).c_str()));
    attach(mobile, program);
    program.file_name = name;
  }
}

}  // namespace

// >trigger argument~ commands~ ... | after a mobile record; an in_file_prog
// program names a file of programs instead.
void read_inline_mobprogs(LoadContext& ctx, TMobile& mobile) {
  if (skip_blanks(ctx) != '>')
    load_error(ctx, "Reading MOBprogram", format("Missing > in MOBprogram for mobile vnum %d", mobile.vnum));
  ctx.mobprogs_read = true;
  TMobProgData program(&ctx.doc);
  for (;;) {
    program.trigger = read_word(ctx, "Reading MOBprogram trigger type");
    int c;
    if (program.trigger == kInFileProg) {
      std::string name = read_string(ctx, "Reading MOBprogram filename");
      program = read_program_file(ctx, name, std::move(program), mobile);
      read_to_eol(ctx);
      c = skip_blanks(ctx);
      if (c != '>' && c != '|')
        load_error(ctx, "Reading MOBprogram",
                   format("Mobile vnum #%d expected > or | in MOBprogram, got %s", mobile.vnum, char_text(c).c_str()));
    } else {
      program.argument = read_string(ctx, "Reading MOBprogram trigger argument");
      read_to_eol(ctx);
      program.commands = read_string(ctx, "Reading MOBprogram commands");
      read_to_eol(ctx);
      c = skip_blanks(ctx);
      if (c != '>' && c != '|')
        load_error(ctx, "Reading MOBprogram",
                   format("Mobile vnum #%d expected > or |, got '%s'", mobile.vnum, char_text(c).c_str()));
    }
    attach(mobile, program);
    if (c == '|') {
      read_to_eol(ctx);
      return;
    }
  }
}

namespace {

// The OLC form: #<vnum> and the program's code up to '~', until #0. Program
// vnums are one space for the whole world, apart from the record vnums.
void read_program_codes(LoadContext& ctx) {
  ctx.olc_form = true;
  std::vector<TMobProgCode>& programs = ctx.doc.programs;
  for (;;) {
    if (skip_blanks(ctx) != '#') load_error(ctx, "Looking for a MOBprogram", "Did not find leading # symbol");
    const int32_t vnum = read_number(ctx, "Reading MOBprogram vnum");
    if (vnum == 0) return;
    for (const TMobProgCode& program : programs)
      if (program.vnum == vnum) load_error(ctx, "Loading MOBprogram", format("Two MOBprograms both using VNUM #%d", vnum));
    programs.push_back({vnum, read_string(ctx, "Reading MOBprogram code")});
    note_success(ctx, format("MOBprogram #%d", vnum));
  }
}

}  // namespace

// Two forms share the name: ROM's OLC keeps the programs' code here as
// records ('#' first), Merc 2.2 attaches program files to mobiles read
// before with M <vnum> <file> lines, ended by S.
void read_mobprogs_section(LoadContext& ctx, AreaFormat layout) {
  if (dialect(layout).rom24_layout && skip_blanks(ctx) == '#') {
    put_back(ctx);
    read_program_codes(ctx);
    return;
  }
  if (dialect(layout).rom24_layout) put_back(ctx);
  for (;;) {
    int c = skip_blanks(ctx);
    switch (c) {
      case '*':
        read_to_eol(ctx);
        break;
      case 'M':
      case 'm': {
        int32_t vnum = read_number(ctx, "Reading a VNUM to attach MOBprogram");
        TMobile* mobile = ctx.doc.find_mobile(vnum);
        if (!mobile)
          load_error(ctx, "Loading MOBprograms", format("MOBprogram for unknown mobile vnum #%d", vnum));
        TMobProgData program(&ctx.doc);
        std::string name = read_word(ctx, "Reading MOBprogram from file");
        program = read_program_file(ctx, name, std::move(program), *mobile);
        attach(*mobile, program);
        read_to_eol(ctx);
        break;
      }
      case 'S':
      case 's':
        read_to_eol(ctx);
        return;
      default:
        load_error(ctx, "Reading a MOBprogram file name",
                   format("Expected one of these characters: S, M, or *.  Got %s", char_text(c).c_str()));
    }
  }
}

}  // namespace brg
