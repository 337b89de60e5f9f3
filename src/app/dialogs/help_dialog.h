#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;
class QPlainTextEdit;

namespace brg {
class TAreaDocument;
class THelpData;
}  // namespace brg

namespace brg::app {

class thornApp;

// "Help": the level, keywords and text of a copy of a help entry, stored
// on OK (position -1 adds it).
class THelpDialog : public QDialog {
  Q_OBJECT

 public:
  THelpDialog(thornApp& app, TAreaDocument& doc, const THelpData& help, long position, QWidget* parent = nullptr);
  ~THelpDialog() override;

  QLineEdit* level() const { return level_; }
  QLineEdit* keywords() const { return keywords_; }
  QPlainTextEdit* text() const { return text_; }

  void accept() override;

 private:
  thornApp* app_;
  TAreaDocument* doc_;
  std::unique_ptr<THelpData> copy_;
  long position_;
  QLineEdit* level_;
  QLineEdit* keywords_;
  QPlainTextEdit* text_;
};

}  // namespace brg::app
