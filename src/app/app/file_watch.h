#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/io/file_stamp.h"

class QWidget;

namespace brg {
class TAreaDocument;
class UserInteraction;
}

namespace brg::app {

class TDocManager;

// Watches the file of every open document, and its folder (editors and
// version control often put a new file in place by renaming it, which a
// watch on the old file alone would miss). When a file is no longer the one
// read or last saved, an unchanged document is read again; a changed one
// asks first; a file gone from the disk marks its document changed. Checks
// wait until the file has been quiet for a moment and until no modal
// window is open.
class TFileWatch : public QObject {
  Q_OBJECT

 public:
  TFileWatch(TDocManager& documents, UserInteraction& ui, QObject* parent = nullptr);

  // The question for a changed document whose file changed: true for
  // "Reload", false for "Keep Mine". A message box with those buttons; a
  // user other than the desktop's answers it as Yes/No.
  std::function<bool(const QString& text)> ask_reload;
  // Where the outcome is told (the status bar).
  std::function<void(const QString& text)> tell;

  // Compares every open document with its file now.
  void check_all();

 private:
  void follow_files();
  void check(TAreaDocument& doc);
  void file_event();

  TDocManager* documents_;
  QFileSystemWatcher watcher_;
  QTimer quiet_;
  bool checking_ = false;
  struct Seen {
    bool gone = false;
    // The file state "Keep Mine" was answered for: not asked again.
    std::optional<FileStamp> kept_against;
  };
  QHash<const TAreaDocument*, Seen> seen_;
};

// Texts of the file watch, with the file's path for %1.
inline constexpr const char* kReloadQuestion =
    "%1 was changed by another program.\n\nReload it? The changes made here since it was last saved are then "
    "dropped.";
inline constexpr const char* kReloadedNote = "%1 was changed by another program and has been read again.";
inline constexpr const char* kNotReloadedNote = "%1 was changed by another program but could not be read again.";
inline constexpr const char* kGoneNote = "%1 is gone from the disk; Save writes it again.";

}  // namespace brg::app
