/*
 * Lists search hits as rows of record, field and trimmed line. Each row carries its hit's position
 * in the first column's user data, and activating a row emits record_chosen with that position.
 * show_hits replaces every row and the summary on each call, so the same dialog can show a new
 * search.
 */
#include "app/dialogs/find_results_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/app/qt_text.h"

namespace brg::app {
namespace {

constexpr int kPositionRole = Qt::UserRole;

}  // namespace

TFindResultsDialog::TFindResultsDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Find Results"));
  summary_ = new QLabel(this);
  hits_ = new QTreeWidget(this);
  hits_->setColumnCount(3);
  hits_->setHeaderLabels({QStringLiteral("Record"), QStringLiteral("Field"), QStringLiteral("Line")});
  hits_->setRootIsDecorated(false);
  hits_->setUniformRowHeights(true);
  hits_->setAllColumnsShowFocus(true);
  hits_->header()->setStretchLastSection(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(hits_, 1);
  layout->addWidget(buttons);
  resize(640, 320);

  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(hits_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    // The position is the one show_hits stored; every row in the tree gets one there.
    if (item) emit record_chosen(item->data(0, kPositionRole).toInt());
  });
}

void TFindResultsDialog::show_hits(const QString& searched, const std::vector<SearchHit>& hits,
                                   const QStringList& records) {
  hits_->clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(qsizetype(hits.size()));
  for (size_t i = 0; i < hits.size(); ++i) {
    auto* item = new QTreeWidgetItem(
        {records.value(qsizetype(i)), to_qt(hits[i].field), to_qt(hits[i].line).trimmed()});
    item->setData(0, kPositionRole, int(hits[i].position));
    items.append(item);
  }
  hits_->addTopLevelItems(items);
  // Only the record and field columns fit their text; the line column stretches with the header.
  for (int column = 0; column < 2; ++column) hits_->resizeColumnToContents(column);
  // One hit reads "1 line holds "x"."; three read "3 lines hold "x"."
  summary_->setText(hits.size() == 1 ? QStringLiteral("1 line holds \"%1\".").arg(searched)
                                     : QStringLiteral("%1 lines hold \"%2\".").arg(hits.size()).arg(searched));
  // The first row becomes current so the keyboard can move through the hits at once; an empty
  // result selects nothing.
  if (!items.isEmpty()) hits_->setCurrentItem(items.first());
}

}  // namespace brg::app
