#include "app/dialogs/text_page_edit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace brg::app {

TextPageEdit::TextPageEdit(const QFont& fixed_font, QWidget* parent)
    : QWidget(parent), editor_(new QPlainTextEdit(this)), position_(new QLabel(this)) {
  editor_->setFont(fixed_font);
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  const QFontMetrics metrics(fixed_font);
  const int margins = 2 * (editor_->frameWidth() + int(editor_->document()->documentMargin())) +
                      editor_->verticalScrollBar()->sizeHint().width();
  editor_->setMinimumWidth(metrics.horizontalAdvance(QString(kShownColumns, QLatin1Char('m'))) + margins);
  setFocusProxy(editor_);

  position_->setAlignment(Qt::AlignRight);
  connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, &TextPageEdit::show_cursor_position);
  show_cursor_position();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(editor_, 1);
  layout->addWidget(position_);
}

void TextPageEdit::show_cursor_position() {
  const QTextCursor cursor = editor_->textCursor();
  position_->setText(
      QStringLiteral("Line %1, Column %2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}

}  // namespace brg::app
