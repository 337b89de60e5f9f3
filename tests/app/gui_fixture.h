#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <memory>
#include <string>

#include "app/app/thorn_app.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace brg::app {

// The whole desktop program for a test: its settings in a fresh folder, a
// scripted user in place of message boxes, and a clipboard of its own.
struct GuiApp {
  TempDir config;
  ScriptedUi ui;
  TestClipboard clipboard;
  std::unique_ptr<thornApp> app;

  // profile: the lines of the section "BRAMBLEGATE" to start with.
  explicit GuiApp(const std::string& profile = {}) {
    if (!profile.empty()) config.write("bramblegate.ini", "[BRAMBLEGATE]\n" + profile);
    thornApp::Options options;
    options.config_dir = QString::fromStdString(config.path());
    options.ui = &ui;
    options.clipboard = &clipboard;
    app = std::make_unique<thornApp>(options);
  }
  ~GuiApp() { app.reset(); }

  std::string sample_copy(const std::string& name) const;
};

// Windows closed during a test are deleted once the event loop runs.
inline void flush_deletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

inline std::string GuiApp::sample_copy(const std::string& name) const {
  return config.write(name, read_file(std::string(BRG_SOURCE_DIR) + "/examples/sample.are"));
}

}  // namespace brg::app
