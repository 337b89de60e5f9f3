/*
 * Lists the mob resets that place one mobile and opens the mobile reset dialog on one of them or
 * on a new one. placements_ holds pointers that run parallel to the list rows. equip looks the
 * chosen pointer up again in mob_resets before using it, and fill rebuilds both lists after every
 * dialog run.
 */
#include "app/dialogs/reset_room_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/mob_reset_dialog.h"
#include "app/dialogs/reset_room_dialog_model.h"
#include "core/docops/reset_maintenance.h"
#include "core/model/area_document.h"

namespace brg::app {

TResetRoomDialog::TResetRoomDialog(thornApp& app, TAreaDocument& doc, int mobile_vnum, QWidget* parent)
    : QDialog(parent), doc_(&doc), mobile_vnum_(mobile_vnum), list_(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Reset Rooms"));
  // The default runner opens TMobResetDialog modally on the document this dialog was made for.
  run_mob_reset_dialog = [this, &app](TMobReset& placement, long position) {
    TMobResetDialog dialog(app, *doc_, placement, position, true, this);
    dialog.exec();
  };

  list_->setUniformItemSizes(true);
  list_->setMinimumWidth(list_->fontMetrics().averageCharWidth() * 50);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { equip(); });

  auto* equip_button = new QPushButton(QStringLiteral("Equip"), this);
  equip_button->setDefault(true);
  connect(equip_button, &QPushButton::clicked, this, &TResetRoomDialog::equip);
  auto* place_button = new QPushButton(QStringLiteral("Place New"), this);
  place_button->setAutoDefault(false);
  connect(place_button, &QPushButton::clicked, this, &TResetRoomDialog::place_new);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  buttons->addButton(equip_button, QDialogButtonBox::ActionRole);
  buttons->addButton(place_button, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
  fill();
  if (list_->count() > 0) list_->setCurrentRow(0);
}

void TResetRoomDialog::fill() {
  const int row = list_->currentRow();
  list_->clear();
  placements_.clear();
  for (const PlacedRoom& room : rooms_of_mobile(*doc_, mobile_vnum_)) {
    list_->addItem(to_qt(room.line));
    placements_.push_back(room.placement);
  }
  // The old row is kept but clamped to the new length: row 3 with two rooms left becomes row 1,
  // and no old row leaves none selected.
  if (row >= 0 && list_->count() > 0) list_->setCurrentRow(std::min(row, list_->count() - 1));
}

void TResetRoomDialog::equip() {
  const int row = list_->currentRow();
  if (row < 0 || size_t(row) >= placements_.size()) return;
  // The position is looked up again because the pointer dates from the last fill.
  const long position = doc_->mob_resets.position_of(placements_[size_t(row)]);
  if (position < 0) return;  // no longer in the document
  if (run_mob_reset_dialog) run_mob_reset_dialog(*doc_->mob_resets.at(position), position);
  fill();
}

void TResetRoomDialog::place_new() {
  std::unique_ptr<TMobReset> placement = new_mob_reset(*doc_);
  // The vnum is cast the same way rooms_of_mobile compares it, so this placement matches that test
  // for this mobile.
  placement->argument1 = int16_t(mobile_vnum_);
  // -1 tells the runner that the placement is not in mob_resets.
  if (run_mob_reset_dialog) run_mob_reset_dialog(*placement, -1);
  fill();
}

}  // namespace brg::app
