#pragma once

#include <QDialog>

#include "app/dialogs/recovery_dialog_model.h"

class QPushButton;
class QTreeWidget;

namespace brg::app {

// "Recover Unsaved Changes": at start, the recovery files that earlier runs
// left behind, one line each. Restore, Discard and Later act on the chosen
// lines (at first all of them); a decided line leaves the list, and the
// dialog closes when none is left. Closing it keeps the rest for later.
class TRecoveryDialog : public QDialog {
  Q_OBJECT

 public:
  TRecoveryDialog(std::vector<RecoveryEntry> entries, QWidget* parent = nullptr);

  QTreeWidget* list() const { return list_; }
  QPushButton* restore_button() const { return restore_; }
  QPushButton* discard_button() const { return discard_; }
  QPushButton* later_button() const { return later_; }
  const RecoveryDialogModel& model() const { return model_; }

  // The chosen lines get this choice.
  void choose(RecoveryChoice choice);

 private:
  void enable_buttons();

  RecoveryDialogModel model_;
  QTreeWidget* list_;
  QPushButton* restore_;
  QPushButton* discard_;
  QPushButton* later_;
};

}  // namespace brg::app
