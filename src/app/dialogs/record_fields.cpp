/*
 * Connects record values to Qt edit widgets. Each show function fills a widget and stores the text
 * the widget then holds in its "brg_shown" property. Each take function compares the widget's text
 * with that property: on a match it leaves the value alone, otherwise it converts, checks and
 * writes it. Refusals go through refuse. A widget that was never shown has no property, which
 * reads as an empty string, so only an empty field counts as unchanged.
 */
#include "app/dialogs/record_fields.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVariant>
#include <algorithm>

#include "app/app/qt_text.h"
#include "app/dialogs/latin1_fields.h"
#include "app/dialogs/record_field_rules.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr const char* kShown = "brg_shown";

QString shown(const QObject* field) { return field->property(kShown).toString(); }

bool is_latin1(const QString& text) {
  // Every UTF-16 unit must fit in one byte; characters outside the BMP are stored as surrogates
  // above 0xff, so they are refused too.
  for (QChar c : text)
    if (c.unicode() > 0xff) return false;
  return true;
}

// The record's bytes when the field is as it was filled, else the typed
// text turned into record text.
bool take_text(QWidget* field, const QString& now, std::string& value, bool one_line, UserInteraction& ui,
               const char* caption) {
  // The comparison is with what the widget held after filling, not with the record's bytes, so an
  // untouched field returns true without writing even where display changed characters.
  if (now == shown(field)) return true;
  if (!is_latin1(now)) {
    refuse(field, kNotLatin1Message, ui, caption);
    return false;
  }
  value = record_text(from_qt(now), one_line);
  return true;
}

// The characters of the longest number the field can hold.
int widest_number(const NumberField& field) {
  // For an int16 field the low end "-32768" has six characters and the high end five, which gives
  // 6; an hour field gives 2.
  return int(std::max(std::to_string(field.low).size(), std::to_string(field.high).size()));
}

// Multi-line widgets keep paragraphs, not CR LF pairs.
QString displayed(const std::string& value) {
  QString text = to_qt(value);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace

void show_line(QLineEdit* edit, const std::string& value, int max_length) {
  const QString text = to_qt(value);
  // A value longer than max_length still shows in full: 40 characters with a limit of 31 raise the
  // limit to 40.
  edit->setMaxLength(std::max<int>(max_length, int(text.size())));
  edit->setText(text);
  edit->setCursorPosition(0);
  edit->setProperty(kShown, edit->text());
}

void show_multi(QPlainTextEdit* edit, const std::string& value) {
  edit->setPlainText(displayed(value));
  edit->setProperty(kShown, edit->toPlainText());
}

void show_number(QLineEdit* edit, int32_t value, const NumberField& field) {
  // The validator is set first; show_line then widens the typing limit again if the shown number
  // is longer than the widest in range.
  take_only_numbers(edit, field);
  show_line(edit, std::to_string(value), widest_number(field));
}

void take_only_numbers(QLineEdit* edit, const NumberField& field) {
  // An existing QIntValidator is reused, so a second call only moves the range instead of adding
  // another validator.
  auto* validator = qobject_cast<QIntValidator*>(const_cast<QValidator*>(edit->validator()));
  if (!validator) {
    validator = new QIntValidator(edit);
    // Digits as the file writes them, whatever the desktop's language.
    validator->setLocale(QLocale::c());
    edit->setValidator(validator);
  }
  validator->setRange(field.low, field.high);
  edit->setMaxLength(std::max(widest_number(field), int(edit->text().size())));
}

void show_combo_text(QComboBox* combo, const std::string& value) {
  combo->setEditText(to_qt(value));
  combo->setProperty(kShown, combo->currentText());
}

bool take_line(QLineEdit* edit, std::string& value, UserInteraction& ui, const char* caption) {
  return take_text(edit, edit->text(), value, true, ui, caption);
}

bool take_multi(QPlainTextEdit* edit, std::string& value, UserInteraction& ui, const char* caption) {
  return take_text(edit, edit->toPlainText(), value, false, ui, caption);
}

bool take_combo_text(QComboBox* combo, std::string& value, UserInteraction& ui, const char* caption) {
  return take_text(combo, combo->currentText(), value, true, ui, caption);
}

namespace {

// Takes a field into a record's text through a plain string.
template <class Widget>
bool take_shared(Widget* widget, SharedText& value, UserInteraction& ui, const char* caption,
                 bool (*take)(Widget*, std::string&, UserInteraction&, const char*)) {
  std::string text = value;
  if (!take(widget, text, ui, caption)) return false;
  // The value is assigned only when the text differs, so an unchanged field leaves the SharedText
  // as it was.
  if (value != text) value = text;
  return true;
}

}  // namespace

bool take_line(QLineEdit* edit, SharedText& value, UserInteraction& ui, const char* caption) {
  return take_shared<QLineEdit>(edit, value, ui, caption, take_line);
}

bool take_multi(QPlainTextEdit* edit, SharedText& value, UserInteraction& ui, const char* caption) {
  return take_shared<QPlainTextEdit>(edit, value, ui, caption, take_multi);
}

bool take_combo_text(QComboBox* combo, SharedText& value, UserInteraction& ui, const char* caption) {
  return take_shared<QComboBox>(combo, value, ui, caption, take_combo_text);
}

bool take_number(QLineEdit* edit, const NumberField& field, int32_t& value, UserInteraction& ui,
                 const char* caption) {
  if (!line_changed(edit)) return true;
  const std::optional<int32_t> number = typed_number(from_qt(edit->text()), field);
  if (!number) {
    refuse(edit, number_refusal(field), ui, caption);
    return false;
  }
  value = *number;
  return true;
}

bool take_number(QLineEdit* edit, const NumberField& field, int16_t& value, UserInteraction& ui,
                 const char* caption) {
  // Starting from the current value keeps it when the field is unchanged.
  int32_t wide = value;
  // The range is cut to what int16_t holds, so the cast below cannot wrap: an int32 field takes
  // only -32768 to 32767 here, and the refusal names those limits.
  const NumberField narrow{field.name, std::max(field.low, kInt16Low), std::min(field.high, kInt16High)};
  if (!take_number(edit, narrow, wide, ui, caption)) return false;
  value = int16_t(wide);
  return true;
}

bool line_changed(const QLineEdit* edit) { return edit->text() != shown(edit); }
bool combo_text_changed(const QComboBox* combo) { return combo->currentText() != shown(combo); }

void refuse(QWidget* field, const std::string& text, UserInteraction& ui, const char* caption) {
  ui.error(caption, text);
  field->setFocus();
}

}  // namespace brg::app
