#include "app/views/area_list_model.h"

#include "app/app/qt_text.h"
#include "core/docops/reset_list_line.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"

namespace brg::app {

TAreaListModel::TAreaListModel(TAreaDocument& doc, int collection, bool rebuild_on_removal, QObject* parent)
    : QAbstractListModel(parent), doc_(&doc), collection_(collection), rebuild_on_removal_(rebuild_on_removal) {
  rows_ = records_in_document();
  doc_->attach(this);
}

TAreaListModel::~TAreaListModel() { doc_->detach(this); }

int TAreaListModel::records_in_document() const {
  switch (collection_) {
    case kMobiles: return int(doc_->mobiles.size());
    case kObjects: return int(doc_->objects.size());
    case kRooms: return int(doc_->rooms.size());
    case kHelps: return int(doc_->helps.size());
    case kShops: return int(doc_->shops.size());
    case kResets: return int(doc_->resets.size());
    case kMobResets: return int(doc_->mob_resets.size());
    default: return 0;
  }
}

int TAreaListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant TAreaListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_) return {};
  return line_text(index.row());
}

QString TAreaListModel::line_text(int row) const {
  std::string text;
  if (collection_ == kResets || collection_ == kMobResets) {
    const TMercObj* reset = record_at(*doc_, collection_, row);
    if (!reset) return {};
    text = reset_list_line(static_cast<const TReset&>(*reset));
    cut_to_buffer(text, kListViewTextSize);
  } else if (!GetVNumIndex(*doc_, collection_, row, text, kListViewTextSize)) {
    return {};
  }
  // One record, one row: a line break (a help's keywords may hold one)
  // shows as a blank.
  QString line = to_qt(text);
  line.replace(QLatin1String("\r\n"), QLatin1String(" "));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return line;
}

void TAreaListModel::document_changed(int event, const ChangeHint& hint) {
  if (hint.collection != collection_) return;
  const int row = hint.position;
  switch (event) {
    case kRecordAdded:
    case kRecordChanged:
      if (row >= 0 && row < rows_) {
        emit dataChanged(index(row), index(row), {Qt::DisplayRole});
      } else if (row == rows_) {
        beginInsertRows({}, row, row);
        ++rows_;
        endInsertRows();
      }
      break;
    case kRecordRemoved:
      if (rebuild_on_removal_) {
        rebuild(true);
        return;
      }
      if (row >= 0 && row < rows_) {
        beginRemoveRows({}, row, row);
        --rows_;
        endRemoveRows();
      }
      break;
    default:
      return;
  }
  // A notification this list could not follow line by line (one that was
  // missed, or a position past the end) must not leave it showing records
  // that are not there.
  if (rows_ != records_in_document()) {
    rebuild(true);
    return;
  }
  if (event == kRecordRemoved)
    emit line_removed(row);
  else
    emit line_stored(row);
}

void TAreaListModel::document_reverted() { rebuild(false); }
// A file read again mostly holds the same records in the same order: the
// list keeps its selected line and its top line.
void TAreaListModel::document_reloaded() { rebuild(true); }

void TAreaListModel::rebuild(bool keep_place) {
  emit rebuilding(keep_place);
  beginResetModel();
  rows_ = records_in_document();
  endResetModel();
  emit rebuilt(keep_place);
}

}  // namespace brg::app
