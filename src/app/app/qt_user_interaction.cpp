#include "app/app/qt_user_interaction.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "app/app/qt_text.h"

namespace brg::app {
namespace {

QMessageBox::Icon box_icon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: break;
  }
  return QMessageBox::Information;
}

int run_box(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton default_button) {
  QMessageBox box(icon, to_qt(caption), to_qt(text), buttons, QApplication::activeWindow());
  box.setDefaultButton(default_button);
  return box.exec();
}

}  // namespace

bool QtUserInteraction::ask_yes_no(const std::string& caption, const std::string& text) {
  return run_box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

Answer QtUserInteraction::ask_yes_no_cancel(const std::string& caption, const std::string& text) {
  switch (run_box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  QMessageBox::Yes)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

bool QtUserInteraction::ask_ok_cancel(const std::string& caption, const std::string& text) {
  return run_box(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
         QMessageBox::Ok;
}

void QtUserInteraction::message(const std::string& caption, const std::string& text, MessageIcon icon) {
  run_box(box_icon(icon), caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtUserInteraction::message_with_details(const std::string& caption, const std::string& text,
                                             const std::string& details, MessageIcon icon) {
  QMessageBox box(box_icon(icon), to_qt(caption), to_qt(text), QMessageBox::Ok, QApplication::activeWindow());
  box.setDetailedText(to_qt(details));
  box.exec();
}

std::optional<std::string> QtUserInteraction::input_line(const std::string& caption, const std::string& prompt,
                                                         const std::string& initial, int max_length) {
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(to_qt(caption));
  box.setLabelText(to_qt(prompt));
  box.setInputMode(QInputDialog::TextInput);
  box.setTextValue(to_qt(initial));
  if (auto* field = box.findChild<QLineEdit*>(); field && max_length > 0) field->setMaxLength(max_length);
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return from_qt(box.textValue());
}

void QtClipboard::set_text(const std::string& text) { QApplication::clipboard()->setText(to_qt(text)); }

std::string QtClipboard::get_text() const { return from_qt(QApplication::clipboard()->text()); }

}  // namespace brg::app
