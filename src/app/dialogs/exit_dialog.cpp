#include "app/dialogs/exit_dialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/exit_dialog_model.h"
#include "app/dialogs/room_text_fields.h"
#include "app/dialogs/tilde_notice.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr int kExitTopic = 23007;
constexpr int kShortTextLimit = 254;

QComboBox* choice_list(const ListEntries& entries, int selected, QWidget* parent) {
  auto* list = new QComboBox(parent);
  QStringList texts;
  texts.reserve(qsizetype(entries.size()));
  for (const ListEntry& entry : entries) texts.append(to_qt(entry.text));
  list->addItems(texts);
  list->setCurrentIndex(selected);
  list->setMaxVisibleItems(20);
  // Type-to-find in lists of up to 32767 rooms; typing never adds a line.
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->completer()->setCompletionMode(QCompleter::PopupCompletion);
  list->completer()->setFilterMode(Qt::MatchContains);
  list->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  return list;
}

// The line chosen: the current one, or the line whose text was typed in
// full.
int chosen_line(const QComboBox* list) {
  const int current = list->currentIndex();
  if (current >= 0 && list->itemText(current) == list->currentText()) return current;
  const int typed = list->findText(list->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
  return typed >= 0 ? typed : current;
}

}  // namespace

TExitDialog::TExitDialog(thornApp& app, ExitEditModel& model, QWidget* parent)
    : QDialog(parent), app_(&app), model_(&model) {
  setWindowTitle(QStringLiteral("Exit"));
  const TExit& exit = model.exit();

  rooms_ = choice_list(model.room_entries(), model.initial_room(), this);
  rooms_->setEnabled(model.destination_enabled());
  keys_ = choice_list(model.key_entries(), model.initial_key(), this);
  keywords_ = new QLineEdit(this);
  keywords_->setMaxLength(std::max(kShortTextLimit, int(exit.keyword.size())));
  keywords_->setText(shown_text(exit.keyword));
  description_ = new QPlainTextEdit(this);
  description_->setFont(app.fixed_font());
  description_->setPlainText(shown_text(exit.description));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("To &Room:"), rooms_);
  form->addRow(QStringLiteral("&Key:"), keys_);
  form->addRow(QStringLiteral("Key&words:"), keywords_);
  form->addRow(QStringLiteral("&Description:"), description_);

  auto* position_group = new QGroupBox(QStringLiteral(" Door &Position "), this);
  auto* position_layout = new QHBoxLayout(position_group);
  const char* labels[] = {"Open", "Closed", "Locked", "Don't Set"};
  for (int state = 0; state < 4; ++state) {
    positions_[size_t(state)] = new QRadioButton(QString::fromLatin1(labels[state]), position_group);
    position_layout->addWidget(positions_[size_t(state)]);
  }
  positions_[size_t(model.initial_door_position())]->setChecked(true);
  position_group->setEnabled(model.door_position_enabled());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TExitDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kExitTopic); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(position_group);
  layout->addWidget(buttons);
}

void TExitDialog::accept() {
  TildeWatch tildes;
  const TExit& exit = model_->exit();
  std::string keyword;
  std::string description;
  if (!take_text(keywords_->text(), exit.keyword, true, keyword)) {
    app_->ui().error(kCaptionApp, kNotLatin1Message);
    keywords_->setFocus();
    return;
  }
  if (!take_text(description_->toPlainText(), exit.description, false, description)) {
    app_->ui().error(kCaptionApp, kNotLatin1Message);
    description_->setFocus();
    return;
  }
  int position = -1;
  for (int state = 0; state < 4; ++state)
    if (positions_[size_t(state)]->isChecked()) position = state;
  if (!model_->accept(chosen_line(rooms_), chosen_line(keys_), keyword, description, position)) return;
  tildes.tell(this, app_->ui(), kCaptionApp);
  QDialog::accept();
}

}  // namespace brg::app
