#pragma once

#include <string>
#include <vector>

#include "app/dialogs/mob_prog_edit_model.h"
#include "core/model/olc_area.h"

namespace brg::app {

// A mobile's trigger lines in the OLC form. Each names a program code
// record by vnum, and one record may serve several mobiles, of this area or
// of another: the code shown is the record's, and editing it edits it for
// every mobile that uses it. Works on copies of the lines and of the area's
// records; OK stores both.
class OlcProgEditModel : public ProgListModel {
 public:
  // `mobile_vnum` is the mobile being edited, whose stored lines the
  // counts of users replace with the working ones.
  // `programs` are the area's records as the editor starts from.
  OlcProgEditModel(const ProgLanguage& language, std::vector<TMobTrigger> lines, std::vector<TMobProgCode> programs,
                   const TAreaDocument& doc, int mobile_vnum);

  const std::vector<TMobTrigger>& lines() const { return lines_; }
  // The area's programs as OK stores them: those made here and then left
  // unused by every line are not kept.
  std::vector<TMobProgCode> programs() const;

  int size() const override { return int(lines_.size()); }
  std::string trigger(int row) const override { return lines_[size_t(row)].trigger; }
  std::string argument(int row) const override { return lines_[size_t(row)].phrase; }
  std::string code(int row) const override;
  void set_trigger(int row, std::string trigger) override { lines_[size_t(row)].trigger = std::move(trigger); }
  void set_argument(int row, std::string argument) override { lines_[size_t(row)].phrase = std::move(argument); }
  void set_code(int row, std::string code) override;
  std::string read_only_reason(int row) const override;
  std::string row_text(int row) const override;

  int add(int row) override;
  int remove(int row) override { return remove_from(lines_, row); }
  int move(int row, int delta) override { return move_in(lines_, row, delta); }

  int32_t program_vnum(int row) const { return lines_[size_t(row)].program; }
  void set_program_vnum(int row, int32_t vnum) { lines_[size_t(row)].program = vnum; }
  // A new empty code record at the next free program vnum of the area's
  // range, named by the row; answers its vnum.
  int32_t new_program(int row);

  // The mobiles using the row's program, this one counted with its working
  // lines: "#3100 the guard" each.
  std::vector<std::string> users(int row) const;
  // "Used by 3 mobiles: ..."; "Program #9899 exists in no open area." when
  // the record is nowhere.
  std::string users_text(int row) const;
  // The first row naming a program that exists nowhere (the server stops at
  // boot), with the reason; -1 when none.
  std::pair<int, std::string> first_missing_program() const;
  // Programs whose code was changed here and that other mobiles use too:
  // "#3101 (3 mobiles)" each.
  std::vector<std::string> changed_shared_programs() const;

 private:
  TMobProgCode* own_program(int32_t vnum);
  const TMobProgCode* own_program(int32_t vnum) const;
  bool exists(int32_t vnum) const;

  std::vector<TMobTrigger> lines_;
  std::vector<TMobProgCode> programs_;
  std::vector<int32_t> created_;
  const TAreaDocument* doc_;
  int mobile_vnum_;
};

}  // namespace brg::app
