#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "core/world/world_check.h"

namespace brg::app {

// The findings of the world check as rows: a picture for an error or a
// warning with the file name, the record ("room #3001") and the message.
// The filters keep errors only, or the findings of one document only.
class TProblemsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kFileColumn, kRecordColumn, kMessageColumn, kColumnCount };

  explicit TProblemsModel(QObject* parent = nullptr);

  // All findings; the shown rows follow the filters.
  void set_findings(std::vector<WorldFinding> findings);
  // Whether these are the findings shown already, line for line.
  bool holds(const std::vector<WorldFinding>& findings) const;
  void set_errors_only(bool on);
  // Null: every document.
  void set_document_filter(const TAreaDocument* doc);

  const WorldFinding& finding(int row) const { return all_[shown_[size_t(row)]]; }
  int row_count() const { return int(shown_.size()); }
  // The row of the finding that equals `wanted` in everything that names
  // it, or -1.
  int row_of(const WorldFinding& wanted) const;
  // Counts over all findings, whatever the filters.
  int errors() const { return errors_; }
  int warnings() const { return int(all_.size()) - errors_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  void refilter();

  std::vector<WorldFinding> all_;
  std::vector<size_t> shown_;
  int errors_ = 0;
  bool errors_only_ = false;
  const TAreaDocument* document_ = nullptr;
};

// Whether two findings name the same problem of the same record.
bool same_problem(const WorldFinding& a, const WorldFinding& b);

}  // namespace brg::app
