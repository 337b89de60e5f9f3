#pragma once

#include <QDialog>
#include <memory>

#include "core/model/olc_area.h"

class QListWidget;

namespace brg {
class TAreaDocument;
}

namespace brg::app {

class ProgramCodeModel;
class ProgramCodePane;
class thornApp;

// "Program #3100": one code record of the OLC form in the code editor,
// with its findings and the mobiles that use it. OK stores the code as one
// step, after naming what would stop the server and, when other mobiles
// use the program too, saying that the change reaches them.
class TProgramCodeDialog : public QDialog {
  Q_OBJECT

 public:
  TProgramCodeDialog(thornApp& app, TAreaDocument& doc, const TMobProgCode& program, bool is_new,
                     QWidget* parent = nullptr);
  ~TProgramCodeDialog() override;

  void accept() override;

  ProgramCodePane* code() const { return code_; }
  QListWidget* users() const { return users_; }

 private:
  thornApp* app_;
  std::unique_ptr<ProgramCodeModel> model_;
  ProgramCodePane* code_;
  QListWidget* users_;
};

}  // namespace brg::app
