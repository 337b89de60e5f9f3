/*
 * Builds a fixed-font plain-text editor that never wraps, at least kShownColumns wide, with a
 * readout of the cursor's line and column below it. It also gives single-line fields the same font
 * and width.
 */
#include "app/dialogs/text_page_edit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace brg::app {
namespace {

// The width of `columns` 'm' characters; in a fixed font every character has this width.
int columns_width(const QFont& font, int columns) {
  return QFontMetrics(font).horizontalAdvance(QString(columns, QLatin1Char('m')));
}

}  // namespace

TextPageEdit::TextPageEdit(const QFont& fixed_font, QWidget* parent)
    : QWidget(parent), editor_(new QPlainTextEdit(this)), position_(new QLabel(this)) {
  editor_->setFont(fixed_font);
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The frame and the document margin count on both sides. The scroll bar's width is also
  // reserved, so showing it does not hide columns.
  const int margins = 2 * (editor_->frameWidth() + int(editor_->document()->documentMargin())) +
                      editor_->verticalScrollBar()->sizeHint().width();
  editor_->setMinimumWidth(columns_width(fixed_font, kShownColumns) + margins);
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

void show_as_text_page_line(QLineEdit* field, const QFont& fixed_font) {
  field->setFont(fixed_font);
  // The frame and the text margins of a line edit are a few pixels.
  constexpr int kFrame = 12;
  field->setMinimumWidth(columns_width(fixed_font, TextPageEdit::kShownColumns) + kFrame);
}

}  // namespace brg::app
