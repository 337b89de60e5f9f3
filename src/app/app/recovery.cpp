#include "app/app/recovery.h"

#include <QApplication>
#include <QFile>

#include "app/app/document_manager.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/recovery_dialog.h"
#include "app/views/area_view.h"
#include "core/model/area_document.h"
#include "core/recovery/restore.h"
#include "core/settings/app_settings.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

// How soon a write put off by a modal window is tried again.
constexpr int kRetryMs = 2000;

int interval_from(const AppSettings& settings) {
  bool ok = false;
  const int seconds = qEnvironmentVariableIntValue(kAutosaveSecondsVariable, &ok);
  if (ok && seconds > 0) return seconds * 1000;
  return settings.autosave_minutes() * 60 * 1000;
}

}  // namespace

TRecovery::TRecovery(thornApp& app, const std::string& folder) : app_(&app), store_(folder), keeper_(store_) {
  TDocManager& documents = app.documents();
  connect(&documents, &TDocManager::view_created, this, [this](TAreaView* view) { keeper_.watch(view->document()); });
  // A save leaves nothing to recover; a close has saved or dropped the
  // changes as the user chose.
  connect(&documents, &TDocManager::document_changed, this, [this](TAreaDocument* doc) { keeper_.check_saved(*doc); });
  connect(&documents, &TDocManager::document_closed, this, [this](TAreaDocument* doc) { keeper_.forget(*doc); });

  choose = [](QWidget* owner, const std::vector<RecoveryEntry>& entries) {
    TRecoveryDialog dialog(entries, owner);
    dialog.exec();
    return dialog.model().choices();
  };

  interval_ms_ = interval_from(app.settings());
  connect(&timer_, &QTimer::timeout, this, &TRecovery::write_changed);
  if (interval_ms_ > 0 && store_.usable()) timer_.start(interval_ms_);
}

TRecovery::~TRecovery() { disconnect(&app_->documents(), nullptr, this, nullptr); }

void TRecovery::write_changed() {
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(kRetryMs, this, &TRecovery::write_changed);
    return;
  }
  keeper_.write_changed();
}

void TRecovery::offer_left_over(QWidget* owner) {
  const std::vector<RecoveryEntry> entries = store_.left_over();
  if (entries.empty()) return;
  const std::vector<RecoveryChoice> choices = choose(owner, entries);
  std::vector<bool> done(entries.size(), false);
  for (size_t i = 0; i < entries.size(); ++i) {
    const RecoveryChoice choice = i < choices.size() ? choices[i] : RecoveryChoice::Later;
    done[i] = choice == RecoveryChoice::Discard || (choice == RecoveryChoice::Restore && restore(entries[i]));
  }
  // The restored documents are this run's to keep from now on: their new
  // copies are written before the old ones go, so a crash in between
  // still leaves one.
  keeper_.write_changed();
  for (size_t i = 0; i < entries.size(); ++i) done[i] ? store_.discard(entries[i]) : store_.release(entries[i]);
}

// A file open already stays as it is, and its recovery file for later: two
// documents of one file would undo each other's saves.
bool TRecovery::restore(const RecoveryEntry& entry) {
  TDocManager& documents = app_->documents();
  AppSettings& settings = app_->settings();
  const QString original = QFile::decodeName(QByteArray::fromStdString(entry.original));
  if (!entry.original.empty() && documents.document_of_file(original)) {
    settings.ui().error(kCaptionApp, entry.original + " is open already; its recovered changes are kept for the "
                                                      "next start.");
    return false;
  }
  if (settings.file_format() != entry.format) app_->set_file_format(entry.format);
  auto doc = std::make_unique<TAreaDocument>(settings);
  if (!restore_recovered(*doc, entry)) return false;
  documents.adopt_document(std::move(doc));
  return true;
}

}  // namespace brg::app
