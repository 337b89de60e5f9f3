#pragma once

#include <QWidget>

class QLineEdit;

namespace brg::app {

class CodeEditor;

// "Find:" under a code editor: Enter or Next finds the next match, Previous
// the one before, both wrapping around; Escape hides the bar. A text that
// is nowhere beeps.
class CodeSearchBar : public QWidget {
  Q_OBJECT

 public:
  CodeSearchBar(CodeEditor* editor, QWidget* parent = nullptr);

  QLineEdit* field() const { return field_; }
  // Shows the bar with the editor's selection (when one line) as the text.
  void open();
  bool find(bool backward = false);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CodeEditor* editor_;
  QLineEdit* field_;
};

}  // namespace brg::app
