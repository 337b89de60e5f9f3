#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace brg {
struct TExtraDescr;
}

namespace brg::app {

class TextPageEdit;
class thornApp;

// "Extra Description": keywords and text of one extra description of an
// object or a room. exec() returns Accepted with `extra` written back.
class TExtraDialog : public QDialog {
  Q_OBJECT

 public:
  TExtraDialog(thornApp& app, TExtraDescr& extra, QWidget* parent = nullptr);

  QLineEdit* keywords_field() const { return keywords_; }
  QPlainTextEdit* description_field() const { return description_; }
  QPushButton* ok_button() const { return ok_; }

  void accept() override;

 private:
  thornApp* app_;
  TExtraDescr* extra_;
  QLineEdit* keywords_;
  TextPageEdit* description_page_;
  QPlainTextEdit* description_;
  QPushButton* ok_;
};

}  // namespace brg::app
