#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace brg {
class TMobile;
class TMobProgData;
}  // namespace brg

namespace brg::app {

class thornApp;

// "MOBprogs": the MOBprograms of a mobile, one line per trigger and the
// program of the chosen one: the Merc-style programs, then the OLC trigger
// lines with the code of the program each names. It only shows them: the
// texts can be selected and copied, and neither OK nor Cancel changes
// anything.
class TMobProgDia : public QDialog {
  Q_OBJECT

 public:
  TMobProgDia(thornApp& app, const TMobile& mobile, const std::vector<TMobProgData>& programs,
              QWidget* parent = nullptr);

  QLineEdit* title_line() const { return title_; }
  QListWidget* triggers() const { return triggers_; }
  QLabel* file_name() const { return file_name_; }
  QPlainTextEdit* program() const { return program_; }

 private:
  void show_program(int row);

  // Per line of the list: the label under it and the program's text.
  QStringList sources_;
  QStringList texts_;
  QLineEdit* title_;
  QListWidget* triggers_;
  QLabel* file_name_;
  QPlainTextEdit* program_;
};

}  // namespace brg::app
