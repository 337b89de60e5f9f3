/*
 * Shows and edits the ROM-only room fields: law and no-where flags, heal and mana rates, and the
 * OLC owner and clan. The constructor takes a RomRoomFields snapshot of the room and fills the
 * widgets from it; accept copies that snapshot, overwrites it from the widgets and stores it into
 * the room only when both text fields are accepted.
 */
#include "app/dialogs/rom_room_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "app/app/thorn_app.h"
#include "app/dialogs/room_text_fields.h"
#include "app/dialogs/tilde_notice.h"
#include "core/settings/app_settings.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

// Help topic opened by the Help button.
constexpr int kRomRoomTopic = 23057;

QSpinBox* rate_box(int16_t value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // The range covers every int16_t, so any stored rate is shown unclamped and the int16_t cast in
  // accept cannot wrap.
  box->setRange(-32768, 32767);
  box->setValue(value);
  return box;
}

QLineEdit* text_field(const std::string& text, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  // At least 63 characters, or the stored text's length if it is longer, so existing text is never
  // cut when shown.
  field->setMaxLength(std::max(63, int(text.size())));
  field->setText(shown_text(text));
  return field;
}

}  // namespace

TRomRoomDialog::TRomRoomDialog(thornApp& app, TRoom& room, QWidget* parent)
    : QDialog(parent), app_(&app), room_(&room), fields_(RomRoomFields::of(room)) {
  setWindowTitle(QStringLiteral("ROM Room Properties"));

  auto* flags = new QGroupBox(QStringLiteral(" Flags "), this);
  auto* flags_layout = new QVBoxLayout(flags);
  law_ = new QCheckBox(QStringLiteral("&Law"), flags);
  law_->setChecked(fields_.law);
  no_where_ = new QCheckBox(QStringLiteral("&No 'WHERE'"), flags);
  no_where_->setChecked(fields_.no_where);
  // The box is usable only in the rom24 layout, but its checked state is still read and stored in
  // accept, so a disabled box keeps the loaded value.
  no_where_->setEnabled(dialect(app.settings().file_format()).rom24_layout);
  flags_layout->addWidget(law_);
  flags_layout->addWidget(no_where_);

  auto* regeneration = new QGroupBox(QStringLiteral(" Regeneration "), this);
  auto* regeneration_layout = new QFormLayout(regeneration);
  heal_ = rate_box(fields_.heal_rate, regeneration);
  mana_ = rate_box(fields_.mana_rate, regeneration);
  regeneration_layout->addRow(QStringLiteral("&Heal Rate:"), heal_);
  regeneration_layout->addRow(QStringLiteral("&Mana Rate:"), mana_);

  auto* advanced = new QGroupBox(QStringLiteral(" Advanced "), this);
  auto* advanced_layout = new QFormLayout(advanced);
  owner_ = text_field(fields_.owner, advanced);
  clan_ = text_field(fields_.clan, advanced);
  advanced_layout->addRow(QStringLiteral("&OLC Owner:"), owner_);
  advanced_layout->addRow(QStringLiteral("&Clan:"), clan_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TRomRoomDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kRomRoomTopic); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flags);
  layout->addWidget(regeneration);
  layout->addWidget(advanced);
  layout->addWidget(buttons);
}

void TRomRoomDialog::accept() {
  TildeWatch tildes;
  RomRoomFields edited = fields_;
  // Owner and clan are checked in turn against their original texts; the first refusal reports,
  // focuses that field and returns with nothing stored.
  for (auto [field, original, out] : {std::tuple{owner_, &fields_.owner, &edited.owner},
                                      std::tuple{clan_, &fields_.clan, &edited.clan}}) {
    if (!take_text(field->text(), *original, true, *out)) {
      app_->ui().error(kCaptionApp, kNotLatin1Message);
      field->setFocus();
      return;
    }
  }
  edited.law = law_->isChecked();
  edited.no_where = no_where_->isChecked();
  edited.heal_rate = int16_t(heal_->value());
  edited.mana_rate = int16_t(mana_->value());
  // The room is written only here, after both text fields have passed.
  edited.store(*room_);
  tildes.tell(this, app_->ui(), kCaptionApp);
  QDialog::accept();
}

}  // namespace brg::app
