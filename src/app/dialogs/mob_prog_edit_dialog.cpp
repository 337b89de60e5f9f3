#include "app/dialogs/mob_prog_edit_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <functional>

#include "app/app/commands.h"
#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/latin1_fields.h"
#include "app/dialogs/mob_prog_edit_model.h"
#include "app/editors/program_code_pane.h"
#include "core/model/mobile.h"
#include "core/settings/app_settings.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr const char* kCaption = "MOBprograms";
constexpr const char* kSupportOff =
    "MOBprogram support is off in File Format: these programs are not written when the area is saved.";

}  // namespace

TMobProgEditDialog::TMobProgEditDialog(thornApp& app, const TMobile& mobile, const ProgLanguage& language,
                                       std::vector<TMobProgData>& programs, QWidget* parent)
    : QDialog(parent),
      app_(&app),
      programs_(&programs),
      model_(std::make_unique<MobProgEditModel>(language, programs, mobile.doc)) {
  setWindowTitle(QString::fromLatin1(kCaption));
  build();
  auto* title = findChild<QLineEdit*>(QStringLiteral("title"));
  title->setText(to_qt(mobile.describe()).left(254));
  title->setCursorPosition(0);
  fill_list();
  select(model_->size() > 0 ? 0 : -1);
}

TMobProgEditDialog::~TMobProgEditDialog() = default;

void TMobProgEditDialog::build() {
  auto* title = new QLineEdit(this);
  title->setObjectName(QStringLiteral("title"));
  title->setReadOnly(true);

  list_ = new QListWidget(this);
  auto* list_label = new QLabel(QStringLiteral("&Programs:"), this);
  list_label->setBuddy(list_);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row != row_) select(row);
  });
  auto* list_buttons = new QHBoxLayout;
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"&Add", [this] { add(); }},
      {"&Delete", [this] { remove(); }},
      {"&Up", [this] { move(-1); }},
      {"Do&wn", [this] { move(1); }},
  };
  for (const auto& [text, action] : actions) {
    auto* button = new QPushButton(QString::fromLatin1(text), this);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    list_buttons->addWidget(button);
    buttons_.push_back(button);
  }

  trigger_ = new QComboBox(this);
  auto* trigger_label = new QLabel(QStringLiteral("&Trigger:"), this);
  trigger_label->setBuddy(trigger_);
  connect(trigger_, &QComboBox::activated, this, &TMobProgEditDialog::change_trigger);
  argument_ = new QLineEdit(this);
  argument_label_ = new QLabel(QStringLiteral("A&rgument:"), this);
  argument_label_->setBuddy(argument_);
  connect(argument_, &QLineEdit::textEdited, this, &TMobProgEditDialog::change_argument);

  auto* left = new QWidget(this);
  auto* left_layout = new QVBoxLayout(left);
  left_layout->setContentsMargins(0, 0, 0, 0);
  left_layout->addWidget(list_label);
  left_layout->addWidget(list_, 1);
  left_layout->addLayout(list_buttons);
  left_layout->addWidget(trigger_label);
  left_layout->addWidget(trigger_);
  left_layout->addWidget(argument_label_);
  left_layout->addWidget(argument_);

  code_ = new ProgramCodePane(app_->fixed_font(), this);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(left);
  splitter->addWidget(code_);
  splitter->setStretchFactor(1, 3);
  splitter->setChildrenCollapsible(false);
  splitter->setSizes({260, 600});

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TMobProgEditDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopicMobProgs); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  // Programs typed while support is off would vanish at the next save.
  if (!app_->settings().mobprogs_enabled()) {
    auto* off = new QLabel(QString::fromLatin1(kSupportOff), this);
    off->setObjectName(QStringLiteral("support_off"));
    off->setWordWrap(true);
    layout->addWidget(off);
  }
  layout->addWidget(splitter, 1);
  layout->addWidget(buttons);
  resize(860, 520);
}

QPushButton* TMobProgEditDialog::button(const QString& text) const {
  for (QPushButton* b : buttons_)
    if (b->text().remove(QLatin1Char('&')) == text) return b;
  return nullptr;
}

void TMobProgEditDialog::fill_list() {
  const QSignalBlocker block(list_);
  list_->clear();
  for (const TMobProgData& program : model_->programs()) list_->addItem(to_qt(MobProgEditModel::row_text(program)));
  list_->setCurrentRow(row_);
}

bool TMobProgEditDialog::keep_code() {
  if (row_ < 0) return true;
  std::optional<std::string> text = code_->text();
  if (!text) {
    app_->ui().error(kCaption, kNotLatin1Message);
    code_->setFocus();
    return false;
  }
  model_->program(row_).commands = *text;
  return true;
}

void TMobProgEditDialog::select(int row) {
  if (!keep_code()) {
    const QSignalBlocker block(list_);
    list_->setCurrentRow(row_);
    return;
  }
  row_ = row;
  {
    const QSignalBlocker block(list_);
    list_->setCurrentRow(row);
  }
  const bool any = row >= 0;
  for (QWidget* w : std::initializer_list<QWidget*>{trigger_, argument_, code_}) w->setEnabled(any);
  buttons_[1]->setEnabled(any);
  buttons_[2]->setEnabled(any && row > 0);
  buttons_[3]->setEnabled(any && row + 1 < model_->size());
  if (!any) {
    code_->set_program(&model_->language(), {}, {}, {});
    trigger_->clear();
    argument_->clear();
    return;
  }
  const TMobProgData& program = model_->program(row);
  argument_->setText(to_qt(program.argument));
  show_trigger();
  code_->set_program(&model_->language(), program.trigger, program.argument, program.commands);
}

void TMobProgEditDialog::show_trigger() {
  const TMobProgData& program = model_->program(row_);
  {
    const QSignalBlocker block(trigger_);
    trigger_->clear();
    for (const std::string& name : model_->trigger_choices(program.trigger)) trigger_->addItem(to_qt(name));
    trigger_->setCurrentIndex(trigger_->findText(to_qt(program.trigger)));
  }
  const std::string caption = model_->argument_caption(program.trigger);
  argument_label_->setText(caption.empty() ? QStringLiteral("A&rgument:")
                                           : QStringLiteral("A&rgument (%1):").arg(to_qt(caption)));
  argument_->setToolTip(to_qt(model_->argument_meaning(program.trigger)));
}

void TMobProgEditDialog::change_trigger(int index) {
  if (row_ < 0 || index < 0) return;
  TMobProgData& program = model_->program(row_);
  program.trigger = from_qt(trigger_->itemText(index));
  show_trigger();
  list_->item(row_)->setText(to_qt(MobProgEditModel::row_text(program)));
  code_->set_trigger(program.trigger, program.argument);
}

void TMobProgEditDialog::change_argument(const QString& text) {
  if (row_ < 0) return;
  std::optional<std::string> value = record_text(text, true);
  if (!value) {
    app_->ui().error(kCaption, kNotLatin1Message);
    argument_->setText(to_qt(model_->program(row_).argument));
    argument_->setFocus();
    return;
  }
  // A '~' typed becomes '-' in the field too, so what is seen is stored.
  if (to_qt(*value) != text) {
    const int at = argument_->cursorPosition();
    argument_->setText(to_qt(*value));
    argument_->setCursorPosition(at);
  }
  TMobProgData& program = model_->program(row_);
  program.argument = *value;
  list_->item(row_)->setText(to_qt(MobProgEditModel::row_text(program)));
  code_->set_trigger(program.trigger, program.argument);
}

void TMobProgEditDialog::add() {
  if (!keep_code()) return;
  const int row = model_->add(row_);
  row_ = -1;  // the code is kept; nothing to take from the editor
  fill_list();
  select(row);
  code_->setFocus();
}

void TMobProgEditDialog::remove() {
  if (row_ < 0) return;
  const int next = model_->remove(row_);
  row_ = -1;
  fill_list();
  select(next);
}

void TMobProgEditDialog::move(int delta) {
  if (!keep_code()) return;
  const int row = model_->move(row_, delta);
  row_ = -1;
  fill_list();
  select(row);
}

void TMobProgEditDialog::accept() {
  if (!keep_code()) return;
  if (auto [row, problem] = model_->first_bad_argument(); row >= 0) {
    select(row);
    app_->ui().error(kCaption, problem);
    argument_->setFocus();
    return;
  }
  if (const int errors = model_->error_count(); errors > 0) {
    const std::string text =
        format("%d finding%s would stop the server: at boot, by a crash, or by stopping its programs.\n\n"
               "Keep %s and close?",
               errors, errors == 1 ? "" : "s", errors == 1 ? "it" : "them");
    if (!app_->ui().ask_yes_no(kCaption, text)) return;
  }
  if (model_->programs() != *programs_) *programs_ = model_->programs();
  QDialog::accept();
}

}  // namespace brg::app
