#include "app/app/file_watch.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>

#include "app/app/document_manager.h"
#include "app/app/qt_text.h"
#include "app/app/qt_user_interaction.h"
#include "app/views/area_view.h"
#include "core/docops/reload.h"
#include "core/model/area_document.h"

namespace brg::app {
namespace {

// Writes come in bursts (a new file, then its rename): the check waits
// until the file has been quiet this long.
constexpr int kQuietMs = 300;

QString display_path(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace

TFileWatch::TFileWatch(TDocManager& documents, UserInteraction& ui, QObject* parent)
    : QObject(parent), documents_(&documents) {
  quiet_.setSingleShot(true);
  quiet_.setInterval(kQuietMs);
  connect(&quiet_, &QTimer::timeout, this, &TFileWatch::check_all);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &TFileWatch::file_event);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &TFileWatch::file_event);
  // Opening, saving under another name and closing change what is watched.
  connect(&documents, &TDocManager::view_created, this, &TFileWatch::follow_files);
  connect(&documents, &TDocManager::document_changed, this, &TFileWatch::follow_files);
  connect(&documents, &TDocManager::document_closed, this, [this](TAreaDocument* doc) {
    seen_.remove(doc);
    // The document is still listed until this signal has been handled.
    QTimer::singleShot(0, this, &TFileWatch::follow_files);
  });

  ask_reload = [&ui](const QString& text) {
    if (!dynamic_cast<QtUserInteraction*>(&ui)) return ui.ask_yes_no(kCaptionApp, from_qt(text));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("BRAMBLEGATE"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* reload = box.addButton(QStringLiteral("Reload"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(QStringLiteral("Keep Mine"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.exec();
    return box.clickedButton() == reload;
  };
  tell = [](const QString&) {};
}

void TFileWatch::follow_files() {
  QSet<QString> wanted;
  for (TAreaDocument* doc : documents_->documents()) {
    if (doc->path().empty()) continue;
    const QString file = display_path(doc->path());
    wanted.insert(file);
    wanted.insert(QFileInfo(file).absolutePath());
  }
  const QStringList watched = watcher_.files() + watcher_.directories();
  for (const QString& path : watched)
    if (!wanted.contains(path)) watcher_.removePath(path);
  for (const QString& path : wanted)
    if (!watched.contains(path) && QFileInfo::exists(path)) watcher_.addPath(path);
}

void TFileWatch::file_event() { quiet_.start(); }

void TFileWatch::check_all() {
  // A record dialog may hold records of the document; a question of our
  // own is open while this runs.
  if (checking_ || QApplication::activeModalWidget()) {
    quiet_.start();
    return;
  }
  checking_ = true;
  for (TAreaDocument* doc : documents_->documents()) check(*doc);
  checking_ = false;
  // A file put in place by a rename is a new file: a watch stays with the
  // file it was set on (a save even keeps that one as the backup), so every
  // watch is set again.
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  follow_files();
}

void TFileWatch::check(TAreaDocument& doc) {
  // Only a file this document read or wrote is compared.
  if (doc.path().empty() || doc.stamped_path != doc.path()) return;
  Seen& seen = seen_[&doc];
  const QString file = display_path(doc.path());
  const std::optional<FileStamp> now = stamp_of(doc.path());
  if (!now) {
    if (seen.gone) return;
    seen.gone = true;
    doc.set_dirty(true);
    emit documents_->document_changed(&doc);
    tell(QString::fromLatin1(kGoneNote).arg(file));
    return;
  }
  seen.gone = false;
  if (now == doc.file_stamp || now == seen.kept_against) return;
  if (doc.is_dirty() && !ask_reload(QString::fromLatin1(kReloadQuestion).arg(file))) {
    // The next save asks before it overwrites this file.
    seen.kept_against = now;
    return;
  }
  seen.kept_against.reset();
  // Read in another dialect than the one it came in, the file would be
  // misread: it is left to the user to switch back first.
  const bool same_dialect = !doc.read_format || *doc.read_format == doc.format();
  const bool reloaded = same_dialect && reload_document(doc);
  if (!reloaded) {
    // Asked once for this state of the file, not at every event.
    seen.kept_against = now;
  }
  emit documents_->document_changed(&doc);
  tell(QString::fromLatin1(reloaded ? kReloadedNote : kNotReloadedNote).arg(file));
}

}  // namespace brg::app
