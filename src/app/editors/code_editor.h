#pragma once

#include <QPlainTextEdit>
#include <vector>

namespace brg {
struct ProgLanguage;
}

namespace brg::app {

class ProgHighlighter;

// The text editor of a MOBprogram: line numbers in a margin, the server's
// language highlighted, the if/else/endif lines of the block at the cursor
// marked, and Tab/Shift+Tab indenting or unindenting the selected lines.
// Undo is the text's own.
class CodeEditor : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr int kIndent = 2;  // blanks per level, as the servers' examples

  explicit CodeEditor(QWidget* parent = nullptr);

  // Null: plain text, no block marks.
  void set_language(const ProgLanguage* language);
  const ProgLanguage* language() const;
  ProgHighlighter* highlighter() const { return highlighter_; }

  // The 0-based lines marked as the block of the cursor's line.
  const std::vector<int>& block_lines() const { return block_lines_; }
  // Puts the cursor at the start of a 1-based line.
  void go_to_line(int line);

  void indent_selection();
  void unindent_selection();

  int line_number_width() const;
  void paint_line_numbers(QPaintEvent* event);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void update_margin(const QRect& rect, int dy);
  void mark_block();

  QWidget* margin_;
  ProgHighlighter* highlighter_;
  std::vector<int> block_lines_;
};

}  // namespace brg::app
