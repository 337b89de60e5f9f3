/*
 * Shows the recovery entries in a tree, one row per entry, and passes button clicks to the model
 * as choices for the selected rows. Each row keeps its model index under Qt::UserRole, so its
 * place in the widget does not matter. Decided rows are hidden and the remaining rows are selected
 * again. The dialog accepts once the model reports every entry decided, and the buttons are
 * enabled only while some row is selected.
 */
#include "app/dialogs/recovery_dialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/app/qt_text.h"

namespace brg::app {
namespace {

// File names are in the system's encoding; area texts are not.
QString path_text(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace

TRecoveryDialog::TRecoveryDialog(std::vector<RecoveryEntry> entries, QWidget* parent)
    : QDialog(parent),
      model_(std::move(entries)),
      list_(new QTreeWidget(this)),
      restore_(new QPushButton(QStringLiteral("Restore"), this)),
      discard_(new QPushButton(QStringLiteral("Discard"), this)),
      later_(new QPushButton(QStringLiteral("Later"), this)) {
  setWindowTitle(QStringLiteral("Recover Unsaved Changes"));
  auto* text = new QLabel(QStringLiteral("BRAMBLEGATE ended without saving the changes to these areas. Restore "
                                         "opens the changes as they were last kept, to be saved over the file; "
                                         "Discard drops them; Later keeps them for the next start."),
                          this);
  text->setWordWrap(true);

  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Kept at"), QStringLiteral("File Format"),
                          QStringLiteral("Note")});
  for (size_t row = 0; row < model_.size(); ++row) {
    auto* item = new QTreeWidgetItem(list_, {path_text(model_.file_text(row)), to_qt(model_.time_text(row)),
                                             to_qt(model_.format_text(row)), to_qt(model_.note_text(row))});
    // The model index travels with the item; choose reads it back instead of counting rows.
    item->setData(0, Qt::UserRole, qulonglong(row));
    // All rows start selected, so a single click decides every entry.
    item->setSelected(true);
  }
  list_->header()->resizeSections(QHeaderView::ResizeToContents);

  restore_->setDefault(true);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(restore_, QDialogButtonBox::AcceptRole);
  buttons->addButton(discard_, QDialogButtonBox::DestructiveRole);
  buttons->addButton(later_, QDialogButtonBox::RejectRole);
  connect(restore_, &QPushButton::clicked, this, [this] { choose(RecoveryChoice::Restore); });
  connect(discard_, &QPushButton::clicked, this, [this] { choose(RecoveryChoice::Discard); });
  connect(later_, &QPushButton::clicked, this, [this] { choose(RecoveryChoice::Later); });
  connect(list_, &QTreeWidget::itemSelectionChanged, this, &TRecoveryDialog::enable_buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
  resize(760, 300);
  // Sets the first button state: with no entries nothing is selected and all three buttons stay
  // disabled.
  enable_buttons();
}

void TRecoveryDialog::choose(RecoveryChoice choice) {
  for (QTreeWidgetItem* item : list_->selectedItems()) {
    model_.choose(size_t(item->data(0, Qt::UserRole).toULongLong()), choice);
    // Deselecting fires itemSelectionChanged, so enable_buttons keeps up as rows are hidden.
    item->setSelected(false);
    item->setHidden(true);
  }
  // Only the model decides when to close: accept is reached once every entry, from this click or
  // earlier ones, has a choice.
  if (model_.all_decided()) {
    accept();
    return;
  }
  // What is left is chosen next.
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    if (QTreeWidgetItem* item = list_->topLevelItem(i); !item->isHidden()) item->setSelected(true);
}

void TRecoveryDialog::enable_buttons() {
  const bool any = !list_->selectedItems().isEmpty();
  for (QPushButton* button : {restore_, discard_, later_}) button->setEnabled(any);
}

}  // namespace brg::app
