/*
 * Edits the ROM fields of a mobile: numbers, dice, damage noun, armor, positions, size, material,
 * gold, group and two flag words shown as check boxes. Fields remember what they were filled with,
 * so take_over writes only changed ones. accept runs take_over on a copy of the mobile and stores
 * the copy only when every field passes. Check boxes carry their bits in "brg_bits" and their word
 * in boxes_: kActSet for the act flags, and kOffSet for the off flags, which both the Assist and
 * OFF groups edit.
 */
#include "app/dialogs/rom_mob_dialog.h"

#include <QCheckBox>
#include <algorithm>
#include <cstdint>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/record_fields.h"
#include "app/dialogs/rom_mob_dialog_model.h"
#include "app/dialogs/tilde_notice.h"
#include "core/flagdb/rom_materials.h"
#include "core/model/mobile.h"
#include "core/model/mobile_tables.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

using namespace rom_mob_rules;

constexpr int kTopic = 23019;
constexpr int kActSet = 0;
constexpr int kOffSet = 1;

QLineEdit* dice_field(int32_t number, int32_t size, int32_t bonus, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  show_line(edit, dice_text({number, size, bonus}), 31);
  // Typing keeps to the form of dice; OK checks the whole.
  static const QRegularExpression kDiceForm(QStringLiteral(R"(\s*\d{0,10}([dD]\d{0,10}((\+-?|-)\d{0,10})?)?\s*)"));
  edit->setValidator(new QRegularExpressionValidator(kDiceForm, edit));
  return edit;
}

// A list without typing; the entry at `index` is selected, none when the
// index lies outside it.
QComboBox* word_list(const QStringList& words, int index, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->addItems(words);
  // A stored index outside the list, such as 9 for five words, selects nothing rather than a wrong
  // word.
  combo->setCurrentIndex(index >= 0 && index < words.size() ? index : -1);
  return combo;
}

// The dice of a field, when it changed: refused unless they read as dice.
bool take_dice(QLineEdit* edit, const char* name, int32_t limit, Dice& dice, UserInteraction& ui) {
  if (!line_changed(edit)) return true;
  // Only a changed field is parsed; an untouched one keeps the mobile's dice even if they would
  // not parse.
  std::optional<Dice> typed = parse_dice(from_qt(edit->text()), limit);
  if (!typed) {
    refuse(edit, dice_refusal(name, limit), ui, kCaptionApp);
    return false;
  }
  dice = *typed;
  return true;
}

// A list with no selection leaves its field as it was.
void take_index(const QComboBox* combo, int16_t& field) {
  // The field is written only for a real selection that differs from the index kept in
  // "brg_filled", so a list that showed nothing keeps the mobile's value, even an out-of-range
  // one.
  if (combo->currentIndex() >= 0 && combo->currentIndex() != combo->property("brg_filled").toInt())
    field = int16_t(combo->currentIndex());
}

}  // namespace

TNewRomMobDialog::TNewRomMobDialog(thornApp& app, TMobile& mobile, QWidget* parent)
    : QDialog(parent), app_(&app), mobile_(&mobile) {
  setWindowTitle(QStringLiteral("ROM Mobile Properties"));
  const TMobile& m = mobile;

  hitroll_ = new QLineEdit(this);
  show_number(hitroll_, m.hitroll, kHitrollField);
  hit_dice_ = dice_field(m.hit_number, m.hit_size, m.hit_bonus, this);
  damage_dice_ = dice_field(m.dam_number, m.dam_size, m.dam_bonus, this);
  mana_dice_ = dice_field(m.mana_number, m.mana_size, m.mana_bonus, this);

  // The nouns sorted; a noun the list lacks stays in the field as typed.
  noun_ = new QComboBox(this);
  noun_->setEditable(true);
  // NoInsert keeps typed nouns out of the list.
  noun_->setInsertPolicy(QComboBox::NoInsert);
  static const QStringList nouns = [] {
    QStringList words;
    for (const char* noun : damage_nouns()) words.append(QString::fromLatin1(noun));
    words.sort();
    return words;
  }();
  noun_->addItems(nouns);
  // indexOf gives -1 for a noun the list lacks; show_combo_text then puts the exact name in the
  // edit text and remembers it.
  noun_->setCurrentIndex(int(nouns.indexOf(to_qt(m.dam_type_name))));
  // The limit is at least 31 characters, more if the stored name is longer, so the name is not
  // cut.
  noun_->lineEdit()->setMaxLength(std::max<int>(31, int(m.dam_type_name.size())));
  show_combo_text(noun_, m.dam_type_name);

  for (int i = 0; i < 4; ++i) armor_[i] = new QLineEdit(this);
  const int16_t armor[4] = {m.ac_pierce, m.ac_bash, m.ac_slash, m.ac_exotic};
  // The order pierce, bash, slash, exotic must match kArmorFields and the pointers in take_over.
  for (int i = 0; i < 4; ++i) show_number(armor_[i], armor[i], kArmorFields[i]);

  QStringList positions, sizes;
  for (int i = 0; i < kPositionWordCount; ++i) positions.append(QString::fromLatin1(position_word(i)));
  for (int i = 0; i < kSizeWordCount; ++i) sizes.append(QString::fromLatin1(size_word(i)));
  start_pos_ = word_list(positions, m.start_pos, this);
  default_pos_ = word_list(positions, m.default_pos, this);
  size_ = word_list(sizes, m.size, this);
  // Remembers the starting index, -1 when none, for take_index.
  for (QComboBox* combo : {start_pos_, default_pos_, size_}) combo->setProperty("brg_filled", combo->currentIndex());

  // The materials in the table's order; one it lacks is added and chosen.
  material_ = new QComboBox(this);
  static const QStringList materials = [] {
    QStringList names;
    for (const char* name : kRomMaterials)
      if (name && *name) names.append(QString::fromLatin1(name));
    return names;
  }();
  material_->addItems(materials);
  // The match is exact and case-sensitive, so a name that differs only in case is added as its own
  // entry.
  int material_at = material_->findText(to_qt(m.material), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (material_at < 0) {
    material_->addItem(to_qt(m.material));
    material_at = material_->count() - 1;
  }
  material_->setCurrentIndex(material_at);
  // take_over writes the material only when the selection moves away from this index.
  material_filled_ = material_at;

  gold_ = new QLineEdit(this);
  show_number(gold_, m.gold, kGoldField);
  group_ = new QLineEdit(this);
  show_number(group_, m.group, kGroupField);

  auto box_group = [&](const QString& title, const std::vector<BitBox>& table, int set, uint32_t flags,
                       int columns) {
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    int i = 0;
    for (const BitBox& b : table) {
      auto* box = new QCheckBox(QString::fromLatin1(b.label), group);
      box->setChecked(box_checked(flags, b.bits));
      box->setProperty("brg_bits", uint(b.bits));
      // Three columns: the fifth box, i = 4, goes to row 1, column 1.
      grid->addWidget(box, i / columns, i % columns);
      boxes_.append({box, set});
      ++i;
    }
    return group;
  };
  QGroupBox* assist = box_group(QStringLiteral(" &Assist (OFF) "), assist_boxes(), kOffSet, m.off_flags, 3);
  QGroupBox* act = box_group(QStringLiteral(" A&ct "), rom_mob_rules::act_boxes(), kActSet, m.act_flags, 3);
  QGroupBox* off = box_group(QStringLiteral(" &OFF bits "), off_boxes(), kOffSet, m.off_flags, 3);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Hit&roll:"), hitroll_);
  form->addRow(QStringLiteral("&Hit dice:"), hit_dice_);
  form->addRow(QStringLiteral("&Damage dice:"), damage_dice_);
  form->addRow(QStringLiteral("T&ype:"), noun_);
  form->addRow(QStringLiteral("&Mana dice:"), mana_dice_);
  auto* armor_row = new QHBoxLayout;
  for (QLineEdit* edit : armor_) armor_row->addWidget(edit);
  auto* armor_label = new QLabel(QStringLiteral("Armor c&lass:"), this);
  armor_label->setBuddy(armor_[0]);
  form->addRow(armor_label, armor_row);
  form->addRow(QStringLiteral("&Start Position:"), start_pos_);
  form->addRow(QStringLiteral("&Def Position:"), default_pos_);
  form->addRow(QStringLiteral("Si&ze:"), size_);
  form->addRow(QStringLiteral("Mat&erial:"), material_);
  form->addRow(QStringLiteral("&Gold:"), gold_);
  form->addRow(QStringLiteral("Mob&ile Group:"), group_);

  auto* right = new QVBoxLayout;
  right->addWidget(assist);
  right->addWidget(act);
  right->addWidget(off);
  auto* top = new QHBoxLayout;
  top->addLayout(form);
  top->addLayout(right);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TNewRomMobDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopic); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
}

QCheckBox* TNewRomMobDialog::box(const QString& label) const {
  // Returns the first box whose text equals label exactly, or null when none does.
  for (const auto& [box, set] : boxes_)
    if (box->text() == label) return box;
  return nullptr;
}

bool TNewRomMobDialog::take_over(TMobile& m) {
  UserInteraction& ui = app_->ui();
  // Fields are checked top to bottom; the first refusal returns false and focuses that field, so
  // later fields are never read.
  if (!take_number(hitroll_, kHitrollField, m.hitroll, ui, kCaptionApp)) return false;

  Dice hit{m.hit_number, m.hit_size, m.hit_bonus};
  Dice damage{m.dam_number, m.dam_size, m.dam_bonus};
  Dice mana{m.mana_number, m.mana_size, m.mana_bonus};
  // The mana dice are 16-bit fields of the mobile.
  if (!take_dice(hit_dice_, "The hit dice", kInt32High, hit, ui) ||
      !take_dice(damage_dice_, "The damage dice", kInt32High, damage, ui) ||
      !take_dice(mana_dice_, "The mana dice", kInt16High, mana, ui))
    return false;
  // The dice are written only after all three pass; unchanged fields give back the values they
  // started from.
  m.hit_number = hit.number, m.hit_size = hit.size, m.hit_bonus = hit.bonus;
  m.dam_number = damage.number, m.dam_size = damage.size, m.dam_bonus = damage.bonus;
  m.mana_number = int16_t(mana.number), m.mana_size = int16_t(mana.size), m.mana_bonus = int16_t(mana.bonus);

  if (!take_combo_text(noun_, m.dam_type_name, ui, kCaptionApp)) return false;
  int16_t* armor[4] = {&m.ac_pierce, &m.ac_bash, &m.ac_slash, &m.ac_exotic};
  for (int i = 0; i < 4; ++i)
    if (!take_number(armor_[i], kArmorFields[i], *armor[i], ui, kCaptionApp)) return false;
  if (!take_number(gold_, kGoldField, m.gold, ui, kCaptionApp)) return false;
  if (!take_number(group_, kGroupField, m.group, ui, kCaptionApp)) return false;

  take_index(start_pos_, m.start_pos);
  take_index(default_pos_, m.default_pos);
  take_index(size_, m.size);
  // A negative index means nothing is selected and leaves the material as it was.
  if (material_->currentIndex() != material_filled_ && material_->currentIndex() >= 0)
    m.material = from_qt(material_->currentText());

  for (const auto& [box, set] : boxes_) {
    uint32_t& flags = set == kActSet ? m.act_flags : m.off_flags;
    // Each box's bits are merged into its set's word through with_box, in the order the boxes were
    // created.
    flags = with_box(flags, box->property("brg_bits").toUInt(), box->isChecked());
  }
  return true;
}

void TNewRomMobDialog::accept() {
  // The work goes on a copy, so a refusal partway through take_over leaves the mobile untouched.
  TMobile taken(*mobile_);
  // The watch spans all the takes, and a refusal returns before tell, so a refused OK brings no
  // tilde notice.
  TildeWatch tildes;
  if (!take_over(taken)) return;
  *mobile_ = taken;
  // The notice comes after the mobile is stored and before the dialog closes.
  tildes.tell(this, app_->ui(), kCaptionApp);
  QDialog::accept();
}

}  // namespace brg::app
