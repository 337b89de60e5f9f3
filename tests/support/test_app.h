#pragma once

#include <memory>

#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace brg {

// A whole application for tests: settings and database in a fresh folder,
// a scripted user and a clipboard.
struct TestApp {
  TempDir config;
  ScriptedUi ui;
  TestClipboard clipboard;
  AppSettings settings{ui, clipboard, config.path()};

  explicit TestApp(AreaFormat format = AreaFormat::Merc2, bool mobprogs = true) {
    settings.set_file_format(format);
    settings.set_mobprogs_enabled(mobprogs);
  }

  std::unique_ptr<TAreaDocument> new_document() { return std::make_unique<TAreaDocument>(settings); }
};

}  // namespace brg
