#include "app/app/field_undo_key.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace brg::app {
namespace {

bool is_undo_key(const QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  return key->key() == Qt::Key_Backspace && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

// The line edit or text edit that takes typing for a widget, or null when
// the widget is no text field or cannot be changed.
QWidget* editable_field(QObject* widget) {
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->isReadOnly() ? nullptr : line;
  if (auto* text = qobject_cast<QTextEdit*>(widget)) return text->isReadOnly() ? nullptr : text;
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return plain->isReadOnly() ? nullptr : plain;
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
    return spin->isReadOnly() ? nullptr : editable_field(spin->findChild<QLineEdit*>());
  if (auto* combo = qobject_cast<QComboBox*>(widget))
    return combo->isEditable() ? editable_field(combo->lineEdit()) : nullptr;
  return nullptr;
}

}  // namespace

FieldUndoKey::FieldUndoKey(QObject* parent) : QObject(parent) {}

bool FieldUndoKey::undo_in(QObject* widget) {
  QWidget* field = editable_field(widget);
  if (auto* line = qobject_cast<QLineEdit*>(field))
    line->undo();
  else if (auto* text = qobject_cast<QTextEdit*>(field))
    text->undo();
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
    plain->undo();
  return field != nullptr;
}

bool FieldUndoKey::eventFilter(QObject* watched, QEvent* event) {
  if (!is_undo_key(event) || !watched->isWidgetType()) return QObject::eventFilter(watched, event);
  // The key goes to the widget with the focus (a spin box hands it on to
  // its line): the first text field to see it undoes, and no shortcut of
  // the program may take the key from a text field.
  if (event->type() == QEvent::ShortcutOverride) {
    if (editable_field(watched)) event->accept();
    return false;
  }
  if (undo_in(watched)) return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace brg::app
