/*
 * A plain-text editor for programs, with a line-number margin widget that asks the editor for its
 * width and its painting. Signals keep the margin's width in step with the line count and keep its
 * pixels in step with scrolling. Every cursor move or edit recomputes the marked block of lines
 * through matching_block. Tab keys go to indent_selection and unindent_selection, which work on
 * whole lines through selected_blocks. Each of them makes a single edit block.
 */
#include "app/editors/code_editor.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>

#include "app/app/qt_text.h"
#include "app/editors/prog_highlighter.h"

namespace brg::app {
namespace {

// The margin left of the text that shows the line numbers.
class LineNumberMargin : public QWidget {
 public:
  explicit LineNumberMargin(CodeEditor* editor) : QWidget(editor), editor_(editor) {}
  // The width follows line_number_width(). The height is set by the editor's resizeEvent.
  QSize sizeHint() const override { return {editor_->line_number_width(), 0}; }

 protected:
  // Painting is left to the editor, which knows where each block lies.
  void paintEvent(QPaintEvent* event) override { editor_->paint_line_numbers(event); }

 private:
  CodeEditor* editor_;
};

// The first and last block a cursor's selection touches.
std::pair<QTextBlock, QTextBlock> selected_blocks(const QTextCursor& cursor) {
  QTextDocument* document = cursor.document();
  QTextBlock first = document->findBlock(cursor.selectionStart());
  int end = cursor.selectionEnd();
  // A selection that ends at the start of a line leaves that line out.
  if (cursor.hasSelection() && end > cursor.selectionStart() && document->findBlock(end).position() == end) --end;
  return {first, document->findBlock(end)};
}

}  // namespace

CodeEditor::CodeEditor(QWidget* parent) : QPlainTextEdit(parent) {
  // One block is one program line and one screen row.
  setLineWrapMode(QPlainTextEdit::NoWrap);
  margin_ = new LineNumberMargin(this);
  highlighter_ = new ProgHighlighter(document());
  // The margin widens when the line count gains a digit, for example going from 99 to 100 lines.
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { setViewportMargins(line_number_width(), 0, 0, 0); });
  connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::update_margin);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::mark_block);
  connect(this, &QPlainTextEdit::textChanged, this, &CodeEditor::mark_block);
  // Reserves the margin at once, because blockCountChanged has not fired for the new, empty
  // document.
  setViewportMargins(line_number_width(), 0, 0, 0);
}

void CodeEditor::set_language(const ProgLanguage* language) {
  highlighter_->set_language(language);
  mark_block();
}

const ProgLanguage* CodeEditor::language() const { return highlighter_->language(); }

void CodeEditor::go_to_line(int line) {
  // A line of 0 or below goes to the first block. A line past the end gives an invalid block, and
  // the cursor stays where it was.
  QTextBlock block = document()->findBlockByNumber(std::max(0, line - 1));
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  setTextCursor(cursor);
  centerCursor();
  setFocus();
}

int CodeEditor::line_number_width() const {
  int digits = QString::number(std::max(1, blockCount())).size();
  // Example: 150 lines gives 3 digits, so the width is 6 plus 3 times the width of '9'. Up to 99
  // lines always reserve 2 digits.
  return 6 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(2, digits);
}

void CodeEditor::paint_line_numbers(QPaintEvent* event) {
  QPainter painter(margin_);
  painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
  painter.setPen(palette().color(QPalette::PlaceholderText));
  QTextBlock block = firstVisibleBlock();
  // This is the top of the first visible block in viewport coordinates. The loop walks down block
  // by block until it passes the repainted area.
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  int bottom = top + qRound(blockBoundingRect(block).height());
  while (block.isValid() && top <= event->rect().bottom()) {
    if (block.isVisible() && bottom >= event->rect().top())
      painter.drawText(0, top, margin_->width() - 3, fontMetrics().height(), Qt::AlignRight,
                       QString::number(block.blockNumber() + 1));
    block = block.next();
    top = bottom;
    bottom = top + qRound(blockBoundingRect(block).height());
  }
}

void CodeEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  QRect area = contentsRect();
  // Places the margin over the left strip reserved by setViewportMargins.
  margin_->setGeometry(QRect(area.left(), area.top(), line_number_width(), area.height()));
}

void CodeEditor::update_margin(const QRect& rect, int dy) {
  // When the view scrolls, the margin's pixels move by the same dy. Otherwise only the strip that
  // was asked for is repainted.
  if (dy)
    margin_->scroll(0, dy);
  else
    margin_->update(0, rect.y(), margin_->width(), rect.height());
}

void CodeEditor::keyPressEvent(QKeyEvent* event) {
  // Shift still counts as plain. Tab combined with Ctrl, Alt or Meta goes to QPlainTextEdit's own
  // handling.
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (plain && event->key() == Qt::Key_Backtab) {
    unindent_selection();
    return;
  }
  if (plain && event->key() == Qt::Key_Tab) {
    if (event->modifiers() & Qt::ShiftModifier)
      unindent_selection();
    else
      indent_selection();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void CodeEditor::indent_selection() {
  QTextCursor cursor = textCursor();
  auto [first, last] = selected_blocks(cursor);
  const QString blanks(kIndent, QLatin1Char(' '));
  // One edit block, so one undo takes the whole indent back. Empty lines of a
  // selection stay empty; the cursor's own line is indented even when empty.
  cursor.beginEditBlock();
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    // A cursor built on a block stands at the block's start, so the blanks go in front of the
    // line.
    if (!block.text().isEmpty() || !cursor.hasSelection()) QTextCursor(block).insertText(blanks);
    if (block == last) break;
  }
  cursor.endEditBlock();
}

void CodeEditor::unindent_selection() {
  QTextCursor cursor = textCursor();
  auto [first, last] = selected_blocks(cursor);
  cursor.beginEditBlock();
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    const QString text = block.text();
    int remove = 0;
    // A leading tab is removed alone. Otherwise up to kIndent spaces are removed: "   x" loses 2
    // and " x" loses 1.
    if (text.startsWith(QLatin1Char('\t')))
      remove = 1;
    else
      while (remove < kIndent && remove < text.size() && text[remove] == QLatin1Char(' ')) ++remove;
    if (remove > 0) {
      QTextCursor edit(block);
      edit.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, remove);
      edit.removeSelectedText();
    }
    if (block == last) break;
  }
  cursor.endEditBlock();
}

void CodeEditor::mark_block() {
  // Cleared first, so with no language there are no marks and block_lines() is empty.
  block_lines_.clear();
  QList<QTextEdit::ExtraSelection> marks;
  if (const ProgLanguage* language = this->language()) {
    const std::string text = from_qt(toPlainText());
    // The whole text is split again on each call. The cursor's 0-based block number picks the
    // block.
    block_lines_ = matching_block(*language, program_lines(text), textCursor().blockNumber());
    QColor colour = palette().color(QPalette::Highlight);
    // Alpha 48 of 255 keeps the text under the tint readable.
    colour.setAlpha(48);
    for (int line : block_lines_) {
      QTextEdit::ExtraSelection mark;
      mark.format.setBackground(colour);
      // FullWidthSelection with an empty cursor tints the whole row of that line.
      mark.format.setProperty(QTextFormat::FullWidthSelection, true);
      mark.cursor = QTextCursor(document()->findBlockByNumber(line));
      marks.append(mark);
    }
  }
  // An empty list removes the marks of the last call.
  setExtraSelections(marks);
}

}  // namespace brg::app
