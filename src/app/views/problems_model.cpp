/*
 * Holds every world-check finding in all_ and, in shown_, the indexes of those that pass the
 * filters, so each row maps onto all_ through shown_. Each change to the findings or to a filter
 * resets the model around refilter(), which rebuilds shown_ in the original order of all_. The
 * error count is taken over all_ in set_findings, so it ignores the filters. same_problem compares
 * the fields that identify a finding, and row_of uses it to find a finding again after a reset.
 */
#include "app/views/problems_model.h"

#include "app/app/pictures.h"
#include "app/app/qt_text.h"

namespace brg::app {

// Severity, record and file are not compared, so row_of still finds a finding whose severity,
// record text or file name has changed.
bool same_problem(const WorldFinding& a, const WorldFinding& b) {
  return a.doc == b.doc && a.kind == b.kind && a.collection == b.collection && a.position == b.position &&
         a.message == b.message;
}

TProblemsModel::TProblemsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TProblemsModel::set_findings(std::vector<WorldFinding> findings) {
  beginResetModel();
  all_ = std::move(findings);
  errors_ = 0;
  // A bool adds as 0 or 1, so errors_ ends up as the number of findings of Error severity.
  for (const WorldFinding& f : all_) errors_ += f.severity == Severity::Error;
  refilter();
  endResetModel();
}

bool TProblemsModel::holds(const std::vector<WorldFinding>& findings) const {
  // Unlike same_problem, this also compares record, severity and file, so a change in any shown
  // column counts as different and triggers a redraw.
  if (findings.size() != all_.size()) return false;
  for (size_t i = 0; i < all_.size(); ++i)
    if (!same_problem(all_[i], findings[i]) || all_[i].record != findings[i].record ||
        all_[i].severity != findings[i].severity || all_[i].file != findings[i].file)
      return false;
  return true;
}

void TProblemsModel::set_errors_only(bool on) {
  beginResetModel();
  errors_only_ = on;
  refilter();
  endResetModel();
}

void TProblemsModel::set_document_filter(const TAreaDocument* doc) {
  // An unchanged filter returns before any reset, so attached views keep their selection and
  // scroll.
  if (doc == document_) return;
  beginResetModel();
  document_ = doc;
  refilter();
  endResetModel();
}

void TProblemsModel::refilter() {
  shown_.clear();
  for (size_t i = 0; i < all_.size(); ++i) {
    const WorldFinding& f = all_[i];
    if (errors_only_ && f.severity != Severity::Error) continue;
    // A null document_ keeps the findings of every document.
    if (document_ && f.doc != document_) continue;
    shown_.push_back(i);
  }
}

int TProblemsModel::row_of(const WorldFinding& wanted) const {
  // Only shown rows are searched; a finding hidden by the filters yields -1.
  for (size_t row = 0; row < shown_.size(); ++row)
    if (same_problem(all_[shown_[row]], wanted)) return int(row);
  return -1;
}

int TProblemsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : row_count(); }
int TProblemsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant TProblemsModel::data(const QModelIndex& index, int role) const {
  // row_count() is the filtered count; finding() maps the row through shown_ into all_.
  if (!index.isValid() || index.row() >= row_count()) return {};
  const WorldFinding& f = finding(index.row());
  const bool error = f.severity == Severity::Error;
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        case kFileColumn: return to_qt(f.file);
        case kRecordColumn: return to_qt(f.record);
        case kMessageColumn: return to_qt(f.message);
        default: return {};
      }
    case Qt::DecorationRole:
      if (index.column() != kFileColumn) return {};
      return picture_icon(error ? QStringLiteral("problem/error") : QStringLiteral("problem/warning"));
    case Qt::ToolTipRole:
      return QStringLiteral("%1: %2").arg(error ? QStringLiteral("Error") : QStringLiteral("Warning"),
                                          to_qt(f.message));
    case Qt::AccessibleDescriptionRole: return error ? QStringLiteral("error") : QStringLiteral("warning");
    default: return {};
  }
}

QVariant TProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kFileColumn: return QStringLiteral("File");
    case kRecordColumn: return QStringLiteral("Record");
    case kMessageColumn: return QStringLiteral("Message");
    default: return {};
  }
}

}  // namespace brg::app
