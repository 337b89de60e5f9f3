#pragma once

#include <QString>
#include <string>

#include "app/dialogs/latin1_fields.h"

namespace brg::app {

// Texts between the room and exit dialogs' fields and the records.

// A record text as a field shows it: line ends as single '\n'.
QString shown_text(const std::string& text);

// The text for the record: the record's own text while the field still
// shows it unchanged, else the typed text as an area file can hold it
// (see record_text; a long text keeps the line ends it had, CR LF when it
// had none). False when the typed text holds a character outside Latin-1.
bool take_text(const QString& shown, const std::string& original, bool one_line, std::string& out);

}  // namespace brg::app
