#pragma once

#include <QObject>

namespace brg::app {

// Alt+Backspace is the undo of the text field that has the focus, in every
// window of the program (the Find box and every dialog), as on the
// platform the program comes from. Installed on the application, so that
// fields of dialogs made later follow it too.
class FieldUndoKey : public QObject {
  Q_OBJECT

 public:
  explicit FieldUndoKey(QObject* parent = nullptr);

  // Undoes the last change of a text field (a line or text edit, the line
  // of a spin box or editable combo box); false when the widget is none of
  // these or cannot be changed.
  static bool undo_in(QObject* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brg::app
