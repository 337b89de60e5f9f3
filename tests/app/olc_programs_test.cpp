// MOBprograms of the OLC form: the program editor over a mobile's trigger
// lines (shared programs, New Program, missing programs, one undo step) and
// the "MOBprograms" view of the area's program records.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/mob_dialog.h"
#include "app/dialogs/mob_prog_edit_dialog.h"
#include "app/dialogs/olc_prog_edit_model.h"
#include "app/dialogs/program_code_dialog.h"
#include "app/dialogs/tilde_notice.h"
#include "app/editors/code_editor.h"
#include "app/editors/program_code_pane.h"
#include "app/views/list_box.h"
#include "app/views/programs_view.h"
#include "app/app/commands.h"
#include "core/docops/program_ops.h"
#include "core/mobprog/prog_language.h"
#include "mob_area_fixture.h"
#include "prog_editor_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// Two mobiles sharing program #9801; #9802 serves the first only.
struct OlcArea : MobArea {
  OlcArea() : MobArea(AreaFormat::ROM24OLC) {
    doc->olc.vnum_low = 9800;
    doc->olc.vnum_high = 9899;
    doc->programs = {{9801, "say Hello, $n.\n"}, {9802, "if rand 50\n  smile\nendif\n"}};
    add(9800, "the baker", {{"SPEECH", 9801, "bread"}, {"grall", 9802, "100"}});
    add(9801, "the miller", {{"greet", 9801, "100"}});
    doc->set_dirty(false);
  }
  void add(int vnum, const char* name, std::vector<TMobTrigger> lines) {
    auto mobile = std::make_unique<TMobile>(doc.get());
    mobile->vnum = int16_t(vnum);
    mobile->name = "mob";
    mobile->short_descr = name;
    mobile->triggers = std::move(lines);
    doc->mobiles.append(std::move(mobile));
  }
};

const ProgLanguage& quickmud() { return *find_prog_language("quickmud"); }

std::string rows_of(const OlcProgEditModel& model) {
  std::string out;
  for (int row = 0; row < model.size(); ++row) out += (out.empty() ? "" : "|") + model.row_text(row);
  return out;
}

}  // namespace

class OlcProgramsTest : public QObject {
  Q_OBJECT

 private slots:
  void list_operations_on_trigger_lines() {
    OlcArea area;
    const TAreaDocument& doc = *area.doc;
    struct Case {
      const char* op;
      int row;
      int returned;
      const char* rows;
    } cases[] = {
        {"add", -1, 2, "SPEECH #9801 bread|grall #9802 100|greet #9800 100"},
        {"add", 0, 1, "SPEECH #9801 bread|greet #9800 100|grall #9802 100"},
        {"remove", 0, 0, "grall #9802 100"},
        {"remove", 1, 0, "SPEECH #9801 bread"},
        {"up", 1, 0, "grall #9802 100|SPEECH #9801 bread"},
        {"up", 0, 0, "SPEECH #9801 bread|grall #9802 100"},
        {"down", 1, 1, "SPEECH #9801 bread|grall #9802 100"},
    };
    for (const Case& c : cases) {
      OlcProgEditModel model(quickmud(), doc.mobiles[0].triggers, doc.programs, doc, 9800);
      const std::string op = c.op;
      const int returned = op == "add"      ? model.add(c.row)
                           : op == "remove" ? model.remove(c.row)
                           : op == "up"     ? model.move(c.row, -1)
                                            : model.move(c.row, +1);
      QCOMPARE(returned, c.returned);
      QCOMPARE(rows_of(model), std::string(c.rows));
    }

    // The shared program is counted with both mobiles; a program only this
    // mobile uses says so; the next free program vnum of the range is the
    // lowest one no program takes, then the next.
    OlcProgEditModel model(quickmud(), doc.mobiles[0].triggers, doc.programs, doc, 9800);
    QCOMPARE(model.users(0).size(), size_t(2));
    QVERIFY(model.users_text(0).find("used by 2 mobiles") != std::string::npos);
    QCOMPARE(model.users_text(1), std::string("Program #9802: used by this mobile only."));
    QCOMPARE(model.new_program(1), 9800);
    QCOMPARE(model.new_program(1), 9803);
    // Made here and then left unused: not kept.
    QCOMPARE(model.programs().size(), size_t(3));
    QCOMPARE(model.programs().back().vnum, 9803);
    model.set_program_vnum(1, 9802);
    QCOMPARE(model.programs().size(), size_t(2));

    // A line naming a program that exists nowhere.
    QCOMPARE(model.first_missing_program().first, -1);
    model.set_program_vnum(0, 9899);
    QCOMPARE(model.first_missing_program().first, 0);
    QVERIFY(!model.read_only_reason(0).empty());
    QCOMPARE(model.code(0), std::string());
  }

  // A builder edits the shared program and adds a new one: asked about the
  // other mobile, one undo step takes back the mobile and the programs.
  void editing_a_shared_program_is_one_step() {
    OlcArea area;
    TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    area.gui.ui.answers = {Answer::No, Answer::Yes};
    int asked = 0;
    const int result = in_editor(dialog, [&](TMobProgEditDialog& editor) {
      QCOMPARE(editor.list()->count(), 2);
      QCOMPARE(editor.list()->item(0)->text(), QStringLiteral("SPEECH #9801 bread"));
      QCOMPARE(editor.trigger()->currentText(), QStringLiteral("SPEECH"));  // kept as written
      QCOMPARE(editor.program_vnum()->text(), QStringLiteral("9801"));
      QVERIFY(editor.users()->text().contains(QStringLiteral("the miller")));
      QCOMPARE(editor.code()->editor()->toPlainText(), QStringLiteral("say Hello, $n.\n"));
      editor.code()->editor()->setPlainText(QStringLiteral("say Good day~ $n.\n"));
      editor.button(QStringLiteral("Add"))->click();
      QCOMPARE(editor.list()->item(1)->text(), QStringLiteral("greet #9800 100"));  // after the selected line
      editor.code()->editor()->setPlainText(QStringLiteral("bow\n"));
      editor.accept();  // No: back to the editor
      asked = int(area.gui.ui.questions().size());
      QCOMPARE(editor.result(), int(QDialog::Rejected));
      editor.accept();
    });
    QCOMPARE(asked, 1);
    QVERIFY(area.gui.ui.questions()[0].find("editing changes it for all of them") != std::string::npos);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(area.doc->programs.size() == 2);  // stored by the mobile dialog's OK
    dialog.accept();
    QCOMPARE(area.doc->programs.size(), size_t(3));
    QCOMPARE(find_program(*area.doc, 9801)->code, std::string("say Good day- $n.\n"));
    const std::vector<std::string> said = area.gui.ui.messages();
    QVERIFY(std::find(said.begin(), said.end(), std::string(kTildeWrittenAsDash)) != said.end());
    QCOMPARE(find_program(*area.doc, 9800)->code, std::string("bow\r\n"));
    QCOMPARE(area.doc->mobiles[0].triggers.size(), size_t(3));
    QCOMPARE(area.doc->history().undo_name(), std::string("Edit Mobile #9800"));
    QVERIFY(area.doc->is_dirty());
    area.doc->history().undo();
    QCOMPARE(area.doc->programs.size(), size_t(2));
    QCOMPARE(find_program(*area.doc, 9801)->code, std::string("say Hello, $n.\n"));
    QCOMPARE(area.doc->mobiles[0].triggers.size(), size_t(2));
  }

  // Cancel halfway, an unchanged OK, letters in the vnum field and a program
  // that exists nowhere.
  void refusals_and_unchanged_ok() {
    OlcArea area;
    TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    in_editor(dialog, [](TMobProgEditDialog& editor) {
      editor.code()->editor()->setPlainText(QStringLiteral("yell\n"));
      editor.button(QStringLiteral("New Program"))->click();
      editor.reject();
    });
    in_editor(dialog, [](TMobProgEditDialog& editor) {
      editor.list()->setCurrentRow(1);
      editor.list()->setCurrentRow(0);
      editor.accept();
    });
    dialog.accept();
    QVERIFY(!area.doc->is_dirty());
    QCOMPARE(area.doc->programs.size(), size_t(2));

    TMobDialog again(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    area.gui.ui.answers = {Answer::No};
    in_editor(again, [&](TMobProgEditDialog& editor) {
      editor.program_vnum()->setFocus();
      editor.program_vnum()->selectAll();
      QTest::keyClicks(editor.program_vnum(), QStringLiteral("98x"));
      QCOMPARE(editor.program_vnum()->text(), QStringLiteral("98"));
      QVERIFY(area.gui.ui.messages().back().find("must be a number") != std::string::npos);
      QTest::keyClicks(editor.program_vnum(), QStringLiteral("99"));
      QCOMPARE(editor.list()->item(0)->text(), QStringLiteral("SPEECH #9899 bread"));
      QVERIFY(editor.read_only_reason()->isVisibleTo(&editor));
      QVERIFY(editor.code()->editor()->isReadOnly());
      editor.accept();  // the missing program is asked about: No
      QCOMPARE(editor.result(), int(QDialog::Rejected));
      QVERIFY(area.gui.ui.questions().back().find("exists in no open area") != std::string::npos);
    });
    QCOMPARE(again.working_copy().triggers[0].program, 9801);
  }

  void the_programs_view() {
    OlcArea area;
    int32_t edited = -1;
    bool edited_new = false;
    TProgramsView view(*area.doc, [&](TAreaDocument&, int32_t vnum, bool is_new) {
      edited = vnum;
      edited_new = is_new;
    });
    TListBox& list = view.list();
    QCOMPARE(list.model()->rowCount(), 2);
    QCOMPARE(list.model()->index(1, 0).data().toString(), QStringLiteral("#9802: if rand 50"));
    QCOMPARE(view.selected_vnum(), 9801);
    QVERIFY(view.print_lines().has_value());

    view.select_vnum(9802);
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(edited, 9802);
    view.run_command(kCmEditAdd);
    QCOMPARE(edited, 9800);
    QVERIFY(edited_new);

    // Copy and Paste: the vnum is taken, so the next free one.
    view.select_vnum(9802);
    view.run_command(kCmEditCopy);
    QCOMPARE(area.gui.clipboard.text, std::string("#9802\r\nif rand 50\n  smile\nendif\n~\r\n"));
    view.run_command(kCmEditPaste);
    QCOMPARE(area.doc->programs.size(), size_t(3));
    QCOMPARE(view.selected_vnum(), 9800);
    QCOMPARE(find_program(*area.doc, 9800)->code, std::string("if rand 50\n  smile\nendif\n"));
    area.gui.clipboard.text = "not a program";
    view.run_command(kCmEditPaste);
    QVERIFY(area.gui.ui.messages().back().find("holds no MOBprogram") != std::string::npos);

    // A program in use is deleted only after a question naming its users.
    view.select_vnum(9801);
    area.gui.ui.answers = {Answer::No};
    view.run_command(kCmEditDelete);
    QVERIFY(area.gui.ui.questions().back().find("the miller") != std::string::npos);
    QCOMPARE(area.doc->programs.size(), size_t(3));
    QCOMPARE(view.selected_vnum(), 9801);
    // The unused one goes at once; the selection stays on its program
    // across the change.
    view.select_vnum(9802);
    area.doc->history().undo();  // the paste
    // The undo changed the programs alone: the list follows it.
    QCOMPARE(list.model()->rowCount(), int(area.doc->programs.size()));
    QCOMPARE(area.doc->programs.size(), size_t(2));
    view.select_vnum(9801);
    std::vector<TMobProgCode> programs = area.doc->programs;
    programs.push_back({9850, "say new\n"});
    store_programs(*area.doc, programs, "Add Program #9850");
    QCOMPARE(list.model()->rowCount(), 3);
    QCOMPARE(view.selected_vnum(), 9801);
  }

  void the_program_record_editor() {
    OlcArea area;
    area.gui.ui.answers = {Answer::Yes};
    {
      TProgramCodeDialog dialog(*area.gui.app, *area.doc, *find_program(*area.doc, 9801), false);
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Program #9801"));
      QCOMPARE(dialog.users()->count(), 2);
      dialog.code()->editor()->setPlainText(QStringLiteral("say Bread!\n"));
      dialog.accept();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QVERIFY(area.gui.ui.questions().back().find("used by 2 mobiles") != std::string::npos);
    QCOMPARE(find_program(*area.doc, 9801)->code, std::string("say Bread!\n"));
    QCOMPARE(area.doc->history().undo_name(), std::string("Edit Program #9801"));
    {
      TProgramCodeDialog dialog(*area.gui.app, *area.doc, {9805, ""}, true);
      QCOMPARE(dialog.users()->count(), 0);
      dialog.code()->editor()->setPlainText(QStringLiteral("mob echo hi\n"));
      dialog.accept();
    }
    QCOMPARE(find_program(*area.doc, 9805)->code, std::string("mob echo hi\r\n"));
    area.doc->history().undo();
    QVERIFY(!find_program(*area.doc, 9805));
  }

  // Every mobile with trigger lines of the OLC sets goes through the editor,
  // each line shown, and OK: the saved bytes do not change.
  void corpus_trigger_lines_pass_the_editor_unchanged() {
    int edited = 0;
    for (const char* set : {"rom24/forgottenlegends", "rom24/rom24b6-romolc"}) {
      const QString folder = QStringLiteral(BRG_CORPUS_DIR "/") + QString::fromLatin1(set);
      if (!QDir(folder).exists()) continue;
      for (const QString& name : QDir(folder).entryList({QStringLiteral("*.are")}, QDir::Files, QDir::Name)) {
        MobArea area(AreaFormat::ROM24OLC);
        area.gui.ui.default_answer = Answer::Yes;  // keep what the server would refuse
        if (!area.load_file((folder + QLatin1Char('/') + name).toStdString(), folder.toStdString())) continue;
        const std::string plain = area.saved();
        for (size_t i = 0; i < area.doc->mobiles.size(); ++i) {
          const TMobile& mobile = area.doc->mobiles[i];
          if (mobile.triggers.empty()) continue;
          look_over_programs(area, i);
          ++edited;
        }
        QVERIFY2(area.saved() == plain, qPrintable(name));
      }
    }
    if (!edited) QSKIP("no corpus");
  }
};

QTEST_MAIN(OlcProgramsTest)
#include "olc_programs_test.moc"
