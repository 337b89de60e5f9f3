/*
 * Edits one mobile prototype on a private working copy and writes it into the area document only
 * when the user confirms. The constructor builds the widgets, fills them from the working copy,
 * and then adapts them to the file format. take_over moves the fields into the working copy, and
 * store wraps it in one undo step together with any program records left by the OLC program
 * editor. OK and browsing both store. The ROM, parts and bits dialogs edit a further copy, which
 * replaces the working copy only when they are accepted.
 */
#include "app/dialogs/mob_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "app/app/pictures.h"
#include "app/app/qt_text.h"
#include "app/app/system_beep.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/mob_bits_dialog.h"
#include "app/dialogs/mob_dialog_model.h"
#include "app/dialogs/mob_parts_dialog.h"
#include "app/dialogs/mob_prog_dialog.h"
#include "app/dialogs/mob_prog_edit_dialog.h"
#include "app/dialogs/mob_prog_edit_model.h"
#include "core/docops/program_ops.h"
#include "app/dialogs/record_fields.h"
#include "app/dialogs/reset_room_dialog.h"
#include "app/dialogs/rom_mob_dialog.h"
#include "app/dialogs/shop_dialog.h"
#include "app/dialogs/text_page_edit.h"
#include "app/dialogs/tilde_notice.h"
#include "core/docops/edit_step.h"
#include "core/docops/record_ops.h"
#include "core/docops/rom_mobile_levels.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/settings/app_settings.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

using namespace mob_rules;

constexpr int kTopic = 23002;
constexpr int kPictureSize = 32;
constexpr const char* kResetsNotStored =
    "Sorry, you cannot currently place a mobile in rooms until you have written him to the database by "
    "clicking OK on him.";
constexpr const char* kMakeShopkeeper = "Make this mobile a shopkeeper?";
constexpr const char* kLevelValuesQuestion =
    "Give this new mobile the hit, mana and damage dice, armor and hitroll typical of level %d?";

// The pictures change with every mobile shown while browsing; each is
// drawn once.
QPixmap cached_picture(const QString& name, qreal pixel_ratio) {
  // The cache is never cleared, and the key includes the pixel ratio: "sex/male" at ratio 2 is
  // kept as "sex/male@2", apart from the ratio-1 picture.
  static QHash<QString, QPixmap> drawn;
  const QString key = name + QLatin1Char('@') + QString::number(pixel_ratio);
  auto found = drawn.find(key);
  if (found == drawn.end()) found = drawn.insert(key, picture(name, kPictureSize, pixel_ratio));
  return *found;
}

}  // namespace

TMobDialog::TMobDialog(thornApp& app, TAreaDocument& doc, const TMobile& mobile, long position, QWidget* parent)
    : QDialog(parent),
      app_(&app),
      doc_(&doc),
      position_(position),
      working_(std::make_unique<TMobile>(mobile)),
      format_(app.settings().file_format()),
      profile_spec_funs_(app.settings().extra_spec_funs()) {
  setWindowTitle(QStringLiteral("Mobile"));
  // Starting at the mobile's own level means the level values are offered only once the level is
  // changed.
  values_level_ = mobile.level;
  // fill needs the widgets from build, and set_up needs both the format and the filled sex and
  // spec-fun choices for its pictures.
  build();
  fill();
  set_up();
}

TMobDialog::~TMobDialog() = default;

void TMobDialog::build() {
  name_ = new QLineEdit(this);
  short_ = new QLineEdit(this);
  long_ = new QLineEdit(this);
  show_as_text_page_line(long_, app_->fixed_font());
  auto* look_page = new TextPageEdit(app_->fixed_font(), this);
  look_ = look_page->editor();
  vnum_ = new QLabel(this);
  level_ = new QLineEdit(this);
  align_ = new QLineEdit(this);
  // Both slots run on the same signal, in the order of connection: the display first, then the
  // offer.
  connect(level_, &QLineEdit::editingFinished, this, &TMobDialog::show_level_display);
  connect(level_, &QLineEdit::editingFinished, this, &TMobDialog::offer_level_values);
  // The width fits the widest expected number, a sign and six digits, plus a margin.
  const int number_width = level_->fontMetrics().horizontalAdvance(QStringLiteral("-000000")) + 16;
  level_->setMaximumWidth(number_width);
  align_->setMaximumWidth(number_width);

  auto* name_row = new QHBoxLayout;
  name_row->addWidget(name_, 1);
  name_row->addWidget(vnum_);
  auto* texts = new QFormLayout;
  // A label beside a layout has no buddy of its own: give it the name field.
  auto* name_label = new QLabel(QStringLiteral("&Namelist:"), this);
  name_label->setBuddy(name_);
  texts->addRow(name_label, name_row);
  texts->addRow(QStringLiteral("&Short Description:"), short_);
  texts->addRow(QStringLiteral("Long &Description:"), long_);
  texts->addRow(QStringLiteral("L&OOK:"), look_page);

  // Level, sex and alignment with the sex picture and the level display.
  sex_ = new QButtonGroup(this);
  auto* sex_row = new QHBoxLayout;
  for (const SexButton& b : sex_buttons()) {
    auto* radio = new QRadioButton(QString::fromLatin1(b.label), this);
    sex_->addButton(radio, b.sex);
    sex_row->addWidget(radio);
  }
  sex_picture_ = new QLabel(this);
  sex_row->addWidget(sex_picture_);
  connect(sex_, &QButtonGroup::idClicked, this, [this] { show_pictures(); });
  hp_ = new QLabel(this);
  ac_ = new QLabel(this);
  thac0_ = new QLabel(this);
  auto* numbers = new QGridLayout;
  auto* level_label = new QLabel(QStringLiteral("&Level:"), this);
  level_label->setBuddy(level_);
  numbers->addWidget(level_label, 0, 0);
  numbers->addWidget(level_, 0, 1);
  numbers->addLayout(sex_row, 0, 2, 1, 2);
  numbers->addWidget(new QLabel(QStringLiteral("Align:"), this), 1, 0);
  numbers->addWidget(align_, 1, 1);
  auto* level_row = new QHBoxLayout;
  // The captions and values are also collected in level_display_, so set_up can hide them together
  // for ROM formats.
  for (auto [caption, value] : {std::pair{"HP:", hp_}, std::pair{"AC:", ac_}, std::pair{"Thac0:", thac0_}}) {
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    level_row->addWidget(label);
    level_row->addWidget(value);
    level_row->addSpacing(12);
    level_display_ << label << value;
  }
  level_row->addStretch(1);
  numbers->addLayout(level_row, 1, 2, 1, 2);
  numbers->setColumnStretch(3, 1);

  // Act and affect boxes.
  auto* act = new QGroupBox(QStringLiteral("Action"), this);
  auto* act_grid = new QGridLayout(act);
  // Three boxes per row: index 7 lands in row 2, column 1.
  for (int i = 0; i < int(act_boxes().size()); ++i) {
    auto* box = new QCheckBox(QString::fromLatin1(act_boxes()[i].label), act);
    act_grid->addWidget(box, i / 3, i % 3);
    // The index into act_boxes() is kept because two boxes can share one bit, so the bit alone
    // does not identify a box.
    act_boxes_.append({box, i});
  }
  act_grid->setRowStretch(act_grid->rowCount(), 1);
  auto* affected = new QGroupBox(QStringLiteral("Affected by"), this);
  auto* rare = new QGroupBox(QStringLiteral(" Affected by (rare)"), this);
  auto* affected_grid = new QGridLayout(affected);
  auto* rare_grid = new QGridLayout(rare);
  int common_count = 0, rare_count = 0;
  for (int i = 0; i < int(affect_boxes().size()); ++i) {
    const AffectBox& b = affect_boxes()[i];
    const bool is_rare = is_rare_affect(b.bit);
    auto* box = new QCheckBox(QString::fromLatin1(affect_label(b, format_)), is_rare ? rare : affected);
    // Common and rare boxes each count from 0, so each group's grid fills without gaps.
    int& count = is_rare ? rare_count : common_count;
    (is_rare ? rare_grid : affected_grid)->addWidget(box, count / 3, count % 3);
    ++count;
    affect_boxes_.append({box, i});
  }

  // Race and special function.
  race_ = new QComboBox(this);
  race_->setEditable(true);
  // Typed races are not added to the list. change_race_if_typed checks them when editing ends or
  // an entry is picked.
  race_->setInsertPolicy(QComboBox::NoInsert);
  QStringList races;
  for (const std::string& name : race_names(format_)) races.append(to_qt(name));
  race_->addItems(races);
  race_->lineEdit()->setMaxLength(255);
  connect(race_->lineEdit(), &QLineEdit::editingFinished, this, [this] { change_race_if_typed(); });
  connect(race_, &QComboBox::activated, this, [this] { change_race_if_typed(); });
  spec_ = new QComboBox(this);
  connect(spec_, &QComboBox::currentIndexChanged, this, [this] { show_pictures(); });
  spec_picture_ = new QLabel(this);
  auto* race_label = new QLabel(QStringLiteral("&Race:"), this);
  race_label->setBuddy(race_);
  race_label->setEnabled(has_race_list(format_));
  race_->setEnabled(has_race_list(format_));
  auto* choices = new QGridLayout;
  choices->addWidget(race_label, 0, 0);
  choices->addWidget(race_, 0, 1);
  choices->addWidget(new QLabel(QStringLiteral("spec-fun:"), this), 1, 0);
  choices->addWidget(spec_, 1, 1);
  choices->addWidget(spec_picture_, 0, 2, 2, 1);

  // Buttons: browsing, the sub-dialogs, OK, Cancel and Help.
  auto* side = new QHBoxLayout;
  // button() finds these buttons again by their exact label, ampersand included, so set_up depends
  // on these strings.
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"&<<", [this] { browse(-1); }},
      {"&>>", [this] { browse(+1); }},
      {"ROM", [this] { open_rom_properties(); }},
      {"&Parts", [this] { open_parts(); }},
      {"&Bits", [this] { open_bits(); }},
      {"Shop", [this] { open_shop(); }},
      {"Resets", [this] { open_resets(); }},
      {"MProg", [this] { open_mobprogs(); }},
  };
  for (const auto& [label, run] : actions) {
    auto* button = new QPushButton(QString::fromLatin1(label), this);
    // Without auto-default, Enter stays with the dialog's OK button and does not press whichever
    // of these buttons has focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, run);
    side->addWidget(button);
    buttons_.append(button);
  }
  side->addStretch(1);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(box, &QDialogButtonBox::accepted, this, &TMobDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(box, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopic); });

  auto* flags = new QHBoxLayout;
  flags->addWidget(act);
  auto* affect_column = new QVBoxLayout;
  affect_column->addWidget(affected);
  affect_column->addWidget(rare);
  flags->addLayout(affect_column);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(texts);
  layout->addLayout(numbers);
  layout->addLayout(flags);
  layout->addLayout(choices);
  layout->addLayout(side);
  layout->addWidget(box);
}

void TMobDialog::fill() {
  const TMobile& m = *working_;
  show_line(name_, m.name, 255);
  show_line(short_, m.short_descr, 255);
  show_line(long_, m.long_descr, 255);
  show_multi(look_, m.look_descr);
  vnum_->setText(QString::number(m.vnum));
  show_number(level_, m.level, kLevelField);
  show_number(align_, m.alignment, kAlignmentField);
  // An exclusive group cannot uncheck its checked button, so exclusivity is lifted while a sex
  // value with no button unchecks all of them.
  sex_->setExclusive(false);
  for (QAbstractButton* b : sex_->buttons()) b->setChecked(sex_->id(b) == m.sex);
  sex_->setExclusive(true);
  show_flag_boxes();

  {
    QSignalBlocker block(race_);
    if (has_race_list(format_)) {
      const int entry = race_entry(race_names(format_), m.race_name);
      race_->setCurrentIndex(entry);
      // A race outside the list still shows, as the combo's edit text with no entry selected.
      if (entry < 0) race_->setEditText(to_qt(m.race_name));
    } else {
      race_->setCurrentIndex(-1);
      race_->setEditText(QString());
    }
    show_combo_text(race_, from_qt(race_->currentText()));
  }
  {
    QSignalBlocker block(spec_);
    const SpecFunList list = spec_fun_list(format_, profile_spec_funs_, m.spec_fun);
    QStringList entries;
    for (const std::string& entry : list.entries) entries.append(to_qt(entry));
    // Signals are blocked, so show_pictures does not run on the half-filled list. set_up and
    // browse draw the pictures afterwards.
    spec_->clear();
    spec_->addItems(entries);
    spec_->setCurrentIndex(list.selected);
    // take_over rewrites spec_fun only when the selection moves off this index, so an unusual
    // stored name survives untouched.
    spec_filled_ = list.selected;
  }
}

void TMobDialog::set_up() {
  // Each box and button is enabled by the format's rule. Disabled boxes still show the stored
  // bits.
  for (auto [box, i] : act_boxes_) box->setEnabled(act_box_enabled(act_boxes()[i], format_));
  for (auto [box, i] : affect_boxes_) box->setEnabled(affect_box_enabled(affect_boxes()[i], format_));
  for (QAbstractButton* b : sex_->buttons()) b->setEnabled(sex_button_enabled(int16_t(sex_->id(b)), format_));
  const bool rom = is_rom(format_);
  button(QStringLiteral("ROM"))->setEnabled(rom);
  button(QStringLiteral("&Parts"))->setVisible(rom);
  button(QStringLiteral("&Bits"))->setVisible(rom);
  // ROM formats hide the level display, and show_level_display also does nothing for them.
  for (QWidget* w : level_display_) w->setVisible(!rom);
  show_pictures();
  show_level_display();
}

void TMobDialog::show_level_display() {
  if (is_rom(format_)) return;
  // Unreadable text counts as level 0, which shows "8 - 9", 100 and 20. Level 10 shows HP "92 -
  // 209", AC 38 and Thac0 14.
  const LevelDisplay shown = level_display(int(leading_decimal(from_qt(level_->text())).value_or(0)));
  hp_->setText(to_qt(shown.hp));
  ac_->setText(to_qt(shown.ac));
  thac0_->setText(to_qt(shown.thac0));
}

void TMobDialog::offer_level_values() {
  // Only a new mobile: an existing one keeps what its builder gave it.
  if (position_ >= 0 || format_ != AreaFormat::ROM24) return;
  const std::optional<int32_t> level = typed_number(from_qt(level_->text()), kLevelField);
  // A refused number, or a level already offered, asks nothing.
  if (!level || *level == values_level_) return;
  // The level is recorded before the question, so a No is not asked again until the level changes
  // once more.
  values_level_ = *level;
  if (app_->ui().ask_yes_no(kCaptionApp, format(kLevelValuesQuestion, *level))) set_rom_level_values(*working_, *level);
}

void TMobDialog::show_pictures() {
  const int sex = sex_->checkedId();
  // With no sex button checked, checkedId is -1 and the picture of sex 0 is shown.
  sex_picture_name_ = QString::fromLatin1(mob_rules::sex_picture(int16_t(sex < 0 ? 0 : sex)));
  sex_picture_->setPixmap(cached_picture(sex_picture_name_, sex_picture_->devicePixelRatioF()));
  spec_picture_name_ = to_qt(spec_fun_picture(from_qt(spec_->currentText()), format_));
  spec_picture_->setPixmap(cached_picture(spec_picture_name_, spec_picture_->devicePixelRatioF()));
}

QString TMobDialog::spec_picture_name() const { return spec_picture_name_; }
QString TMobDialog::sex_picture_name() const { return sex_picture_name_; }

QRadioButton* TMobDialog::sex_button(int16_t sex) const { return static_cast<QRadioButton*>(sex_->button(sex)); }

QCheckBox* TMobDialog::flag_box(const QString& label) const {
  // Act boxes are searched before affect boxes, and the labels must match as shown, mnemonic
  // ampersand included.
  for (auto [box, i] : act_boxes_)
    if (box->text() == label) return box;
  for (auto [box, i] : affect_boxes_)
    if (box->text() == label) return box;
  return nullptr;
}

QPushButton* TMobDialog::button(const QString& label) const {
  for (QPushButton* b : buttons_)
    if (b->text() == label) return b;
  return nullptr;
}

void TMobDialog::take_flag_boxes() {
  TMobile& m = *working_;
  for (auto [box, i] : act_boxes_) {
    const ActBox& b = act_boxes()[i];
    // The two boxes of one bit: only the one this dialect offers writes it.
    if (!act_box_enabled(b, format_)) continue;
    m.act_flags = box->isChecked() ? m.act_flags | b.bit : m.act_flags & ~b.bit;
  }
  for (auto [box, i] : affect_boxes_) {
    const uint32_t bit = affect_boxes()[i].bit;
    // Affect boxes have no shared bits, so a disabled box just writes back the state fill gave it.
    m.affect_flags = box->isChecked() ? m.affect_flags | bit : m.affect_flags & ~bit;
  }
}

void TMobDialog::show_flag_boxes() {
  for (auto [box, i] : act_boxes_) box->setChecked(working_->act_flags & act_boxes()[i].bit);
  for (auto [box, i] : affect_boxes_) box->setChecked(working_->affect_flags & affect_boxes()[i].bit);
}

bool TMobDialog::change_race_if_typed() {
  // Returning true means there is nothing to do, not that a race was taken.
  if (!has_race_list(format_) || !combo_text_changed(race_)) return true;
  std::string text = working_->race_name;
  if (!take_combo_text(race_, text, app_->ui(), kCaptionApp)) return false;
  // Ticks made so far go into the copy first, because the race change adds and removes flag bits
  // that show_flag_boxes then displays.
  take_flag_boxes();
  change_race(*working_, format_, text);
  show_flag_boxes();
  show_combo_text(race_, from_qt(race_->currentText()));
  return true;
}

bool TMobDialog::take_over() {
  // The race goes first because it may change flags that m then copies.
  if (!change_race_if_typed()) return false;
  UserInteraction& ui = app_->ui();
  // Fields go into a local copy, so one refused field leaves the working copy as it was.
  TMobile m(*working_);
  if (!take_line(name_, m.name, ui, kCaptionApp) || !take_line(short_, m.short_descr, ui, kCaptionApp) ||
      !take_line(long_, m.long_descr, ui, kCaptionApp) || !take_multi(look_, m.look_descr, ui, kCaptionApp) ||
      !take_number(level_, kLevelField, m.level, ui, kCaptionApp) ||
      !take_number(align_, kAlignmentField, m.alignment, ui, kCaptionApp))
    return false;
  if (spec_->currentIndex() >= 0 && spec_->currentIndex() != spec_filled_)
    m.spec_fun = spec_fun_of(from_qt(spec_->currentText()));
  // With no button checked, the stored sex stays, even a value no button stands for.
  if (sex_->checkedId() >= 0 && sex_->checkedId() != m.sex) m.sex = int16_t(sex_->checkedId());
  *working_ = m;
  // This runs after the copy is assigned, because the boxes write into working_ directly.
  take_flag_boxes();
  return true;
}

bool TMobDialog::store() {
  // The watch spans the whole store, so tildes in any taken field are reported once, after the
  // undo step has closed.
  TildeWatch tildes;
  if (!take_over()) return false;
  {
    // The mobile and its program records form a single undo step.
    EditStep step(*doc_, format(position_ < 0 ? "Add Mobile #%d" : "Edit Mobile #%d", working_->vnum));
    store_mobile(*doc_, *working_, position_);
    share_program_files(*doc_, *working_);
    if (programs_) store_programs(*doc_, std::move(*programs_), "Edit Programs");
    // Reset after storing, so a later store, for example while browsing, does not write the
    // programs again.
    programs_.reset();
  }
  tildes.tell(this, app_->ui(), kCaptionApp);
  return true;
}

void TMobDialog::accept() {
  if (!store()) return;
  QDialog::accept();
}

void TMobDialog::browse(int step) {
  const long target = position_ + step;
  // Moving past either end, or stepping back from a new mobile at -1, beeps before anything is
  // stored.
  const TMobile* next = target >= 0 ? mobile_at(*doc_, target) : nullptr;
  if (!next) {
    system_beep();
    return;
  }
  // When storing fails, the dialog stays on the current mobile with the user's input intact.
  if (!store()) return;
  position_ = target;
  *working_ = *mobile_at(*doc_, target);
  fill();
  show_pictures();
  show_level_display();
}

template <class Dialog>
void TMobDialog::open_rom_dialog() {
  TildeWatch tildes;
  // The sub-dialog must see what is typed, so the fields are taken first. A refusal opens nothing.
  if (!take_over()) return;
  TMobile copy(*working_);
  Dialog dialog(*app_, copy, this);
  // A cancelled sub-dialog only edited the local copy, which is dropped.
  if (run_dialog(dialog) != QDialog::Accepted) return;
  *working_ = copy;
  // The fields now show the texts as taken, '-' for '~'.
  fill();
  show_pictures();
  tildes.tell(this, app_->ui(), kCaptionApp);
}

void TMobDialog::open_rom_properties() { open_rom_dialog<TNewRomMobDialog>(); }
void TMobDialog::open_parts() { open_rom_dialog<TMobPartsDialog>(); }
void TMobDialog::open_bits() { open_rom_dialog<TMobBitsDialog>(); }

void TMobDialog::open_shop() {
  UserInteraction& ui = app_->ui();
  if (position_ >= 0) {
    // A stored mobile that already keeps a shop opens that shop, without asking.
    const long at = shop_by_keeper(*doc_, working_->vnum);
    if (at >= 0) {
      TShopDialog dialog(*app_, *doc_, *shop_at(*doc_, at), at, true, this);
      run_dialog(dialog);
      return;
    }
  }
  if (!ui.ask_yes_no(kCaptionApp, kMakeShopkeeper)) return;
  // A new mobile is stored first, so that the shop has its keeper; both
  // are one step to undo. The dialog goes on with the stored mobile.
  std::optional<EditStep> step;
  if (position_ < 0) {
    step.emplace(*doc_, format("Add Mobile #%d", working_->vnum));
    // The outer step stays open until the function returns, so the store's own step and the shop
    // dialog's changes join it.
    if (!store()) return;
    // The newly stored mobile is taken to be the document's last one, and later browsing counts
    // from there.
    position_ = long(doc_->mobiles.size()) - 1;
  }
  std::unique_ptr<TShopData> shop = new_shop(*doc_);
  shop->keeper = working_->vnum;
  TShopDialog dialog(*app_, *doc_, *shop, -1, true, this);
  run_dialog(dialog);
}

void TMobDialog::open_resets() {
  if (position_ < 0) {
    app_->ui().error(kCaptionApp, kResetsNotStored);
    return;
  }
  TResetRoomDialog dialog(*app_, *doc_, working_->vnum, this);
  run_dialog(dialog);
}

void TMobDialog::open_mobprogs() {
  // Trigger lines of the OLC form name shared program records, which only
  // QuickMUD reads.
  const bool olc_programs = !working_->triggers.empty() || dialect(format_).olc_form;
  if (olc_programs) {
    const ProgLanguage* language = document_prog_language(format_, app_->settings().reading_server());
    if (!language || language->bracket_checks) language = find_prog_language("quickmud");
    // The document's programs are copied only once, so edits from an earlier opening carry over
    // until store.
    if (!programs_) programs_ = doc_->programs;
    TMobProgEditDialog dialog(*app_, *doc_, *working_, *language, working_->triggers, *programs_, this);
    run_dialog(dialog);
    // An unchanged copy is dropped, so store does not record program edits that were never made.
    if (*programs_ == doc_->programs) programs_.reset();
    return;
  }
  // A null language from program_editor_language falls through to TMobProgDia.
  if (const ProgLanguage* language =
          olc_programs ? nullptr
                       : program_editor_language(format_, app_->settings().reading_server(), working_->mobprogs)) {
    TMobProgEditDialog dialog(*app_, *working_, *language, working_->mobprogs, this);
    run_dialog(dialog);
    return;
  }
  TMobProgDia dialog(*app_, *working_, working_->mobprogs, this);
  run_dialog(dialog);
}

}  // namespace brg::app
