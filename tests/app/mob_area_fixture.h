#pragma once

// An area read into a document of the desktop program, in one dialect, for
// the tests of the mobile, shop and help dialogs; and its saved bytes.

#include <QDialog>
#include <memory>
#include <string>

#include "core/io/read/area_loader.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "gui_fixture.h"

namespace brg::app {

struct MobArea {
  GuiApp gui;
  std::unique_ptr<TAreaDocument> doc;

  explicit MobArea(AreaFormat format, const std::string& profile = {}) : gui(profile) {
    gui.app->set_file_format(format);
    doc = std::make_unique<TAreaDocument>(gui.app->settings());
    doc->is_open = 1;  // an area being edited, not one to read first
  }

  // Reads an area text; false (with the report in the log) when it fails.
  bool load(std::string text, const std::string& folder = {}) {
    doc = std::make_unique<TAreaDocument>(gui.app->settings());
    TextStream in(std::move(text));
    return load_area(*doc, in, folder.empty() ? gui.config.path() : folder);
  }
  bool load_file(const std::string& path, const std::string& folder) {
    doc = std::make_unique<TAreaDocument>(gui.app->settings());
    TextStream in;
    return in.load_file(path) && load_area(*doc, in, folder);
  }

  std::string saved() {
    AppSettings& s = gui.app->settings();
    std::string text;
    WriteContext ctx{*doc, text, s.file_format(), s.mobprogs_enabled(), s.library(), s.ui()};
    write_area(ctx);
    return text;
  }
};

// Answers every sub-dialog with OK, as a user pressing it at once would.
inline int press_ok(QDialog& dialog) {
  dialog.accept();
  return dialog.result();
}

// Answers every sub-dialog with Cancel.
inline int press_cancel(QDialog& dialog) {
  dialog.reject();
  return dialog.result();
}

}  // namespace brg::app
