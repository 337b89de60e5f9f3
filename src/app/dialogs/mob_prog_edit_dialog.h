#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace brg {
class TAreaDocument;
class TMobile;
class TMobProgData;
struct ProgLanguage;
struct TMobProgCode;
struct TMobTrigger;
}  // namespace brg

namespace brg::app {

class OlcProgEditModel;
class ProgListModel;
class ProgramCodePane;
class thornApp;

// "MOBprograms": edits a mobile's programs in its server's language.
// Left the programs (trigger and argument) with Add, Delete, Up and Down,
// right the selected program's code with its findings. OK puts the list
// into `programs` (the mobile dialog's working copy) when it changed;
// findings that stop the server are named first and may be kept.
// In the OLC form the rows are trigger lines naming shared code records:
// the row also names its program, "New Program" makes one, and the users
// of the program are listed; OK stores the lines and the area's records.
class TMobProgEditDialog : public QDialog {
  Q_OBJECT

 public:
  TMobProgEditDialog(thornApp& app, const TMobile& mobile, const ProgLanguage& language,
                     std::vector<TMobProgData>& programs, QWidget* parent = nullptr);
  // `programs` are the area's records as the mobile dialog holds them
  // until its OK stores them with the mobile.
  TMobProgEditDialog(thornApp& app, const TAreaDocument& doc, const TMobile& mobile, const ProgLanguage& language,
                     std::vector<TMobTrigger>& lines, std::vector<TMobProgCode>& programs, QWidget* parent = nullptr);
  ~TMobProgEditDialog() override;

  void accept() override;

  QListWidget* list() const { return list_; }
  QComboBox* trigger() const { return trigger_; }
  QLabel* argument_label() const { return argument_label_; }
  QLineEdit* argument() const { return argument_; }
  ProgramCodePane* code() const { return code_; }
  QPushButton* button(const QString& text) const;
  // OLC form only (null otherwise): the row's program vnum, its users.
  QLineEdit* program_vnum() const { return program_vnum_; }
  QLabel* users() const { return users_; }
  // Why the selected code cannot be edited; hidden when it can.
  QLabel* read_only_reason() const { return read_only_; }
  // Where the selected program comes from when other mobiles share it.
  QLabel* source() const { return source_; }

 private:
  TMobProgEditDialog(thornApp& app, const TMobile& mobile, std::unique_ptr<ProgListModel> model,
                     std::function<void()> commit, QWidget* parent);
  void build();
  void build_program_row(QVBoxLayout* layout);
  void show_program();
  void change_program_vnum(const QString& text);
  void new_program();
  void select(int row);
  // Takes the code editor's text into the current program; false when it
  // holds a character an area file cannot.
  bool keep_code();
  void fill_list();
  void show_trigger();
  void change_trigger(int index);
  void change_argument(const QString& text);
  void add();
  void remove();
  void move(int delta);

  thornApp* app_;
  std::unique_ptr<ProgListModel> model_;
  OlcProgEditModel* olc_ = nullptr;  // model_, in the OLC form
  std::function<void()> commit_;
  int row_ = -1;
  bool tilde_typed_ = false;  // a '~' was taken as '-': said on OK
  QListWidget* list_;
  QComboBox* trigger_;
  QLabel* argument_label_;
  QLineEdit* argument_;
  ProgramCodePane* code_;
  std::vector<QPushButton*> buttons_;
  QLineEdit* program_vnum_ = nullptr;
  QPushButton* new_program_ = nullptr;
  QLabel* users_ = nullptr;
  QLabel* read_only_ = nullptr;
  QLabel* source_ = nullptr;
};

}  // namespace brg::app
