/*
 * A find bar that drives its CodeEditor's own find(). The field, Enter and the two buttons all
 * lead to find(). That call searches from the cursor, wraps to the other end once, and on a miss
 * restores the cursor and beeps. open() fills the field from a one-line selection, and Escape
 * hands focus back to the editor.
 */
#include "app/editors/code_search_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>

#include "app/app/system_beep.h"
#include "app/editors/code_editor.h"

namespace brg::app {

CodeSearchBar::CodeSearchBar(CodeEditor* editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  field_ = new QLineEdit(this);
  auto* label = new QLabel(QStringLiteral("&Find:"), this);
  label->setBuddy(field_);
  auto* next = new QPushButton(QStringLiteral("&Next"), this);
  auto* previous = new QPushButton(QStringLiteral("&Previous"), this);
  // Not auto-default, so in a dialog, Enter in the field does not also press a button.
  next->setAutoDefault(false);
  previous->setAutoDefault(false);
  connect(field_, &QLineEdit::returnPressed, this, [this] { find(); });
  connect(next, &QPushButton::clicked, this, [this] { find(); });
  connect(previous, &QPushButton::clicked, this, [this] { find(true); });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  layout->addWidget(field_, 1);
  layout->addWidget(next);
  layout->addWidget(previous);
}

void CodeSearchBar::open() {
  const QString selected = editor_->textCursor().selectedText();
  // selectedText() separates lines with U+2029. A multi-line selection keeps the previous search
  // text.
  if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator)) field_->setText(selected);
  show();
  field_->setFocus();
  field_->selectAll();
}

bool CodeSearchBar::find(bool backward) {
  const QString text = field_->text();
  // An empty field finds nothing and does not beep.
  if (text.isEmpty()) return false;
  const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  if (editor_->find(text, flags)) return true;
  // Wrap around from the other end.
  QTextCursor cursor = editor_->textCursor();
  const QTextCursor before = cursor;
  // Moves to the start, or to the end when searching backward, and searches once more.
  cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
  editor_->setTextCursor(cursor);
  if (editor_->find(text, flags)) return true;
  // Puts back the cursor and selection that existed before the wrap.
  editor_->setTextCursor(before);
  system_beep();
  return false;
}

void CodeSearchBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    editor_->setFocus();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace brg::app
