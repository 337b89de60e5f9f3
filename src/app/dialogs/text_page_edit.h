#pragma once

#include <QWidget>

class QFont;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace brg::app {

// A multi-line text of a record as the area file holds it and a server
// prints it: the fixed font, room for 80 columns, the file's own line
// breaks only (no soft wrap; a horizontal scroll bar for a longer line),
// and the cursor's line and column below, so the builder sees where a
// line ends on the player's screen.
class TextPageEdit : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kShownColumns = 80;

  TextPageEdit(const QFont& fixed_font, QWidget* parent);

  QPlainTextEdit* editor() const { return editor_; }
  // "Line 3, Column 12".
  QLabel* cursor_position() const { return position_; }

 private:
  void show_cursor_position();

  QPlainTextEdit* editor_;
  QLabel* position_;
};

// A one-line long description (what a room shows of a mobile or object):
// the same fixed font and room for 80 columns, as the player sees it.
void show_as_text_page_line(QLineEdit* field, const QFont& fixed_font);

}  // namespace brg::app
