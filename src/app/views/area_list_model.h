#pragma once

#include <QAbstractListModel>

#include "core/ui/document_observer.h"

namespace brg {
class TAreaDocument;
}

namespace brg::app {

// The lines of one collection of a document, one per record in list order,
// each the record's one-line description (line breaks shown as blanks). The texts are read from the
// document when they are shown; the model only keeps the number of lines,
// and turns the document's change notifications into model signals.
class TAreaListModel : public QAbstractListModel, public DocumentObserver {
  Q_OBJECT

 public:
  // rebuild_on_removal: the shop, reset and mobile-reset lists rebuild on a
  // removal instead of removing one line.
  TAreaListModel(TAreaDocument& doc, int collection, bool rebuild_on_removal, QObject* parent = nullptr);
  ~TAreaListModel() override;

  int collection() const { return collection_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QString line_text(int row) const;

  void document_changed(int event, const ChangeHint& hint) override;
  void document_reverted() override;
  void document_reloaded() override;

 signals:
  // A line was added or replaced: the view selects it.
  void line_stored(int row);
  // A line was removed (lists that remove single lines).
  void line_removed(int row);
  // The list is about to be built again, and has been.
  void rebuilding(bool keep_place);
  void rebuilt(bool keep_place);

 private:
  void rebuild(bool keep_place);
  int records_in_document() const;

  TAreaDocument* doc_;
  int collection_;
  bool rebuild_on_removal_;
  int rows_ = 0;
};

}  // namespace brg::app
