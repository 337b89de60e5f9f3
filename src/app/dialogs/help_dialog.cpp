/*
 * Edits a copy of a help entry and stores it in the document on OK. accept() reads each field into
 * another copy in turn and stops at the first refused field, leaving the document untouched. It
 * also refuses keywords that begin with '$'. Only then does it store the entry at position_ inside
 * an EditStep; a negative position_ adds the entry.
 */
#include "app/dialogs/help_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/app/thorn_app.h"
#include "app/dialogs/help_dialog_model.h"
#include "app/dialogs/record_fields.h"
#include "app/dialogs/tilde_notice.h"
#include "core/docops/edit_step.h"
#include "core/docops/record_ops.h"
#include "core/model/help.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

using namespace help_rules;

constexpr int kTopic = 23008;

}  // namespace

THelpDialog::THelpDialog(thornApp& app, TAreaDocument& doc, const THelpData& help, long position, QWidget* parent)
    : QDialog(parent), app_(&app), doc_(&doc), copy_(std::make_unique<THelpData>(help)), position_(position) {
  setWindowTitle(QStringLiteral("Help"));
  level_ = new QLineEdit(this);
  show_number(level_, help.help_level, kLevelField);
  keywords_ = new QLineEdit(this);
  show_line(keywords_, help.keywords, 254);
  text_ = new QPlainTextEdit(this);
  text_->setFont(app.fixed_font());
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  show_multi(text_, help.help_text);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Level:"), level_);
  form->addRow(QStringLiteral("&Keywords:"), keywords_);
  form->addRow(QStringLiteral("&Text:"), text_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &THelpDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopic); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

THelpDialog::~THelpDialog() = default;

void THelpDialog::accept() {
  UserInteraction& ui = app_->ui();
  TildeWatch tildes;
  // Working on a copy of the copy means a refusal partway through leaves copy_ as it was for the
  // next OK.
  THelpData taken(*copy_);
  if (!take_number(level_, kLevelField, taken.help_level, ui, kCaptionApp)) return;
  if (!take_line(keywords_, taken.keywords, ui, kCaptionApp)) return;
  // Keywords whose first non-blank character is '$' are refused with focus back on the field.
  if (help_rules::keywords_end_section(taken.keywords)) {
    refuse(keywords_, help_rules::kDollarKeywordsMessage, ui, kCaptionApp);
    return;
  }
  if (!take_multi(text_, taken.help_text, ui, kCaptionApp)) return;
  {
    // For example, position_ -1 names the step "Add Help" followed by the keywords; any position
    // of 0 or more gives "Edit Help".
    EditStep step(*doc_, format(position_ < 0 ? "Add Help %s" : "Edit Help %s", taken.keywords.c_str()));
    store_help(*doc_, taken, position_);
  }
  tildes.tell(this, ui, kCaptionApp);
  QDialog::accept();
}

}  // namespace brg::app
