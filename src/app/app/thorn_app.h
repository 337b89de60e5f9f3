#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/model/area_format.h"

class QPrinter;

namespace brg {
class AppSettings;
class Clipboard;
class UserInteraction;
}  // namespace brg

namespace brg::app {

class EditorRegistry;
class TDocManager;
class TFileWatch;
class TRecovery;
class THelpWindow;
class thornMainWindow;

// The root of the desktop program: the settings with the flag and type
// database, the fixed font, the document manager, the main window, the help
// viewer and the printer. Everything asks it for them each time.
class thornApp : public QObject {
  Q_OBJECT

 public:
  struct Options {
    QString config_dir;                   // empty: the user's settings folder
    UserInteraction* ui = nullptr;        // empty: message boxes
    Clipboard* clipboard = nullptr;       // empty: the system clipboard
  };

  explicit thornApp(const Options& options);
  thornApp() : thornApp(Options{}) {}
  ~thornApp() override;

  AppSettings& settings() { return *settings_; }
  UserInteraction& ui();
  const QFont& fixed_font() const { return fixed_font_; }
  EditorRegistry& editors() { return *editors_; }
  TDocManager& documents() { return *documents_; }
  thornMainWindow& main_window() { return *main_window_; }
  TRecovery& recovery() { return *recovery_; }
  TFileWatch& file_watch() { return *file_watch_; }
  // Made when first used.
  QPrinter& printer();

  // Set file format, then the File menu texts follow.
  void set_file_format(AreaFormat format);
  QString format_display_name() const;

  void show_help_topic(int topic);
  void show_help_contents();
  void show_using_help();
  bool help_used() const { return help_used_; }
  THelpWindow* help_window() const { return help_.get(); }

  // At start: offers the changes that earlier runs left unsaved.
  void offer_recovery();

  // Exit: every document is closed (each may ask to save), then the
  // settings are written and the help viewer closed. False when the user
  // kept a document open.
  bool exit();

  // Add View asks which view to add; tests answer here.
  std::function<std::optional<int>(const QStringList& names)> choose_view;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The help window, made when first used, ready to show a page.
  THelpWindow& help_for_use();

  std::unique_ptr<UserInteraction> own_ui_;
  std::unique_ptr<Clipboard> own_clipboard_;
  std::unique_ptr<AppSettings> settings_;
  QFont fixed_font_;
  std::unique_ptr<EditorRegistry> editors_;
  std::unique_ptr<TDocManager> documents_;
  std::unique_ptr<thornMainWindow> main_window_;
  std::unique_ptr<TRecovery> recovery_;
  std::unique_ptr<TFileWatch> file_watch_;
  std::unique_ptr<THelpWindow> help_;
  std::unique_ptr<QPrinter> printer_;
  bool help_used_ = false;
  bool exited_ = false;
};

}  // namespace brg::app
