/*
 * Shows the area's objects in a single-selection list and returns the vnum of the chosen line. A
 * find field with a contains-match completer selects lines as the user picks suggestions. The
 * find_typed_ flag records whether text was typed since the last selection, so accept() can first
 * resolve the typed text to a line and then read the vnum from the list's selection.
 */
#include "app/dialogs/object_list_dialog.h"

#include <QAbstractProxyModel>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

#include "app/app/thorn_app.h"
#include "app/dialogs/record_choice_model.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

// Help topic id passed to show_help_topic by the Help button.
constexpr int kTopicObjects = 23010;

}  // namespace

TObjectListDialog::TObjectListDialog(thornApp& app, TAreaDocument& doc, QWidget* parent)
    : QDialog(parent),
      app_(&app),
      model_(new RecordChoiceModel(RecordLines::objects(doc), this)),
      list_(new QListView(this)),
      find_(new QLineEdit(this)) {
  setWindowTitle(QStringLiteral("Objects"));
  model_->set_rows(false);

  list_->setModel(model_);
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // About fifty average characters wide, so object lines are not cut off.
  list_->setMinimumWidth(list_->fontMetrics().averageCharWidth() * 50);
  connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) accept();
  });

  // Type-to-find: any part of a line, then the line is selected.
  auto* completer = new QCompleter(model_, find_);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setFilterMode(Qt::MatchContains);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  find_->setCompleter(completer);
  // The index comes from the completer's filtered model, so it is mapped back through the proxy to
  // a row of model_ before selecting.
  connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this, completer](const QModelIndex& index) {
    auto* proxy = qobject_cast<QAbstractProxyModel*>(completer->completionModel());
    if (proxy) select_row(proxy->mapToSource(index).row());
  });
  // Typing marks the find text as the choice, while pressing a list line takes that back, so OK
  // follows whichever the user touched last.
  connect(find_, &QLineEdit::textEdited, this, [this] { find_typed_ = true; });
  connect(list_, &QListView::pressed, this, [this] { find_typed_ = false; });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TObjectListDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [&app] { app.show_help_topic(kTopicObjects); });

  auto* find_row = new QFormLayout;
  auto* find_label = new QLabel(QStringLiteral("&Find:"), this);
  find_label->setBuddy(find_);
  find_row->addRow(find_label, find_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(find_row);
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
  list_->setFocus();
}

// An out-of-range row, such as -1, clears both selection and current index. A valid row also
// clears find_typed_, so OK then uses this selection.
void TObjectListDialog::select_row(int row) {
  if (row < 0 || row >= model_->rowCount()) {
    list_->clearSelection();
    list_->setCurrentIndex({});
    return;
  }
  find_typed_ = false;
  const QModelIndex index = model_->index(row);
  list_->setCurrentIndex(index);
  list_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
  list_->scrollTo(index);
}

// When text was typed, take_typed_row resolves it. An empty result keeps the dialog open, and a
// negative row leaves the current selection as it is. With no selection, chosen_ becomes -1.
void TObjectListDialog::accept() {
  if (find_typed_) {
    const std::optional<int> named = take_typed_row(find_, *model_, app_->ui(), kCaptionApp);
    if (!named) return;
    if (*named >= 0) select_row(*named);
  }
  const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
  chosen_ = selected.isEmpty() ? -1 : model_->vnum_at(selected.first().row());
  QDialog::accept();
}

int TObjectListDialog::chosen_vnum() const { return chosen_; }

}  // namespace brg::app
