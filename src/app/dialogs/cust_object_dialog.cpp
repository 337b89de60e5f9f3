/*
 * Edits one object type of a working copy of the flag and type database. There are five rows, each
 * holding a prompt and F/L/W kind buttons, plus a test panel that mirrors the prompts. write_row
 * stores a row in the database each time it is edited, and once for every row when the dialog is
 * built. accept refuses bad type names and prompt texts. It stores the numeric type only when the
 * type already has data, and it keeps the dialog open on any refusal.
 */
#include "app/dialogs/cust_object_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/database_names.h"
#include "app/dialogs/latin1_fields.h"
#include "app/dialogs/record_fields.h"
#include "core/flagdb/type_library.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr int kTopicDefineType = 23018;
constexpr const char* kCaption = "Define Object Type";
// Item type numbers of three digits at most.
constexpr NumberField kNumberField{"The numeric type", 0, 999};

}  // namespace

TCustObjectDialog::TCustObjectDialog(thornApp& app, const std::string& type_name, TLibrary& database,
                                     QWidget* parent)
    : QDialog(parent), app_(&app), type_name_(type_name), database_(&database), number_(new QLineEdit(this)) {
  setWindowTitle(QStringLiteral("Define Object Type"));

  auto* rows_layout = new QGridLayout;
  auto* test_group = new QGroupBox(QStringLiteral(" Test "), this);
  auto* test_layout = new QGridLayout(test_group);
  // One row per value V0 to V4.
  for (int i = 0; i < 5; ++i) {
    Row& row = rows_[size_t(i)];
    const std::string meaning = database.ValueMeaning(type_name, i);
    row.prompt = new QLineEdit(this);
    // Allows at least 31 characters, or more when the stored meaning is already longer, so it is
    // never cut on display.
    row.prompt->setMaxLength(qMax(31, int(meaning.size())));
    row.prompt->setText(to_qt(meaning));
    // About 16 'm' widths wide.
    row.prompt->setMinimumWidth(row.prompt->fontMetrics().horizontalAdvance(QLatin1Char('m')) * 16);
    row.kinds = new QButtonGroup(this);
    auto* label = new QLabel(QStringLiteral("V%1 Prompt").arg(i), this);
    label->setBuddy(row.prompt);
    rows_layout->addWidget(label, i, 0);
    rows_layout->addWidget(row.prompt, i, 1);
    int column = 2;
    // The button ids are the kind constants themselves, so checkedId() gives the kind directly.
    for (const auto& [text, kind] : {std::pair{"F", int(kValueFlag)}, {"L", int(kValueList)}, {"W", int(kValueWord)}}) {
      auto* button = new QRadioButton(QString::fromLatin1(text), this);
      row.kinds->addButton(button, kind);
      rows_layout->addWidget(button, i, column++);
    }
    // A stored kind with no matching button leaves the row unchecked, and checkedId() then gives
    // -1.
    if (QAbstractButton* button = row.kinds->button(database.ValueKind(type_name, i))) button->setChecked(true);

    row.test_label = new QLabel(test_group);
    auto* test_list = new QComboBox(test_group);
    row.test_flag = new QPushButton(QStringLiteral("Flg"), test_group);
    row.test_flag->setAutoDefault(false);
    test_layout->addWidget(row.test_label, i, 0);
    test_layout->addWidget(test_list, i, 1);
    test_layout->addWidget(row.test_flag, i, 2);
    // Only shows a notice; no flag list is opened.
    connect(row.test_flag, &QPushButton::clicked, this, [this] {
      app_->ui().inform(kCaptionBRGNoDot, "This will bring up a list of valid flags for this value");
    });
    // textEdited fires only on user edits, not on the setText above, so the rows are written once
    // by the loop at the end instead.
    connect(row.prompt, &QLineEdit::textEdited, this, [this, i] { write_row(i); });
    connect(row.kinds, &QButtonGroup::buttonClicked, this, [this, i] { write_row(i); });
  }

  // With no type data the field is left unfilled, and accept then never stores a number.
  if (TTypeData* data = database.TypeData(type_name))
    show_number(number_, data->number, kNumberField);
  else
    take_only_numbers(number_, kNumberField);

  auto* type_line = new QHBoxLayout;
  type_line->addWidget(new QLabel(QStringLiteral("Object type:"), this));
  type_line->addWidget(new QLabel(to_qt(type_name), this), 1);
  auto* number_label = new QLabel(QStringLiteral("Numeric Type:"), this);
  number_label->setBuddy(number_);
  type_line->addWidget(number_label);
  type_line->addWidget(number_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TCustObjectDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopicDefineType); });

  auto* top = new QHBoxLayout;
  top->addLayout(rows_layout);
  top->addWidget(test_group);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(type_line);
  layout->addLayout(top);
  layout->addWidget(buttons);

  // Brings every test label and Flg button in line with its row, and writes the current values to
  // the database copy.
  for (int i = 0; i < 5; ++i) write_row(i);
}

// Answers null when the kind is not one of the three button ids.
QAbstractButton* TCustObjectDialog::kind_button(int row, int kind) const { return rows_[size_t(row)].kinds->button(kind); }

void TCustObjectDialog::write_row(int i) {
  Row& row = rows_[size_t(i)];
  const int kind = row.kinds->checkedId();  // -1 when none is checked
  // A kind of -1 is passed on as it is when no button is checked.
  database_->SetValueMeaning(type_name_, i, from_qt(row.prompt->text()), kind);
  row.test_label->setText(row.prompt->text());
  // The test flag button is enabled only for the "F" kind.
  row.test_flag->setEnabled(kind == kValueFlag);
}

void TCustObjectDialog::accept() {
  // Names that brg.ini could not read back are refused before they are kept.
  if (std::optional<std::string> problem = bad_type_name(*database_, type_name_)) {
    app_->ui().error(kCaption, *problem);
    return;
  }
  for (int i = 0; i < 5; ++i) {
    QLineEdit* prompt = rows_[size_t(i)].prompt;
    std::optional<std::string> text = database_text(prompt->text());
    // When database_text gives nothing, the not-Latin-1 message is shown. Otherwise the text is
    // checked for characters brg.ini cannot hold.
    std::optional<std::string> problem = text ? unsafe_database_text(*text) : std::string(kNotLatin1Message);
    if (problem) {
      app_->ui().error(kCaption, *problem);
      prompt->setFocus();
      return;
    }
  }
  if (TTypeData* data = database_->TypeData(type_name_)) {
    // Starts from the stored number, which is overwritten only when take_number succeeds.
    int16_t number = data->number;
    if (!take_number(number_, kNumberField, number, app_->ui(), kCaption)) return;
    data->number = number;
  }
  QDialog::accept();
}

}  // namespace brg::app
