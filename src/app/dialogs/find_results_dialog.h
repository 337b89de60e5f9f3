#pragma once

#include <QDialog>
#include <vector>

#include "core/docops/record_search.h"

class QLabel;
class QTreeWidget;

namespace brg::app {

// "Find Results": every line of a list's records that holds the searched
// text, as record, field and line; choosing one selects its record in the
// list. Stays open beside the list while the builder works.
class TFindResultsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFindResultsDialog(QWidget* parent = nullptr);

  // `records` gives the list line of each hit's record.
  void show_hits(const QString& searched, const std::vector<SearchHit>& hits, const QStringList& records);

  QTreeWidget* hit_list() const { return hits_; }
  QLabel* summary() const { return summary_; }

 signals:
  void record_chosen(int position);

 private:
  QLabel* summary_;
  QTreeWidget* hits_;
};

}  // namespace brg::app
