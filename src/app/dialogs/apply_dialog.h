#pragma once

#include <QDialog>

class QListWidget;

namespace brg::app {

class thornApp;

// "Apply": the location of a new object apply. exec() returns Accepted with
// `location` set to the chosen location, or -1 when no line was chosen.
class TApplyDialog : public QDialog {
  Q_OBJECT

 public:
  TApplyDialog(thornApp& app, int& location, QWidget* parent = nullptr);

  QListWidget* location_list() const { return list_; }
  void accept() override;

 private:
  thornApp* app_;
  int* location_;
  QListWidget* list_;
};

}  // namespace brg::app
