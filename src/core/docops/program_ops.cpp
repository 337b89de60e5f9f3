/*
 * Keeps the area's MOBprogram code records and answers who uses them: lookups, list lines, users,
 * free vnums, and add, delete, copy and paste. Each change to the list goes through
 * store_programs, which sorts by vnum and compares before opening one EditStep, then assigns,
 * marks the document dirty and sends a programs-changed notification. Existence, users and free
 * vnums search this area first and then every other open area. A separate group keeps programs
 * from files alike across the mobiles naming the same file, storing each changed mobile through
 * store_mobile.
 */
#include "core/docops/program_ops.h"

#include <algorithm>
#include <cctype>

#include "core/docops/edit_step.h"
#include "core/docops/record_ops.h"
#include "core/io/write/olc_range.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

constexpr const char* kNoProgramOnClipboard =
    "The clipboard holds no MOBprogram (it must start with #vnum and end with ~).";
constexpr const char* kProgramInUse = "Program #%d is still used by these trigger lines:\n\n%s\n\n"
                                      "A mobile naming a program that exists nowhere stops the server at boot. "
                                      "Delete it all the same?";

// This area first, then the other open ones: what a user of the program
// names first is what they are editing.
std::vector<const TAreaDocument*> world_of(const TAreaDocument& doc) {
  // The area itself leads; the open-areas list is filtered so it is not listed twice and null
  // entries are skipped.
  std::vector<const TAreaDocument*> areas{&doc};
  for (const TAreaDocument* other : doc.app().open_areas())
    if (other && other != &doc) areas.push_back(other);
  return areas;
}

// A vnum that is only in the caller's unstored list counts as taken, just like one stored in any
// open area.
bool vnum_taken(const TAreaDocument& doc, const std::vector<TMobProgCode>& taken, int32_t vnum) {
  for (const TMobProgCode& program : taken)
    if (program.vnum == vnum) return true;
  return program_exists_anywhere(doc, vnum);
}

void sort_by_vnum(std::vector<TMobProgCode>& programs) {
  std::stable_sort(programs.begin(), programs.end(),
                   [](const TMobProgCode& a, const TMobProgCode& b) { return a.vnum < b.vnum; });
}

}  // namespace

const TMobProgCode* find_program(const TAreaDocument& doc, int32_t vnum) {
  for (const TMobProgCode& program : doc.programs)
    if (program.vnum == vnum) return &program;
  return nullptr;
}

bool program_exists_anywhere(const TAreaDocument& doc, int32_t vnum) {
  for (const TAreaDocument* area : world_of(doc))
    if (find_program(*area, vnum)) return true;
  return false;
}

std::string program_line(const TMobProgCode& program) {
  std::string_view code = program.code;
  // Leading blanks and line breaks are skipped and the first line is kept; code that is all blank
  // gives "#3100: ".
  const size_t start = code.find_first_not_of(" \t\r\n");
  std::string_view first = start == std::string_view::npos ? std::string_view() : code.substr(start);
  first = first.substr(0, first.find_first_of("\r\n"));
  return format("#%d: %s", program.vnum, std::string(first).c_str());
}

std::vector<const TMobile*> program_users(const TAreaDocument& doc, int32_t vnum) {
  std::vector<const TMobile*> users;
  for (const TAreaDocument* area : world_of(doc))
    for (const TMobile& mobile : area->mobiles)
      for (const TMobTrigger& line : mobile.triggers)
        if (line.program == vnum) {
          users.push_back(&mobile);
          // Stops at the first matching trigger, so a mobile whose several triggers name the
          // program is listed once.
          break;
        }
  return users;
}

int program_user_count(const TAreaDocument& doc, int32_t vnum) { return int(program_users(doc, vnum).size()); }

int32_t next_free_program_vnum(const TAreaDocument& doc, const std::vector<TMobProgCode>& taken) {
  const OlcVnumRange range = olc_vnum_range(doc);
  // The search starts at 1 even when the range's low end is 0 or below. With range 3100..3199 and
  // 3100 and 3101 used anywhere, the result is 3102.
  for (int32_t vnum = std::max(range.low, 1); vnum <= range.high; ++vnum)
    if (!vnum_taken(doc, taken, vnum)) return vnum;
  // A full (or empty) range grows; the writer widens VNUMs to hold it.
  int32_t highest = std::max(range.high, 0);
  for (const TAreaDocument* area : world_of(doc))
    for (const TMobProgCode& program : area->programs) highest = std::max(highest, program.vnum);
  for (const TMobProgCode& program : taken) highest = std::max(highest, program.vnum);
  return highest + 1;
}

bool store_programs(TAreaDocument& doc, std::vector<TMobProgCode> programs, const std::string& step) {
  // Sorting before comparing makes a list that differs only in order count as unchanged;
  // stable_sort keeps duplicate vnums in their given order. No step is opened when nothing
  // differs.
  sort_by_vnum(programs);
  if (programs == doc.programs) return false;
  EditStep edit(doc, step);
  doc.programs = std::move(programs);
  doc.set_dirty();
  doc.notify(kProgramsChanged, -1, -1);
  return true;
}

int32_t add_program(TAreaDocument& doc) {
  const int32_t vnum = next_free_program_vnum(doc);
  std::vector<TMobProgCode> programs = doc.programs;
  programs.push_back({vnum, {}});
  store_programs(doc, std::move(programs), format("Add Program #%d", vnum));
  return vnum;
}

bool delete_program(TAreaDocument& doc, int32_t vnum) {
  if (!find_program(doc, vnum)) return false;
  const std::vector<const TMobile*> users = program_users(doc, vnum);
  // The question is asked only when some mobile names the program; answering No returns false with
  // nothing changed.
  if (!users.empty()) {
    std::string names;
    for (const TMobile* user : users) names += (names.empty() ? "" : "\n") + user->describe();
    if (!doc.app().ui().ask_yes_no(kCaptionApp, format(kProgramInUse, vnum, names.c_str()))) return false;
  }
  std::vector<TMobProgCode> programs = doc.programs;
  // Removes every record with this vnum, duplicates included.
  std::erase_if(programs, [vnum](const TMobProgCode& program) { return program.vnum == vnum; });
  return store_programs(doc, std::move(programs), format("Delete Program #%d", vnum));
}

void copy_program(TAreaDocument& doc, int32_t vnum) {
  const TMobProgCode* program = find_program(doc, vnum);
  if (!program) return;
  // The text paste_program reads back: "#3100\r\n", the code, then "~\r\n".
  doc.app().clipboard().set_text(format("#%d\r\n", vnum) + program->code + "~\r\n");
}

int32_t paste_program(TAreaDocument& doc, std::string& note) {
  const std::string text = doc.app().clipboard().get_text();
  size_t at = text.find_first_not_of(" \t\r\n");
  int32_t vnum = 0;
  size_t digits = 0;
  if (at != std::string::npos && text[at] == '#') {
    // At most 9 digits are read, so the value stays below 1,000,000,000 and fits int32_t;
    // "#3100\r\n" gives 3100.
    for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && digits < 9; ++at, ++digits)
      vnum = vnum * 10 + (text[at] - '0');
  }
  const size_t line_end = digits ? text.find('\n', at) : std::string::npos;
  const size_t tilde = line_end == std::string::npos ? std::string::npos : text.find('~', line_end);
  // Refused: a vnum of 0, no newline after the number, no '~' after that newline, or anything but
  // spaces, tabs or CR between the digits and the newline, as in "#3100 x".
  if (vnum <= 0 || tilde == std::string::npos ||
      text.find_first_not_of(" \t\r", at) != line_end) {
    doc.app().ui().error(kCaptionApp, kNoProgramOnClipboard);
    return 0;
  }
  // The code as the reader takes it: from its first non-blank character.
  const size_t start = std::min(text.find_first_not_of(" \t\r\n", line_end), tilde);
  TMobProgCode program{vnum, text.substr(start, tilde - start)};
  // An empty `taken` list checks only the stored programs of the open areas.
  if (vnum_taken(doc, {}, vnum)) {
    program.vnum = next_free_program_vnum(doc);
    note = format("Program #%d is taken: pasted as #%d", vnum, program.vnum);
  }
  std::vector<TMobProgCode> programs = doc.programs;
  programs.push_back(program);
  store_programs(doc, std::move(programs), format("Paste Program #%d", program.vnum));
  return program.vnum;
}

void share_program_files(TAreaDocument& doc, const TMobile& mobile) {
  for (const TProgramFile& file : doc.program_files) {
    std::vector<const TMobProgData*> now;
    for (const TMobProgData& program : mobile.mobprogs)
      if (program.file_name == file.name && now.size() < file.programs.size()) now.push_back(&program);
    if (now.empty()) continue;
    for (size_t i = 0; i < doc.mobiles.size(); ++i) {
      const TMobile& other = doc.mobiles[i];
      // Skips the mobile itself, and any other mobile sharing its vnum.
      if (other.vnum == mobile.vnum) continue;
      const auto names_file = [&file](const TMobProgData& program) { return program.file_name == file.name; };
      if (std::none_of(other.mobprogs.begin(), other.mobprogs.end(), names_file)) continue;
      TMobile copy = other;
      size_t k = 0;
      for (TMobProgData& program : copy.mobprogs)
        if (names_file(program)) program = *now[k++ % now.size()];
      // Stored only when different; store_mobile's own step joins any step already open.
      if (copy.mobprogs != other.mobprogs) store_mobile(doc, copy, long(i));
    }
  }
}

std::vector<std::string> program_file_users(const TAreaDocument& doc, const std::string& file, int except_vnum) {
  std::vector<std::string> users;
  for (const TMobile& mobile : doc.mobiles) {
    // Leaves out the mobile being edited; the break lists each other mobile once.
    if (mobile.vnum == except_vnum) continue;
    for (const TMobProgData& program : mobile.mobprogs)
      if (program.file_name == file) {
        users.push_back(mobile.describe());
        break;
      }
  }
  return users;
}

bool program_file_was_read(const TAreaDocument& doc, const std::string& file) {
  for (const TProgramFile& known : doc.program_files)
    if (known.name == file) return true;
  return false;
}

}  // namespace brg
