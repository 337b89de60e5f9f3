#pragma once

#include <QDialog>
#include <array>
#include <string>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brg {
class TLibrary;
}

namespace brg::app {

class thornApp;

// "Define Object Type": the prompt and kind of each of the five values of
// an item type, and its number, in a working copy of the flag and type
// database. Every row is written to the copy as it changes; the caller
// commits the copy when OK left it marked modified.
class TCustObjectDialog : public QDialog {
  Q_OBJECT

 public:
  TCustObjectDialog(thornApp& app, const std::string& type_name, TLibrary& database, QWidget* parent = nullptr);

  QLineEdit* prompt_field(int row) const { return rows_[size_t(row)].prompt; }
  // The kind buttons of a row: kValueFlag "F", kValueList "L", kValueWord "W".
  QAbstractButton* kind_button(int row, int kind) const;
  QLabel* test_label(int row) const { return rows_[size_t(row)].test_label; }
  QPushButton* test_flag_button(int row) const { return rows_[size_t(row)].test_flag; }
  QLineEdit* number_field() const { return number_; }

  void accept() override;

 private:
  struct Row {
    QLineEdit* prompt = nullptr;
    QButtonGroup* kinds = nullptr;
    QLabel* test_label = nullptr;
    QPushButton* test_flag = nullptr;
  };
  void write_row(int row);

  thornApp* app_;
  std::string type_name_;
  TLibrary* database_;
  std::array<Row, 5> rows_;
  QLineEdit* number_;
};

}  // namespace brg::app
