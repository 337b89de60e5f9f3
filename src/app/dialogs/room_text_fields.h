#pragma once

#include <QString>
#include <string>

namespace brg::app {

// Texts between the room and exit dialogs' fields and the records.

// A record text as a field shows it: line ends as single '\n'.
QString shown_text(const std::string& text);

// The text for the record: the record's own text while the field still
// shows it unchanged, else the typed text as an area file can hold it
// ('~' becomes '-'; one-line texts turn control bytes into blanks; line
// ends of long texts become CR LF). False when the typed text holds a
// character outside Latin-1.
bool take_text(const QString& shown, const std::string& original, bool one_line, std::string& out);

// The refusal for a character outside Latin-1.
inline constexpr const char* kNotLatin1 = "Only Latin-1 characters can be stored in an area file.";

}  // namespace brg::app
