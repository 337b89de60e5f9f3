/*
 * Converts texts between the room and exit records and their fields, reading typed text as one
 * line or many.
 */
#include "app/dialogs/room_text_fields.h"

namespace brg::app {

QString shown_text(const std::string& text) { return editor_text(text); }

bool take_text(const QString& shown, const std::string& original, bool one_line, std::string& out) {
  std::optional<std::string> text = one_line ? line_text(shown, original) : multi_line_text(shown, original);
  if (!text) return false;
  out = std::move(*text);
  return true;
}

}  // namespace brg::app
