#pragma once

#include <string>
#include <vector>

#include "core/model/olc_area.h"

namespace brg {
class TAreaDocument;
struct ProgLanguage;
}  // namespace brg

namespace brg::app {

// The rules of the program record editor without its widgets: one code
// record of the OLC form, the mobiles that use it, and how OK stores it.
class ProgramCodeModel {
 public:
  // `program` is a record of the area, or (is_new) one to add.
  ProgramCodeModel(TAreaDocument& doc, TMobProgCode program, bool is_new);

  const TMobProgCode& program() const { return program_; }
  bool is_new() const { return is_new_; }
  // QuickMUD's language, or the document's server's when it runs the OLC
  // form's programs.
  const ProgLanguage& language() const { return *language_; }
  // The trigger of the first line naming the program, which decides what
  // the checks expect of `$n`; empty when no line names it.
  const std::string& trigger() const { return trigger_; }
  const std::string& argument() const { return argument_; }
  // "#3100 the guard" for each mobile of the open areas that names it.
  const std::vector<std::string>& users() const { return users_; }

  int error_count(const std::string& code) const;
  // The question to ask before a change reaches other mobiles too; empty
  // when fewer than two use it or the code is unchanged.
  std::string shared_warning(const std::string& code) const;
  // Stores the code as one step; false when nothing changed.
  bool store(const std::string& code);

 private:
  TAreaDocument* doc_;
  TMobProgCode program_;
  bool is_new_;
  const ProgLanguage* language_;
  std::string trigger_;
  std::string argument_;
  std::vector<std::string> users_;
};

}  // namespace brg::app
