/*
 * Edits the ROM-only fields of an object in one dialog: a condition chosen from fixed letters, an
 * editable material list, the level, four enchantment lists and a grid of extra-flag boxes. The
 * constructor fills every widget from the object. Each enchantment list stores its table, a
 * pointer to the object's matching bit field and its widget; Add and Remove change that field at
 * once, and show_enchantments rebuilds the list from it. accept checks material and level first
 * and only then writes condition, material, level and extra-flag bits, under a TildeWatch that
 * reports at the end.
 */
#include "app/dialogs/rom_object_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/enchantment_tables.h"
#include "app/dialogs/latin1_fields.h"
#include "app/dialogs/record_fields.h"
#include "app/dialogs/tilde_notice.h"
#include "core/flagdb/rom_materials.h"
#include "core/model/object.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

// Help topic opened by the Help button.
constexpr int kTopicRomObject = 23017;

// The shown text of a condition and the letter stored for it in the object's condition field.
struct Condition {
  const char* text;
  char letter;
};
// Combo box rows follow this order, so a row index chosen in accept indexes this array directly.
constexpr Condition kConditions[] = {
    {"(Perfect) 100%", 'P'}, {"(Good)     90%", 'G'}, {"(Average)  75%", 'A'}, {"(Worn)     50%", 'W'},
    {"(Dumpy)    25%", 'D'}, {"(Bad)      10%", 'B'}, {"(Ruined)    0%", 'R'},
};

struct RomBit {
  const char* label;
  uint32_t bit;
};
// Eight entries, matching the eight slots of rom_bits_; the box at slot i writes the bit of entry
// i.
constexpr RomBit kRomBits[] = {
    {"Rot Death", 32768},      {"Vis Death", 65536},       {"Non-Metal", 262144},    {"No Locate", 524288},
    {"Melt Drop", 1048576},    {"Sell Extract", 4194304},  {"Burn Proof", 16777216}, {"No Uncurse", 33554432},
};

constexpr NumberField kRomLevelField = int16_field("The level");

}  // namespace

TRomObjectDialog::TRomObjectDialog(thornApp& app, TObject& object, QWidget* parent)
    : QDialog(parent),
      app_(&app),
      object_(&object),
      condition_(new QComboBox(this)),
      material_(new QComboBox(this)),
      level_(new QLineEdit(this)) {
  setWindowTitle(QStringLiteral("ROM object properties"));

  for (const Condition& condition : kConditions) condition_->addItem(QString::fromLatin1(condition.text));
  // No row is selected unless the loop below finds the object's letter; accept then leaves the
  // condition unchanged.
  condition_->setCurrentIndex(-1);
  for (int i = 0; i < int(std::size(kConditions)); ++i)
    if (kConditions[i].letter == object.condition) condition_->setCurrentIndex(i);
  condition_->setFont(app.fixed_font());

  // The known materials are copied so the record's own material can be added and the whole list
  // sorted without changing kRomMaterials.
  std::vector<std::string> materials(kRomMaterials.begin(), kRomMaterials.end());
  // A material of the record's own stays offered, so OK keeps it.
  if (!object.material.empty() && std::find(materials.begin(), materials.end(), object.material) == materials.end())
    materials.push_back(object.material);
  std::sort(materials.begin(), materials.end());
  material_->setEditable(true);
  // Typed text is not added as a list item; accept reads it from currentText instead.
  material_->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& name : materials) material_->addItem(to_qt(name));
  // The limit is at least 31 characters, and larger when the stored material is longer, so the
  // existing text is shown uncut.
  material_->lineEdit()->setMaxLength(qMax(31, int(object.material.size())));
  material_->setEditText(to_qt(object.material));

  show_number(level_, object.level, kRomLevelField);

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("&Condition:"), condition_);
  fields->addRow(QStringLiteral("&Material:"), material_);
  fields->addRow(QStringLiteral("&Level:"), level_);

  // Each entry binds a table to the object field it edits; the list widget is filled in by the
  // loop below.
  lists_ = {{{affect_table(), &object.affect_bits, nullptr},
             {immunity_table(), &object.immune_bits, nullptr},
             {resistance_table(), &object.resist_bits, nullptr},
             {vulnerability_table(), &object.vuln_bits, nullptr}}};
  static const char* const kListLabels[] = {"&Affects", "&Immunities", "&Resistances", "&Vulnerabilities"};
  auto* enchantments = new QGridLayout;
  for (int which = 0; which < 4; ++which) {
    auto* list = new QListWidget(this);
    // With sorting the rows are ordered by name, not table order, so Remove works from the bits
    // stored in the item, not from its row.
    list->setSortingEnabled(true);
    lists_[size_t(which)].list = list;
    auto* label = new QLabel(QString::fromLatin1(kListLabels[which]), this);
    label->setBuddy(list);
    auto* add = new QPushButton(QStringLiteral("Add"), this);
    auto* remove = new QPushButton(QStringLiteral("Remove"), this);
    // Without this, Enter could press Add or Remove instead of OK.
    add->setAutoDefault(false);
    remove->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, [this, which] { add_enchantment(Enchantment(which)); });
    connect(remove, &QPushButton::clicked, this, [this, which] { remove_enchantment(Enchantment(which)); });
    auto* column = new QVBoxLayout;
    column->addWidget(label);
    column->addWidget(list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    column->addLayout(buttons);
    enchantments->addLayout(column, 0, which);
    // This has to follow the assignment of the list above, because show_enchantments writes into
    // entry.list.
    show_enchantments(Enchantment(which));
  }

  auto* bits_group = new QGroupBox(QStringLiteral(" ROM Object &Bits "), this);
  auto* bits_layout = new QGridLayout(bits_group);
  for (int i = 0; i < int(std::size(kRomBits)); ++i) {
    auto* box = new QCheckBox(QString::fromLatin1(kRomBits[i].label), bits_group);
    box->setChecked((object.extra_flags & kRomBits[i].bit) != 0);
    rom_bits_[size_t(i)] = box;
    // Four boxes per row, so the eight bits fill two rows: bit index 5 lands in row 1, column 1.
    bits_layout->addWidget(box, i / 4, i % 4);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TRomObjectDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopicRomObject); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(enchantments, 1);
  layout->addWidget(bits_group);
  layout->addWidget(buttons);
}

// Linear search of kRomBits; a bit with no box gives nullptr.
QCheckBox* TRomObjectDialog::rom_bit_box(uint32_t bit) const {
  for (size_t i = 0; i < std::size(kRomBits); ++i)
    if (kRomBits[i].bit == bit) return rom_bits_[i];
  return nullptr;
}

// The list is rebuilt from scratch each time; a name is shown only when every bit of its mask is
// set, and the item keeps that mask in UserRole for Remove.
void TRomObjectDialog::show_enchantments(Enchantment which) {
  EnchantmentList& entry = lists_[which];
  entry.list->clear();
  for (const BitName& name : entry.table) {
    if ((*entry.field & name.bits) != name.bits) continue;
    auto* item = new QListWidgetItem(QString::fromLatin1(name.name), entry.list);
    item->setData(Qt::UserRole, uint(name.bits));
  }
}

void TRomObjectDialog::add_enchantment(Enchantment which) {
  EnchantmentList& entry = lists_[which];
  // The picker works on the object's field; after OK the list is rebuilt from it, and after Cancel
  // the list is left as it was.
  TBitDialog picker(entry.table.data(), int(entry.table.size()), *entry.field, this);
  if (picker.exec() == QDialog::Accepted) show_enchantments(which);
}

void TRomObjectDialog::remove_enchantment(Enchantment which) {
  EnchantmentList& entry = lists_[which];
  QListWidgetItem* item = entry.list->currentItem();
  // Nothing happens unless the current item is also selected.
  if (!item || !item->isSelected()) return;
  *entry.field &= ~item->data(Qt::UserRole).toUInt();
  // Since the whole mask of the item is cleared, any other entry that needs one of those bits also
  // drops out on the rebuild.
  show_enchantments(which);
}

// Both checks run before any write, so a refused material or level leaves the object's own fields
// unchanged; enchantments changed through the lists stay changed either way.
void TRomObjectDialog::accept() {
  TildeWatch tildes;
  // line_text gives nothing when the text cannot be stored, which is reported with the Latin-1
  // message.
  const std::optional<std::string> material = line_text(material_->currentText(), object_->material);
  if (!material) {
    app_->ui().error("ROM object properties", kNotLatin1Message);
    material_->setFocus();
    return;
  }
  int16_t level = object_->level;
  // The level is read into a local copy and written only after every check has passed.
  if (!take_number(level_, kRomLevelField, level, app_->ui(), "ROM object properties")) return;
  if (const int index = condition_->currentIndex(); index >= 0)
    object_->condition = int16_t(kConditions[index].letter);
  object_->material = *material;
  object_->level = level;
  // Each known bit is set or cleared to match its box; bits of extra_flags without a box are kept.
  for (size_t i = 0; i < std::size(kRomBits); ++i) {
    if (rom_bits_[i]->isChecked())
      object_->extra_flags |= kRomBits[i].bit;
    else
      object_->extra_flags &= ~kRomBits[i].bit;
  }
  // The tilde report comes after the writes and before the dialog closes.
  tildes.tell(this, app_->ui(), "ROM object properties");
  QDialog::accept();
}

}  // namespace brg::app
