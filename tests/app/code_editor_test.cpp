// The MOBprogram code editor: highlighting, block marks, indenting, search
// and the findings that follow the typing.
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "app/app/system_beep.h"
#include "app/editors/code_editor.h"
#include "app/editors/code_search_bar.h"
#include "app/editors/prog_findings_list.h"
#include "app/editors/prog_highlighter.h"
#include "app/editors/program_code_pane.h"
#include "core/mobprog/prog_language.h"

using namespace brg;
using namespace brg::app;

namespace {

const ProgLanguage* merc() { return find_prog_language("merc22"); }
const ProgLanguage* quickmud() { return find_prog_language("quickmud"); }

// The foreground the highlighter gave a character of a line; invalid when
// it gave none.
QColor colour_at(const CodeEditor& editor, int line, int column) {
  // Scans the format ranges the highlighter laid on the block, each covering columns start to
  // start + length - 1. A range with start 3 and length 4 covers columns 3 to 6, so column 7
  // misses it. A column no range covers yields the invalid QColor the plain-text cases expect.
  const QTextBlock block = editor.document()->findBlockByNumber(line);
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    if (range.start <= column && column < range.start + range.length) return range.format.foreground().color();
  return {};
}

void select_lines(CodeEditor& editor, int first, int last) {
  QTextCursor cursor(editor.document()->findBlockByNumber(first));
  cursor.setPosition(editor.document()->findBlockByNumber(last).position() + 1, QTextCursor::KeepAnchor);
  editor.setTextCursor(cursor);
}

// Places the cursor at the start of the line with nothing selected. This is the state the
// no-selection indent cases and the block-marking cases start from.
void put_cursor(CodeEditor& editor, int line) { editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(line))); }

}  // namespace

class CodeEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // Each case builds a fresh editor, so no highlighting from an earlier case carries over. The
  // expected colour is read back from the editor's own highlighter formats, so the cases hold
  // whatever palette those formats use.
  void lines_are_coloured_by_their_class() {
    const struct {
      const ProgLanguage* language;
      const char* text;
      int line;
      int column;
      int kind;  // a ProgTokenClass, -1 for plain text
    } cases[] = {
        {merc(), "if ispc($n)\n  mpecho hi\nendif\n", 0, 0, int(ProgTokenClass::Control)},
        {merc(), "if ispc($n)\n  mpecho hi\nendif\n", 0, 3, int(ProgTokenClass::Check)},
        {merc(), "if ispc($n)\n  mpecho hi\nendif\n", 0, 8, int(ProgTokenClass::Code)},
        {merc(), "if ispc($n)\n  mpecho hi\nendif\n", 1, 2, int(ProgTokenClass::ProgramCommand)},
        {merc(), "if ispc($n)\n  mpecho hi\nendif\n", 1, 9, -1},
        {merc(), "if ispc($n)\n  mpecho hi\nendif\n", 2, 0, int(ProgTokenClass::Control)},
        {merc(), "mob echo 5\n", 0, 0, int(ProgTokenClass::Command)},
        {merc(), "mob echo 5\n", 0, 9, int(ProgTokenClass::Number)},
        {quickmud(), "mob echo 5\n", 0, 4, int(ProgTokenClass::ProgramCommand)},
        {quickmud(), "* chatter\n", 0, 4, int(ProgTokenClass::Comment)},
        {quickmud(), "say hi\n", 0, 1, int(ProgTokenClass::Command)},
        {nullptr, "if ispc $n\n", 0, 0, -1},
    };
    // A kind of -1 expects an invalid colour, meaning no format at that column. This covers the
    // plain word after a command and the nullptr-language case, where nothing is coloured.
    for (const auto& c : cases) {
      CodeEditor editor;
      editor.set_language(c.language);
      editor.setPlainText(QString::fromLatin1(c.text));
      const QColor expected = c.kind < 0 ? QColor() : editor.highlighter()->format_of(ProgTokenClass(c.kind)).foreground().color();
      // The failure message names the text, line and column, so a failing row of the table can be
      // told apart.
      QVERIFY2(colour_at(editor, c.line, c.column) == expected,
               qPrintable(QStringLiteral("%1 line %2 column %3").arg(QString::fromLatin1(c.text)).arg(c.line).arg(c.column)));
    }
  }

  // Column 5 falls in "echo" of "mob echo hi". Under merc that word is not coloured as a program
  // command, and under quickmud it is. The language is switched without setting the text again, so
  // the existing text must be highlighted anew.
  void another_language_recolours_the_text() {
    CodeEditor editor;
    editor.set_language(merc());
    editor.setPlainText(QStringLiteral("mob echo hi"));
    const QColor program = editor.highlighter()->format_of(ProgTokenClass::ProgramCommand).foreground().color();
    QVERIFY(colour_at(editor, 0, 5) != program);
    editor.set_language(quickmud());
    QCOMPARE(colour_at(editor, 0, 5), program);
  }

  void the_block_of_the_cursor_is_marked() {
    CodeEditor editor;
    editor.set_language(quickmud());
    editor.setPlainText(QStringLiteral("if ispc $n\n  if isgood $n\n    bow\n  endif\nelse\n  say hi\nendif\nsay bye"));
    const struct {
      int line;
      std::vector<int> block;
    } cases[] = {{0, {0, 4, 6}}, {4, {0, 4, 6}}, {1, {1, 3}}, {3, {1, 3}}, {2, {}}, {7, {}}};
    for (const auto& c : cases) {
      put_cursor(editor, c.line);
      QCOMPARE(editor.block_lines(), c.block);
      // One extra selection is expected for each marked line. When no block is marked, none is
      // expected.
      QCOMPARE(editor.extraSelections().size(), qsizetype(c.block.size()));
    }
  }

  // Tab adds two spaces to each selected line and leaves the empty line empty. Shift-tab takes off
  // up to two leading spaces or one tab: "    say b" becomes "  say b" and "\tsay c" becomes "say
  // c". With nothing selected, only the cursor's line changes.
  void tab_and_shift_tab_indent_the_selected_lines() {
    const struct {
      const char* text;
      int first;  // selected lines; -1: the cursor on line `last`, nothing selected
      int last;
      bool indent;
      const char* result;
    } cases[] = {
        {"if ispc $n\nsay a\n\nsay b\nendif", 1, 3, true, "if ispc $n\n  say a\n\n  say b\nendif"},
        {"say a\nsay b", -1, 1, true, "say a\n  say b"},
        {"  say a\n    say b\n\tsay c\nsay d", 0, 3, false, "say a\n  say b\nsay c\nsay d"},
        {"say a\n say b", -1, 1, false, "say a\nsay b"},
    };
    for (const auto& c : cases) {
      CodeEditor editor;
      editor.setPlainText(QString::fromLatin1(c.text));
      if (c.first < 0)
        put_cursor(editor, c.last);
      else
        select_lines(editor, c.first, c.last);
      if (c.indent)
        QTest::keyClick(&editor, Qt::Key_Tab);
      else
        QTest::keyClick(&editor, Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(editor.toPlainText(), QString::fromLatin1(c.result));
      // One undo takes the whole indent back.
      editor.undo();
      QCOMPARE(editor.toPlainText(), QString::fromLatin1(c.text));
    }
  }

  void findings_follow_the_typing() {
    ProgramCodePane pane(QFont(QStringLiteral("Monospace")));
    // The three-word line has no finding, so the list starts empty. That lets the two findings
    // counted below come only from the typed lines.
    pane.set_program(merc(), "greet_prog", "100", "say hi\n");
    QVERIFY(pane.findings()->findings().empty());
    QCOMPARE(pane.findings()->count(), 0);
    // With the delay at zero, a single processEvents call is enough to run the pending check.
    pane.findings()->set_delay(0);

    QTextCursor end = pane.editor()->textCursor();
    end.movePosition(QTextCursor::End);
    pane.editor()->setTextCursor(end);
    for (const char* line : {"if ispc($n)", "  break"}) {
      QTest::keyClicks(pane.editor(), QString::fromLatin1(line));
      QTest::keyClick(pane.editor(), Qt::Key_Return);
    }
    // Typing does not wait for the checker: it runs once the events are in.
    QVERIFY(pane.findings()->findings().empty());
    QCoreApplication::processEvents();
    const std::vector<ProgFinding>& found = pane.findings()->findings();
    QCOMPARE(found.size(), size_t(2));
    QCOMPARE(found[0].kind, ProgFindingKind::BreakInsideIf);
    // Finding lines count from 1: "  break" is the third line of the text, though it is block 2 of
    // the document.
    QCOMPARE(found[0].line, 3);
    QCOMPARE(found[1].kind, ProgFindingKind::IfWithoutEndif);
    // Both findings are errors, so the error count matches the number of findings.
    QCOMPARE(pane.findings()->error_count(), 2);
    QVERIFY(pane.findings()->item(0)->text().startsWith(QStringLiteral("Line 3: error: ")));

    // A finding takes the cursor to its line.
    emit pane.findings()->itemActivated(pane.findings()->item(1));
    QCOMPARE(pane.editor()->textCursor().blockNumber(), 1);

    // The trigger is checked too.
    pane.set_trigger("rand_prog", "often");
    QCOMPARE(pane.findings()->findings().front().kind, ProgFindingKind::WrongTriggerArgument);
    QVERIFY(pane.findings()->item(0)->text().startsWith(QStringLiteral("Trigger: warning: ")));
  }

  void the_text_keeps_its_line_ends() {
    ProgramCodePane pane(QFont(QStringLiteral("Monospace")));
    const std::string crlf = "if ispc($n)\r\n  say hi\r\nendif\r\n";
    pane.set_program(merc(), "greet_prog", "100", crlf);
    // The editor shows only LF line ends, yet right after set_program the pane counts as
    // unchanged.
    QCOMPARE(pane.editor()->toPlainText(), QStringLiteral("if ispc($n)\n  say hi\nendif\n"));
    QVERIFY(!pane.changed());
    QVERIFY(pane.text() == std::optional<std::string>(crlf));
    QTextCursor cursor(pane.editor()->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(", $n"));
    QVERIFY(pane.changed());
    // After an edit, text() gives the program back with CRLF again at every line end, including
    // the edited line.
    QVERIFY(pane.text() == std::optional<std::string>("if ispc($n)\r\n  say hi, $n\r\nendif\r\n"));

    // Bytes above 0x7F come back from text() exactly as given.
    pane.set_program(quickmud(), "greet", "100", "say \xe9t\xe9\n");
    QVERIFY(pane.text() == std::optional<std::string>("say \xe9t\xe9\n"));
    pane.editor()->appendPlainText(QStringLiteral("bow"));
    // The text ended in a newline, so the document has an empty last block. appendPlainText adds
    // "bow" as a new block after it, which gives "\n\nbow".
    QVERIFY(pane.text() == std::optional<std::string>("say \xe9t\xe9\n\nbow"));
  }

  void search_wraps_and_beeps_when_nothing_matches() {
    ProgramCodePane pane(QFont(QStringLiteral("Monospace")));
    pane.set_program(quickmud(), "greet", "100", "say one\nsay two\nsay one more\n");
    CodeSearchBar* bar = pane.search_bar();
    QVERIFY(bar->isHidden());
    bar->open();
    bar->field()->setText(QStringLiteral("one"));
    QVERIFY(bar->find());
    QCOMPARE(pane.editor()->textCursor().blockNumber(), 0);
    QVERIFY(bar->find());
    QCOMPARE(pane.editor()->textCursor().blockNumber(), 2);
    QVERIFY(bar->find());  // wraps to the top
    QCOMPARE(pane.editor()->textCursor().blockNumber(), 0);
    QVERIFY(bar->find(true));  // and back to the bottom
    QCOMPARE(pane.editor()->textCursor().blockNumber(), 2);
    // Only the difference in the beep count is checked, so beeps from earlier in the run do not
    // matter.
    const int beeps = beeps_sounded();
    bar->field()->setText(QStringLiteral("three"));
    QVERIFY(!bar->find());
    QCOMPARE(beeps_sounded(), beeps + 1);
    QCOMPARE(pane.editor()->textCursor().blockNumber(), 2);
  }
};

// QTEST_MAIN supplies main() with the application object. The .moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CodeEditorTest)
#include "code_editor_test.moc"
