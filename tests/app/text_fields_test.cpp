// Alt+Backspace undoes in the program's text fields, whichever window they
// are in; elsewhere it does nothing.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "app/app/field_undo_key.h"
#include "app/app/main_window.h"
#include "gui_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

using TextOf = std::function<QString(QWidget*)>;

// Two functions that describe one kind of field: make builds it inside a parent, and text reads
// back what it shows.
struct FieldKind {
  std::function<QWidget*(QWidget* parent)> make;
  TextOf text;
};

// Picks a field kind by its test row name. Any name not matched above, "combo box" included, gives
// an editable combo box. Every kind starts with "north", except the spin box, which starts at 12.
FieldKind field_kind(const QString& name) {
  if (name == "line edit")
    return {[](QWidget* p) { return new QLineEdit(QStringLiteral("north"), p); },
            [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }};
  if (name == "text edit")
    return {[](QWidget* p) {
              auto* edit = new QTextEdit(p);
              edit->setPlainText(QStringLiteral("north"));
              return edit;
            },
            [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); }};
  if (name == "plain text edit")
    return {[](QWidget* p) { return new QPlainTextEdit(QStringLiteral("north"), p); },
            [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); }};
  if (name == "spin box")
    return {[](QWidget* p) {
              auto* spin = new QSpinBox(p);
              // The range reaches 99999 so that typing "34" after 12 gives 1234 and is not
              // clipped.
              spin->setRange(0, 99999);
              spin->setValue(12);
              return spin;
            },
            [](QWidget* w) { return static_cast<QSpinBox*>(w)->text(); }};
  return {[](QWidget* p) {
            auto* combo = new QComboBox(p);
            combo->setEditable(true);
            combo->setEditText(QStringLiteral("north"));
            return combo;
          },
          [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }};
}

}  // namespace

class TextFieldsTest : public QObject {
  Q_OBJECT

 private slots:
  void alt_backspace_undoes_the_typing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("before");
    QTest::newRow("line edit") << "line edit" << " gate" << "north";
    QTest::newRow("text edit") << "text edit" << " gate" << "north";
    QTest::newRow("plain text edit") << "plain text edit" << " gate" << "north";
    QTest::newRow("spin box") << "spin box" << "34" << "12";
    QTest::newRow("editable combo box") << "combo box" << " gate" << "north";
  }
  void alt_backspace_undoes_the_typing() {
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, before);
    GuiApp gui;
    // A dialog of its own, as every record dialog is.
    QDialog dialog(&gui.app->main_window());
    auto* layout = new QVBoxLayout(&dialog);
    const FieldKind field_kind_ = field_kind(kind);
    QWidget* field = field_kind_.make(&dialog);
    layout->addWidget(field);
    dialog.show();
    field->setFocus();
    // End puts the cursor after the starting text, so the typed text is appended: "north" becomes
    // "north gate", 12 becomes 1234.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, typed);
    QCOMPARE(field_kind_.text(field), before + typed);

    // Alt+Backspace undoes all of the typing at once and brings back the starting text exactly.
    QTest::keyClick(field, Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(field_kind_.text(field), before);
    // Backspace alone still deletes a character.
    QTest::keyClick(field, Qt::Key_Backspace);
    // Plain Backspace then deletes one character of the restored text: "north" becomes "nort", 12
    // becomes 1.
    QCOMPARE(field_kind_.text(field), before.chopped(1));
  }

  void a_read_only_field_is_left_alone() {
    GuiApp gui;
    QLineEdit field(QStringLiteral("north"));
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral(" gate"));
    // The field becomes read-only after the typing, so there is typing to undo, yet Alt+Backspace
    // must leave "north gate" as it is.
    field.setReadOnly(true);
    QTest::keyClick(&field, Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(field.text(), QStringLiteral("north gate"));
    // undo_in reports false for a read-only field and for a widget that is not a text field, such
    // as the main window.
    QVERIFY(!FieldUndoKey::undo_in(&field));
    QVERIFY(!FieldUndoKey::undo_in(&gui.app->main_window()));
  }
};

QTEST_MAIN(TextFieldsTest)
#include "text_fields_test.moc"
