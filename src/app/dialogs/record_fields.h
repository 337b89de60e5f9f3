#pragma once

#include <cstdint>
#include <string>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace brg {
class UserInteraction;
}

namespace brg::app {

// Record texts and numbers in edit fields. A field remembers what it was
// filled with, so that a field the user left alone gives back the record's
// own bytes (the widgets turn some of them into others on display).
// The take functions refuse a value with a message under `caption`, the
// focus on the field, and answer false; the record is then left as it was.

// Shows a text; the typing limit never cuts what the record holds.
void show_line(QLineEdit* edit, const std::string& value, int max_length);
void show_multi(QPlainTextEdit* edit, const std::string& value);
void show_number(QLineEdit* edit, int32_t value, int max_length);
// The editable text of a combo box, remembered like a line.
void show_combo_text(QComboBox* combo, const std::string& value);

bool take_line(QLineEdit* edit, std::string& value, UserInteraction& ui, const char* caption);
bool take_multi(QPlainTextEdit* edit, std::string& value, UserInteraction& ui, const char* caption);
bool take_combo_text(QComboBox* combo, std::string& value, UserInteraction& ui, const char* caption);
// The leading decimal number (none gives 0), refused outside [low, high].
bool take_number(QLineEdit* edit, int32_t low, int32_t high, int32_t& value, UserInteraction& ui,
                 const char* caption);
bool take_number16(QLineEdit* edit, int16_t& value, UserInteraction& ui, const char* caption);

// Whether the field's text differs from what it was filled with.
bool line_changed(const QLineEdit* edit);
bool combo_text_changed(const QComboBox* combo);

// A refusal: a stop message and the focus on the field.
void refuse(QWidget* field, const std::string& text, UserInteraction& ui, const char* caption);

}  // namespace brg::app
