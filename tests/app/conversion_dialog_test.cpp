// The conversion dialog: a Save As into another dialect shows what the
// target server meets, and adapts, saves as is or cancels.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QScrollBar>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/app/commands.h"
#include "app/app/document_manager.h"
#include "app/app/main_window.h"
#include "app/dialogs/conversion_dialog.h"
#include "app/dialogs/conversion_dialog_model.h"
#include "app/dialogs/file_format_dialog.h"
#include "core/settings/app_settings.h"
#include "core/model/area_document.h"
#include "gui_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Every finding built here is marked Refused, which shows up in the lines as the " [refused at
// boot]" suffix.
ConversionFinding finding(FindingClass kind, const char* file, const char* record, const char* message) {
  return {kind, ServerTakes::Refused, file, record, 0, message};
}

}  // namespace

class ConversionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void findings_are_grouped_by_class_naming_each_record() {
    const std::vector<ConversionFinding> one_file = {
        finding(FindingClass::Race, "a.are", "mobile #2", "race"),
        finding(FindingClass::Special, "a.are", "mobile #1", "special"),
        finding(FindingClass::Special, "a.are", "mobile #3", "special"),
    };
    // The Special group comes first even though the Race finding is listed first. Within a group,
    // lines keep input order, so lines[1] is mobile #3.
    std::vector<ConversionGroup> groups = conversion_groups(one_file);
    QCOMPARE(groups.size(), size_t(2));
    QCOMPARE(q(groups[0].title), QStringLiteral("Special procedures the server lacks (2)"));
    QCOMPARE(q(groups[0].lines[1]), QStringLiteral("mobile #3: special [refused at boot]"));
    QCOMPARE(q(groups[1].title), QStringLiteral("Races the server lacks (1)"));
    // With several files each line names its file.
    groups = conversion_groups({one_file[0], finding(FindingClass::Race, "b.are", "mobile #9", "race")});
    QCOMPARE(q(groups[0].lines[1]), QStringLiteral("b.are: mobile #9: race [refused at boot]"));
  }

  void the_dialog_lists_the_groups_and_answers_the_button() {
    ConversionReport report;
    report.server = "merc22";
    report.dialect = "Merc 2.x";
    report.findings = {finding(FindingClass::Special, "a.are", "mobile #1", "special")};
    for (int expected : {int(TConversionDialog::AdaptAndSave), int(TConversionDialog::SaveAsIs)}) {
      TConversionDialog dialog(report);
      QCOMPARE(dialog.list()->topLevelItemCount(), 1);
      QCOMPARE(dialog.list()->topLevelItem(0)->childCount(), 1);
      QPushButton* button = expected == TConversionDialog::AdaptAndSave ? dialog.adapt_button() : dialog.as_is_button();
      // exec() blocks in its own event loop, so the click is queued to run once that loop has
      // started. exec() then returns the button's result code.
      QTimer::singleShot(0, button, &QPushButton::click);
      QCOMPARE(dialog.exec(), expected);
    }
  }

  // A long line is shown whole, with a sideways scroll bar, and lines can
  // be copied: the selected ones, or all.
  void findings_are_shown_whole_and_copied() {
    ConversionReport report;
    report.server = "merc22";
    report.dialect = "Merc 2.x";
    const std::string long_message = "special procedure " + std::string(300, 'x');
    // The first finding has a message over 300 characters, which is too long for the list's usual
    // width.
    report.findings = {finding(FindingClass::Special, "a.are", "mobile #1", long_message.c_str()),
                       finding(FindingClass::Race, "a.are", "mobile #2", "race")};
    TConversionDialog dialog(report);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* list = dialog.list();
    QTreeWidgetItem* long_line = list->topLevelItem(0)->child(0);
    QVERIFY(list->columnWidth(0) >= list->fontMetrics().horizontalAdvance(long_line->text(0)));
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);

    const QString all = dialog.lines_text();
    QVERIFY(all.contains(QString::fromStdString(long_message)));
    QVERIFY(all.startsWith(list->topLevelItem(0)->text(0) + "\n  mobile #1: special procedure"));
    // Two group titles and two indented lines give four newline-ended lines.
    QCOMPARE(all.count('\n'), 4);
    list->topLevelItem(1)->child(0)->setSelected(true);
    // With one line selected, only that line is given, still indented by two spaces.
    QCOMPARE(dialog.lines_text(), QStringLiteral("  mobile #2: race [refused at boot]\n"));
    dialog.copy_button()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("  mobile #2: race [refused at boot]\n"));
    QVERIFY(dialog.isVisible());  // Copy does not close the dialog
  }

  void save_as_into_another_dialect_checks_first() {
    GuiApp gui("Mode=6\n");
    TDocManager& docs = gui.app->documents();
    TAreaDocument* doc = docs.open_path(q(gui.sample_copy("north.are")));
    QVERIFY(doc && !doc->mobiles.empty());
    // The file keeps the ROM special. The conversion must report it as Special for the save to
    // Merc 2.2 to go ahead.
    doc->mobiles[0].spec_fun = "spec_patrolman";  // a ROM special Merc 2.2 lacks
    gui.app->set_file_format(AreaFormat::Merc2);
    const QString target = q(gui.config.file("merc.are"));
    // Both dialogs are replaced by lambdas. The conversion lambda answers -1 unless the report
    // names merc22 and holds a Special finding, so a wrong report cannot pass as a cancel or an
    // adapt.
    docs.choose_save_path = [&](QWidget*, const QString&) { return target; };
    int shown = 0;
    int answer = TConversionDialog::Cancel;
    docs.choose_conversion = [&](QWidget*, const ConversionReport& report) {
      ++shown;
      bool special = false;
      for (const ConversionFinding& f : report.findings) special = special || f.kind == FindingClass::Special;
      return special && report.server == "merc22" ? answer : -1;
    };
    thornMainWindow& window = gui.app->main_window();

    window.action(kCmFileSaveAs)->trigger();  // cancelled
    QCOMPARE(shown, 1);
    QVERIFY(!QFileInfo::exists(target));
    // A cancelled conversion writes no file and leaves the special in the document.
    QCOMPARE(q(doc->mobiles[0].spec_fun), QStringLiteral("spec_patrolman"));

    answer = TConversionDialog::AdaptAndSave;
    window.action(kCmFileSaveAs)->trigger();
    QCOMPARE(shown, 2);
    QVERIFY(QFileInfo::exists(target));
    // Adapting clears the special in the open document as well as in the file written.
    QVERIFY(doc->mobiles[0].spec_fun.empty());
    QVERIFY(read_file(target.toStdString()).find("spec_patrolman") == std::string::npos);
  }

  void the_file_format_dialog_keeps_the_server_whose_files_are_read() {
    GuiApp gui;
    {
      TFileFormatDialog dialog(*gui.app);
      // The "Any" entry carries empty data, so no reading server is chosen by default.
      QCOMPARE(dialog.server_box()->currentData().toString(), QString());  // "Any"
      dialog.server_box()->setCurrentIndex(dialog.server_box()->findData(QStringLiteral("merc21")));
      dialog.accept();
    }
    QCOMPARE(q(gui.app->settings().reading_server()), QStringLiteral("merc21"));
    TFileFormatDialog again(*gui.app);
    // A new dialog shows the stored key "merc21" under its label "Merc 2.1".
    QCOMPARE(again.server_box()->currentText(), QStringLiteral("Merc 2.1"));
  }
};

// QTEST_MAIN supplies main(). The .moc include builds the meta-object for this file's Q_OBJECT
// class.
QTEST_MAIN(ConversionDialogTest)
#include "conversion_dialog_test.moc"
