#include "app/dialogs/room_text_fields.h"

#include "app/app/qt_text.h"
#include "app/dialogs/room_dialog_model.h"

namespace brg::app {

QString shown_text(const std::string& text) {
  QString shown = to_qt(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

bool take_text(const QString& shown, const std::string& original, bool one_line, std::string& out) {
  if (shown == shown_text(original)) {
    out = original;
    return true;
  }
  for (QChar c : shown)
    if (c.unicode() > 0xFF) return false;
  QString text = shown;
  if (!one_line) text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  out = field_text(from_qt(text), one_line);
  return true;
}

}  // namespace brg::app
