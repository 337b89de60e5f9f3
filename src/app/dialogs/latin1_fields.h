#pragma once

#include <QString>
#include <optional>
#include <string>

namespace brg::app {

// What a typed text becomes on its way into a record: nothing when it holds
// a character outside Latin-1 (the caller refuses it with a message), else
// its bytes with every '~' turned into '-' (a '~' would end the string in
// the area file) and, for a one-line field, every control byte into a blank.
std::optional<std::string> record_text(const QString& text, bool one_line);

// The same rule for names kept in brg.ini: Latin-1 and one line.
std::optional<std::string> database_text(const QString& text);

// The message shown when a field holds a character outside Latin-1.
inline constexpr const char* kNotLatin1Message = "Only Latin-1 characters can be stored in an area file.";

}  // namespace brg::app

namespace brg::app {

// A multi-line record text for a plain-text editor: every line end of the
// file ("\r\n", "\n\r", "\n" or "\r") becomes "\n".
QString editor_text(const std::string& text);

// The editor's text back for the record. When it is what editor_text made
// of `original`, `original` itself, byte for byte; otherwise the text with
// the line ends `original` used (CR LF when it had none), or nothing when it
// holds a character outside Latin-1.
std::optional<std::string> multi_line_text(const QString& edited, const std::string& original);

// A one-line field: `original` when the field still shows it, else
// record_text(field, true).
std::optional<std::string> line_text(const QString& field, const std::string& original);

}  // namespace brg::app
