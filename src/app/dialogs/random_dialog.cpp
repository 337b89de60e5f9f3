/*
 * Shows the three values of a random-object reset as three radio groups side by side and, on OK,
 * writes the checked choices back through the pointers it was given. Each button's id in its group
 * is the value it stands for, so accept copies checkedId straight into the caller's variable. The
 * position group uses the reset's command letters as ids.
 */
#include "app/dialogs/random_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app/thorn_app.h"

namespace brg::app {
namespace {

constexpr int kTopicRandomObject = 23009;

// A group box of radio buttons whose ids are their values; the button of
// `value` is checked, none when it lies outside the group.
QButtonGroup* radio_group(QWidget* parent, QBoxLayout* into, const char* title,
                          const std::initializer_list<std::pair<const char*, int>>& choices, int value) {
  auto* box = new QGroupBox(QString::fromLatin1(title), parent);
  auto* layout = new QVBoxLayout(box);
  // The group is parented to the box, so it goes with the box; the id passed to addButton is what
  // checkedId later answers.
  auto* group = new QButtonGroup(box);
  for (const auto& [label, id] : choices) {
    auto* button = new QRadioButton(QString::fromLatin1(label), box);
    group->addButton(button, id);
    // A value that matches no id leaves every button unchecked, and checkedId then answers -1.
    button->setChecked(id == value);
    layout->addWidget(button);
  }
  layout->addStretch(1);
  into->addWidget(box);
  return group;
}

}  // namespace

TRandomDialog::TRandomDialog(thornApp& app, char& command, int& object_class, int& quality, QWidget* parent)
    : QDialog(parent), command_(&command), object_class_(&object_class), quality_value_(&quality) {
  setWindowTitle(QStringLiteral("Random Object"));
  auto* groups = new QHBoxLayout;
  type_ = radio_group(this, groups, " Type ", {{"Weapon", 0}, {"Armor", 1}, {"Potion", 2}, {"Misc", 3}},
                      object_class);
  quality_ = radio_group(this, groups, " Quality ",
                         {{"Shoddy", 0}, {"Decent", 1}, {"Fine", 2}, {"Extraordinary", 3}}, quality);
  // The command letters 'C' and 'F' serve as ids; the unsigned char cast keeps the incoming value
  // between 0 and 255 before it is compared with them.
  position_ = radio_group(this, groups, " Initial Position ", {{"Inventory", 'C'}, {"Worn/Wielded", 'F'}},
                          static_cast<unsigned char>(command));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TRandomDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The help lambda captures the app reference, not the dialog.
  connect(buttons, &QDialogButtonBox::helpRequested, this, [&app] { app.show_help_topic(kTopicRandomObject); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addWidget(buttons);
}

void TRandomDialog::accept() {
  // checkedId is -1 when no button is checked, and that value is left unchanged.
  if (type_->checkedId() >= 0) *object_class_ = type_->checkedId();
  if (quality_->checkedId() >= 0) *quality_value_ = quality_->checkedId();
  // The id converts back to its letter: 'C' is stored as 67 and comes back as 'C'.
  if (position_->checkedId() >= 0) *command_ = char(position_->checkedId());
  QDialog::accept();
}

}  // namespace brg::app
