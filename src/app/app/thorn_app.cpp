#include "app/app/thorn_app.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QPrinter>
#include <QStatusBar>

#include "app/app/document_manager.h"
#include "app/app/editor_registry.h"
#include "app/app/field_undo_key.h"
#include "app/app/file_watch.h"
#include "app/app/fixed_font.h"
#include "app/app/help_window.h"
#include "app/app/main_window.h"
#include "app/app/qt_user_interaction.h"
#include "app/app/record_editor_setup.h"
#include "app/app/recovery.h"
#include "core/settings/app_settings.h"
#include "core/settings/ini_file.h"

namespace brg::app {

thornApp::thornApp(const Options& options) {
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
  install_record_editors(*this);
  documents_ = std::make_unique<TDocManager>(*settings_, *editors_);
  connect(documents_.get(), &TDocManager::help_requested, this, &thornApp::show_help_topic);

  choose_view = [this](const QStringList& names) -> std::optional<int> {
    bool ok = false;
    QString name = QInputDialog::getItem(main_window_.get(), QStringLiteral("Add View"), QStringLiteral("View:"),
                                         names, 0, false, &ok);
    if (!ok) return std::nullopt;
    return int(names.indexOf(name));
  };

  // Alt+Backspace undoes in every text field of the program's windows.
  qApp->installEventFilter(new FieldUndoKey(this));

  main_window_ = std::make_unique<thornMainWindow>(*this);
  main_window_->set_file_menu_texts(format_display_name());

  // Recovery files go beside the settings a test or the user named.
  recovery_ = std::make_unique<TRecovery>(
      *this, options.config_dir.isEmpty() ? recovery_dir() : path_in_folder(folder, "recovery"));
  file_watch_ = std::make_unique<TFileWatch>(*documents_, *ui);
  file_watch_->tell = [this](const QString& text) { main_window_->statusBar()->showMessage(text); };
}

thornApp::~thornApp() {
  // The windows go before the documents they show.
  help_.reset();
  main_window_.reset();
  file_watch_.reset();
  recovery_.reset();
  documents_.reset();
}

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

THelpWindow& thornApp::help_for_use() {
  if (!help_) {
    help_ = std::make_unique<THelpWindow>();
    // Should a dialog it belongs to for the moment delete it, it is no
    // longer ours to delete.
    connect(help_.get(), &QObject::destroyed, this, [this] { (void)help_.release(); });
  }
  help_used_ = true;
  // A modal dialog blocks every window but its own: while one is open, the
  // help window becomes a window of the dialog, and leaves it again when the
  // dialog is hidden (eventFilter).
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && help_->parentWidget() != modal) {
    if (QWidget* previous = help_->parentWidget()) previous->removeEventFilter(this);
    help_->setParent(modal, Qt::Window);
    modal->installEventFilter(this);
  }
  return *help_;
}

bool thornApp::eventFilter(QObject* watched, QEvent* event) {
  // A spontaneous hide is the dialog being minimized: it is still modal.
  if (event->type() == QEvent::Hide && !event->spontaneous() && help_ && watched == help_->parentWidget()) {
    watched->removeEventFilter(this);
    const bool shown = help_->isVisible();
    help_->setParent(nullptr, Qt::Window);  // which hides it
    if (shown) help_->show();
  }
  return QObject::eventFilter(watched, event);
}

void thornApp::offer_recovery() { recovery_->offer_left_over(main_window_.get()); }

void thornApp::show_help_topic(int topic) { help_for_use().show_topic(topic); }
void thornApp::show_help_contents() { help_for_use().show_contents(); }
void thornApp::show_using_help() { help_for_use().show_using_help(); }

bool thornApp::exit() {
  if (exited_) return true;
  if (!documents_->close_all()) return false;
  settings_->save();
  if (help_used_ && help_) help_->close();
  exited_ = true;
  return true;
}

}  // namespace brg::app
