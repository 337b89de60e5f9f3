#pragma once

#include <string>
#include <vector>

#include "core/mobprog/prog_language.h"
#include "core/model/mobprog.h"

namespace brg::app {

// The rules of the MOBprogram editor without its widgets: the working list
// of a mobile's inline programs and what may be done to it.
class MobProgEditModel {
 public:
  MobProgEditModel(const ProgLanguage& language, std::vector<TMobProgData> programs, TAreaDocument* doc);

  const ProgLanguage& language() const { return *language_; }
  const std::vector<TMobProgData>& programs() const { return programs_; }
  TMobProgData& program(int row) { return programs_[size_t(row)]; }
  int size() const { return int(programs_.size()); }

  // A new program after `row` (-1: at the end): a greet program with its
  // argument filled in. Returns its row.
  int add(int row);
  // Removes a row; returns the row to select next (-1 for none).
  int remove(int row);
  // Moves a row up (-1) or down (+1); returns its new row, or the same row
  // when it cannot move.
  int move(int row, int delta);

  // "greet_prog 100": a row of the list.
  static std::string row_text(const TMobProgData& program);
  // The triggers the list offers: the server's, then the program's own
  // trigger when the server does not know it, so that it is kept.
  std::vector<std::string> trigger_choices(const std::string& current) const;
  // "percent chance" for the argument of a trigger; empty for an unknown one.
  std::string argument_caption(const std::string& trigger) const;
  std::string argument_meaning(const std::string& trigger) const;
  // The first row whose argument the server cannot take, with the reason;
  // row -1 when every argument is fine.
  std::pair<int, std::string> first_bad_argument() const;
  // The findings that stop the server, over every program.
  int error_count() const;

 private:
  const ProgLanguage* language_;
  std::vector<TMobProgData> programs_;
  TAreaDocument* doc_;
};

// The language a mobile's programs are edited in: the document's server's,
// when it runs programs and every program is written inline (programs read
// from program files stay read-only). Null: show them read-only.
const ProgLanguage* program_editor_language(AreaFormat format, std::string_view chosen_server,
                                            const std::vector<TMobProgData>& programs);

}  // namespace brg::app
