/*
 * Builds the Problems dock: filter check boxes above a single-selection tree list over an owned
 * TProblemsModel. Every model change goes through keeping_selection, which copies the selected
 * finding first, finds it again with same_problem afterwards and restores the scroll position. As
 * a result, new findings and filter toggles do not lose the user's place. Enter, through
 * ProblemList, and a double click share one lambda that emits open_requested for that row's
 * finding. step() and select_first_of move the selection without taking the focus.
 */
#include "app/views/problems_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>
#include <optional>

namespace brg::app {
namespace {

// Enter opens the selected finding on every platform, also where the
// style activates items by another key.
class ProblemList : public QTreeView {
 public:
  using QTreeView::QTreeView;
  // Set by the owning view right after construction; called with the current index on Return or
  // Enter.
  std::function<void(const QModelIndex&)> open;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
      open(currentIndex());
      return;
    }
    QTreeView::keyPressEvent(event);
  }
};

}  // namespace

TProblemsView::TProblemsView(QWidget* parent) : QDockWidget(QStringLiteral("Problems"), parent) {
  setObjectName(QStringLiteral("problems"));
  setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 2, 4, 4);
  auto* filters = new QHBoxLayout;
  errors_only_ = new QCheckBox(QStringLiteral("&Errors only"), body);
  active_only_ = new QCheckBox(QStringLiteral("Active &document only"), body);
  ask_before_saving_ = new QCheckBox(QStringLiteral("Ask before saving a file the server &refuses"), body);
  filters->addWidget(errors_only_);
  filters->addWidget(active_only_);
  filters->addStretch();
  filters->addWidget(ask_before_saving_);
  layout->addLayout(filters);

  auto* list = new ProblemList(body);
  list_ = list;
  list_->setModel(&model_);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->header()->setStretchLastSection(true);
  list_->header()->resizeSection(TProblemsModel::kFileColumn, 160);
  list_->header()->resizeSection(TProblemsModel::kRecordColumn, 200);
  layout->addWidget(list_);
  setWidget(body);

  // The row bound guards against an index the model no longer has rows for.
  auto open = [this](const QModelIndex& index) {
    if (index.isValid() && index.row() < model_.row_count()) emit open_requested(model_.finding(index.row()));
  };
  list->open = open;
  connect(list_, &QAbstractItemView::doubleClicked, this, open);
  connect(errors_only_, &QCheckBox::toggled, this,
          [this](bool on) { keeping_selection([&] { model_.set_errors_only(on); }); });
  connect(active_only_, &QCheckBox::toggled, this,
          [this](bool on) { keeping_selection([&] { model_.set_document_filter(on ? active_ : nullptr); }); });
}

template <class Change>
void TProblemsView::keeping_selection(Change&& change) {
  std::optional<WorldFinding> kept;
  // Kept as a copy, not a pointer: set_findings replaces the vector the pointer would point into.
  if (const WorldFinding* now = selected()) kept = *now;
  // The row at the top of the viewport before the change, or -1 when the list is empty.
  const int top = list_->indexAt(QPoint(0, 0)).row();
  change();
  if (kept) {
    const int row = model_.row_of(*kept);
    // select_row scrolls the restored line into view; the top-row scroll below runs afterwards, so
    // the earlier scroll position wins.
    if (row >= 0) select_row(row);
  }
  // The list stays where it was scrolled to.
  if (top > 0 && top < model_.row_count())
    list_->scrollTo(model_.index(top, 0), QAbstractItemView::PositionAtTop);
}

void TProblemsView::set_findings(std::vector<WorldFinding> findings) {
  if (model_.holds(findings)) return;  // nothing to redraw after most edits
  keeping_selection([&] { model_.set_findings(std::move(findings)); });
}

void TProblemsView::set_active_document(const TAreaDocument* doc) {
  active_ = doc;
  // With the filter off only active_ changes; checking the box later applies it.
  if (active_only_->isChecked()) keeping_selection([&] { model_.set_document_filter(active_); });
}

const WorldFinding* TProblemsView::selected() const {
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  // A selected row past the model's end counts as no selection.
  if (rows.isEmpty() || rows.first().row() >= model_.row_count()) return nullptr;
  return &model_.finding(rows.first().row());
}

void TProblemsView::select_row(int row) {
  const QModelIndex index = model_.index(row, 0);
  // Selecting through the selection model leaves the focus where it is.
  list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list_->scrollTo(index);
}

const WorldFinding* TProblemsView::step(int step) {
  const int count = model_.row_count();
  if (count == 0) return nullptr;
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  // With nothing selected, the start sits just outside the list, so the first step lands on an
  // end: step 1 from -1 gives row 0, and step -1 from count gives count-1.
  int row = rows.isEmpty() ? (step > 0 ? -1 : count) : rows.first().row();
  // The double modulo keeps the row non-negative: with 5 rows, row 0 and step -1 give (-1 % 5 + 5)
  // % 5 = 4.
  row = ((row + step) % count + count) % count;
  select_row(row);
  return &model_.finding(row);
}

void TProblemsView::select_first_of(const TAreaDocument* doc) {
  // Shown rows are searched in order; when none belongs to doc, the selection stays as it was.
  for (int row = 0; row < model_.row_count(); ++row)
    if (model_.finding(row).doc == doc) {
      select_row(row);
      return;
    }
}

}  // namespace brg::app
