#include "app/app/thorn_app.h"

#include <QInputDialog>
#include <QPrinter>

#include "app/app/document_manager.h"
#include "app/app/editor_registry.h"
#include "app/app/fixed_font.h"
#include "app/app/help_window.h"
#include "app/app/main_window.h"
#include "app/app/qt_user_interaction.h"
#include "core/settings/app_settings.h"
#include "core/settings/ini_file.h"

namespace brg::app {
namespace {
thornApp* the_app = nullptr;
}

thornApp::thornApp(const Options& options) {
  the_app = this;
  UserInteraction* ui = options.ui;
  if (!ui) {
    own_ui_ = std::make_unique<QtUserInteraction>();
    ui = own_ui_.get();
  }
  Clipboard* clipboard = options.clipboard;
  if (!clipboard) {
    own_clipboard_ = std::make_unique<QtClipboard>();
    clipboard = own_clipboard_.get();
  }
  // The settings read xFont and yFont first, then Mode with its database
  // and MOBprogs.
  const std::string folder = options.config_dir.isEmpty() ? config_dir() : options.config_dir.toStdString();
  settings_ = std::make_unique<AppSettings>(*ui, *clipboard, folder);
  fixed_font_ = make_fixed_font(settings_->x_font(), settings_->y_font());
  editors_ = std::make_unique<EditorRegistry>();
  documents_ = std::make_unique<TDocManager>(*settings_, *editors_);

  choose_view = [this](const QStringList& names) -> std::optional<int> {
    bool ok = false;
    QString name = QInputDialog::getItem(main_window_.get(), QStringLiteral("Add View"), QStringLiteral("View:"),
                                         names, 0, false, &ok);
    if (!ok) return std::nullopt;
    return int(names.indexOf(name));
  };

  main_window_ = std::make_unique<thornMainWindow>(*this);
  main_window_->set_file_menu_texts(format_display_name());
}

thornApp::~thornApp() {
  // The windows go before the documents they show.
  help_.reset();
  main_window_.reset();
  documents_.reset();
  if (the_app == this) the_app = nullptr;
}

thornApp* thornApp::instance() { return the_app; }

UserInteraction& thornApp::ui() { return settings_->ui(); }

QPrinter& thornApp::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void thornApp::set_file_format(AreaFormat format) {
  settings_->set_file_format(format);
  if (main_window_) main_window_->set_file_menu_texts(format_display_name());
}

QString thornApp::format_display_name() const {
  return QString::fromLatin1(dialect(settings_->file_format()).display_name);
}

void thornApp::show_help_topic(int topic) {
  if (!help_) help_ = std::make_unique<THelpWindow>();
  help_used_ = true;
  help_->show_topic(topic);
}

void thornApp::show_help_contents() {
  if (!help_) help_ = std::make_unique<THelpWindow>();
  help_used_ = true;
  help_->show_contents();
}

void thornApp::show_using_help() {
  if (!help_) help_ = std::make_unique<THelpWindow>();
  help_used_ = true;
  help_->show_using_help();
}

bool thornApp::exit() {
  if (exited_) return true;
  if (!documents_->close_all()) return false;
  settings_->save();
  if (help_used_ && help_) help_->close();
  exited_ = true;
  return true;
}

}  // namespace brg::app
