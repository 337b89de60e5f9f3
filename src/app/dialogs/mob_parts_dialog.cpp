/*
 * Builds one group box per entry of rom_mob_rules::parts_form_groups(), each a column of check
 * boxes read from either the mobile's parts or its form flags, and records each box with its set
 * and bit in boxes_. Nothing is written while the dialog is open; accept writes every box back,
 * one bit each, and Cancel leaves the mobile as it was.
 */
#include "app/dialogs/mob_parts_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/app/thorn_app.h"
#include "app/dialogs/rom_mob_dialog_model.h"
#include "core/model/mobile.h"

namespace brg::app {
namespace {

constexpr int kTopic = 23021;

}  // namespace

TMobPartsDialog::TMobPartsDialog(thornApp& app, TMobile& mobile, QWidget* parent)
    : QDialog(parent), mobile_(&mobile) {
  setWindowTitle(QStringLiteral("ROM Mobile Parts/Form"));
  auto* groups = new QHBoxLayout;
  for (const rom_mob_rules::BitGroup& g : rom_mob_rules::parts_form_groups()) {
    auto* group = new QGroupBox(QString::fromLatin1(g.title), this);
    auto* column = new QVBoxLayout(group);
    // `bit` is a bit index, not a mask: a box at bit 3 tests and later writes 1u << 3 = 8.
    const uint32_t flags = g.on_parts ? mobile.parts : mobile.form;
    for (const auto& [label, bit] : g.boxes) {
      auto* box = new QCheckBox(QString::fromLatin1(label), group);
      box->setChecked(flags & (1u << bit));
      column->addWidget(box);
      boxes_.append({box, g.on_parts, bit});
    }
    column->addStretch(1);
    groups->addWidget(group);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TMobPartsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [&app] { app.show_help_topic(kTopic); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addWidget(buttons);
}

// The text is compared exactly, '&' included, and the set must match too because the same label
// can stand in both sets; the first match wins, or nullptr.
QCheckBox* TMobPartsDialog::box(const QString& label, bool on_parts) const {
  for (const Box& b : boxes_)
    if (b.on_parts == on_parts && b.box->text() == label) return b.box;
  return nullptr;
}

void TMobPartsDialog::accept() {
  for (const Box& b : boxes_) {
    // The reference lets one loop write into parts or form in place; each box changes only its own
    // bit, so bits that have no box keep their value.
    uint32_t& flags = b.on_parts ? mobile_->parts : mobile_->form;
    flags = rom_mob_rules::with_box(flags, 1u << b.bit, b.box->isChecked());
  }
  QDialog::accept();
}

}  // namespace brg::app
