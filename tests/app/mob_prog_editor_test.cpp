// The MOBprogram editor of the mobile dialog: its list operations, a
// builder adding a program, refusals, and the corpus through it unchanged.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/mob_dialog.h"
#include "app/dialogs/mob_prog_edit_dialog.h"
#include "app/dialogs/mob_prog_edit_model.h"
#include "app/editors/code_editor.h"
#include "app/editors/prog_findings_list.h"
#include "app/editors/program_code_pane.h"
#include "core/mobprog/prog_language.h"
#include "mob_area_fixture.h"
#include "prog_editor_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// Builds one program record from its four text fields; callers that give no file name get the
// empty default.
TMobProgData program(const char* trigger, const char* argument, const char* commands, const char* file = "") {
  TMobProgData p;
  p.trigger = trigger;
  p.argument = argument;
  p.commands = commands;
  p.file_name = file;
  return p;
}

// Appends a mobile that belongs to doc and returns the document's own copy, so tests can open
// dialogs on it. The vnum is narrowed to int16_t, so values above 32767 would wrap; the tests use
// 3000 and 3001. The name and short description are fixed.
TMobile& add_mobile(TAreaDocument& doc, int vnum, std::vector<TMobProgData> programs = {}) {
  auto mobile = std::make_unique<TMobile>(&doc);
  mobile->vnum = int16_t(vnum);
  mobile->name = "guard";
  mobile->short_descr = "the guard";
  mobile->mobprogs = std::move(programs);
  return doc.mobiles.append(std::move(mobile));
}

// Joins each program's argument, not its trigger, with commas. For example, arguments a, b and c
// give "a,b,c", and an empty list gives "". The comma is decided by whether out is still empty.
std::string triggers_of(const std::vector<TMobProgData>& programs) {
  std::string out;
  for (const TMobProgData& p : programs) out += (out.empty() ? "" : ",") + p.argument;
  return out;
}

// Replaces the whole code pane text the way a paste would. The tests type "\n" line ends, and the
// stored commands show "\r\n", so the conversion happens on the editor's side.
void set_code(TMobProgEditDialog& editor, const char* text) {
  editor.code()->editor()->setPlainText(QString::fromLatin1(text));
}

}  // namespace

class MobProgEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // Each case builds a fresh model from the same three programs, so no case sees another's result.
  // The returned value is the row the editor should select afterwards.
  void list_operations() {
    const ProgLanguage& merc = *find_prog_language("merc22");
    const std::vector<TMobProgData> abc = {program("rand_prog", "a", ""), program("rand_prog", "b", ""),
                                           program("rand_prog", "c", "")};
    // op picks the call, row is its argument, returned is the expected result row, and order is
    // the expected argument list afterwards.
    const struct {
      const char* op;
      int row;
      int returned;
      const char* order;
    } cases[] = {
        {"add", -1, 3, "a,b,c,100"}, {"add", 0, 1, "a,100,b,c"},  {"add", 2, 3, "a,b,c,100"},
        {"remove", 1, 1, "a,c"},      {"remove", 2, 1, "a,b"},     {"remove", 5, -1, "a,b,c"},
        {"up", 1, 0, "b,a,c"},        {"up", 0, 0, "a,b,c"},       {"down", 1, 2, "a,c,b"},
        {"down", 2, 2, "a,b,c"},
    };
    for (const auto& c : cases) {
      MobProgEditModel model(merc, abc, nullptr);
      const std::string op = c.op;
      // Only "add", "remove" and "up" are matched by name; any other op, here "down", moves the
      // row by +1.
      const int returned = op == "add"      ? model.add(c.row)
                           : op == "remove" ? model.remove(c.row)
                           : op == "up"     ? model.move(c.row, -1)
                                            : model.move(c.row, +1);
      QCOMPARE(returned, c.returned);
      QCOMPARE(triggers_of(model.programs()), std::string(c.order));
    }
    // A new program's default trigger depends on the language: merc22 spells it with the _prog
    // suffix and quickmud without.
    MobProgEditModel model(merc, {}, nullptr);
    QCOMPARE(model.program(model.add(-1)).trigger, std::string("greet_prog"));
    MobProgEditModel olc(*find_prog_language("quickmud"), {}, nullptr);
    QCOMPARE(olc.program(olc.add(-1)).trigger, std::string("greet"));

    // The server's triggers, in its order, and a trigger it lacks is kept.
    const std::vector<std::string> choices = model.trigger_choices("foo_prog");
    QCOMPARE(choices.front(), std::string("act_prog"));
    QCOMPARE(choices.back(), std::string("foo_prog"));
    QVERIFY(std::find(choices.begin(), choices.end(), "in_file_prog") == choices.end());
    // A trigger the language knows adds no entry, so the count stays at the language's 11.
    QCOMPARE(model.trigger_choices("greet_prog").size(), size_t(11));
    QCOMPARE(model.argument_caption("bribe_prog"), std::string("minimum amount"));
    QCOMPARE(olc.argument_caption("exall"), std::string("exit number"));
    QCOMPARE(olc.argument_caption("give"), std::string("object vnum"));
  }

  void the_editor_is_offered_where_programs_can_be_edited() {
    const std::vector<TMobProgData> inline_only = {program("greet_prog", "100", "bow\r\n")};
    const std::vector<TMobProgData> with_file = {program("greet_prog", "100", "bow\r\n", "guard.prg")};
    const ProgLanguage* merc = find_prog_language("merc22");
    // Only Merc2 with an empty second argument gets the merc22 editor, with or without file
    // programs. A non-empty value such as "merc21", or any other format, gets nullptr.
    QCOMPARE(program_editor_language(AreaFormat::Merc2, "", inline_only), merc);
    QCOMPARE(program_editor_language(AreaFormat::Merc2, "", {}), merc);
    QCOMPARE(program_editor_language(AreaFormat::Merc2, "", with_file), merc);  // files are edited too
    QCOMPARE(program_editor_language(AreaFormat::Merc2, "merc21", inline_only), nullptr);
    QCOMPARE(program_editor_language(AreaFormat::ROM24, "", inline_only), nullptr);
    QCOMPARE(program_editor_language(AreaFormat::Ogham16NT, "", inline_only), nullptr);

    // Where nothing can be edited, MProg opens the viewer.
    MobArea rom(AreaFormat::ROM24);
    add_mobile(*rom.doc, 3000, inline_only);
    TMobDialog dialog(*rom.gui.app, *rom.doc, rom.doc->mobiles[0], 0);
    QString opened;
    // run_dialog is replaced so the sub-dialog is not shown modally. Its title is recorded and it
    // is cancelled.
    dialog.run_dialog = [&](QDialog& sub) {
      opened = sub.windowTitle();
      return press_cancel(sub);
    };
    dialog.open_mobprogs();
    QCOMPARE(opened, QStringLiteral("MOBprogs"));
  }

  // A builder adds a greet program, types it, and saves: one undo step, and
  // the area reads back with the program.
  void a_builder_adds_a_greet_program() {
    // The second argument is settings text. With MOBprogs=1 the server is treated as supporting
    // MOBprograms.
    MobArea area(AreaFormat::Merc2, "MOBprogs=1\n");
    add_mobile(*area.doc, 3000);
    // Clearing the dirty flag lets the later is_dirty check prove that the store happened.
    area.doc->set_dirty(false);
    TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    // in_editor opens the program editor from the mobile dialog, runs the callback inside it, and
    // returns the editor's result code.
    const int result = in_editor(dialog, [](TMobProgEditDialog& editor) {
      QCOMPARE(editor.windowTitle(), QStringLiteral("MOBprograms"));
      QCOMPARE(editor.list()->count(), 0);
      // With no row selected the trigger combo stays disabled.
      QVERIFY(!editor.trigger()->isEnabled());
      editor.button(QStringLiteral("Add"))->click();
      QCOMPARE(editor.list()->count(), 1);
      QCOMPARE(editor.list()->item(0)->text(), QStringLiteral("greet_prog 100"));
      QCOMPARE(editor.trigger()->currentText(), QStringLiteral("greet_prog"));
      QCOMPARE(editor.argument_label()->text(), QStringLiteral("A&rgument (percent chance):"));
      set_code(editor, "if isgood($n)\n  bow $n\nelse\n  say Hello, $n.\nendif\n");
      // check_now runs the findings check at once, so the empty result below reflects the typed
      // code.
      editor.code()->findings()->check_now();
      QVERIFY(editor.code()->findings()->findings().empty());
      editor.accept();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // The editor's OK changes only the mobile dialog's working copy. The document changes when the
    // mobile dialog itself is accepted.
    QVERIFY(area.doc->mobiles[0].mobprogs.empty());  // the mobile dialog's OK stores
    QCOMPARE(dialog.working_copy().mobprogs.size(), size_t(1));
    dialog.accept();
    const TMobProgData& stored = area.doc->mobiles[0].mobprogs.at(0);
    QCOMPARE(stored.trigger, std::string("greet_prog"));
    QCOMPARE(stored.argument, std::string("100"));
    QCOMPARE(stored.commands, std::string("if isgood($n)\r\n  bow $n\r\nelse\r\n  say Hello, $n.\r\nendif\r\n"));
    QVERIFY(area.doc->is_dirty());
    // The store is a single undo step, named after the mobile's vnum.
    QCOMPARE(area.doc->history().undo_name(), std::string("Edit Mobile #3000"));

    const std::string saved = area.saved();
    // A program is written as '>' trigger argument '~', then the commands, then '~', and the list
    // ends with '|', all with CRLF line ends.
    QVERIFY(saved.find(">greet_prog 100~\r\nif isgood($n)\r\n  bow $n\r\nelse\r\n  say Hello, $n.\r\nendif\r\n~\r\n|\r\n") !=
            std::string::npos);
    MobArea reread(AreaFormat::Merc2, "MOBprogs=1\n");
    // Reading the saved text back gives programs equal to those stored, so writing and parsing
    // agree.
    QVERIFY(reread.load(saved));
    QVERIFY(reread.doc->mobiles[0].mobprogs == area.doc->mobiles[0].mobprogs);

    area.doc->history().undo();
    QVERIFY(area.doc->mobiles[0].mobprogs.empty());
  }

  void editing_trigger_argument_and_order() {
    MobArea area(AreaFormat::Merc2, "MOBprogs=1\n");
    add_mobile(*area.doc, 3000,
               {program("greet_prog", "100", "bow\r\n"), program("rand_prog", "5", "yawn\r\n")});
    TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    in_editor(dialog, [](TMobProgEditDialog& editor) {
      // Selecting row 1 loads its commands with "\r\n" shown as "\n".
      editor.list()->setCurrentRow(1);
      QCOMPARE(editor.code()->editor()->toPlainText(), QStringLiteral("yawn\n"));
      editor.trigger()->setCurrentIndex(editor.trigger()->findText(QStringLiteral("bribe_prog")));
      // setCurrentIndex does not emit activated, so the signal is sent by hand to make the editor
      // react as it would to a user's pick, updating the argument caption.
      emit editor.trigger()->activated(editor.trigger()->currentIndex());
      QCOMPARE(editor.argument_label()->text(), QStringLiteral("A&rgument (minimum amount):"));
      editor.argument()->selectAll();
      // A typed '~' is turned into '-', since it would end the string in the area file.
      QTest::keyClicks(editor.argument(), QStringLiteral("1~0"));
      QCOMPARE(editor.argument()->text(), QStringLiteral("1-0"));  // a '~' would end the string
      editor.argument()->selectAll();
      QTest::keyClicks(editor.argument(), QStringLiteral("10"));
      // The list row's label follows the argument as it is typed.
      QCOMPARE(editor.list()->item(1)->text(), QStringLiteral("bribe_prog 10"));
      set_code(editor, "say Thanks, $n.\n");
      // The code typed before Up stays with its program. Selection follows the program to row 0.
      editor.button(QStringLiteral("Up"))->click();
      QCOMPARE(editor.list()->currentRow(), 0);
      QCOMPARE(editor.code()->editor()->toPlainText(), QStringLiteral("say Thanks, $n.\n"));
      // After the move the greet program sits at row 1, so this deletes it.
      editor.list()->setCurrentRow(1);
      editor.button(QStringLiteral("Delete"))->click();
      QCOMPARE(editor.list()->count(), 1);
      editor.accept();
    });
    const std::vector<TMobProgData>& programs = dialog.working_copy().mobprogs;
    QCOMPARE(programs.size(), size_t(1));
    QCOMPARE(programs[0].trigger, std::string("bribe_prog"));
    QCOMPARE(programs[0].argument, std::string("10"));
    QCOMPARE(programs[0].commands, std::string("say Thanks, $n.\r\n"));
  }

  void what_the_server_cannot_take_is_refused_or_named() {
    MobArea area(AreaFormat::Merc2, "MOBprogs=1\n");
    add_mobile(*area.doc, 3000, {program("greet_prog", "100", "bow\r\n"), program("rand_prog", "often", "yawn\r\n")});
    TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    const std::vector<TMobProgData> before = dialog.working_copy().mobprogs;
    // A percent that is no number: refused, the row shown, nothing stored.
    int result = in_editor(dialog, [](TMobProgEditDialog& editor) { editor.accept(); });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(area.gui.ui.messages().size(), size_t(1));
    QVERIFY(area.gui.ui.messages()[0].find("must be a number from 0 to 100") != std::string::npos);
    QVERIFY(dialog.working_copy().mobprogs == before);

    // A crash trap: asked; No goes back, Yes keeps it.
    for (Answer answer : {Answer::No, Answer::Yes}) {
      // Each queued answer is consumed by the editor's question about the findings.
      area.gui.ui.answers.push_back(answer);
      result = in_editor(dialog, [](TMobProgEditDialog& editor) {
        editor.list()->setCurrentRow(1);
        editor.argument()->setText(QStringLiteral("5"));
        // setText does not emit textEdited, so it is emitted to push "5" into the edited program
        // and get past the percent check.
        emit editor.argument()->textEdited(QStringLiteral("5"));
        set_code(editor, "if ispc($n)\n  break\nendif\n");
        editor.accept();
        // When OK was refused the editor would stay open, so it is rejected to let in_editor
        // return.
        if (editor.result() != QDialog::Accepted) editor.reject();
      });
      QCOMPARE(result, int(answer == Answer::Yes ? QDialog::Accepted : QDialog::Rejected));
      // With No the working copy equals before; with Yes it holds the edited program.
      QCOMPARE(dialog.working_copy().mobprogs == before, answer == Answer::No);
    }
    // One question is asked in each pass of the loop.
    QCOMPARE(area.gui.ui.questions().size(), size_t(2));

    // Without MOBprogram support the editor says the programs are not saved.
    MobArea off(AreaFormat::Merc2, "MOBprogs=0\n");
    add_mobile(*off.doc, 3000);
    TMobDialog plain(*off.gui.app, *off.doc, off.doc->mobiles[0], 0);
    in_editor(plain, [](TMobProgEditDialog& editor) {
      // The support_off label appears only when the settings turn MOBprograms off, as the next
      // check shows for MOBprogs=1.
      QVERIFY(editor.findChild<QLabel*>(QStringLiteral("support_off")));
      editor.reject();
    });
    in_editor(dialog, [](TMobProgEditDialog& editor) {
      QVERIFY(!editor.findChild<QLabel*>(QStringLiteral("support_off")));
      editor.reject();
    });
    // The first question counts the findings that would stop the server.
    QVERIFY(area.gui.ui.questions()[0].find("2 findings would stop the server") != std::string::npos);
  }

  void an_unchanged_ok_changes_nothing() {
    MobArea area(AreaFormat::Merc2, "MOBprogs=1\n");
    add_mobile(*area.doc, 3000, {program("greet_prog", "100", "if ispc($n)\r\n  bow\r\nendif\r\n"),
                                 program("act_prog", "p pokes you", "say ouch\n")});
    // With the flag cleared, any store that changed something would set it again.
    area.doc->set_dirty(false);
    TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    in_editor(dialog, [](TMobProgEditDialog& editor) {
      editor.list()->setCurrentRow(1);
      editor.list()->setCurrentRow(0);
      // Switching rows and pressing OK with no edits must not rewrite the programs.
      editor.accept();
    });
    dialog.accept();
    QVERIFY(!area.doc->is_dirty());
    // The bare "\n" in the stored commands survives, so unedited programs are not converted to
    // CRLF.
    QCOMPARE(area.doc->mobiles[0].mobprogs[1].commands, std::string("say ouch\n"));
  }

  // Programs from a file: shown with the file and the other mobiles naming
  // it; read-only while the area did not read the file; an edit reaches
  // every mobile naming the file, in one step.
  void file_programs_are_shared_by_their_mobiles() {
    MobArea area(AreaFormat::Merc2, "MOBprogs=1\n");
    // Both mobiles name guard.prg for their greet program, and only mobile 3000 also has an inline
    // rand_prog.
    add_mobile(*area.doc, 3000, {program("greet_prog", "100", "say Halt!\n", "guard.prg"), program("rand_prog", "5", "yawn\n")});
    add_mobile(*area.doc, 3001, {program("greet_prog", "100", "say Halt!\n", "guard.prg")});
    area.doc->set_dirty(false);
    TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    in_editor(dialog, [](TMobProgEditDialog& editor) {
      // guard.prg is not in program_files yet, so the editor explains why the program is read-only
      // and blocks deleting it.
      QVERIFY(editor.read_only_reason()->isVisibleTo(&editor));
      QVERIFY(editor.read_only_reason()->text().contains(QStringLiteral("guard.prg was not read")));
      QVERIFY(editor.code()->editor()->isReadOnly());
      QVERIFY(!editor.button(QStringLiteral("Delete"))->isEnabled());
      editor.reject();
    });
    // Registers guard.prg in program_files with a copy of mobile 3001's program, so the editor
    // then treats the file as read and editable.
    area.doc->program_files.push_back({"guard.prg", "guard.prg", "\n", {area.doc->mobiles[1].mobprogs[0]}});
    in_editor(dialog, [](TMobProgEditDialog& editor) {
      QVERIFY(!editor.read_only_reason()->isVisibleTo(&editor));
      QVERIFY(editor.source()->text().contains(QStringLiteral("guard.prg")));
      // The source label names the file and the other mobile sharing it.
      QVERIFY(editor.source()->text().contains(QStringLiteral("#3001")));
      // Down is disabled on the file program even though an inline row follows.
      QVERIFY(!editor.button(QStringLiteral("Down"))->isEnabled());
      set_code(editor, "say Stop!\n");
      editor.list()->setCurrentRow(1);
      // The source label is hidden for the inline program on row 1.
      QVERIFY(editor.source()->isHidden());
      QVERIFY(editor.button(QStringLiteral("Delete"))->isEnabled());
      editor.accept();
    });
    dialog.accept();
    QCOMPARE(area.doc->mobiles[0].mobprogs[0].commands, std::string("say Stop!\n"));
    QCOMPARE(area.doc->mobiles[1].mobprogs[0].commands, std::string("say Stop!\n"));
    // One undo reverts the shared edit on both mobiles.
    area.doc->history().undo();
    QCOMPARE(area.doc->mobiles[1].mobprogs[0].commands, std::string("say Halt!\n"));
    QCOMPARE(area.doc->mobiles[0].mobprogs[0].commands, std::string("say Halt!\n"));
  }

  // Every mobile of the Merc 2.2 set with inline programs goes through the
  // editor, each program shown, and OK: the saved bytes do not change.
  void corpus_programs_pass_the_editor_unchanged() {
    // BRG_CORPUS_DIR is a compile-time string. The test is skipped when the corpus folder is
    // absent.
    const QString folder = QStringLiteral(BRG_CORPUS_DIR "/merc2/merc22-mobprogs");
    if (!QDir(folder).exists()) QSKIP("no corpus");
    int edited = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.are")}, QDir::Files, QDir::Name)) {
      MobArea area(AreaFormat::Merc2, "MOBprogs=1\n");
      // Yes answers any question, so programs with findings are kept rather than refused.
      area.gui.ui.default_answer = Answer::Yes;
      // Files that fail to load are passed over.
      if (!area.load_file((folder + QLatin1Char('/') + name).toStdString(), folder.toStdString())) continue;
      // The bytes saved before any editing are the baseline the edited area must match.
      const std::string plain = area.saved();
      for (size_t i = 0; i < area.doc->mobiles.size(); ++i) {
        const TMobile& mobile = area.doc->mobiles[i];
        // Only mobiles with programs the editor can open go through it.
        if (mobile.mobprogs.empty() || !program_editor_language(AreaFormat::Merc2, "", mobile.mobprogs)) continue;
        look_over_programs(area, i);
        ++edited;
      }
      // The file name is given as the failure message, so a failing file can be found.
      QVERIFY2(area.saved() == plain, qPrintable(name));
    }
    // At least one mobile must have been edited, so the test cannot pass without doing anything.
    QVERIFY(edited > 0);
  }
};

// QTEST_MAIN provides main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(MobProgEditorTest)
#include "mob_prog_editor_test.moc"
