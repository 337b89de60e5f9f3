/*
 * Shows the immunity, resistance and vulnerability bits of one mobile as a grid of check boxes, a
 * row per damage class and a column per flag word. The constructor reads each box's state from the
 * mobile, and accept writes every box back into the same mobile. Each Box entry records the
 * widget, row label, column and bit, so that box lookups and the final write need only that list.
 * Cancel writes nothing.
 */
#include "app/dialogs/mob_bits_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/app/thorn_app.h"
#include "app/dialogs/rom_mob_dialog_model.h"
#include "core/model/mobile.h"

namespace brg::app {
namespace {

constexpr int kTopic = 23020;

// Any column other than kImm and kRes falls to the vulnerability word.
uint32_t& column_flags(TMobile& m, TMobBitsDialog::Column column) {
  switch (column) {
    case TMobBitsDialog::kImm: return m.imm_flags;
    case TMobBitsDialog::kRes: return m.res_flags;
    default: return m.vuln_flags;
  }
}

}  // namespace

TMobBitsDialog::TMobBitsDialog(thornApp& app, TMobile& mobile, QWidget* parent)
    : QDialog(parent), mobile_(&mobile) {
  setWindowTitle(QStringLiteral("ROM Mobile Bits"));
  auto* grid = new QGridLayout;
  const char* headings[] = {"Imm", "Res", "Vuln"};
  // Row 0 holds the headings, so the checkbox columns start at 1 and the labels sit in column 0.
  for (int c = 0; c < 3; ++c)
    grid->addWidget(new QLabel(QString::fromLatin1(headings[c]), this), 0, c + 1, Qt::AlignHCenter);
  int line = 1;
  for (const rom_mob_rules::DamageClassRow& row : rom_mob_rules::damage_class_rows()) {
    const QString label = QString::fromLatin1(row.label);
    grid->addWidget(new QLabel(label, this), line, 0);
    const bool present[] = {row.imm, row.res, row.vuln};
    for (int c = 0; c < 3; ++c) {
      // A damage class without this kind of bit gets no box, and box() then returns nullptr for
      // that cell.
      if (!present[c]) continue;
      auto* box = new QCheckBox(this);
      // The name joins row label and heading, for example "Iron:" and "Imm" into "Iron:Imm".
      box->setAccessibleName(label + QString::fromLatin1(headings[c]));
      box->setChecked(column_flags(mobile, Column(c)) & (1u << row.bit));
      grid->addWidget(box, line, c + 1, Qt::AlignHCenter);
      boxes_.append({box, label, Column(c), row.bit});
    }
    ++line;
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TMobBitsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [&app] { app.show_help_topic(kTopic); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
}

QCheckBox* TMobBitsDialog::box(const QString& row, Column column) const {
  for (const Box& b : boxes_)
    if (b.row == row && b.column == column) return b.box;
  return nullptr;
}

void TMobBitsDialog::accept() {
  for (const Box& b : boxes_) {
    uint32_t& flags = column_flags(*mobile_, b.column);
    // Each box sets or clears only its own bit, so bits with no box in the grid keep their value.
    flags = rom_mob_rules::with_box(flags, 1u << b.bit, b.box->isChecked());
  }
  QDialog::accept();
}

}  // namespace brg::app
