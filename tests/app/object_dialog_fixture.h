#pragma once

// Helpers of the object dialog tests: a document in a dialect, the bytes
// a save writes, and answering a nested modal dialog.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "gui_fixture.h"

namespace brg::app {

// The program with its file format set, and an empty document.
struct ObjectArea {
  GuiApp gui;
  std::unique_ptr<TAreaDocument> doc;

  explicit ObjectArea(AreaFormat format) {
    gui.app->settings().set_file_format(format);
    doc = std::make_unique<TAreaDocument>(gui.app->settings());
  }
  thornApp& app() { return *gui.app; }
  TLibrary& database() { return gui.app->settings().library(); }
};

// The area as a save in `format` writes it.
inline std::string saved_bytes(TAreaDocument& doc, AppSettings& settings, AreaFormat format) {
  std::string text;
  WriteContext ctx{doc, text, format, settings.mobprogs_enabled(), settings.library(), settings.ui()};
  write_area(ctx);
  return text;
}

// Runs `answer` on the next modal dialog that opens, once the event loop
// runs inside its exec().
template <class Dialog>
void when_dialog_opens(std::function<void(Dialog&)> answer) {
  QTimer::singleShot(0, [answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<Dialog*>(modal)) {
      answer(*dialog);
    } else if (auto* other = qobject_cast<QDialog*>(modal)) {
      other->reject();  // never left waiting for a click
    }
  });
}

}  // namespace brg::app
