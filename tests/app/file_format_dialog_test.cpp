// The file format dialog: the format and its database, MOBprograms, the
// File menu texts and the font size buttons.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

#include "app/app/commands.h"
#include "app/app/document_manager.h"
#include "app/app/main_window.h"
#include "app/app/system_beep.h"
#include "app/dialogs/file_format_dialog.h"
#include "core/flagdb/type_library.h"
#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "gui_fixture.h"

using namespace brg;
using namespace brg::app;

class FileFormatDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void formats_are_offered_in_order_with_the_current_one_checked() {
    // The dialog reads Mode=4 as Envy 2.0, the format it checks below.
    GuiApp gui("Mode=4\n");
    TFileFormatDialog dialog(*gui.app);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("File Format"));
    QStringList labels;
    for (AreaFormat f : {AreaFormat::Merc2, AreaFormat::Envy1, AreaFormat::Envy2, AreaFormat::ROM23,
                         AreaFormat::ROM24, AreaFormat::ROM24OLC, AreaFormat::TFC1, AreaFormat::Ogham16NT})
      labels.append(dialog.format_button(f)->text());
    QCOMPARE(labels, (QStringList{"Merc 2.x", "EnvyMud 1.0", "Envy 2.0", "ROM 2.3 (Read Only)", "ROM 2.4",
                                  "ROM 2.4 OLC", "The Final Challenge 1.x", "Ogham 1.6/NT (Write Only)"}));
    QVERIFY(dialog.format_button(AreaFormat::Envy2)->isChecked());
    QCOMPARE(dialog.chosen_format(), AreaFormat::Envy2);
    // MOBprograms are on when the profile does not say otherwise.
    QVERIFY(dialog.mobprogs_box()->isChecked());
  }

  void ok_sets_the_format_its_database_and_the_menu_texts() {
    // The default profile starts in Merc 2.x (checked in the next test).
    GuiApp gui;
    TFileFormatDialog dialog(*gui.app);
    dialog.format_button(AreaFormat::Envy2)->setChecked(true);
    dialog.mobprogs_box()->setChecked(false);
    dialog.accept();
    QCOMPARE(gui.app->settings().file_format(), AreaFormat::Envy2);
    // Accepting a format also loads its database, named after the format, and rewrites the File
    // menu texts.
    QCOMPARE(gui.app->settings().library().name, std::string("Envy2"));
    QVERIFY(!gui.app->settings().mobprogs_enabled());
    QCOMPARE(gui.app->main_window().action(kCmFileSave)->text(), QStringLiteral("&Save (Envy 2.0 format)\tCtrl-S"));
    QCOMPARE(gui.app->main_window().action(kCmFileOpen)->text(), QStringLiteral("&Open (Envy 2.0 format)...\tCtrl+O"));
    QCOMPARE(gui.app->main_window().action(kCmFileSaveAs)->text(),
             QStringLiteral("Save &As (Envy 2.0 format)..."));
    QVERIFY(gui.ui.log.empty());  // fonts unchanged: no restart message
  }

  void choosing_the_same_format_writes_the_database_back() {
    GuiApp gui;
    // Adds a word to the current database. Accepting the unchanged format writes the database to
    // the private file as section "Merc2-TestWords", key "1", value "bramble:7".
    gui.app->settings().library().AddListItem("TestWords", "bramble", 7);
    TFileFormatDialog dialog(*gui.app);
    dialog.accept();
    QCOMPARE(gui.app->settings().file_format(), AreaFormat::Merc2);
    IniFile written(gui.config.file(kPrivateFileName));
    QCOMPARE(QString::fromStdString(written.read_string("Merc2-TestWords", "1", "")), QStringLiteral("bramble:7"));
  }

  // The line ends of new areas: shown as the profile has them, stored on
  // OK and written to the profile at exit.
  void line_ends_of_new_areas() {
    GuiApp gui("LineEnding=CRLF\n");
    {
      TFileFormatDialog dialog(*gui.app);
      QComboBox* box = dialog.line_ending_box();
      QCOMPARE(box->currentText(), QStringLiteral("CR LF (Windows)"));
      box->setCurrentIndex(box->findData(int(LineEnding::LF)));
      // Reject drops the combo box change, so the setting stays CRLF.
      dialog.reject();
      QCOMPARE(gui.app->settings().new_area_line_ending(), LineEnding::CRLF);
    }
    TFileFormatDialog dialog(*gui.app);
    QComboBox* box = dialog.line_ending_box();
    box->setCurrentIndex(box->findData(int(LineEnding::LF)));
    dialog.accept();
    QCOMPARE(gui.app->settings().new_area_line_ending(), LineEnding::LF);
    // The stored line ending reaches the profile file only at exit.
    QVERIFY(gui.app->exit());
    IniFile profile(gui.config.file(kProfileFileName));
    QCOMPARE(QString::fromStdString(profile.read_string(kProfileSection, "LineEnding", "")), QStringLiteral("LF"));
  }

  void choosing_a_format_marks_no_open_area_changed() {
    GuiApp gui("Mode=6\n");
    TAreaDocument* doc =
        gui.app->documents().open_path(QString::fromStdString(gui.sample_copy("sample.are")));
    QVERIFY(doc);
    // Switching formats with an area open, and back again, leaves the area clean, Save disabled
    // and every window unmarked.
    for (AreaFormat format : {AreaFormat::ROM24, AreaFormat::Merc2, AreaFormat::ROM24}) {
      TFileFormatDialog dialog(*gui.app, &gui.app->main_window());
      dialog.format_button(format)->setChecked(true);
      dialog.accept();
      QVERIFY(!doc->is_dirty());
      QVERIFY(!gui.app->main_window().action(kCmFileSave)->isEnabled());
      for (QMdiSubWindow* child : gui.app->main_window().findChildren<QMdiSubWindow*>())
        QVERIFY(!child->isWindowModified());
    }
  }

  void cancel_changes_nothing() {
    GuiApp gui;
    TFileFormatDialog dialog(*gui.app);
    dialog.format_button(AreaFormat::ROM24)->setChecked(true);
    // Reject after a size change sets no format and shows no restart message.
    dialog.taller();
    dialog.reject();
    QCOMPARE(gui.app->settings().file_format(), AreaFormat::Merc2);
    QVERIFY(gui.ui.log.empty());
  }

  void fresh_sizes_can_only_grow() {
    GuiApp gui;
    TFileFormatDialog dialog(*gui.app);
    // Fresh sizes start at 0. Shorter and thinner beep and stay at 0, and taller gives −1. Shorter
    // at −1 beeps and stays −1, while taller then shorter returns to −1. Width goes to −2 with two
    // wider and back to −1 with one thinner.
    int beeps = beeps_sounded();
    dialog.shorter();
    dialog.thinner();
    QCOMPARE(beeps_sounded(), beeps + 2);
    QCOMPARE(dialog.tried_height(), 0);
    QCOMPARE(dialog.tried_width(), 0);
    dialog.taller();
    QCOMPARE(dialog.tried_height(), -1);
    dialog.shorter();
    QCOMPARE(beeps_sounded(), beeps + 3);
    QCOMPARE(dialog.tried_height(), -1);
    dialog.taller();
    dialog.shorter();
    QCOMPARE(dialog.tried_height(), -1);
    dialog.wider();
    dialog.wider();
    QCOMPARE(dialog.tried_width(), -2);
    dialog.thinner();
    QCOMPARE(dialog.tried_width(), -1);
  }

  void a_new_font_size_is_stored_for_the_next_start() {
    GuiApp gui;
    {
      TFileFormatDialog dialog(*gui.app);
      // 14 × taller gives height −14 and one wider gives width −1. Accepting shows the restart
      // message and stores yFont=-14 and xFont=-1.
      for (int i = 0; i < 14; ++i) dialog.taller();
      dialog.wider();
      dialog.accept();
    }
    QCOMPARE(gui.ui.messages(),
             (std::vector<std::string>{"You must exit and restart BRG for your font-size changes to go into effect."}));
    QCOMPARE(gui.ui.log.back().caption, std::string("B.R.G"));
    IniFile profile(gui.config.file(kProfileFileName));
    QCOMPARE(profile.read_int(kProfileSection, "yFont", 0), -14);
    QCOMPARE(profile.read_int(kProfileSection, "xFont", 0), -1);

    // The next opening starts from the sizes read at start-up again.
    TFileFormatDialog again(*gui.app);
    QCOMPARE(again.tried_height(), 0);
    again.taller();
    again.accept();
    QCOMPARE(gui.ui.messages().size(), size_t(2));
  }

  void a_new_run_uses_the_stored_font_size() {
    GuiApp gui("xFont=-7\nyFont=-15\n");
    // yFont=-15 gives a fixed-pitch font 15 pixels high, and the dialog starts from −7 and −15.
    QCOMPARE(gui.app->fixed_font().pixelSize(), 15);
    QVERIFY(gui.app->fixed_font().fixedPitch());
    TFileFormatDialog dialog(*gui.app);
    QCOMPARE(dialog.tried_width(), -7);
    QCOMPARE(dialog.tried_height(), -15);
  }
};

QTEST_MAIN(FileFormatDialogTest)
#include "file_format_dialog_test.moc"
