#pragma once

#include <QDialog>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brg {
class TMobile;
class TMobProgData;
struct ProgLanguage;
}  // namespace brg

namespace brg::app {

class MobProgEditModel;
class ProgramCodePane;
class thornApp;

// "MOBprograms": edits a mobile's inline programs in its server's language.
// Left the programs (trigger and argument) with Add, Delete, Up and Down,
// right the selected program's code with its findings. OK puts the list
// into `programs` (the mobile dialog's working copy) when it changed;
// findings that stop the server are named first and may be kept.
class TMobProgEditDialog : public QDialog {
  Q_OBJECT

 public:
  TMobProgEditDialog(thornApp& app, const TMobile& mobile, const ProgLanguage& language,
                     std::vector<TMobProgData>& programs, QWidget* parent = nullptr);
  ~TMobProgEditDialog() override;

  void accept() override;

  QListWidget* list() const { return list_; }
  QComboBox* trigger() const { return trigger_; }
  QLabel* argument_label() const { return argument_label_; }
  QLineEdit* argument() const { return argument_; }
  ProgramCodePane* code() const { return code_; }
  QPushButton* button(const QString& text) const;

 private:
  void build();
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
  std::vector<TMobProgData>* programs_;
  std::unique_ptr<MobProgEditModel> model_;
  int row_ = -1;
  QListWidget* list_;
  QComboBox* trigger_;
  QLabel* argument_label_;
  QLineEdit* argument_;
  ProgramCodePane* code_;
  std::vector<QPushButton*> buttons_;
};

}  // namespace brg::app
