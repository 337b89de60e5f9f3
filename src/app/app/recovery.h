#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/recovery_dialog_model.h"
#include "core/recovery/recovery_keeper.h"
#include "core/recovery/recovery_store.h"

class QWidget;

namespace brg::app {

class thornApp;

// Environment variable that sets the recovery interval in seconds, for
// tests that cannot wait minutes; the profile's AutosaveMinutes otherwise.
inline constexpr const char* kAutosaveSecondsVariable = "BRAMBLEGATE_AUTOSAVE_SECONDS";

// The recovery files of the desktop program: every open document with
// unsaved changes is written to its recovery file on a timer, between
// events and never while a modal window is open (a record operation may be
// half done then); and at start the files that earlier runs left are
// offered back.
class TRecovery : public QObject {
  Q_OBJECT

 public:
  TRecovery(thornApp& app, const std::string& folder);
  ~TRecovery() override;

  RecoveryStore& store() { return store_; }
  RecoveryKeeper& keeper() { return keeper_; }
  // Milliseconds between writes; 0 when they are turned off.
  int interval_ms() const { return interval_ms_; }

  // Offers the files of earlier runs and carries out the choices: Restore
  // opens each as a changed document bound to its own file, Discard removes
  // it, Later keeps it for the next start.
  void offer_left_over(QWidget* owner);
  // The choice for each file; the dialog unless a test answers.
  std::function<std::vector<RecoveryChoice>(QWidget* owner, const std::vector<RecoveryEntry>& entries)> choose;

  // What the timer does: writes every document changed since its last
  // write, unless a modal window is open (then it tries again shortly).
  void write_changed();

 private:
  bool restore(const RecoveryEntry& entry);

  thornApp* app_;
  RecoveryStore store_;
  RecoveryKeeper keeper_;
  QTimer timer_;
  int interval_ms_ = 0;
};

}  // namespace brg::app
