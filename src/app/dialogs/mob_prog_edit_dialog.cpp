/*
 * Edits a mobile's MOBprograms through a ProgListModel: a MobProgEditModel over Merc-style
 * programs, or an OlcProgEditModel over trigger lines and program code that other mobiles may
 * share, which adds a program vnum row. The public constructors delegate to a private one that
 * builds the widgets, fills the list and selects row 0, and each sets commit_, which writes the
 * model back into the caller's vectors on accept. row_ is the row in the editor; keep_code stores
 * its edited code before row_ changes, or refuses when the text is not Latin-1. add, remove and
 * move set row_ to -1 after changing the model so that select stores nothing into a shifted row.
 */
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
#include "app/dialogs/tilde_notice.h"
#include "app/dialogs/mob_prog_edit_model.h"
#include "app/dialogs/olc_prog_edit_model.h"
#include "app/editors/code_editor.h"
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
    : TMobProgEditDialog(app, mobile, std::make_unique<MobProgEditModel>(language, programs, mobile.doc), {}, parent) {
  // The delegated constructor has already selected row 0 before the mobile's vnum reaches the
  // model, so the program is shown again once the model has it.
  auto* model = static_cast<MobProgEditModel*>(model_.get());
  model->set_mobile_vnum(mobile.vnum);
  if (row_ >= 0) show_program();
  // The caller's vector is captured by reference and is assigned only when the model's list
  // differs from it.
  commit_ = [model, &programs] {
    if (model->programs() != programs) programs = model->programs();
  };
}

TMobProgEditDialog::TMobProgEditDialog(thornApp& app, const TAreaDocument& doc, const TMobile& mobile,
                                       const ProgLanguage& language, std::vector<TMobTrigger>& lines,
                                       std::vector<TMobProgCode>& programs, QWidget* parent)
    : TMobProgEditDialog(app, mobile,
                         std::make_unique<OlcProgEditModel>(language, lines, programs, doc, mobile.vnum), {}, parent) {
  // Lines and programs are compared and assigned separately, so a vector that did not change is
  // left untouched.
  commit_ = [this, &lines, &programs] {
    if (olc_->lines() != lines) lines = olc_->lines();
    std::vector<TMobProgCode> kept = olc_->programs();
    if (kept != programs) programs = std::move(kept);
  };
}

TMobProgEditDialog::TMobProgEditDialog(thornApp& app, const TMobile& mobile, std::unique_ptr<ProgListModel> model,
                                       std::function<void()> commit, QWidget* parent)
    : QDialog(parent), app_(&app), model_(std::move(model)), commit_(std::move(commit)) {
  // olc_ is null for the Merc-style model; every use of the program vnum widgets below is guarded
  // by it.
  olc_ = dynamic_cast<OlcProgEditModel*>(model_.get());
  setWindowTitle(QString::fromLatin1(kCaption));
  build();
  // The title field is found by its object name because build keeps no member for it.
  auto* title = findChild<QLineEdit*>(QStringLiteral("title"));
  title->setText(to_qt(mobile.describe()).left(254));
  title->setCursorPosition(0);
  fill_list();
  // With an empty model -1 disables the editing widgets and leaves the panes blank.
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
  // This order fixes the indexes of buttons_ that select uses: 0 Add, 1 Delete, 2 Up, 3 Down; New
  // Program, when built, comes after them.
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
  // activated fires on a user's choice, not on the setCurrentIndex in show_trigger.
  connect(trigger_, &QComboBox::activated, this, &TMobProgEditDialog::change_trigger);
  argument_ = new QLineEdit(this);
  argument_label_ = new QLabel(QStringLiteral("A&rgument:"), this);
  argument_label_->setBuddy(argument_);
  // textEdited is not raised by setText, so filling the field from the model does not write back
  // into it.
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
  if (olc_) build_program_row(left_layout);

  code_ = new ProgramCodePane(app_->fixed_font(), this);
  read_only_ = new QLabel(this);
  read_only_->setObjectName(QStringLiteral("read_only"));
  read_only_->setWordWrap(true);
  read_only_->hide();
  auto* right = new QWidget(this);
  auto* right_layout = new QVBoxLayout(right);
  right_layout->setContentsMargins(0, 0, 0, 0);
  right_layout->addWidget(read_only_);
  source_ = new QLabel(this);
  source_->setObjectName(QStringLiteral("source"));
  source_->setWordWrap(true);
  source_->hide();
  right_layout->addWidget(source_);
  right_layout->addWidget(code_, 1);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(left);
  splitter->addWidget(right);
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

void TMobProgEditDialog::build_program_row(QVBoxLayout* layout) {
  program_vnum_ = new QLineEdit(this);
  program_vnum_->setObjectName(QStringLiteral("program_vnum"));
  auto* label = new QLabel(QStringLiteral("Pr&ogram vnum:"), this);
  label->setBuddy(program_vnum_);
  connect(program_vnum_, &QLineEdit::textEdited, this, &TMobProgEditDialog::change_program_vnum);
  new_program_ = new QPushButton(QStringLiteral("&New Program"), this);
  new_program_->setAutoDefault(false);
  connect(new_program_, &QPushButton::clicked, this, &TMobProgEditDialog::new_program);
  buttons_.push_back(new_program_);
  users_ = new QLabel(this);
  users_->setObjectName(QStringLiteral("users"));
  users_->setWordWrap(true);
  users_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* row = new QHBoxLayout;
  row->addWidget(program_vnum_, 1);
  row->addWidget(new_program_);
  layout->addWidget(label);
  layout->addLayout(row);
  layout->addWidget(users_);
}

void TMobProgEditDialog::change_program_vnum(const QString& text) {
  if (row_ < 0 || text.isEmpty()) return;
  bool number = false;
  const qlonglong vnum = text.toLongLong(&number);
  // Refuses text that is not a number, a value outside 1..2147483647, or text with spaces around
  // it, then puts the stored vnum back.
  if (!number || vnum < 1 || vnum > 2147483647 || text.trimmed() != text) {
    app_->ui().error(kCaption, "The program vnum must be a number from 1 to 2147483647.");
    program_vnum_->setText(QString::number(olc_->program_vnum(row_)));
    program_vnum_->setFocus();
    return;
  }
  // The current code is stored before the vnum changes, because show_program below reloads the
  // pane from the program the new vnum names.
  if (!keep_code()) {
    program_vnum_->setText(QString::number(olc_->program_vnum(row_)));
    return;
  }
  olc_->set_program_vnum(row_, int32_t(vnum));
  list_->item(row_)->setText(to_qt(model_->row_text(row_)));
  // show_program rewrites this field, so the cursor is saved and restored to keep typing in place.
  const int at = program_vnum_->cursorPosition();
  show_program();
  program_vnum_->setCursorPosition(at);
}

void TMobProgEditDialog::new_program() {
  if (row_ < 0 || !keep_code()) return;
  // After keep_code has stored the old code, the model gives the row a new program; the row text
  // and the pane are refreshed to show it.
  olc_->new_program(row_);
  list_->item(row_)->setText(to_qt(model_->row_text(row_)));
  show_program();
  code_->setFocus();
}

QPushButton* TMobProgEditDialog::button(const QString& text) const {
  // Labels are compared with '&' removed, so callers pass plain text such as "Delete".
  for (QPushButton* b : buttons_)
    if (b->text().remove(QLatin1Char('&')) == text) return b;
  return nullptr;
}

void TMobProgEditDialog::fill_list() {
  // Signals are blocked so that clearing and refilling the list does not reach select through
  // currentRowChanged.
  const QSignalBlocker block(list_);
  list_->clear();
  for (int row = 0; row < model_->size(); ++row) list_->addItem(to_qt(model_->row_text(row)));
  list_->setCurrentRow(row_);
}

// Returns false when the editor's text is not Latin-1; a typed '~' is remembered in tilde_typed_
// for the notice on accept, and code reaches the model only when the pane reports a change.
bool TMobProgEditDialog::keep_code() {
  if (row_ < 0) return true;
  TildeWatch tildes;
  std::optional<std::string> text = code_->text();
  tilde_typed_ |= tildes.seen();
  if (!text) {
    app_->ui().error(kCaption, kNotLatin1Message);
    code_->setFocus();
    return false;
  }
  if (code_->changed()) model_->set_code(row_, *text);
  return true;
}

void TMobProgEditDialog::select(int row) {
  if (!keep_code()) {
    const QSignalBlocker block(list_);
    // On refusal the list is put back on the shown row without signals, so the user stays on the
    // code that failed.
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
  if (olc_)
    for (QWidget* w : std::initializer_list<QWidget*>{program_vnum_, new_program_}) w->setEnabled(any);
  // A file's programs are the file's: they go or move only with it.
  const bool own = any && !model_->fixed(row);
  // Add, at index 0, stays enabled even when no row is chosen.
  buttons_[1]->setEnabled(own);
  // Up needs a row above and Down a row below: with 3 rows, row 0 disables Up and row 2 disables
  // Down.
  buttons_[2]->setEnabled(own && row > 0);
  buttons_[3]->setEnabled(own && row + 1 < model_->size());
  // With no row the editor gets an empty program, the trigger and argument are cleared and the
  // side labels hidden.
  if (!any) {
    code_->set_program(&model_->language(), {}, {}, {});
    trigger_->clear();
    argument_->clear();
    read_only_->hide();
    source_->hide();
    if (olc_) {
      program_vnum_->clear();
      users_->clear();
    }
    return;
  }
  argument_->setText(to_qt(model_->argument(row)));
  show_trigger();
  show_program();
}

void TMobProgEditDialog::show_program() {
  code_->set_program(&model_->language(), model_->trigger(row_), model_->argument(row_), model_->code(row_));
  // A non-empty reason makes the editor read-only and is shown above it; an empty one hides the
  // label.
  const std::string reason = model_->read_only_reason(row_);
  code_->editor()->setReadOnly(!reason.empty());
  read_only_->setText(to_qt(reason));
  read_only_->setVisible(!reason.empty());
  const std::string source = model_->source_text(row_);
  source_->setText(to_qt(source));
  source_->setVisible(!source.empty());
  if (!olc_) return;
  {
    const QSignalBlocker block(program_vnum_);
    program_vnum_->setText(QString::number(olc_->program_vnum(row_)));
  }
  users_->setText(to_qt(olc_->users_text(row_)));
}

void TMobProgEditDialog::show_trigger() {
  const std::string trigger = model_->trigger(row_);
  {
    const QSignalBlocker block(trigger_);
    trigger_->clear();
    for (const std::string& name : model_->trigger_choices(trigger)) trigger_->addItem(to_qt(name));
    // The choices depend on the current trigger, so the box is refilled each time; findText gives
    // -1 when the trigger is not among them, leaving no item current.
    trigger_->setCurrentIndex(trigger_->findText(to_qt(trigger)));
  }
  const std::string caption = model_->argument_caption(trigger);
  // A caption X makes the label "A&rgument (X):"; an empty one keeps the plain label.
  argument_label_->setText(caption.empty() ? QStringLiteral("A&rgument:")
                                           : QStringLiteral("A&rgument (%1):").arg(to_qt(caption)));
  argument_->setToolTip(to_qt(model_->argument_meaning(trigger)));
}

void TMobProgEditDialog::change_trigger(int index) {
  if (row_ < 0 || index < 0) return;
  // The trigger box and argument caption are rebuilt for the new trigger, the list row is retitled
  // and the code pane is given the new trigger and argument.
  model_->set_trigger(row_, from_qt(trigger_->itemText(index)));
  show_trigger();
  list_->item(row_)->setText(to_qt(model_->row_text(row_)));
  code_->set_trigger(model_->trigger(row_), model_->argument(row_));
}

void TMobProgEditDialog::change_argument(const QString& text) {
  if (row_ < 0) return;
  TildeWatch tildes;
  // No value means the text is not Latin-1; the field is then reset to the stored argument.
  std::optional<std::string> value = record_text(text, true);
  tilde_typed_ |= tildes.seen();
  if (!value) {
    app_->ui().error(kCaption, kNotLatin1Message);
    argument_->setText(to_qt(model_->argument(row_)));
    argument_->setFocus();
    return;
  }
  // A '~' typed becomes '-' in the field too, so what is seen is stored.
  if (to_qt(*value) != text) {
    // The cursor is kept where it was, since setText would move it to the end.
    const int at = argument_->cursorPosition();
    argument_->setText(to_qt(*value));
    argument_->setCursorPosition(at);
  }
  model_->set_argument(row_, *value);
  list_->item(row_)->setText(to_qt(model_->row_text(row_)));
  code_->set_trigger(model_->trigger(row_), model_->argument(row_));
}

void TMobProgEditDialog::add() {
  if (!keep_code()) return;
  // The code of the shown row is already stored, so clearing row_ stops select from storing it
  // again into the row that now holds that index.
  const int row = model_->add(row_);
  row_ = -1;  // the code is kept; nothing to take from the editor
  fill_list();
  select(row);
  code_->setFocus();
}

void TMobProgEditDialog::remove() {
  // Fixed rows cannot be removed; the row's edited code is dropped with it, and row_ is cleared so
  // select stores nothing into the row that takes its place.
  if (row_ < 0 || model_->fixed(row_)) return;
  const int next = model_->remove(row_);
  row_ = -1;
  fill_list();
  select(next);
}

void TMobProgEditDialog::move(int delta) {
  if (!keep_code()) return;
  // The model returns the moved row's new index, which is selected after the list is refilled.
  const int row = model_->move(row_, delta);
  row_ = -1;
  fill_list();
  select(row);
}

void TMobProgEditDialog::accept() {
  // Checks in order: the code's text, then the arguments (a hard stop), then missing programs,
  // error findings and shared programs (each asked); any refusal keeps the dialog open and commits
  // nothing.
  if (!keep_code()) return;
  if (auto [row, problem] = model_->first_bad_argument(); row >= 0) {
    // Selecting the offending row first makes the message and the focus land on it.
    select(row);
    app_->ui().error(kCaption, problem);
    argument_->setFocus();
    return;
  }
  if (olc_) {
    if (auto [row, problem] = olc_->first_missing_program(); row >= 0) {
      select(row);
      if (!app_->ui().ask_yes_no(kCaption, problem + "\n\nKeep it and close?")) {
        program_vnum_->setFocus();
        return;
      }
    }
  }
  if (const int errors = model_->error_count(); errors > 0) {
    // With 1 error the text reads "1 finding would stop ... Keep it and close?"; with 3, "3
    // findings would stop ... Keep them and close?".
    const std::string text =
        format("%d finding%s would stop the server: at boot, by a crash, or by stopping its programs.\n\n"
               "Keep %s and close?",
               errors, errors == 1 ? "" : "s", errors == 1 ? "it" : "them");
    if (!app_->ui().ask_yes_no(kCaption, text)) return;
  }
  if (olc_) {
    // Shared programs are listed one per line under the question, and the wording follows their
    // count.
    const std::vector<std::string> shared = olc_->changed_shared_programs();
    if (!shared.empty()) {
      std::string names;
      for (const std::string& name : shared) names += "\n" + name;
      const std::string text = format(
          "Other mobiles use %s too: editing changes it for all of them.%s\n\nKeep the change?",
          shared.size() == 1 ? "this program" : "these programs", names.c_str());
      if (!app_->ui().ask_yes_no(kCaption, text)) return;
    }
  }
  // The notice is shown once per accept, however many tildes were typed.
  if (tilde_typed_) app_->ui().inform(kCaption, kTildeWrittenAsDash);
  // commit_ is called from this point alone, so Cancel leaves the caller's vectors unassigned.
  if (commit_) commit_();
  QDialog::accept();
}

}  // namespace brg::app
