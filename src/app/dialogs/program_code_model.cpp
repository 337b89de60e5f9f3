/*
 * Holds one program record under edit, the descriptions of the mobiles that name it, and the
 * trigger of the first line naming it. error_count and shared_warning judge a code text without
 * changing anything; the dialog asks them before it calls store. store writes a copy of the area's
 * whole program list back to the document under one named step.
 */
#include "app/dialogs/program_code_model.h"

#include "core/docops/program_ops.h"
#include "core/mobprog/prog_checker.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg::app {

ProgramCodeModel::ProgramCodeModel(TAreaDocument& doc, TMobProgCode program, bool is_new)
    : doc_(&doc), program_(std::move(program)), is_new_(is_new) {
  // The QuickMUD language is used when the document has none, or when the one it has is marked
  // with bracket_checks.
  language_ = document_prog_language(doc.format(), doc.app().reading_server());
  if (!language_ || language_->bracket_checks) language_ = find_prog_language("quickmud");
  for (const TMobile* user : program_users(doc, program_.vnum)) {
    users_.push_back(user->describe());
    // Once a trigger is found, later users only add their descriptions.
    if (!trigger_.empty()) continue;
    for (const TMobTrigger& line : user->triggers)
      if (line.program == program_.vnum) {
        trigger_ = line.trigger;
        argument_ = line.phrase;
        break;
      }
  }
}

int ProgramCodeModel::error_count(const std::string& code) const {
  int errors = 0;
  // error is added as 0 or 1, so findings that are not errors count nothing.
  for (const ProgFinding& f : check_program(*language_, trigger_, code)) errors += f.error;
  return errors;
}

std::string ProgramCodeModel::shared_warning(const std::string& code) const {
  if (users_.size() < 2 || code == program_.code) return {};
  std::string text = format("Program #%d is used by %zu mobiles: editing changes it for all of them.\n",
                            program_.vnum, users_.size());
  for (const std::string& user : users_) text += "\n" + user;
  return text + "\n\nKeep the change?";
}

bool ProgramCodeModel::store(const std::string& code) {
  // A new record is stored even with unchanged code, so that it gets added.
  if (!is_new_ && code == program_.code) return false;
  std::vector<TMobProgCode> programs = doc_->programs;
  bool replaced = false;
  // Every record holding the vnum gets the code, not only the first.
  for (TMobProgCode& p : programs)
    if (p.vnum == program_.vnum) {
      p.code = code;
      replaced = true;
    }
  if (!replaced) programs.push_back({program_.vnum, code});
  // The step is named, for example, "Edit Program #3100", or "Add Program #3100" when no record
  // held the vnum.
  return store_programs(*doc_, std::move(programs),
                        format(replaced ? "Edit Program #%d" : "Add Program #%d", program_.vnum));
}

}  // namespace brg::app
