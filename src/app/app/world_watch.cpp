/*
 * Keeps the world check's findings current with the open documents. Document changes, new views
 * and closes restart a short single-shot timer. Its timeout calls run(true), which pairs each open
 * document with its canonical path and the area list beside its file, checks the world and emits
 * findings_changed. Lists not yet read in the current format are read on a worker thread by
 * start_reading, and adopt, queued back to this thread, stores them and runs the check again.
 * check_now instead reads missing lists at once. Folder lookups and canonical paths are cached.
 */
#include "app/app/world_watch.h"

#include <QThread>
#include <algorithm>
#include <filesystem>

#include "app/app/document_manager.h"
#include "app/app/thorn_app.h"
#include "app/views/area_view.h"
#include "core/model/area_document.h"
#include "core/servers/server_profile.h"
#include "core/settings/app_settings.h"
#include "core/world/area_list.h"
#include "core/world/listed_areas.h"
#include "core/world/world_areas.h"

namespace brg::app {

// Long enough to gather the notifications of one edit or a renumber, short
// enough to feel at once.
constexpr int kSettleMs = 120;

TWorldWatch::TWorldWatch(thornApp& app, QObject* parent) : QObject(parent), app_(&app) {
  timer_.setSingleShot(true);
  timer_.setInterval(kSettleMs);
  connect(&timer_, &QTimer::timeout, this, [this] { run(true); });
  TDocManager& documents = app.documents();
  connect(&documents, &TDocManager::document_changed, this, &TWorldWatch::schedule);
  connect(&documents, &TDocManager::view_created, this, [this](TAreaView* view) {
    // One more view of an area already open changes nothing the check sees.
    if (!areas_seen_.insert(&view->document()).second) return;
    list_of_folder_.clear();  // a new document may bring a new folder
    schedule();
  });
  // A closed document's list is dropped from lists_ so it is read afresh, and the document leaves
  // both per-document maps.
  connect(&documents, &TDocManager::document_closed, this, [this](TAreaDocument* doc) {
    areas_seen_.erase(doc);
    forget_list_of(doc);
    list_of_document_.erase(doc);
    list_of_folder_.clear();
    schedule();
  });
}

TWorldWatch::~TWorldWatch() {
  // A reader still running hands its result to this object: wait for it.
  for (QThread* thread : threads_) {
    // Each thread is waited for before it is deleted, because destroying a running QThread is not
    // allowed.
    thread->wait();
    delete thread;
  }
}

// A named reading server is used only when a profile of that name exists; otherwise, or when none
// is named, the dialect's default profile is used.
const ServerProfile* TWorldWatch::server() const {
  const AppSettings& settings = app_->settings();
  if (const std::string named = settings.reading_server(); !named.empty())
    if (const ServerProfile* server = find_server_profile(named)) return server;
  return default_server_profile(settings.file_format());
}

// Each notification restarts the timer, so the check runs only after kSettleMs pass without a new
// one.
void TWorldWatch::schedule() { timer_.start(); }

void TWorldWatch::check_now() {
  timer_.stop();
  run(false);
}

void TWorldWatch::forget_list_of(const TAreaDocument* doc) {
  auto it = list_of_document_.find(doc);
  // Erasing the list read for doc makes the next run read it again; list_of_document_ keeps the
  // path.
  if (it != list_of_document_.end()) lists_.erase(it->second);
}

std::string TWorldWatch::list_beside(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  auto it = list_of_folder_.find(folder);
  // Cached per folder, so documents in one folder look for the list once; an empty result, meaning
  // no list, is cached too.
  if (it == list_of_folder_.end()) it = list_of_folder_.emplace(folder, area_list_beside(path)).first;
  return it->second;
}

std::string TWorldWatch::canonical_of(const std::string& path) {
  auto it = canonical_.find(path);
  // canonical_ is never cleared, so a path keeps the canonical form first found for it.
  if (it == canonical_.end()) it = canonical_.emplace(path, canonical_path(path)).first;
  return it->second;
}

void TWorldWatch::run(bool wait) {
  const AreaFormat format = app_->settings().file_format();
  std::vector<OpenArea> open;
  std::vector<const ListedAreas*> lists;
  bool complete = true;
  for (const TAreaDocument* doc : app_->documents().documents()) {
    // Unsaved documents take part with an empty path and have no list.
    if (doc->path().empty()) {
      open.emplace_back(doc, std::string());
      continue;
    }
    open.emplace_back(doc, canonical_of(doc->path()));
    const std::string list_path = list_beside(doc->path());
    if (list_path.empty()) continue;
    list_of_document_[doc] = list_path;
    auto it = lists_.find(list_path);
    // A list read in another format counts as missing, just like one never read.
    if ((it == lists_.end() || it->second->format() != format) && !wait) {
      // An answer is wanted now (before a save): read the list here.
      AppSettings& settings = app_->settings();
      it = lists_.insert_or_assign(list_path, std::shared_ptr<ListedAreas>(ListedAreas::read(
                                                  list_path, format, settings.mobprogs_enabled(),
                                                  settings.private_file().path())))
               .first;
    }
    // In the waiting mode, a missing or stale list marks the check incomplete and starts a
    // background read.
    if (it == lists_.end() || it->second->format() != format) {
      complete = false;
      start_reading(list_path, format);
      continue;
    }
    // Several documents beside one list add it only once.
    if (std::find(lists.begin(), lists.end(), it->second.get()) == lists.end()) lists.push_back(it->second.get());
  }
  if (!complete) return;  // the lists' arrival checks again
  const World world = world_of(open, lists);
  findings_ = check_world(world.areas, world.dropped_specials, {server()});
  emit findings_changed();
}

void TWorldWatch::start_reading(const std::string& list_path, AreaFormat format) {
  // A list already being read is not started twice; adopt removes it from reading_.
  if (!reading_.insert(list_path).second) return;
  const AppSettings& settings = app_->settings();
  const bool mobprogs = settings.mobprogs_enabled();
  const std::string private_file = const_cast<AppSettings&>(settings).private_file().path();
  // The worker captures copies of the settings it needs, so it never touches AppSettings off this
  // thread; its result comes back as a queued call on this object's thread.
  QThread* thread = QThread::create([this, list_path, format, mobprogs, private_file] {
    std::shared_ptr<ListedAreas> areas = ListedAreas::read(list_path, format, mobprogs, private_file);
    QMetaObject::invokeMethod(this, [this, list_path, areas] { adopt(list_path, areas); }, Qt::QueuedConnection);
  });
  threads_.append(thread);
  // Finished threads leave threads_, so the destructor waits only for running ones, and the event
  // loop deletes them later.
  connect(thread, &QThread::finished, this, [this, thread] {
    threads_.removeOne(thread);
    thread->deleteLater();
  });
  thread->start(QThread::LowPriority);
}

void TWorldWatch::adopt(const std::string& list_path, std::shared_ptr<ListedAreas> areas) {
  reading_.erase(list_path);
  // Replaces any older list of the same path, including one read in a stale format.
  lists_[list_path] = std::move(areas);
  // A list read in a dialect that is no longer current is read again.
  run(true);
}

}  // namespace brg::app
