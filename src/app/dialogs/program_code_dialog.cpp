/*
 * Builds the editor window for one program code record: a code pane above the list of mobiles that
 * use it, with a ProgramCodeModel holding the rules. The constructor fills the pane and the list
 * from what the model found in the area. OK goes to accept, which reads the pane's text, asks
 * about checker errors and shared use through the model, and only when every question is answered
 * lets the model store the code and closes. Any refusal along the way returns and leaves the
 * dialog open with the text as typed.
 */
#include "app/dialogs/program_code_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/app/commands.h"
#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/latin1_fields.h"
#include "app/dialogs/tilde_notice.h"
#include "app/dialogs/program_code_model.h"
#include "app/editors/program_code_pane.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg::app {

TProgramCodeDialog::TProgramCodeDialog(thornApp& app, TAreaDocument& doc, const TMobProgCode& program, bool is_new,
                                       QWidget* parent)
    : QDialog(parent), app_(&app), model_(std::make_unique<ProgramCodeModel>(doc, program, is_new)) {
  // accept reads this title back and uses it as the caption of every message it shows.
  const QString caption = QStringLiteral("Program #%1").arg(program.vnum);
  setWindowTitle(caption);

  code_ = new ProgramCodePane(app.fixed_font(), this);
  // The pane gets the same language and trigger that error_count checks against at OK, with the
  // trigger and argument of the first line that names the program.
  code_->set_program(&model_->language(), model_->trigger(), model_->argument(), program.code);

  users_ = new QListWidget(this);
  for (const std::string& user : model_->users()) users_->addItem(to_qt(user));
  // The "&" makes Alt+U a shortcut; setBuddy below sends that focus to the list itself.
  auto* users_label = new QLabel(
      model_->users().empty() ? QStringLiteral("&Used by no mobile of the open areas:")
                              : QStringLiteral("&Used by %1 mobile(s):").arg(model_->users().size()),
      this);
  users_label->setBuddy(users_);
  auto* below = new QWidget(this);
  auto* below_layout = new QVBoxLayout(below);
  below_layout->setContentsMargins(0, 0, 0, 0);
  below_layout->addWidget(users_label);
  below_layout->addWidget(users_, 1);

  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(code_);
  splitter->addWidget(below);
  // Extra height is shared four to one in favour of the code, and neither side can be dragged
  // shut.
  splitter->setStretchFactor(0, 4);
  splitter->setStretchFactor(1, 1);
  splitter->setChildrenCollapsible(false);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  // Routed to this class's accept rather than QDialog's, so the checks run before the dialog
  // closes.
  connect(buttons, &QDialogButtonBox::accepted, this, &TProgramCodeDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopicMobProgs); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addWidget(buttons);
  resize(720, 560);
}

TProgramCodeDialog::~TProgramCodeDialog() = default;

void TProgramCodeDialog::accept() {
  const std::string caption = from_qt(windowTitle());
  // Its tell call is reached only after every check has passed.
  TildeWatch tildes;
  std::optional<std::string> text = code_->text();
  // An empty optional from the pane refuses OK: the error is shown and focus goes back to the
  // code.
  if (!text) {
    app_->ui().error(caption, kNotLatin1Message);
    code_->setFocus();
    return;
  }
  if (const int errors = model_->error_count(*text); errors > 0) {
    // With 1 error this reads "1 finding would stop the server ... Keep it and close?"; with 3, "3
    // findings ... Keep them and close?".
    const std::string question =
        format("%d finding%s would stop the server: at boot, by a crash, or by stopping its programs.\n\n"
               "Keep %s and close?",
               errors, errors == 1 ? "" : "s", errors == 1 ? "it" : "them");
    if (!app_->ui().ask_yes_no(caption, question)) return;
  }
  // Empty when fewer than two mobiles use the program or the code is unchanged; answering No keeps
  // the dialog open.
  if (const std::string warning = model_->shared_warning(*text); !warning.empty())
    if (!app_->ui().ask_yes_no(caption, warning)) return;
  tildes.tell(this, app_->ui(), caption.c_str());
  // store returns false for unchanged code of an existing record; the dialog closes either way.
  model_->store(*text);
  QDialog::accept();
}

}  // namespace brg::app
