/*
 * Edits a working copy of one object record in a Qt dialog and stores it back into the area
 * document. The constructor builds the widgets, fills them from the copy, applies the dialect's
 * labels and rows, then sets wear and type. Choosing a type rebuilds the five value rows from the
 * type library. store() checks every field, writing each accepted one into the copy, and only then
 * saves the copy as one edit step. OK, browsing and the Cust and Flg buttons all work on the
 * members `working_`, `type_name_` and the `loaded_*` snapshots, which hold what the record had
 * when loaded or last stored.
 */
#include "app/dialogs/object_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/app/pictures.h"
#include "app/app/qt_text.h"
#include "app/app/system_beep.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/apply_dialog.h"
#include "app/dialogs/cust_object_dialog.h"
#include "app/dialogs/database_names.h"
#include "app/dialogs/extra_dialog.h"
#include "app/dialogs/flag_dialog.h"
#include "app/dialogs/latin1_fields.h"
#include "app/dialogs/object_dialog_model.h"
#include "app/dialogs/record_fields.h"
#include "app/dialogs/rom_object_dialog.h"
#include "app/dialogs/text_page_edit.h"
#include "app/dialogs/tilde_notice.h"
#include "app/dialogs/working_database.h"
#include "core/docops/edit_step.h"
#include "core/docops/record_ops.h"
#include "core/flagdb/type_library.h"
#include "core/io/read/text_reader.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/settings/app_settings.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

// Help topic that the Help button passes to show_help_topic.
constexpr int kTopicObject = 23003;
// Caption of every error box and question this dialog raises.
constexpr const char* kCaption = "Object";
// Side in pixels of the type and wear pictures; both picture labels are fixed to this square and
// every picture is drawn at it.
constexpr int kPictureSize = 48;

// A field's limit for typing, never below what it already holds.
void limit(QLineEdit* field, int typing_limit, const std::string& held) {
  field->setMaxLength(qMax(typing_limit, int(held.size())));
}

QString number_text(long value) { return QString::number(value); }

// Pictures are drawn once per run: browsing and the type buttons show
// them again and again.
QPixmap shown_picture(const std::string& name) {
  // One cache for the whole process, keyed by picture name: the first request draws the picture at
  // kPictureSize and later ones return the stored pixmap.
  static QHash<QString, QPixmap> drawn;
  const QString key = QString::fromStdString(name);
  auto it = drawn.find(key);
  if (it == drawn.end()) it = drawn.insert(key, picture(key, kPictureSize));
  return *it;
}

}  // namespace

// Order matters: build() creates the widgets that fill_fields() writes, and refresh_type() reads
// the type button that fill_fields() has just checked.
TObjDialog::TObjDialog(thornApp& app, TAreaDocument& doc, const TObject& record, long position, QWidget* parent)
    : QDialog(parent), app_(&app), doc_(&doc), position_(position), working_(record) {
  setWindowTitle(QStringLiteral("Object"));
  build();
  fill_fields();
  // Setting up: the dialect's labels and rows, then wear and type.
  const AreaFormat f = file_format();
  extra_box(kExtraBit16384)->setText(QString::fromLatin1(bit16384_label(f)));
  // Without ROM fields the fifth value row is blanked and locked, and the ROM button is disabled.
  if (!has_rom_fields(f)) {
    value_labels_[4]->clear();
    values_[4]->setEnabled(false);
    flag_buttons_[4]->setEnabled(false);
    rom_->setEnabled(false);
  }
  // Runs before refresh_type; it also picks the wear picture and enables or disables the no-remove
  // box.
  enable_wear();
  refresh_type(true);
}

// Read from the settings on every call rather than kept in the dialog.
AreaFormat TObjDialog::file_format() const { return app_->settings().file_format(); }

void TObjDialog::build() {
  name_ = new QLineEdit(this);
  vnum_ = new QLabel(this);
  short_ = new QLineEdit(this);
  long_ = new QLineEdit(this);
  show_as_text_page_line(long_, app_->fixed_font());

  auto* texts = new QGridLayout;
  // The buddy makes the label's & mnemonic move the focus to its field.
  auto add_text_row = [&](int row, const char* label, QLineEdit* field) {
    auto* caption = new QLabel(QString::fromLatin1(label), this);
    caption->setBuddy(field);
    texts->addWidget(caption, row, 0);
    texts->addWidget(field, row, 1);
  };
  add_text_row(0, "&Namelist:", name_);
  texts->addWidget(vnum_, 0, 2);
  add_text_row(1, "&Short Description:", short_);
  add_text_row(2, "Long &Description:", long_);

  // Values.
  auto* values_group = new QGroupBox(QStringLiteral(" Values "), this);
  auto* values_layout = new QGridLayout(values_group);
  // Five value rows, each an editable combo whose typed text is never added to its own list.
  for (int row = 0; row < 5; ++row) {
    value_labels_[size_t(row)] = new QLabel(values_group);
    auto* combo = new QComboBox(values_group);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(16);
    // Type-to-find in the row's list: any part of a word, in any case.
    auto* completer = new QCompleter(combo->model(), combo);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    combo->setCompleter(completer);
    values_[size_t(row)] = combo;
    auto* flg = new QPushButton(QStringLiteral("Flg"), values_group);
    flg->setAutoDefault(false);
    flag_buttons_[size_t(row)] = flg;
    // The row is captured by value, so each Flg button opens the flags of its own row.
    connect(flg, &QPushButton::clicked, this, [this, row] { pick_flags(row); });
    values_layout->addWidget(value_labels_[size_t(row)], row, 0);
    values_layout->addWidget(combo, row, 1);
    values_layout->addWidget(flg, row, 2);
  }

  // Type of object.
  auto* type_group = new QGroupBox(QStringLiteral(" &Type of object "), this);
  auto* type_layout = new QGridLayout(type_group);
  types_ = new QButtonGroup(this);
  int index = 0;
  for (const TypeButton& button : type_buttons()) {
    auto* radio = new QRadioButton(QString::fromLatin1(button.label), type_group);
    // The button id is the type number, which checkedId() later returns; "Other" gets
    // kOtherTypeCode.
    types_->addButton(radio, button.number);
    // Four buttons to a grid row: the sixth button (index 5) lands at row 1, column 1.
    type_layout->addWidget(radio, index / 4, index % 4);
    ++index;
  }
  auto* other = new QRadioButton(QStringLiteral("Other"), type_group);
  types_->addButton(other, kOtherTypeCode);
  type_field_ = new QLineEdit(type_group);
  type_field_->setMaxLength(31);
  cust_ = new QPushButton(QStringLiteral("Cust"), type_group);
  cust_->setAutoDefault(false);
  // The first grid row after the type buttons: with 8 buttons (8+3)/4 = 2, with 9 it is 3.
  const int other_row = (index + 3) / 4;
  type_layout->addWidget(other, other_row, 0);
  type_layout->addWidget(type_field_, other_row, 1, 1, 2);
  type_layout->addWidget(cust_, other_row, 3);
  type_picture_ = new QLabel(this);
  type_picture_->setFixedSize(kPictureSize, kPictureSize);
  connect(types_, &QButtonGroup::buttonClicked, this, [this] { type_clicked(); });
  // editingFinished fires on Return or when the field loses the focus.
  connect(type_field_, &QLineEdit::editingFinished, this, &TObjDialog::type_field_left);
  connect(cust_, &QPushButton::clicked, this, &TObjDialog::define_type);

  // Wielding.
  auto* wear_group = new QGroupBox(QStringLiteral(" &Wielding "), this);
  auto* wear_layout = new QGridLayout(wear_group);
  index = 0;
  for (const WearBox& box : wear_boxes()) {
    auto* check = new QCheckBox(QString::fromLatin1(box.label), wear_group);
    wear_boxes_[size_t(index)] = check;
    wear_layout->addWidget(check, index / 4, index % 4);
    // The take box changes which other wear boxes may be used; every other box only redraws the
    // wear picture.
    if (box.bit == kWearTake)
      connect(check, &QCheckBox::clicked, this, &TObjDialog::enable_wear);
    else
      connect(check, &QCheckBox::clicked, this, &TObjDialog::show_wear_picture);
    ++index;
  }
  wear_picture_label_ = new QLabel(this);
  wear_picture_label_->setFixedSize(kPictureSize, kPictureSize);

  // Object flags.
  auto* extra_group = new QGroupBox(QStringLiteral(" Object &Flags "), this);
  auto* extra_layout = new QGridLayout(extra_group);
  index = 0;
  for (const ExtraBox& box : extra_boxes()) {
    auto* check = new QCheckBox(QString::fromLatin1(box.label), extra_group);
    extra_boxes_[size_t(index)] = check;
    extra_layout->addWidget(check, index / 4, index % 4);
    ++index;
  }

  // Weight and cost.
  weight_ = new QLineEdit(this);
  cost_ = new QLineEdit(this);
  auto* amounts = new QHBoxLayout;
  auto* weight_label = new QLabel(QStringLiteral("Weight:"), this);
  weight_label->setBuddy(weight_);
  auto* cost_label = new QLabel(QStringLiteral("Cost:"), this);
  cost_label->setBuddy(cost_);
  amounts->addWidget(weight_label);
  amounts->addWidget(weight_);
  amounts->addWidget(cost_label);
  amounts->addWidget(cost_);

  // Applies.
  applies_ = new QListWidget(this);
  applies_->setSelectionMode(QAbstractItemView::SingleSelection);
  by_ = new QLineEdit(this);
  // The "By:" field accepts only what kModifierField allows.
  take_only_numbers(by_, kModifierField);
  auto* apply_add = new QPushButton(QStringLiteral("Add"), this);
  auto* apply_del = new QPushButton(QStringLiteral("Del"), this);
  auto* applies_label = new QLabel(QStringLiteral("&Applies:"), this);
  applies_label->setBuddy(applies_);
  auto* apply_layout = new QGridLayout;
  apply_layout->addWidget(applies_label, 0, 0, 1, 2);
  apply_layout->addWidget(applies_, 1, 0, 1, 2);
  apply_layout->addWidget(new QLabel(QStringLiteral("By:"), this), 2, 0);
  apply_layout->addWidget(by_, 2, 1);
  auto* apply_buttons = new QHBoxLayout;
  apply_buttons->addWidget(apply_add);
  apply_buttons->addWidget(apply_del);
  apply_layout->addLayout(apply_buttons, 3, 0, 1, 2);
  // Changing the selection first commits the "By:" value of the apply that was selected before.
  connect(applies_, &QListWidget::itemSelectionChanged, this, &TObjDialog::apply_selected);
  connect(apply_add, &QPushButton::clicked, this, &TObjDialog::add_apply);
  connect(apply_del, &QPushButton::clicked, this, &TObjDialog::delete_apply);

  // Extra descriptions.
  extras_ = new QListWidget(this);
  auto* extra_add = new QPushButton(QStringLiteral("Add"), this);
  auto* extra_del = new QPushButton(QStringLiteral("Del"), this);
  auto* extra_edit = new QPushButton(QStringLiteral("Edit"), this);
  auto* extras_label = new QLabel(QStringLiteral("E&xtra Descr:"), this);
  extras_label->setBuddy(extras_);
  auto* extra_desc_layout = new QVBoxLayout;
  extra_desc_layout->addWidget(extras_label);
  extra_desc_layout->addWidget(extras_);
  auto* extra_buttons = new QHBoxLayout;
  extra_buttons->addWidget(extra_add);
  extra_buttons->addWidget(extra_del);
  extra_buttons->addWidget(extra_edit);
  extra_desc_layout->addLayout(extra_buttons);
  connect(extra_add, &QPushButton::clicked, this, &TObjDialog::add_extra);
  connect(extra_del, &QPushButton::clicked, this, &TObjDialog::delete_extra);
  connect(extra_edit, &QPushButton::clicked, this, &TObjDialog::edit_extra);
  connect(extras_, &QListWidget::itemDoubleClicked, this, &TObjDialog::edit_extra);
  // With autoDefault off these buttons never become the dialog's default button, which Return
  // presses.
  for (QPushButton* button : {apply_add, apply_del, extra_add, extra_del, extra_edit}) button->setAutoDefault(false);

  // Browsing, ROM and the dialog buttons.
  auto* previous = new QPushButton(QStringLiteral("&<<"), this);
  auto* next = new QPushButton(QStringLiteral("&>>"), this);
  rom_ = new QPushButton(QStringLiteral("&ROM"), this);
  for (QPushButton* button : {previous, next, rom_}) button->setAutoDefault(false);
  connect(previous, &QPushButton::clicked, this, &TObjDialog::browse_previous);
  connect(next, &QPushButton::clicked, this, &TObjDialog::browse_next);
  connect(rom_, &QPushButton::clicked, this, &TObjDialog::edit_rom_fields);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  // Routed to this class's accept(), which stores before closing.
  connect(buttons, &QDialogButtonBox::accepted, this, &TObjDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopicObject); });
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(previous);
  bottom->addWidget(next);
  bottom->addWidget(rom_);
  bottom->addStretch(1);
  bottom->addWidget(buttons);

  // Placing it all.
  auto* left = new QVBoxLayout;
  left->addWidget(values_group);
  auto* type_row = new QHBoxLayout;
  type_row->addWidget(type_group, 1);
  type_row->addWidget(type_picture_, 0, Qt::AlignTop);
  left->addLayout(type_row);
  auto* wear_row = new QHBoxLayout;
  wear_row->addWidget(wear_group, 1);
  wear_row->addWidget(wear_picture_label_, 0, Qt::AlignTop);
  left->addLayout(wear_row);
  left->addWidget(extra_group);
  left->addLayout(amounts);
  auto* right = new QVBoxLayout;
  right->addLayout(apply_layout);
  right->addLayout(extra_desc_layout);
  auto* middle = new QHBoxLayout;
  // The left column gets three times the stretch of the applies and extra-description column.
  middle->addLayout(left, 3);
  middle->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(texts);
  layout->addLayout(middle, 1);
  layout->addLayout(bottom);
}

// Null when no button has that number.
QAbstractButton* TObjDialog::type_button(int number) const { return types_->button(number); }

// wear_boxes_[i] was built from wear_boxes()[i], so the index found in the table picks the
// checkbox; a bit missing from the table gives nullptr.
QCheckBox* TObjDialog::wear_box(uint32_t bit) const {
  for (size_t i = 0; i < wear_boxes().size(); ++i)
    if (wear_boxes()[i].bit == bit) return wear_boxes_[i];
  return nullptr;
}

// Same lookup as wear_box, over the object-flag table.
QCheckBox* TObjDialog::extra_box(uint32_t bit) const {
  for (size_t i = 0; i < extra_boxes().size(); ++i)
    if (extra_boxes()[i].bit == bit) return extra_boxes_[i];
  return nullptr;
}

// The loaded type name, item type and values are kept so store() can derive the type and let
// unchanged values pass without checks.
void TObjDialog::fill_fields() {
  loaded_type_name_ = working_.type_name;
  loaded_item_type_ = working_.item_type;
  limit(name_, 255, working_.name);
  name_->setText(to_qt(working_.name));
  vnum_->setText(number_text(working_.vnum));
  limit(short_, 255, working_.short_descr);
  short_->setText(to_qt(working_.short_descr));
  limit(long_, 2048, working_.long_descr);
  long_->setText(to_qt(working_.long_descr));
  // Shows the start of long texts rather than their end.
  for (QLineEdit* field : {name_, short_, long_}) field->setCursorPosition(0);

  // Radio buttons in a group cannot all be cleared while it is exclusive.
  types_->setExclusive(false);
  for (QAbstractButton* button : types_->buttons()) button->setChecked(false);
  // A type with no button of its own leaves every button unchecked.
  if (QAbstractButton* button = types_->button(type_button_for(working_.item_type))) button->setChecked(true);
  types_->setExclusive(true);
  // At least 31 characters, more when the held type name is longer.
  type_field_->setMaxLength(qMax(31, int(working_.type_name.size())));
  type_field_->setText(to_qt(working_.type_name));
  type_name_ = working_.type_name;

  // A box is checked when the record has its bit; bits outside the table stay untouched in the
  // copy, because store() changes only table bits.
  for (size_t i = 0; i < wear_boxes().size(); ++i)
    wear_boxes_[i]->setChecked((working_.wear_flags & wear_boxes()[i].bit) != 0);
  for (size_t i = 0; i < extra_boxes().size(); ++i)
    extra_boxes_[i]->setChecked((working_.extra_flags & extra_boxes()[i].bit) != 0);
  show_number(weight_, working_.weight, kWeightField);
  show_number(cost_, working_.cost, kCostField);
  loaded_values_ = working_.values;

  {
    // Without the blocker, clearing the list would fire apply_selected, which would commit "By:"
    // into the new record's applies at the old selection index.
    const QSignalBlocker blocker(applies_);
    applies_->clear();
    for (const TAffect& apply : working_.applies)
      applies_->addItem(QString::fromStdString(apply_location_name(apply.location)));
  }
  selected_apply_ = -1;
  by_->clear();
  extras_->clear();
  for (const TExtraDescr& extra : working_.extra_descrs) extras_->addItem(to_qt(extra.keyword));
}

// Whether the take box is checked, together with the dialect, decides which wear boxes are
// enabled.
void TObjDialog::enable_wear() {
  const bool take = wear_box(kWearTake)->isChecked();
  for (size_t i = 0; i < wear_boxes().size(); ++i)
    wear_boxes_[i]->setEnabled(wear_box_enabled(wear_boxes()[i].bit, take, file_format()));
  show_wear_picture();
}

// The picture follows the boxes as they stand on screen, not the copy's stored flags.
void TObjDialog::show_wear_picture() {
  uint32_t mask = 0;
  for (size_t i = 0; i < wear_boxes().size(); ++i)
    if (wear_boxes_[i]->isChecked()) mask |= wear_boxes()[i].bit;
  const WearPicture shown = wear_picture(mask);
  wear_picture_ = shown.picture;
  // Some wear combinations disable the no-remove box, as wear_picture reports.
  extra_box(kExtraNoRemove)->setEnabled(shown.no_remove_enabled);
  wear_picture_label_->setPixmap(shown_picture(wear_picture_name(shown.picture)));
}

// A row whose text line_text rejects keeps the value the copy already holds.
void TObjDialog::type_clicked() {
  // What was typed into the rows goes with the object to its new type.
  for (int row = 0; row < kObjectValueCount; ++row)
    if (auto text = line_text(values_[size_t(row)]->currentText(), working_.values[size_t(row)]))
      working_.values[size_t(row)] = *text;
  refresh_type(true);
}

// Leaving the field with the name unchanged does nothing, so the rows are not rebuilt needlessly.
void TObjDialog::type_field_left() {
  if (from_qt(type_field_->text()) == type_name_) return;
  type_clicked();
}

void TObjDialog::refresh_type(bool set_values) {
  const int checked = types_->checkedId();
  // No checked button (id -1) is treated as "Other".
  type_code_ = (checked < 0) ? kOtherTypeCode : checked;
  if (type_code_ != kOtherTypeCode) {
    // A listed type shows its library name and locks the field; only "Other" lets the name be
    // typed.
    type_field_->setText(to_qt(app_->settings().library().TypeName(type_code_)));
    type_field_->setEnabled(false);
  } else {
    type_field_->setEnabled(true);
  }
  // For "Other" this is the typed name, which then selects the row meanings below.
  type_name_ = from_qt(type_field_->text());

  TLibrary& database = app_->settings().library();
  // Only the dialect's rows are relabelled and given new lists; the fifth row of a non-ROM dialect
  // keeps the label the constructor cleared.
  const int rows = value_rows(file_format());
  for (int row = 0; row < rows; ++row) {
    QComboBox* combo = values_[size_t(row)];
    value_labels_[size_t(row)]->setText(to_qt(database.ValueMeaning(type_name_, row)));
    // Blocks the combo's signals while its list is replaced.
    const QSignalBlocker blocker(combo);
    combo->clear();
    const ValueRule rule = value_rule(database, file_format(), type_name_, row);
    QStringList words;
    for (const std::string& word : rule.words) words.append(to_qt(word));
    combo->addItems(words);
    // Drops the previous type's validator; only rows whose rule is a number get a new one.
    combo->lineEdit()->setValidator(nullptr);
    std::string name;
    if (rule.form == ValueRule::Number) take_only_numbers(combo->lineEdit(), value_number_field(row, rule.meaning, name));
    flag_buttons_[size_t(row)]->setEnabled(rule.form == ValueRule::Flags);
  }
  // Every row gets its text; with set_values false the rows are left empty for the caller to
  // refill.
  for (int row = 0; row < kObjectValueCount; ++row) {
    QComboBox* combo = values_[size_t(row)];
    const std::string& value = working_.values[size_t(row)];
    combo->lineEdit()->setMaxLength(qMax(31, int(value.size())));
    combo->setEditText(set_values ? to_qt(value) : QString());
  }
  type_picture_->setPixmap(shown_picture(item_type_picture(type_code_)));
  // In TFC 1.x the bit-16384 box is usable only while the type code is 9.
  if (file_format() == AreaFormat::TFC1) extra_box(kExtraBit16384)->setEnabled(type_code_ == 9);
}

// Shows the message, then puts the focus on the field to correct.
void TObjDialog::refuse(QWidget* field, const std::string& text) {
  app_->ui().error(kCaption, text);
  field->setFocus();
}

// Rows are checked in order and each accepted text is written into the copy at once, so when a
// later row is refused the earlier rows are already updated.
bool TObjDialog::validate_values() {
  TLibrary& database = app_->settings().library();
  for (int row = 0; row < kObjectValueCount; ++row) {
    QComboBox* combo = values_[size_t(row)];
    const std::optional<std::string> text = line_text(combo->currentText(), working_.values[size_t(row)]);
    if (!text) {
      refuse(combo, kNotLatin1Message);
      return false;
    }
    // What the record held passes as it is: only typed values are checked.
    const bool held = *text == loaded_values_[size_t(row)];
    const ValueRule rule = value_rule(database, file_format(), type_name_, row);
    // Example: a row whose rule is a number, holding "12" when loaded, passes even if it would not
    // fit; typing "12x" there is refused.
    if (!held && !value_fits_number(rule, *text)) {
      std::string name;
      refuse(combo, number_refusal(value_number_field(row, rule.meaning, name)));
      return false;
    }
    // A value outside the server's list is only warned about: answering Yes keeps it.
    if (!held && !value_in_server_list(rule, *text)) {
      system_beep();
      if (!app_->ui().ask_yes_no(kCaption, unlisted_value_question(rule, *text))) {
        combo->setFocus();
        return false;
      }
    }
    // A value the BRG database lacks may be added; declining is allowed only in dialects that keep
    // unlisted words.
    if (!held && value_needs_adding(database, type_name_, row, *text)) {
      const std::string meaning = database.ValueMeaning(type_name_, row);
      system_beep();
      const bool add = app_->ui().ask_yes_no(
          kCaptionBRG, brg::format("%s is not defined in the BRG database as a valid %s.  Would you like to add it "
                                   "permanently?",
                                   text->c_str(), meaning.c_str()));
      if (!add && !keeps_unlisted_word(file_format())) {
        combo->setFocus();
        return false;
      }
      if (add) {
        // Text the database cannot store is refused with the message returned.
        if (auto unsafe = unsafe_database_text(*text)) {
          refuse(combo, *unsafe);
          return false;
        }
        // Asks for a number of up to 15 characters, "0" by default; cancelling stops the whole
        // store.
        const std::optional<std::string> answer =
            app_->ui().input_line("Add a list item", brg::format("Merc translation for %s:", text->c_str()), "0", 15);
        if (!answer) {
          combo->setFocus();
          return false;
        }
        // Only the leading number of the answer counts; an answer with none stores 0.
        database.AddListItem(meaning, *text, int32_t(leading_decimal(*answer).value_or(0)));
      }
    }
    working_.values[size_t(row)] = *text;
  }
  return true;
}

// With no valid selection there is nothing to commit, so it succeeds; otherwise take_number
// reports a refused "By:" itself and returns false.
bool TObjDialog::keep_modifier() {
  if (selected_apply_ < 0 || size_t(selected_apply_) >= working_.applies.size()) return true;
  return take_number(by_, kModifierField, working_.applies[size_t(selected_apply_)].modifier, app_->ui(), kCaption);
}

// Every check runs before the name, descriptions, type and flags are written, and a refusal
// returns false with the document unchanged.
bool TObjDialog::store() {
  TildeWatch tildes;
  // As when the type field loses the focus: a typed type name takes effect.
  type_field_left();
  const std::optional<std::string> name = line_text(name_->text(), working_.name);
  // The comma expression shows the error, then returns false.
  if (!name) return refuse(name_, kNotLatin1Message), false;
  const std::optional<std::string> short_descr = line_text(short_->text(), working_.short_descr);
  if (!short_descr) return refuse(short_, kNotLatin1Message), false;
  const std::optional<std::string> long_descr = line_text(long_->text(), working_.long_descr);
  if (!long_descr) return refuse(long_, kNotLatin1Message), false;
  if (!database_text(type_field_->text())) return refuse(type_field_, kNotLatin1Message), false;
  // The ROM 2.4 layout writes the type name as one word of the record.
  if (dialect(file_format()).rom24_layout && type_name_.find_first_of(" \t") != std::string::npos)
    return refuse(type_field_, "The type name must be a single word in ROM 2.4 areas."), false;
  if (!validate_values()) return false;
  if (!take_number(weight_, kWeightField, working_.weight, app_->ui(), kCaption) ||
      !take_number(cost_, kCostField, working_.cost, app_->ui(), kCaption) || !keep_modifier())
    return false;

  working_.name = *name;
  working_.short_descr = *short_descr;
  working_.long_descr = *long_descr;
  // A real type button gives the item type directly; "Other" or no button derives it from the
  // library, the typed name and what was loaded.
  const int checked = types_->checkedId();
  if (checked > 0 && checked != kOtherTypeCode)
    working_.item_type = int16_t(checked);
  else
    working_.item_type =
        item_type_without_button(app_->settings().library(), type_name_, loaded_type_name_, loaded_item_type_);
  working_.type_name = type_name_;
  // Only the bits in the box table are set or cleared; any other wear bit in the record is kept.
  for (size_t i = 0; i < wear_boxes().size(); ++i) {
    if (wear_boxes_[i]->isChecked())
      working_.wear_flags |= wear_boxes()[i].bit;
    else
      working_.wear_flags &= ~wear_boxes()[i].bit;
  }
  for (size_t i = 0; i < extra_boxes().size(); ++i) {
    if (extra_boxes_[i]->isChecked())
      working_.extra_flags |= extra_boxes()[i].bit;
    else
      working_.extra_flags &= ~extra_boxes()[i].bit;
  }

  const bool adding = position_ < 0;
  {
    // The braces end the edit step before the tilde notice is shown, so the whole save is one undo
    // step.
    EditStep step(*doc_, brg::format(adding ? "Add Object #%d" : "Edit Object #%d", int(working_.vnum)));
    store_object(*doc_, working_, position_);
  }
  tildes.tell(this, app_->ui(), kCaption);
  // A new object is stored at the end, so its index becomes the last one and later stores edit it
  // instead of adding again.
  if (adding) position_ = long(doc_->objects.size()) - 1;
  // From now on the stored values count as held, so they pass validate_values unchecked.
  loaded_type_name_ = working_.type_name;
  loaded_item_type_ = working_.item_type;
  loaded_values_ = working_.values;
  return true;
}

void TObjDialog::accept() {
  if (!store()) return;
  QDialog::accept();
}

// A new object counts as one past the end: with 10 objects, step -1 goes to index 9 and +1 beeps;
// from index 9, +1 gives 10 and beeps.
void TObjDialog::browse(int step) {
  const long here = position_ < 0 ? long(doc_->objects.size()) : position_;
  const long target = here + step;
  if (target < 0 || target >= long(doc_->objects.size())) {
    system_beep();
    return;
  }
  // The current object is stored before moving; a refusal keeps the dialog where it is.
  if (!store()) return;
  const TObject* next = doc_->objects.at(target);
  if (!next) return;
  position_ = target;
  // The copy becomes the object at the target, and the fields, wear and type rows are all reloaded
  // from it.
  working_ = *next;
  fill_fields();
  enable_wear();
  refresh_type(true);
}

// The previous apply's "By:" is committed before the selection changes.
void TObjDialog::apply_selected() {
  if (!keep_modifier()) {
    // The apply whose "By:" was refused stays selected for mending.
    const QSignalBlocker blocker(applies_);
    // Blocked so that restoring the row does not call this method again.
    applies_->setCurrentRow(selected_apply_);
    return;
  }
  const QList<QListWidgetItem*> chosen = applies_->selectedItems();
  // selected_apply_ is -1 when nothing is selected.
  selected_apply_ = chosen.isEmpty() ? -1 : applies_->row(chosen.front());
  if (selected_apply_ >= 0 && size_t(selected_apply_) < working_.applies.size())
    show_number(by_, working_.applies[size_t(selected_apply_)].modifier, kModifierField);
  else
    by_->clear();
}

// The current "By:" is committed first; a location of 0 or below means none was chosen.
void TObjDialog::add_apply() {
  if (!keep_modifier()) return;
  int location = -1;
  TApplyDialog dialog(*app_, location, this);
  if (dialog.exec() != QDialog::Accepted || location <= 0) return;
  // A new apply starts with modifier 0.
  working_.applies.push_back(TAffect{int16_t(location), 0});
  const QSignalBlocker blocker(applies_);
  applies_->addItem(QString::fromStdString(apply_location_name(location)));
}

// Beeps when no apply is selected.
void TObjDialog::delete_apply() {
  if (selected_apply_ < 0 || size_t(selected_apply_) >= working_.applies.size()) {
    system_beep();
    return;
  }
  working_.applies.erase(working_.applies.begin() + selected_apply_);
  const QSignalBlocker blocker(applies_);
  // takeItem hands the item over, so it is deleted here.
  delete applies_->takeItem(selected_apply_);
  // The first line takes the selection; none is left when the list is empty.
  if (working_.applies.empty()) {
    selected_apply_ = -1;
    by_->clear();
    return;
  }
  selected_apply_ = 0;
  applies_->setCurrentRow(0);
  show_number(by_, working_.applies.front().modifier, kModifierField);
}

// The description is added only when the dialog is accepted.
void TObjDialog::add_extra() {
  TExtraDescr extra;
  TExtraDialog dialog(*app_, extra, this);
  if (dialog.exec() != QDialog::Accepted) return;
  working_.extra_descrs.push_back(extra);
  extras_->addItem(to_qt(extra.keyword));
}

// The current row must also be selected; otherwise it beeps. On acceptance the list line shows the
// new keyword.
void TObjDialog::edit_extra() {
  const int row = extras_->currentRow();
  if (row < 0 || size_t(row) >= working_.extra_descrs.size() || !extras_->currentItem()->isSelected()) {
    system_beep();
    return;
  }
  TExtraDescr& extra = working_.extra_descrs[size_t(row)];
  TExtraDialog dialog(*app_, extra, this);
  if (dialog.exec() != QDialog::Accepted) return;
  extras_->item(row)->setText(to_qt(extra.keyword));
}

// Unlike editing, a missing selection is ignored without a beep.
void TObjDialog::delete_extra() {
  const int row = extras_->currentRow();
  if (row < 0 || size_t(row) >= working_.extra_descrs.size() || !extras_->currentItem()->isSelected()) return;
  working_.extra_descrs.erase(working_.extra_descrs.begin() + row);
  delete extras_->takeItem(row);
}

// The row's text, cut to 127 characters, gives the starting mask; the picker works on a copy of
// the database, which is committed only when it is accepted.
void TObjDialog::pick_flags(int row) {
  QComboBox* combo = values_[size_t(row)];
  const std::string old_text = from_qt(combo->currentText().left(127));
  const uint32_t old_mask = flags_from_text(old_text);
  uint32_t mask = old_mask;
  std::unique_ptr<TObjTypeLibrary> copy = working_database(*app_);
  TFlagDialog picker(*app_, *copy, app_->settings().library().ValueMeaning(type_name_, row), mask, file_format(), this);
  if (picker.exec() != QDialog::Accepted) return;
  commit_database(*app_, *copy);
  // An unchanged choice leaves the text as typed ("15" stays "15").
  combo->setEditText(to_qt(picked_flags_text(from_qt(combo->currentText()), old_mask, mask, file_format())));
}

// The ROM fields are edited on a copy that replaces the working copy only on acceptance; the main
// fields are not reloaded, and store() later writes their contents over the matching members.
void TObjDialog::edit_rom_fields() {
  TObject copy = working_;
  TRomObjectDialog dialog(*app_, copy, this);
  if (dialog.exec() == QDialog::Accepted) working_ = copy;
}

// The type library is edited on a copy committed only when accepted; the rows are rebuilt empty
// and refilled from the saved texts, not from the copy, so values typed but not yet stored
// survive.
void TObjDialog::define_type() {
  // The rows keep what they show through the new layout.
  std::array<QString, kObjectValueCount> texts;
  for (int row = 0; row < kObjectValueCount; ++row) texts[size_t(row)] = values_[size_t(row)]->currentText();
  std::unique_ptr<TObjTypeLibrary> copy = working_database(*app_);
  TCustObjectDialog dialog(*app_, type_name_, *copy, this);
  if (dialog.exec() != QDialog::Accepted) return;
  commit_database(*app_, *copy);
  refresh_type(false);
  for (int row = 0; row < kObjectValueCount; ++row) values_[size_t(row)]->setEditText(texts[size_t(row)]);
}

}  // namespace brg::app
