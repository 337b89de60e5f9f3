#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/mobprog/prog_language.h"
#include "core/model/mobprog.h"

namespace brg::app {

// What the program editor's list edits, without its widgets: a mobile's
// programs (inline or from files) or its OLC trigger lines. A row has a
// trigger, an argument and the code it runs.
class ProgListModel {
 public:
  explicit ProgListModel(const ProgLanguage& language) : language_(&language) {}
  virtual ~ProgListModel() = default;

  const ProgLanguage& language() const { return *language_; }
  virtual int size() const = 0;
  virtual std::string trigger(int row) const = 0;
  virtual std::string argument(int row) const = 0;
  virtual std::string code(int row) const = 0;
  virtual void set_trigger(int row, std::string trigger) = 0;
  virtual void set_argument(int row, std::string argument) = 0;
  virtual void set_code(int row, std::string code) = 0;
  // Whether a row's code may be changed (a program file that could not be
  // read may not), and why not.
  virtual std::string read_only_reason(int row) const { return {}; }
  // Where a row's program comes from when it is shared with other mobiles
  // (a program file); empty for the mobile's own.
  virtual std::string source_text(int row) const { return {}; }
  // Whether the row belongs to a group whose order the mobile does not own
  // (the programs of a file): it is neither deleted nor moved alone.
  virtual bool fixed(int row) const { return false; }

  // A new row after `row` (-1: at the end): a greet trigger with its
  // argument filled in. Returns its row.
  virtual int add(int row) = 0;
  // Removes a row; returns the row to select next (-1 for none).
  virtual int remove(int row) = 0;
  // Moves a row up (-1) or down (+1); returns its new row, or the same row
  // when it cannot move.
  virtual int move(int row, int delta) = 0;

  // "greet_prog 100": a row of the list.
  virtual std::string row_text(int row) const;
  // The triggers the list offers: the server's, then the row's own
  // trigger when the server does not know it, so that it is kept.
  std::vector<std::string> trigger_choices(const std::string& current) const;
  // "percent chance" for the argument of a trigger; empty for an unknown one.
  std::string argument_caption(const std::string& trigger) const;
  std::string argument_meaning(const std::string& trigger) const;
  // The first row whose argument the server cannot take, with the reason;
  // row -1 when every argument is fine.
  virtual std::pair<int, std::string> first_bad_argument() const;
  // The findings that stop the server, over every row.
  virtual int error_count() const;

 protected:
  // The trigger a new row gets: greet, which is what most programs do.
  const ProgTrigger* new_row_trigger() const;
  template <class List>
  static int move_in(List& list, int row, int delta) {
    const int to = row + delta;
    if (row < 0 || row >= int(list.size()) || to < 0 || to >= int(list.size())) return row;
    std::swap(list[size_t(row)], list[size_t(to)]);
    return to;
  }
  template <class List>
  static int remove_from(List& list, int row) {
    if (row < 0 || row >= int(list.size())) return -1;
    list.erase(list.begin() + row);
    return std::min(row, int(list.size()) - 1);
  }

 private:
  const ProgLanguage* language_;
};

// A mobile's programs as the Merc form holds them: inline, each with its
// own code.
class MobProgEditModel : public ProgListModel {
 public:
  MobProgEditModel(const ProgLanguage& language, std::vector<TMobProgData> programs, TAreaDocument* doc);

  const std::vector<TMobProgData>& programs() const { return programs_; }
  TMobProgData& program(int row) { return programs_[size_t(row)]; }
  int size() const override { return int(programs_.size()); }
  std::string trigger(int row) const override { return programs_[size_t(row)].trigger; }
  std::string argument(int row) const override { return programs_[size_t(row)].argument; }
  std::string code(int row) const override { return programs_[size_t(row)].commands; }
  void set_trigger(int row, std::string trigger) override { programs_[size_t(row)].trigger = std::move(trigger); }
  void set_argument(int row, std::string argument) override { programs_[size_t(row)].argument = std::move(argument); }
  void set_code(int row, std::string code) override { programs_[size_t(row)].commands = std::move(code); }

  int add(int row) override;
  int remove(int row) override { return remove_from(programs_, row); }
  int move(int row, int delta) override { return move_in(programs_, row, delta); }
  std::string read_only_reason(int row) const override;
  std::string source_text(int row) const override;
  bool fixed(int row) const override { return !programs_[size_t(row)].file_name.empty(); }

  // The mobile being edited, which the users of a file leave out.
  void set_mobile_vnum(int vnum) { mobile_vnum_ = vnum; }

  static std::string row_text(const TMobProgData& program);
  using ProgListModel::row_text;

 private:
  std::vector<TMobProgData> programs_;
  TAreaDocument* doc_;
  int mobile_vnum_ = -1;
};

// The language a mobile's programs are edited in: the document's server's,
// when it runs programs. Null: show them read-only.
const ProgLanguage* program_editor_language(AreaFormat format, std::string_view chosen_server,
                                            const std::vector<TMobProgData>& programs);

}  // namespace brg::app
