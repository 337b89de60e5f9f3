/*
 * Puts a CodeEditor, its hidden search bar and the findings list into one pane, with a splitter
 * between code and findings. set_program loads the text and language and triggers a first check.
 * changed() and text() then compare against what was loaded. Find and find-next shortcuts act
 * while focus is anywhere inside the pane.
 */
#include "app/editors/program_code_pane.h"

#include <QLabel>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/dialogs/latin1_fields.h"
#include "app/editors/code_editor.h"
#include "app/editors/code_search_bar.h"
#include "app/editors/prog_findings_list.h"

namespace brg::app {

ProgramCodePane::ProgramCodePane(const QFont& fixed_font, QWidget* parent) : QWidget(parent) {
  editor_ = new CodeEditor(this);
  editor_->setFont(fixed_font);
  search_ = new CodeSearchBar(editor_, this);
  // Stays hidden until the Find shortcut opens it.
  search_->hide();
  findings_ = new ProgFindingsList(editor_, this);

  auto* find = new QShortcut(QKeySequence::Find, this);
  // Active while focus is in any child of the pane, so each pane's Ctrl+F reaches its own bar.
  find->setContext(Qt::WidgetWithChildrenShortcut);
  connect(find, &QShortcut::activated, search_, &CodeSearchBar::open);
  auto* find_next = new QShortcut(QKeySequence::FindNext, this);
  find_next->setContext(Qt::WidgetWithChildrenShortcut);
  // F3 searches with the field's current text even while the bar is hidden.
  connect(find_next, &QShortcut::activated, search_, [this] { search_->find(); });

  auto* code = new QWidget(this);
  auto* code_layout = new QVBoxLayout(code);
  code_layout->setContentsMargins(0, 0, 0, 0);
  code_layout->addWidget(editor_, 1);
  code_layout->addWidget(search_);
  auto* below = new QWidget(this);
  auto* below_layout = new QVBoxLayout(below);
  below_layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(QStringLiteral("Fin&dings:"), below);
  label->setBuddy(findings_);
  below_layout->addWidget(label);
  below_layout->addWidget(findings_, 1);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(code);
  splitter->addWidget(below);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  // Neither code nor findings can be dragged down to nothing.
  splitter->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
}

void ProgramCodePane::set_program(const ProgLanguage* language, const std::string& trigger,
                                  const std::string& argument, const std::string& text) {
  // The record's bytes are kept so text() can hand them back when nothing changed.
  original_ = text;
  // changed() compares against this shown form, not the record's bytes.
  original_shown_ = editor_text(text);
  // The language is set before the text, so the new text is highlighted and marked with it.
  editor_->set_language(language);
  editor_->setPlainText(original_shown_);
  // set_trigger checks at once, and check_now stops the timer that setPlainText's textChanged just
  // started, so the check does not run twice.
  findings_->set_trigger(trigger, argument);
}

void ProgramCodePane::set_trigger(const std::string& trigger, const std::string& argument) {
  findings_->set_trigger(trigger, argument);
}

bool ProgramCodePane::changed() const { return editor_->toPlainText() != original_shown_; }

std::optional<std::string> ProgramCodePane::text() const {
  return multi_line_text(editor_->toPlainText(), original_);
}

}  // namespace brg::app
