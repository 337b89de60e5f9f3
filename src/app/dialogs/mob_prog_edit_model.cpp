#include "app/dialogs/mob_prog_edit_model.h"

#include <algorithm>

#include "core/mobprog/prog_checker.h"

namespace brg::app {

MobProgEditModel::MobProgEditModel(const ProgLanguage& language, std::vector<TMobProgData> programs,
                                   TAreaDocument* doc)
    : language_(&language), programs_(std::move(programs)), doc_(doc) {}

int MobProgEditModel::add(int row) {
  TMobProgData program(doc_);
  // Greeting arrivals is what most programs do.
  const ProgTrigger* trigger = language_->find_trigger("greet_prog");
  if (!trigger) trigger = language_->find_trigger("greet");
  if (!trigger) {
    for (const ProgTrigger& t : language_->triggers)
      if (!t.pseudo) {
        trigger = &t;
        break;
      }
  }
  if (trigger) {
    program.trigger = trigger->name;
    if (trigger->argument == TriggerArgKind::Percent) program.argument = "100";
  }
  const int at = row < 0 || row >= size() ? size() : row + 1;
  programs_.insert(programs_.begin() + at, std::move(program));
  return at;
}

int MobProgEditModel::remove(int row) {
  if (row < 0 || row >= size()) return -1;
  programs_.erase(programs_.begin() + row);
  return std::min(row, size() - 1);
}

int MobProgEditModel::move(int row, int delta) {
  const int to = row + delta;
  if (row < 0 || row >= size() || to < 0 || to >= size()) return row;
  std::swap(programs_[size_t(row)], programs_[size_t(to)]);
  return to;
}

std::string MobProgEditModel::row_text(const TMobProgData& program) {
  return program.argument.empty() ? program.trigger : program.trigger + " " + program.argument;
}

std::vector<std::string> MobProgEditModel::trigger_choices(const std::string& current) const {
  std::vector<std::string> names;
  bool offered = false;
  for (const ProgTrigger& t : language_->triggers) {
    if (t.pseudo) continue;
    names.push_back(t.name);
    offered = offered || t.name == current;
  }
  if (!offered && !current.empty()) names.push_back(current);
  return names;
}

std::string MobProgEditModel::argument_caption(const std::string& trigger) const {
  const ProgTrigger* t = language_->find_trigger(trigger);
  return t ? trigger_arg_caption(t->argument) : std::string();
}

std::string MobProgEditModel::argument_meaning(const std::string& trigger) const {
  const ProgTrigger* t = language_->find_trigger(trigger);
  return t ? t->argument_meaning : std::string();
}

std::pair<int, std::string> MobProgEditModel::first_bad_argument() const {
  for (int row = 0; row < size(); ++row) {
    const TMobProgData& program = programs_[size_t(row)];
    if (const ProgTrigger* t = language_->find_trigger(program.trigger)) {
      std::string problem = trigger_argument_problem(*t, program.argument);
      if (!problem.empty()) return {row, problem};
    }
  }
  return {-1, {}};
}

int MobProgEditModel::error_count() const {
  int errors = 0;
  for (const TMobProgData& program : programs_) {
    for (const ProgFinding& f : check_trigger(*language_, program.trigger, program.argument)) errors += f.error;
    for (const ProgFinding& f : check_program(*language_, program.trigger, program.commands)) errors += f.error;
  }
  return errors;
}

const ProgLanguage* program_editor_language(AreaFormat format, std::string_view chosen_server,
                                            const std::vector<TMobProgData>& programs) {
  for (const TMobProgData& program : programs)
    if (!program.file_name.empty()) return nullptr;
  return document_prog_language(format, chosen_server);
}

}  // namespace brg::app
