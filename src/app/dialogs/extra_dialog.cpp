/*
 * Edits the keywords and text of one extra description in a modal dialog, and writes both back to
 * the record only when OK passes its checks. The constructor fills the fields from the record and
 * keeps OK disabled while the keywords field is empty. accept() converts each field against the
 * value it replaces and reports text that is not Latin-1, putting focus back on that field. It
 * then stores both fields, reports tildes through TildeWatch and closes.
 */
#include "app/dialogs/extra_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/latin1_fields.h"
#include "app/dialogs/text_page_edit.h"
#include "app/dialogs/tilde_notice.h"
#include "core/model/extra_descr.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr int kTopicExtraDescription = 23001;
constexpr int kKeywordsLimit = 255;

}  // namespace

TExtraDialog::TExtraDialog(thornApp& app, TExtraDescr& extra, QWidget* parent)
    : QDialog(parent),
      app_(&app),
      extra_(&extra),
      keywords_(new QLineEdit(this)),
      description_page_(new TextPageEdit(app.fixed_font(), this)),
      description_(description_page_->editor()) {
  setWindowTitle(QStringLiteral("Extra Description"));
  // A longer text already held is never cut by the field's limit.
  keywords_->setMaxLength(qMax(kKeywordsLimit, int(extra.keyword.size())));
  keywords_->setText(to_qt(extra.keyword));
  description_->setPlainText(editor_text(extra.description));

  auto* keywords_label = new QLabel(QStringLiteral("&Keywords:"), this);
  keywords_label->setBuddy(keywords_);
  auto* description_label = new QLabel(QStringLiteral("&Description:"), this);
  description_label->setBuddy(description_page_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &TExtraDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { app_->show_help_topic(kTopicExtraDescription); });
  // This hook and the call below keep OK's enabled state matched to the keywords field; the call
  // is needed because setText ran before the hook was connected.
  connect(keywords_, &QLineEdit::textChanged, this, [this] { ok_->setEnabled(!keywords_->text().isEmpty()); });
  ok_->setEnabled(!keywords_->text().isEmpty());

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(keywords_label);
  layout->addWidget(keywords_);
  layout->addWidget(description_label);
  layout->addWidget(description_page_, 1);
  layout->addWidget(buttons);
  resize(560, 360);
}

void TExtraDialog::accept() {
  // Repeats OK's rule because accept() is public and can be called while the keywords field is
  // empty.
  if (keywords_->text().isEmpty()) return;
  // The watch spans both conversions and the write-back; tell() runs only once both fields are
  // stored.
  TildeWatch tildes;
  const std::optional<std::string> keywords = line_text(keywords_->text(), extra_->keyword);
  if (!keywords) {
    app_->ui().error("Extra Description", kNotLatin1Message);
    keywords_->setFocus();
    return;
  }
  const std::optional<std::string> description =
      multi_line_text(description_->toPlainText(), extra_->description);
  if (!description) {
    app_->ui().error("Extra Description", kNotLatin1Message);
    description_->setFocus();
    return;
  }
  // Nothing is written until both fields have converted, so a refused description leaves the old
  // keywords in place too.
  extra_->keyword = *keywords;
  extra_->description = *description;
  tildes.tell(this, app_->ui(), "Extra Description");
  QDialog::accept();
}

}  // namespace brg::app
