/*
 * Shows one category's flags from FlagPickerModel as a multi-select list, keeps the model's
 * choices in step with the list's selection, and writes the model's result to the caller's mask on
 * OK. The caret line fills the Flag and Meaning fields. Define Flag and Purge Flag send those
 * fields to the model, which changes the working database and refills itself; refill() then
 * rebuilds the list. Typing in either field makes Define Flag the default button, and moving the
 * caret gives that role back to OK.
 */
#include "app/dialogs/flag_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/flag_picker_model.h"
#include "app/dialogs/latin1_fields.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr int kTopicFlags = 22001;
constexpr int kMeaningLimit = 63;

}  // namespace

TFlagDialog::TFlagDialog(thornApp& app, TLibrary& database, const std::string& category, uint32_t& mask,
                         AreaFormat format, QWidget* parent)
    : QDialog(parent),
      app_(&app),
      mask_(&mask),
      model_(std::make_unique<FlagPickerModel>(database, category, mask, format)),
      list_(new QListWidget(this)),
      flag_(new QLineEdit(this)),
      meaning_(new QLineEdit(this)),
      define_(new QPushButton(QStringLiteral("&Define Flag"), this)),
      purge_(new QPushButton(QStringLiteral("&Purge Flag"), this)) {
  setWindowTitle(QStringLiteral("Flags"));
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  flag_->setMaxLength(15);
  meaning_->setMaxLength(kMeaningLimit);

  auto* advanced = new QGroupBox(QStringLiteral(" Advanced "), this);
  auto* advanced_layout = new QHBoxLayout(advanced);
  advanced_layout->addWidget(define_);
  advanced_layout->addWidget(purge_);

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("&Flag:"), flag_);
  fields->addRow(QStringLiteral("&Meaning:"), meaning_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &TFlagDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopicFlags); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(fields);
  layout->addWidget(advanced);
  layout->addWidget(buttons);

  connect(list_, &QListWidget::itemSelectionChanged, this, &TFlagDialog::selection_changed);
  connect(list_, &QListWidget::currentRowChanged, this, &TFlagDialog::show_caret_line);
  // Once the user types, Enter presses Define Flag instead of OK.
  connect(flag_, &QLineEdit::textEdited, this, [this] { define_->setDefault(true); });
  connect(meaning_, &QLineEdit::textEdited, this, [this] { define_->setDefault(true); });
  connect(define_, &QPushButton::clicked, this, &TFlagDialog::define_flag);
  connect(purge_, &QPushButton::clicked, this, &TFlagDialog::purge_flag);
  refill();
}

TFlagDialog::~TFlagDialog() = default;

void TFlagDialog::refill() {
  {
    // Blocking signals keeps clear() and setSelected from reaching selection_changed, which would
    // otherwise copy half-built selections into the model.
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (const FlagPickerModel::Line& line : model_->lines()) {
      auto* item = new QListWidgetItem(to_qt(line.name), list_);
      item->setData(Qt::UserRole, uint(line.value));
      item->setSelected(line.selected);
    }
    // The caret starts on the first line without changing the choice.
    if (list_->count() > 0) list_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  }
  show_caret_line();
}

void TFlagDialog::selection_changed() {
  // Copies the selection by row index, which holds only because refill() builds the rows in the
  // order of model_->lines().
  for (int row = 0; row < list_->count(); ++row) model_->set_selected(size_t(row), list_->item(row)->isSelected());
  show_caret_line();
}

void TFlagDialog::show_caret_line() {
  const int row = list_->currentRow();
  // With no current row (-1, for example in an empty list), the fields keep their text.
  if (row >= 0 && size_t(row) < model_->lines().size()) {
    flag_->setText(to_qt(model_->flag_text(size_t(row))));
    const std::string& name = model_->lines()[size_t(row)].name;
    // The limit is raised to the name's length so that a longer existing name shows whole.
    meaning_->setMaxLength(qMax(kMeaningLimit, int(name.size())));
    meaning_->setText(to_qt(name));
  }
  // Moving the caret makes OK the default again, undoing the switch that typing made.
  ok_->setDefault(true);
}

void TFlagDialog::define_flag() {
  const std::optional<std::string> meaning = database_text(meaning_->text());
  if (!meaning) {
    app_->ui().error(kCaptionBRG, kNotLatin1Message);
    meaning_->setFocus();
    return;
  }
  // If the database refuses, the list stays as it was and the fields keep their text for another
  // try.
  if (!model_->define_flag(from_qt(flag_->text()), *meaning)) {
    app_->ui().error(kCaptionBRG, "Could not add flag.");
    return;
  }
  refill();
}

void TFlagDialog::purge_flag() {
  if (!model_->purge_flag(from_qt(flag_->text()))) {
    app_->ui().error(kCaptionBRG, "Could not remove flag.");
    return;
  }
  refill();
}

void TFlagDialog::accept() {
  *mask_ = model_->result();
  QDialog::accept();
}

}  // namespace brg::app
