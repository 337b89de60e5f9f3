/*
 * Implements the program's user-interaction and clipboard interfaces with Qt widgets. Every box
 * has QApplication::activeWindow() as parent and runs modally through exec(), so each method
 * blocks until the user answers. Text crosses between std::string and QString through to_qt and
 * from_qt, one Latin-1 character per byte. Plain questions and messages share run_box. The
 * three-way question and the two input boxes set up their own widgets for custom buttons, a length
 * limit or radio choices.
 */
#include "app/app/qt_user_interaction.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app/qt_text.h"

namespace brg::app {
namespace {

// Information has no case of its own: it breaks out to the fallback, which also catches any value
// outside the enum.
QMessageBox::Icon box_icon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: break;
  }
  return QMessageBox::Information;
}

// Returns exec()'s result, which for standard buttons is the StandardButton pressed; callers
// compare it with the button they want.
int run_box(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton default_button) {
  QMessageBox box(icon, to_qt(caption), to_qt(text), buttons, QApplication::activeWindow());
  box.setDefaultButton(default_button);
  return box.exec();
}

}  // namespace

bool QtUserInteraction::ask_yes_no(const std::string& caption, const std::string& text) {
  // Yes is the default, so Enter answers yes.
  return run_box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

Answer QtUserInteraction::ask_yes_no_cancel(const std::string& caption, const std::string& text) {
  // Any result other than Yes or No, such as Cancel, becomes Answer::Cancel.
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
  // The result is dropped: a message only waits for OK.
  run_box(box_icon(icon), caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtUserInteraction::message_with_details(const std::string& caption, const std::string& text,
                                             const std::string& details, MessageIcon icon) {
  // Built here rather than in run_box, because the detailed text must be set before exec.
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
  // QInputDialog offers no length limit, so its QLineEdit child is found and limited. A max_length
  // of 0 or less, or no line edit found, leaves the length open.
  if (auto* field = box.findChild<QLineEdit*>(); field && max_length > 0) field->setMaxLength(max_length);
  // Cancel or closing gives nullopt; an accepted empty field gives an empty string.
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return from_qt(box.textValue());
}

int QtUserInteraction::ask_three_way(const std::string& caption, const std::string& text,
                                     const std::vector<std::string>& buttons) {
  // NoButton because the buttons are added below with roles, and their order on screen follows the
  // platform's layout of roles.
  QMessageBox box(QMessageBox::Question, to_qt(caption), to_qt(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  QList<QAbstractButton*> made;
  const QMessageBox::ButtonRole roles[] = {QMessageBox::AcceptRole, QMessageBox::ActionRole, QMessageBox::RejectRole};
  // Only the first three names are used, each with the role at its index. For example, Save
  // Anyway, Show Problems and Cancel get Accept, Action and Reject.
  for (size_t i = 0; i < buttons.size() && i < 3; ++i) made.append(box.addButton(to_qt(buttons[i]), roles[i]));
  if (!made.isEmpty()) box.setDefaultButton(qobject_cast<QPushButton*>(made.first()));
  // Escape maps to the third button only when all three exist.
  if (made.size() == 3) box.setEscapeButton(made.last());
  box.exec();
  // If the box closes without one of the made buttons, indexOf gives -1, reported as 2, the same
  // as the third button.
  const qsizetype index = made.indexOf(box.clickedButton());
  return index < 0 ? 2 : int(index);
}

std::optional<std::string> QtUserInteraction::input_line_with_choice(const std::string& caption,
                                                                     const std::string& prompt,
                                                                     const std::string& initial, int max_length,
                                                                     const std::vector<std::string>& choices,
                                                                     int& choice) {
  // Built by hand because the radio choices must sit under the line edit in one box.
  QDialog box(QApplication::activeWindow());
  box.setWindowTitle(to_qt(caption));
  auto* layout = new QVBoxLayout(&box);
  auto* label = new QLabel(to_qt(prompt), &box);
  auto* field = new QLineEdit(to_qt(initial), &box);
  if (max_length > 0) field->setMaxLength(max_length);
  label->setBuddy(field);
  layout->addWidget(label);
  layout->addWidget(field);
  auto* group = new QButtonGroup(&box);
  for (size_t i = 0; i < choices.size(); ++i) {
    auto* button = new QRadioButton(to_qt(choices[i]), &box);
    // The incoming choice picks the checked button; an out-of-range value checks none.
    button->setChecked(int(i) == choice);
    // The id is the choice's index, so checkedId maps straight back to it.
    group->addButton(button, int(i));
    layout->addWidget(button);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  layout->addWidget(buttons);
  // Selects the initial text so that typing replaces it.
  field->selectAll();
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  // choice changes only on OK and only when a button is checked.
  if (group->checkedId() >= 0) choice = group->checkedId();
  return from_qt(field->text());
}

void QtClipboard::set_text(const std::string& text) { QApplication::clipboard()->setText(to_qt(text)); }

std::string QtClipboard::get_text() const { return from_qt(QApplication::clipboard()->text()); }

}  // namespace brg::app
