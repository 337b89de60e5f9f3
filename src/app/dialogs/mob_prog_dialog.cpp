/*
 * Shows a mobile's MOBprograms read-only. The list rows, the labels in sources_ and the texts in
 * texts_ are appended in the same order, so a row number indexes both string lists directly.
 * Merc-style programs come first, labelled with their file name; then each OLC trigger line, whose
 * code is looked up by vnum in the mobile's area document. Choosing a row calls show_program,
 * which fills the label and the code pane.
 */
#include "app/dialogs/mob_prog_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app/commands.h"
#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "core/model/area_document.h"
#include "core/model/mobile.h"

namespace brg::app {
namespace {

// A program's text with CR LF pairs shown as single line ends.
QString program_text(const std::string& commands) {
  QString text = to_qt(commands);
  // Only CR LF pairs are folded; a lone CR is left in the text.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace

TMobProgDia::TMobProgDia(thornApp& app, const TMobile& mobile, const std::vector<TMobProgData>& programs,
                         QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("MOBprogs"));
  // The description is cut to 254 characters and scrolled to its start.
  title_ = new QLineEdit(to_qt(mobile.describe()).left(254), this);
  title_->setReadOnly(true);
  title_->setCursorPosition(0);

  triggers_ = new QListWidget(this);
  for (const TMobProgData& program : programs) {
    triggers_->addItem(to_qt(program.trigger + " " + program.argument));
    sources_.append(to_qt(program.file_name));
    texts_.append(program_text(program.commands));
  }
  for (const TMobTrigger& line : mobile.triggers) {
    triggers_->addItem(to_qt(line.trigger + " " + std::to_string(line.program) + " " + line.phrase));
    const TMobProgCode* code = nullptr;
    // Without a document no code is found, so the line gets the "not in this area" label and an
    // empty text; the search does not stop at a match, so with duplicate vnums the last one is
    // shown.
    if (mobile.doc)
      for (const TMobProgCode& candidate : mobile.doc->programs)
        if (candidate.vnum == line.program) code = &candidate;
    sources_.append(code ? QStringLiteral("Program #%1").arg(line.program)
                         : QStringLiteral("Program #%1 is not in this area").arg(line.program));
    texts_.append(code ? program_text(code->code) : QString());
  }
  file_name_ = new QLabel(this);
  file_name_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  program_ = new QPlainTextEdit(this);
  program_->setReadOnly(true);
  program_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  program_->setFont(app.fixed_font());
  program_->setLineWrapMode(QPlainTextEdit::NoWrap);
  connect(triggers_, &QListWidget::currentRowChanged, this, &TMobProgDia::show_program);
  // Setting row 0 after the connect runs show_program for the first row; with no rows the label
  // and pane stay empty.
  if (triggers_->count()) triggers_->setCurrentRow(0);

  // Editing MOBprograms is not offered.
  auto* edit_buttons = new QVBoxLayout;
  for (const char* label : {"Add", "Del", "Check Syntax"}) {
    auto* button = new QPushButton(QString::fromLatin1(label), this);
    button->setEnabled(false);
    edit_buttons->addWidget(button);
  }
  edit_buttons->addStretch(1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  // accept is not overridden here, so OK closes the dialog just as Cancel does.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [&app] { app.show_help_topic(kTopicMobProgs); });

  auto* list_column = new QVBoxLayout;
  list_column->addWidget(new QLabel(QStringLiteral("Trigger:"), this));
  list_column->addWidget(triggers_);
  list_column->addWidget(file_name_);
  auto* top = new QHBoxLayout;
  top->addLayout(list_column, 1);
  top->addLayout(edit_buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addLayout(top);
  layout->addWidget(new QLabel(QStringLiteral("Program:"), this));
  layout->addWidget(program_, 2);
  layout->addWidget(buttons);
}

void TMobProgDia::show_program(int row) {
  // currentRowChanged passes -1 when the current row is cleared; that and any row past the lists
  // blank both views.
  if (row < 0 || row >= int(texts_.size())) {
    file_name_->clear();
    program_->clear();
    return;
  }
  file_name_->setText(sources_[row]);
  program_->setPlainText(texts_[row]);
}

}  // namespace brg::app
