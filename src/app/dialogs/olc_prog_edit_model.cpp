/*
 * Edits the program trigger lines of one mobile against private copies of its programs. created_
 * records the vnums made during this edit; programs() hands back the copies without those made
 * here that no line names. Code and read-only checks fall back to programs stored in other open
 * areas, which are shown but never changed here. exists, users and first_missing_program combine
 * the copies with the document's stored programs to warn about missing or shared programs before
 * storing.
 */
#include "app/dialogs/olc_prog_edit_model.h"

#include <algorithm>

#include "core/docops/program_ops.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg::app {

OlcProgEditModel::OlcProgEditModel(const ProgLanguage& language, std::vector<TMobTrigger> lines,
                                   std::vector<TMobProgCode> programs, const TAreaDocument& doc, int mobile_vnum)
    : ProgListModel(language), lines_(std::move(lines)), programs_(std::move(programs)), doc_(&doc),
      mobile_vnum_(mobile_vnum) {}

TMobProgCode* OlcProgEditModel::own_program(int32_t vnum) {
  for (TMobProgCode& program : programs_)
    if (program.vnum == vnum) return &program;
  return nullptr;
}

// Shares the search with the non-const overload; the result is returned as const, so nothing is
// changed through it.
const TMobProgCode* OlcProgEditModel::own_program(int32_t vnum) const {
  return const_cast<OlcProgEditModel*>(this)->own_program(vnum);
}

// A program counts when a copy is held here, or when this document lacks it but some open area has
// it. A program stored in this document without a copy here counts as missing.
bool OlcProgEditModel::exists(int32_t vnum) const {
  return own_program(vnum) || (!find_program(*doc_, vnum) && program_exists_anywhere(*doc_, vnum));
}

// Loaded programs are always kept, while programs made here are dropped once no line names them,
// such as after the line's program number was changed.
std::vector<TMobProgCode> OlcProgEditModel::programs() const {
  std::vector<TMobProgCode> kept;
  for (const TMobProgCode& program : programs_) {
    const bool made_here = std::find(created_.begin(), created_.end(), program.vnum) != created_.end();
    const bool used = std::any_of(lines_.begin(), lines_.end(),
                                  [&](const TMobTrigger& line) { return line.program == program.vnum; });
    if (!made_here || used) kept.push_back(program);
  }
  return kept;
}

// Looks in the copies first, then in the other open areas, skipping this document; an unknown
// program shows as empty.
std::string OlcProgEditModel::code(int row) const {
  const TMobProgCode* program = own_program(program_vnum(row));
  if (program) return program->code;
  // A record of another open area is shown, not edited here.
  for (const TAreaDocument* area : doc_->app().open_areas())
    if (area && area != doc_)
      if (const TMobProgCode* theirs = find_program(*area, program_vnum(row))) return theirs->code;
  return {};
}

// Code for programs without a copy here, which are read-only, is dropped.
void OlcProgEditModel::set_code(int row, std::string code) {
  if (TMobProgCode* program = own_program(program_vnum(row))) program->code = std::move(code);
}

// An empty reason means the row's program can be edited here.
std::string OlcProgEditModel::read_only_reason(int row) const {
  const int32_t vnum = program_vnum(row);
  if (own_program(vnum)) return {};
  for (const TAreaDocument* area : doc_->app().open_areas())
    if (area && area != doc_ && find_program(*area, vnum))
      return format("Program #%d belongs to %s: edit it there.", vnum, area->title().c_str());
  return format("Program #%d exists in no open area: the server stops at boot. Name another program or make a "
                "New Program.",
                vnum);
}

// Example: "greet #3001", or "speech #3001 hello" when the line has a phrase.
std::string OlcProgEditModel::row_text(int row) const {
  const TMobTrigger& line = lines_[size_t(row)];
  return line.phrase.empty() ? format("%s #%d", line.trigger.c_str(), line.program)
                             : format("%s #%d %s", line.trigger.c_str(), line.program, line.phrase.c_str());
}

// The vnum is free in both the document and the copies, so two new programs never share a number.
// A row outside 0 to size()-1 gets no line attached.
int32_t OlcProgEditModel::new_program(int row) {
  const int32_t vnum = next_free_program_vnum(*doc_, programs_);
  programs_.push_back({vnum, {}});
  created_.push_back(vnum);
  if (row >= 0 && row < size()) lines_[size_t(row)].program = vnum;
  return vnum;
}

// Inserts after the given row, or at the end when the row is out of range (row -1 with three lines
// inserts at 3). Percent triggers start at "100", and every new line gets a fresh program.
int OlcProgEditModel::add(int row) {
  TMobTrigger line;
  if (const ProgTrigger* trigger = new_row_trigger()) {
    line.trigger = trigger->name;
    if (trigger->argument == TriggerArgKind::Percent) line.phrase = "100";
  }
  const int at = row < 0 || row >= size() ? size() : row + 1;
  lines_.insert(lines_.begin() + at, std::move(line));
  new_program(at);
  return at;
}

// The stored entry for this mobile is set aside. This mobile is listed first only if one of the
// edited lines still names the program, so the list reflects the lines as edited.
std::vector<std::string> OlcProgEditModel::users(int row) const {
  const int32_t vnum = program_vnum(row);
  std::vector<std::string> names;
  const TMobile* self = nullptr;
  for (const TMobile* user : program_users(*doc_, vnum)) {
    if (user->doc == doc_ && user->vnum == mobile_vnum_) {
      self = user;
      continue;
    }
    names.push_back(user->describe());
  }
  // This mobile as the editor leaves it: first, when a line names the program.
  if (std::any_of(lines_.begin(), lines_.end(), [&](const TMobTrigger& line) { return line.program == vnum; })) {
    const TMobile* mobile = self ? self : doc_->find_mobile(mobile_vnum_);
    // Falls back to the document's mobile, then to "#vnum" when neither is found.
    names.insert(names.begin(), mobile ? mobile->describe() : format("#%d", mobile_vnum_));
  }
  return names;
}

std::string OlcProgEditModel::users_text(int row) const {
  const int32_t vnum = program_vnum(row);
  if (!exists(vnum)) return format("Program #%d exists in no open area.", vnum);
  const std::vector<std::string> names = users(row);
  // Also covers an empty list, which happens when no line of this mobile and no other mobile names
  // the program.
  if (names.size() <= 1) return format("Program #%d: used by this mobile only.", vnum);
  std::string text = format("Program #%d: used by %zu mobiles; editing changes it for all of them:", vnum, names.size());
  for (const std::string& name : names) text += "\n" + name;
  return text;
}

// Returns the first such row with its message, or -1 and an empty text when every program is
// found.
std::pair<int, std::string> OlcProgEditModel::first_missing_program() const {
  for (int row = 0; row < size(); ++row)
    if (!exists(program_vnum(row)))
      return {row, format("The %s trigger line names program #%d, which exists in no open area: the server stops "
                          "at boot (\"code vnum %d not found\").",
                          trigger(row).c_str(), program_vnum(row), program_vnum(row))};
  return {-1, {}};
}

// Considers only programs stored in this document whose code was changed. The user count is taken
// from the first line naming the program, and programs no line names are skipped.
std::vector<std::string> OlcProgEditModel::changed_shared_programs() const {
  std::vector<std::string> shared;
  for (const TMobProgCode& program : programs_) {
    const TMobProgCode* stored = find_program(*doc_, program.vnum);
    if (!stored || stored->code == program.code) continue;
    for (int row = 0; row < size(); ++row) {
      if (program_vnum(row) != program.vnum) continue;
      const size_t count = users(row).size();
      if (count > 1) shared.push_back(format("#%d (%zu mobiles)", program.vnum, count));
      break;
    }
  }
  return shared;
}

}  // namespace brg::app
