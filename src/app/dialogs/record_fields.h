#pragma once

#include <cstdint>
#include <string>

#include "app/dialogs/record_field_rules.h"
#include "core/model/shared_text.h"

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
// A number field: typing takes only what the field's range allows; the
// value shown may lie outside it (an unchanged field keeps it).
void show_number(QLineEdit* edit, int32_t value, const NumberField& field);
// The typing rule alone, for a field filled in another way.
void take_only_numbers(QLineEdit* edit, const NumberField& field);
// The editable text of a combo box, remembered like a line.
void show_combo_text(QComboBox* combo, const std::string& value);

bool take_line(QLineEdit* edit, std::string& value, UserInteraction& ui, const char* caption);
bool take_multi(QPlainTextEdit* edit, std::string& value, UserInteraction& ui, const char* caption);
bool take_combo_text(QComboBox* combo, std::string& value, UserInteraction& ui, const char* caption);
// The same for a record's text; an unchanged field keeps sharing its text.
bool take_line(QLineEdit* edit, SharedText& value, UserInteraction& ui, const char* caption);
bool take_multi(QPlainTextEdit* edit, SharedText& value, UserInteraction& ui, const char* caption);
bool take_combo_text(QComboBox* combo, SharedText& value, UserInteraction& ui, const char* caption);
// The typed number of a changed field; letters and values outside the
// field's range are refused with number_refusal.
bool take_number(QLineEdit* edit, const NumberField& field, int32_t& value, UserInteraction& ui,
                 const char* caption);
bool take_number(QLineEdit* edit, const NumberField& field, int16_t& value, UserInteraction& ui,
                 const char* caption);

// Whether the field's text differs from what it was filled with.
bool line_changed(const QLineEdit* edit);
bool combo_text_changed(const QComboBox* combo);

// A refusal: a stop message and the focus on the field.
void refuse(QWidget* field, const std::string& text, UserInteraction& ui, const char* caption);

}  // namespace brg::app
