/*
 * Implements the program editor's list model. The shared ProgListModel code works only through the
 * virtual row accessors (size, trigger, argument, code) and the server's ProgLanguage.
 * MobProgEditModel keeps inline TMobProgData rows and asks the area document about rows that come
 * from program files. Checks scan the rows in list order.
 */
#include "app/dialogs/mob_prog_edit_model.h"

#include <algorithm>

#include "core/docops/program_ops.h"
#include "core/mobprog/prog_checker.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg::app {

MobProgEditModel::MobProgEditModel(const ProgLanguage& language, std::vector<TMobProgData> programs,
                                   TAreaDocument* doc)
    : ProgListModel(language), programs_(std::move(programs)), doc_(doc) {}

// Tries "greet_prog", then "greet", so either naming of the trigger is found. Failing both, the
// first trigger that is not pseudo is used, and null comes back when the language has none.
const ProgTrigger* ProgListModel::new_row_trigger() const {
  const ProgTrigger* trigger = language_->find_trigger("greet_prog");
  if (!trigger) trigger = language_->find_trigger("greet");
  if (trigger) return trigger;
  for (const ProgTrigger& t : language_->triggers)
    if (!t.pseudo) return &t;
  return nullptr;
}

int MobProgEditModel::add(int row) {
  TMobProgData program(doc_);
  if (const ProgTrigger* trigger = new_row_trigger()) {
    program.trigger = trigger->name;
    // A percent trigger starts at "100", so a new row begins with a full chance and an argument
    // the checks accept.
    if (trigger->argument == TriggerArgKind::Percent) program.argument = "100";
  }
  // A row out of range, such as -1, appends. Otherwise the new row goes right after `row`. Example
  // with 3 rows: add(0) inserts at 1, while add(-1) or add(5) inserts at 3.
  const int at = row < 0 || row >= size() ? size() : row + 1;
  programs_.insert(programs_.begin() + at, std::move(program));
  return at;
}

std::string MobProgEditModel::row_text(const TMobProgData& program) {
  return program.argument.empty() ? program.trigger : program.trigger + " " + program.argument;
}

std::string ProgListModel::row_text(int row) const {
  const std::string arg = argument(row);
  return arg.empty() ? trigger(row) : trigger(row) + " " + arg;
}

// Pseudo triggers are never offered.
std::vector<std::string> ProgListModel::trigger_choices(const std::string& current) const {
  std::vector<std::string> names;
  bool offered = false;
  for (const ProgTrigger& t : language_->triggers) {
    if (t.pseudo) continue;
    names.push_back(t.name);
    offered = offered || t.name == current;
  }
  // An unknown current trigger is appended last so that choosing it keeps the row's value. An
  // empty one adds nothing.
  if (!offered && !current.empty()) names.push_back(current);
  return names;
}

std::string ProgListModel::argument_caption(const std::string& trigger) const {
  const ProgTrigger* t = language_->find_trigger(trigger);
  return t ? trigger_arg_caption(t->argument) : std::string();
}

std::string ProgListModel::argument_meaning(const std::string& trigger) const {
  const ProgTrigger* t = language_->find_trigger(trigger);
  return t ? t->argument_meaning : std::string();
}

std::pair<int, std::string> ProgListModel::first_bad_argument() const {
  for (int row = 0; row < size(); ++row) {
    // A row whose trigger the language does not know is skipped, since its argument cannot be
    // judged.
    if (const ProgTrigger* t = language_->find_trigger(trigger(row))) {
      std::string problem = trigger_argument_problem(*t, argument(row));
      if (!problem.empty()) return {row, problem};
    }
  }
  return {-1, {}};
}

int ProgListModel::error_count() const {
  int errors = 0;
  for (int row = 0; row < size(); ++row) {
    // Each finding adds its error flag, so findings that are not errors add nothing.
    for (const ProgFinding& f : check_trigger(*language_, trigger(row), argument(row))) errors += f.error;
    for (const ProgFinding& f : check_program(*language_, trigger(row), code(row))) errors += f.error;
  }
  return errors;
}

const ProgLanguage* program_editor_language(AreaFormat format, std::string_view chosen_server,
                                            const std::vector<TMobProgData>&) {
  return document_prog_language(format, chosen_server);
}

std::string MobProgEditModel::read_only_reason(int row) const {
  const std::string& file = programs_[size_t(row)].file_name;
  // The reason is empty, so the row can be edited, for inline rows, when no document is known, or
  // when the file was read with this area.
  if (file.empty() || !doc_ || program_file_was_read(*doc_, file)) return {};
  return format("The MOBprogram file %s was not read with this area, so it cannot be written back: its programs "
                "are shown, not edited.",
                file.c_str());
}

std::string MobProgEditModel::source_text(int row) const {
  const std::string& file = programs_[size_t(row)].file_name;
  if (file.empty()) return {};
  // Without a document no other users can be found, so the text says that no other mobile names
  // the file.
  const std::vector<std::string> others = doc_ ? program_file_users(*doc_, file, mobile_vnum_)
                                               : std::vector<std::string>{};
  std::string text = format("From the MOBprogram file %s", file.c_str());
  if (others.empty()) return text + ", which no other mobile of the area names.";
  // Example with two others: "...for the 2 other mobile(s) that name it too:", then each name on
  // its own line.
  text += format("; editing changes it for the %zu other mobile(s) that name it too:", others.size());
  for (const std::string& other : others) text += "\n" + other;
  return text;
}

}  // namespace brg::app
