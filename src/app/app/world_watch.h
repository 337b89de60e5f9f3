#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/model/area_format.h"
#include "core/world/world_check.h"

class QThread;

namespace brg {
class ListedAreas;
class TAreaDocument;
}  // namespace brg

namespace brg::app {

class thornApp;

// Runs the world check over the open documents whenever they change. The
// areas an area list beside a document's file names are read on a worker
// thread into documents of their own, which are handed over on this thread
// whole; the open documents are only ever read on this thread.
class TWorldWatch : public QObject {
  Q_OBJECT

 public:
  explicit TWorldWatch(thornApp& app, QObject* parent = nullptr);
  ~TWorldWatch() override;

  // The findings of the last check about the open documents.
  const std::vector<WorldFinding>& findings() const { return findings_; }
  // The server the current dialect's files are checked for: the one named
  // as "Files from server", else the dialect's own; null for none.
  const ServerProfile* server() const;

  // Checks again once the current burst of changes is over.
  void schedule();
  // Checks at once, reading here any area list not read yet.
  void check_now();
  // Whether an area list is still being read.
  bool reading() const { return !reading_.empty(); }
  // Forgets what was read of the list beside a document's file, so the
  // next check reads it again (its file may have been saved).
  void forget_list_of(const TAreaDocument* doc);

 signals:
  void findings_changed();

 private:
  // With `wait`, an area list not read yet is read on a worker thread and
  // the check waits for it, so the findings change once, when everything
  // is read; otherwise the list is read at once.
  void run(bool wait);
  std::string list_beside(const std::string& path);
  std::string canonical_of(const std::string& path);
  void start_reading(const std::string& list_path, AreaFormat format);
  void adopt(const std::string& list_path, std::shared_ptr<ListedAreas> areas);

  thornApp* app_;
  QTimer timer_;
  std::vector<WorldFinding> findings_;
  std::map<std::string, std::shared_ptr<ListedAreas>> lists_;  // by list path
  std::set<std::string> reading_;
  std::map<std::string, std::string> list_of_folder_;
  std::map<std::string, std::string> canonical_;
  std::map<const TAreaDocument*, std::string> list_of_document_;
  std::set<const TAreaDocument*> areas_seen_;  // documents with a view made
  QList<QThread*> threads_;
};

}  // namespace brg::app
