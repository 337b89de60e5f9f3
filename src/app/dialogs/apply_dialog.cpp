/*
 * Offers the locations an object apply can modify as a single-selection list. Each line of
 * kApplyLines keeps its location number in the item's user data, and the list depends on the file
 * format. accept, reached by OK or a double-click, writes the selected line's location through the
 * caller's reference, or -1 when nothing is selected.
 */
#include "app/dialogs/apply_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/app/thorn_app.h"
#include "core/settings/app_settings.h"

namespace brg::app {
namespace {

// Help topic opened by the Help button.
constexpr int kTopicApply = 23005;

struct ApplyLine {
  const char* name;
  int location;
  bool tfc_only;
};

// Lines appear in this order, and the location numbers have gaps, so the row index is never used
// as the location.
constexpr ApplyLine kApplyLines[] = {
    {"Strength", 1, false},       {"Dexterity", 2, false},     {"Intelligence", 3, false},
    {"Wisdom", 4, false},         {"Constitution", 5, false},  {"Age", 9, false},
    {"Mana", 12, false},          {"Hit points", 13, false},   {"Moves", 14, false},
    {"Armor Class", 17, false},   {"Hit roll", 18, false},     {"Damage Roll", 19, false},
    {"Save vs Breath", 23, false}, {"Save vs Spell", 24, false}, {"Charisma", 25, true},
    {"Luck", 26, true},           {"Anti-Theft", 27, true},    {"No SLEEP", 28, true},
    {"Blocking", 29, true},       {"No CHARM", 30, true},      {"Familiarity", 31, true},
    {"True Seeing", 32, true},    {"Obscurement", 33, true},   {"Alignment (T)", 40, false},
};

}  // namespace

TApplyDialog::TApplyDialog(thornApp& app, int& location, QWidget* parent)
    : QDialog(parent), app_(&app), location_(&location), list_(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Apply"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Lines marked tfc_only, Charisma through Obscurement, are listed only for the TFC1 format.
  const bool tfc = app.settings().file_format() == AreaFormat::TFC1;
  for (const ApplyLine& line : kApplyLines) {
    if (line.tfc_only && !tfc) continue;
    auto* item = new QListWidgetItem(QString::fromLatin1(line.name), list_);
    item->setData(Qt::UserRole, line.location);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TApplyDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Help goes through the app, whose help window becomes a window of this modal dialog while it is
  // open.
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopicApply); });
  connect(list_, &QListWidget::itemDoubleClicked, this, &TApplyDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
}

void TApplyDialog::accept() {
  // With nothing selected, for example when OK is pressed before any click, the location becomes
  // -1; otherwise it is the stored number, such as 13 for Hit points.
  const QList<QListWidgetItem*> chosen = list_->selectedItems();
  *location_ = chosen.isEmpty() ? -1 : chosen.front()->data(Qt::UserRole).toInt();
  QDialog::accept();
}

}  // namespace brg::app
