/*
 * Lists the entries of a name-and-bits table whose bits are all clear in the caller's field,
 * keeping each entry's bits in its item. accept ORs the chosen entry's bits into the field.
 */
#include "app/dialogs/bit_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brg::app {

TBitDialog::TBitDialog(const BitName* table, int count, uint32_t& field, QWidget* parent)
    : QDialog(parent), field_(&field), list_(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Enchantments"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int i = 0; i < count; ++i) {
    // An entry sharing even one bit with the field is left out: with field 0x5, an entry of 0x4 is
    // hidden and one of 0x8 is shown.
    if ((field & table[i].bits) != 0) continue;
    auto* item = new QListWidgetItem(QString::fromLatin1(table[i].name), list_);
    item->setData(Qt::UserRole, uint(table[i].bits));
  }
  if (list_->count() > 0) list_->setCurrentRow(0);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  // The Help button is shown but cannot be pressed.
  buttons->button(QDialogButtonBox::Help)->setEnabled(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &TBitDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, &TBitDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
}

void TBitDialog::accept() {
  // The item must be both current and selected, so a current row with its selection cleared adds
  // nothing; OK on an empty list just accepts.
  if (QListWidgetItem* item = list_->currentItem(); item && item->isSelected())
    *field_ |= item->data(Qt::UserRole).toUInt();
  QDialog::accept();
}

}  // namespace brg::app
