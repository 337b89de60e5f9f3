/*
 * Edits one exit through an ExitEditModel. The constructor fills the room and key lists, the
 * keywords, the description and the door position from the model. accept checks the typed list
 * entries and the Latin-1 texts, then hands everything to the model, whose own questions can still
 * keep the dialog open.
 */
#include "app/dialogs/exit_dialog.h"

#include <QComboBox>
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
#include "app/dialogs/record_choice_model.h"
#include "app/dialogs/room_text_fields.h"
#include "app/dialogs/text_page_edit.h"
#include "app/dialogs/tilde_notice.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr int kExitTopic = 23007;
constexpr int kShortTextLimit = 254;

}  // namespace

TExitDialog::TExitDialog(thornApp& app, ExitEditModel& model, QWidget* parent)
    : QDialog(parent), app_(&app), model_(&model) {
  setWindowTitle(QStringLiteral("Exit"));
  const TExit& exit = model.exit();

  // Every room and every key object, in lists that open at once on the
  // largest area.
  auto* rooms = new RecordChoiceModel(RecordLines::rooms(model.doc()), this);
  // Fills the list of every room in the document.
  rooms->set_rows(true);
  rooms_ = new_choice_list(rooms, this);
  // Opens on the room the model shows, and is disabled when the model does not allow the
  // destination to change.
  rooms_->setCurrentIndex(rooms->row_for(model.shown_room()));
  rooms_->setEnabled(model.destination_enabled());
  auto* keys = new RecordChoiceModel(RecordLines::objects(model.doc()), this);
  const TAreaDocument& doc = model.doc();
  // Each object line is offered as a key only when ExitEditModel::offered_key allows it. The
  // lambda holds the document by reference, so the document must outlive the list.
  keys->set_rows(true, [&doc](int line) { return ExitEditModel::offered_key(doc.objects[size_t(line)]); });
  keys_ = new_choice_list(keys, this);
  keys_->setCurrentIndex(keys->row_for(model.shown_key()));
  keywords_ = new QLineEdit(this);
  // At least 254 characters, or the length of the existing keyword when it is longer, so the text
  // is never cut on display.
  keywords_->setMaxLength(std::max(kShortTextLimit, int(exit.keyword.size())));
  keywords_->setText(shown_text(exit.keyword));
  auto* description_page = new TextPageEdit(app.fixed_font(), this);
  description_ = description_page->editor();
  description_->setPlainText(shown_text(exit.description));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("To &Room:"), rooms_);
  form->addRow(QStringLiteral("&Key:"), keys_);
  form->addRow(QStringLiteral("Key&words:"), keywords_);
  form->addRow(QStringLiteral("&Description:"), description_page);

  auto* position_group = new QGroupBox(QStringLiteral(" Door &Position "), this);
  auto* position_layout = new QHBoxLayout(position_group);
  const char* labels[] = {"Open", "Closed", "Locked", "Don't Set"};
  // The radio index is passed to the model as the door state, so the labels must keep the order of
  // the door state values.
  for (int state = 0; state < 4; ++state) {
    positions_[size_t(state)] = new QRadioButton(QString::fromLatin1(labels[state]), position_group);
    position_layout->addWidget(positions_[size_t(state)]);
  }
  // The model clamps an unknown state to "Don't Set", so one button is always checked at the
  // start.
  positions_[size_t(model.initial_door_position())]->setChecked(true);
  // A disabled group still gives its checked state to accept. The model writes it only when the
  // exit is a door.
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
  UserInteraction& ui = app_->ui();
  // Both lists must yield a valid entry. The key list is checked only when the room list passes.
  if (!take_typed_row(rooms_, ui, kCaptionApp) || !take_typed_row(keys_, ui, kCaptionApp)) return;
  // Created before the texts are taken, and told only after the model has accepted.
  TildeWatch tildes;
  const TExit& exit = model_->exit();
  std::string keyword;
  std::string description;
  // A refused text puts focus back on its field, and the dialog stays open.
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
  // Stays -1 when no button is checked. The model ignores a value out of range and keeps the door
  // state.
  int position = -1;
  for (int state = 0; state < 4; ++state)
    if (positions_[size_t(state)]->isChecked()) position = state;
  // The model refuses when no room was chosen or when the user cancels one of its questions, and
  // the dialog then stays open.
  if (!model_->accept(chosen_vnum(rooms_), chosen_vnum(keys_), keyword, description, position)) return;
  tildes.tell(this, app_->ui(), kCaptionApp);
  QDialog::accept();
}

}  // namespace brg::app
