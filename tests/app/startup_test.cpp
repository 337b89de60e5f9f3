// Start-up, settings at exit, menus, toolbar, tooltips and help.
#include <QAction>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "app/app/commands.h"
#include "app/app/help_window.h"
#include "app/app/main_window.h"
#include "app/app/tooltip.h"
#include "app/dialogs/about_box.h"
#include "app/dialogs/file_format_dialog.h"
#include "core/settings/app_settings.h"
#include "gui_fixture.h"

using namespace brg;
using namespace brg::app;

class StartupTest : public QObject {
  Q_OBJECT

 private:
  // Collects the labels of the three File menu items that name the area format, in the order Open,
  // Save, Save As, so one comparison can check all of them.
  static QStringList file_texts(thornMainWindow& window) {
    return {window.action(kCmFileOpen)->text(), window.action(kCmFileSave)->text(),
            window.action(kCmFileSaveAs)->text()};
  }

 private slots:
  // With no profile text, the app must fall back to Merc 2.x with mobprogs on and both font values
  // zero; the empty log shows that start-up asked and told the user nothing.
  void fresh_configuration_starts_in_merc_with_mobprogs() {
    GuiApp gui;
    QCOMPARE(gui.app->settings().file_format(), AreaFormat::Merc2);
    QVERIFY(gui.app->settings().mobprogs_enabled());
    QCOMPARE(gui.app->settings().x_font(), 0);
    QCOMPARE(gui.app->settings().y_font(), 0);
    thornMainWindow& window = gui.app->main_window();
    QCOMPARE(window.windowTitle(), QStringLiteral("BRAMBLEGATE"));
    // The Save label is expected with "Ctrl-S", not "Ctrl+S" like the other two; the comparison is
    // exact.
    QCOMPARE(file_texts(window), (QStringList{"&Open (Merc 2.x format)...\tCtrl+O", "&Save (Merc 2.x format)\tCtrl-S",
                                              "Save &As (Merc 2.x format)..."}));
    QVERIFY(gui.ui.log.empty());
  }

  // Each row is a Mode value from the profile and the format name it must produce. Both
  // out-of-range rows, 9 and -1, expect the Merc 2.x name, so any Mode without a known name falls
  // back to it.
  void profile_mode_names_the_format_in_the_file_menu_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("name");
    QTest::newRow("ROM 2.4") << "6" << "ROM 2.4";
    QTest::newRow("Envy 1.0") << "2" << "Envy 1.0";
    QTest::newRow("out of range") << "9" << "Merc 2.x";
    QTest::newRow("negative") << "-1" << "Merc 2.x";
  }
  void profile_mode_names_the_format_in_the_file_menu() {
    QFETCH(QString, mode);
    QFETCH(QString, name);
    // The profile text goes straight to the fixture. MOBprogs=0 is in every row so that each row
    // also checks that this key is read.
    GuiApp gui("Mode=" + mode.toStdString() + "\nMOBprogs=0\n");
    QCOMPARE(gui.app->format_display_name(), name);
    QVERIFY(!gui.app->settings().mobprogs_enabled());
    const QStringList texts = file_texts(gui.app->main_window());
    // Each of the three File labels must hold the name in parentheses, for example "(ROM 2.4
    // format)" for Mode 6.
    for (const QString& text : texts) QVERIFY2(text.contains("(" + name + " format)"), qPrintable(text));
  }

  void commands_that_need_a_view_start_disabled() {
    GuiApp gui;
    thornMainWindow& window = gui.app->main_window();
    // These commands act on an open zone view, so none may be enabled before a zone is opened; the
    // failure message names the first one that is.
    for (int id : {kCmFileClose, kCmFileSave, kCmFileSaveAs, kCmFilePrintPreview, kCmFilePrint, kCmFilePrintSetup,
                   kCmEditCut, kCmEditCopy, kCmEditItem, kCmEditAdd, kCmEditDelete, kCmFind, kCmFindNext,
                   kCmAddView, kCmEditUndo, kCmEditRedo, kCmEditPaste})
      QVERIFY2(!window.action(id)->isEnabled(), qPrintable(window.action(id)->text()));
    // These commands need no zone and must be usable at once.
    for (int id : {kCmFileNew, kCmFileOpen, kCmFileFormat, kCmExit, kCmHelpContents, kCmHelpAbout})
      QVERIFY2(window.action(id)->isEnabled(), qPrintable(window.action(id)->text()));
  }

  void every_command_has_its_menu_item_hint_and_keys() {
    GuiApp gui;
    thornMainWindow& window = gui.app->main_window();
    // The count pins the table to 32 entries, so adding or removing a command must update this
    // test as well.
    QCOMPARE(command_table().size(), 32);
    for (const CommandInfo& info : command_table()) {
      QAction* action = window.action(info.id);
      QVERIFY(action);
      // The status-bar tip is only the first part of the hint, as status_hint splits it; the
      // tooltip part is not checked here.
      QCOMPARE(action->statusTip(), status_hint(QString::fromLatin1(info.hint)));
      QCOMPARE(action->shortcuts(), info.keys);
      // The table's menu name must find a menu, and that menu must hold this very action, not a
      // copy.
      QVERIFY(window.menu(QString::fromLatin1(info.menu))->actions().contains(action));
    }
    QCOMPARE(window.action(kCmEditItem)->text(), QStringLiteral("Edit &Item\tEnter"));
    QCOMPARE(window.action(kCmFindNext)->shortcut(), QKeySequence(Qt::Key_F3));
    QCOMPARE(window.action(kCmHelpContents)->shortcut(), QKeySequence(Qt::Key_F1));
    // Delete is expected to have no shortcut at all.
    QVERIFY(window.action(kCmEditDelete)->shortcuts().isEmpty());
  }

  void the_standard_shortcuts_carry_out_their_commands() {
    GuiApp gui;
    thornMainWindow& window = gui.app->main_window();
    // Each row pairs a command with the key that must trigger it and the text that key adds to the
    // end of the menu label.
    const struct {
      int command;
      QKeySequence key;
      const char* shown;  // in the menu item's text
    } cases[] = {
        {kCmFileNew, QKeySequence(Qt::CTRL | Qt::Key_N), "\tCtrl+N"},
        {kCmFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O), "\tCtrl+O"},
        {kCmFileClose, QKeySequence(Qt::CTRL | Qt::Key_W), "\tCtrl+W"},
        {kCmExit, QKeySequence(Qt::CTRL | Qt::Key_Q), "\tCtrl+Q"},
        {kCmFind, QKeySequence(Qt::CTRL | Qt::Key_F), "\tCtrl+F"},
        {kCmFindNext, QKeySequence(Qt::Key_F3), "\tF3"},
        {kCmFileSave, QKeySequence(Qt::CTRL | Qt::Key_S), "\tCtrl-S"},
    };
    for (const auto& c : cases) {
      QAction* action = window.action(c.command);
      // contains() rather than equality, because an action may have further keys, such as Exit's
      // Alt+F4.
      QVERIFY2(action->shortcuts().contains(c.key), qPrintable(action->text()));
      QVERIFY2(action->text().endsWith(QLatin1String(c.shown)), qPrintable(action->text()));
    }
    // Each key carries out one command only.
    QSet<QKeySequence> keys;
    // Every key in the table is added to one set, and a key seen twice fails with its own text.
    // Only table keys are checked, so keys added to an action elsewhere are not included.
    for (const CommandInfo& info : command_table())
      for (const QKeySequence& key : info.keys) {
        QVERIFY2(!keys.contains(key), qPrintable(key.toString()));
        keys.insert(key);
      }
    // Exit also answers Alt+F4 besides the Ctrl+Q checked above.
    QVERIFY(window.action(kCmExit)->shortcuts().contains(QKeySequence(Qt::ALT | Qt::Key_F4)));
  }

  void hints_split_into_status_text_and_tooltip() {
    // A hint is split at its first newline: the text before it goes to the status bar, the text
    // after it to the tooltip.
    QCOMPARE(status_hint("Creates a new zone\nNew Zone"), QStringLiteral("Creates a new zone"));
    QCOMPARE(tooltip_hint("Creates a new zone\nNew Zone"), QStringLiteral("New Zone"));
    QCOMPARE(status_hint("Close this zone"), QStringLiteral("Close this zone"));
    // A hint without a newline gives the whole text as status text and an empty tooltip, so that
    // button shows no tip.
    QCOMPARE(tooltip_hint("Close this zone"), QString());
  }

  void toolbar_holds_the_commands_in_order() {
    GuiApp gui;
    thornMainWindow& window = gui.app->main_window();
    QList<int> order;
    for (QAction* action : window.toolbar()->actions())
      order.append(action->isSeparator() ? 0 : action->property("brg_command").toInt());
    QCOMPARE(order, (QList<int>{kCmFileNew, kCmFileOpen, kCmFileSave, 0, kCmEditCut, kCmEditCopy, 0, kCmAddView,
                                kCmFind, kCmFindNext, kCmEditAdd, 0, kCmFilePrint, kCmFilePrintPreview, 0,
                                kCmHelpContents}));
  }

  // The tip waits kFirstDelayMs when none was shown just before, and kNextDelayMs when it is
  // re-armed within kSameTickMs of being cleared, as when the mouse moves straight to the next
  // button.
  void tip_waits_longer_for_the_first_button_than_for_the_next() {
    TToolTip tip;
    tip.set_text("New Zone");
    QVERIFY(tip.armed());
    QCOMPARE(tip.armed_delay(), TToolTip::kFirstDelayMs);
    tip.set_text(QString());  // the mouse leaves the button...
    QVERIFY(!tip.armed());
    tip.set_text("Open File");  // ...and enters the next one at once
    QCOMPARE(tip.armed_delay(), TToolTip::kNextDelayMs);
    tip.set_text(QString());
    // Waiting 40 ms past kSameTickMs ends that window, so the next button waits the full first
    // delay again.
    QTest::qWait(TToolTip::kSameTickMs + 40);
    tip.set_text("Save File");
    QCOMPARE(tip.armed_delay(), TToolTip::kFirstDelayMs);
    // The 3000 ms limit assumes kFirstDelayMs is well below it; a longer delay would make this
    // line fail.
    QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 3000);
    tip.set_text(QString());
    // Clearing the text hides a tip that is showing, not just one that is armed.
    QVERIFY(!tip.isVisible());
  }

  void tip_is_placed_below_the_mouse_and_kept_on_screen_data() {
    QTest::addColumn<QPoint>("mouse");
    QTest::addColumn<QPoint>("expected");
    // Screen 0,0 .. 799,599; tip 60 x 20.
    QTest::newRow("middle") << QPoint(400, 300) << QPoint(398, 322);
    // x = 1 - 2 = -1 would be off the screen, so the tip is kept 2 px from the left edge.
    QTest::newRow("left edge") << QPoint(1, 300) << QPoint(2, 322);
    // 790 - 2 = 788, and 788 + 60 runs past 799, so the tip's right side is kept 2 px inside the
    // edge: 799 - 2 - 60 = 737.
    QTest::newRow("right edge") << QPoint(790, 300) << QPoint(799 - 2 - 60, 322);
    // 590 + 22 = 612, and 612 + 20 runs past 599, so the tip flips above the mouse: 612 - 42 =
    // 570, which is 590 minus the tip's 20 px height.
    QTest::newRow("bottom") << QPoint(400, 590) << QPoint(398, 612 - 42);
  }
  void tip_is_placed_below_the_mouse_and_kept_on_screen() {
    QFETCH(QPoint, mouse);
    QFETCH(QPoint, expected);
    QCOMPARE(TToolTip::placement(mouse, QSize(60, 20), QRect(0, 0, 800, 600)), expected);
  }

  void toolbar_buttons_feed_the_tip_and_the_overflow_button_nothing() {
    GuiApp gui;
    thornMainWindow& window = gui.app->main_window();
    // At 120 px wide the toolbar cannot show all its buttons, so Qt adds its overflow button,
    // found below by its object name.
    window.resize(120, 300);  // too narrow: the toolbar shows its overflow button
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* overflow = window.toolbar()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(overflow);
    // The overflow button has no action, so there is no hint for the tip to show. Entering it must
    // leave the tip unarmed.
    QVERIFY(!overflow->defaultAction());
    // The same enter event is sent to both buttons, so the only difference between them is whether
    // the button has an action.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(overflow, &enter);
    QVERIFY(!window.tooltip().armed());

    QWidget* new_button = window.toolbar()->widgetForAction(window.action(kCmFileNew));
    QApplication::sendEvent(new_button, &enter);
    QVERIFY(window.tooltip().armed());
    // The tip shows the tooltip part of New's hint, the text after its newline.
    QCOMPARE(window.tooltip().text(), QStringLiteral("New Zone"));
  }

  void help_opened_from_a_modal_dialog_can_be_used() {
    GuiApp gui;
    {
      // The inner scope ends the dialog's life before the final checks, so they show that the help
      // window outlives it.
      TFileFormatDialog dialog(*gui.app, &gui.app->main_window());
      dialog.setModal(true);
      dialog.show();
      QCOMPARE(QApplication::activeModalWidget(), &dialog);
      // The dialog's Help button opens the file format topic while the dialog is still modal.
      dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
      THelpWindow* help = gui.app->help_window();
      QVERIFY(help);
      QCOMPARE(help->current_page(), THelpWindow::topic_url(kTopicFileFormat));
      QVERIFY(QTest::qWaitForWindowExposed(help));

      // A click through the window system, which drops input to windows a
      // modal dialog blocks.
      QToolBar* tools = help->findChild<QToolBar*>();
      // The first action of the help window's toolbar is taken to be the one that shows the
      // contents page.
      QWidget* contents = tools->widgetForAction(tools->actions().first());
      // Sending the click to the QWindow, not the widget, makes it pass through the window
      // system's modal blocking. Reaching the contents page shows that the help window still takes
      // input while the modal dialog is up.
      QTest::mouseClick(help->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        contents->mapTo(help, contents->rect().center()));
      QCOMPARE(help->current_page(), THelpWindow::contents_url());

      dialog.reject();
      // After the dialog closes, the help window must have no parent, so deleting the dialog
      // cannot delete it; it also stays on screen.
      QVERIFY(!help->parentWidget());
      QVERIFY(help->isVisible());
    }
    // The dialog is gone; the help window it held for a while is not.
    QVERIFY(gui.app->help_window());
    QCOMPARE(gui.app->help_window()->current_page(), THelpWindow::contents_url());
    // exit() returns true when the app agrees to close, which needs no question here because
    // nothing was changed.
    QVERIFY(gui.app->exit());
  }

  void a_key_press_hides_the_tip() {
    GuiApp gui;
    thornMainWindow& window = gui.app->main_window();
    // Setting a text arms the tip; any key press sent to the main window must disarm it.
    window.tooltip().set_text("New Zone");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&window, &press);
    QVERIFY(!window.tooltip().armed());
  }

  void exit_writes_the_settings_and_closes_the_help() {
    GuiApp gui;
    // Both settings are changed away from their defaults so that writing them at exit can be seen
    // in the file.
    gui.app->set_file_format(AreaFormat::ROM24);
    gui.app->settings().set_mobprogs_enabled(false);
    gui.app->show_help_topic(kTopicRom);
    // Opening a topic marks help as used, and exit then hides the help window.
    QVERIFY(gui.app->help_used());
    QVERIFY(gui.app->help_window()->isVisible());
    QVERIFY(gui.app->exit());
    QVERIFY(!gui.app->help_window()->isVisible());
    IniFile profile(gui.config.file(kProfileFileName));
    // The -1 default would show if a key had not been written. Mode 6 is the value that the Mode
    // test above reads back as ROM 2.4.
    QCOMPARE(profile.read_int(kProfileSection, "Mode", -1), 6);
    QCOMPARE(profile.read_int(kProfileSection, "MOBprogs", -1), 0);
  }

  void help_menu_opens_its_topics() {
    GuiApp gui;
    thornMainWindow& window = gui.app->main_window();
    // Each Help menu command is paired with the topic id its page must show; the ids are compared
    // as given.
    const QList<QPair<int, int>> topics = {
        {kCmHelpCredits, 2005}, {kCmHelpMerc, 2003}, {kCmHelpEnvy, 2004}, {kCmHelpRom, 2008}};
    for (const auto& [command, topic] : topics) {
      window.action(command)->trigger();
      QCOMPARE(gui.app->help_window()->current_page(), THelpWindow::topic_url(topic));
    }
    window.action(kCmHelpContents)->trigger();
    QCOMPARE(gui.app->help_window()->current_page(), THelpWindow::contents_url());
    window.action(kCmHelpUsing)->trigger();
    QCOMPARE(gui.app->help_window()->current_page(), THelpWindow::using_help_url());
  }

  void every_command_and_dialog_has_a_help_page() {
    // Command ids also serve as topic ids, so every command in the table must have a page.
    for (const CommandInfo& info : command_table()) QVERIFY2(THelpWindow::has_topic(info.id), info.text);
    // These are the further topic ids, opened by dialogs and the Help menu, that must each have a
    // page.
    for (int topic : {1, 2003, 2004, 2005, 2008, 22001, 23000, 23001, 23002, 23003, 23004, 23005, 23006, 23007,
                      23008, 23009, 23010, 23011, 23012, 23017, 23018, 23019, 23020, 23021, 23057})
      QVERIFY2(THelpWindow::has_topic(topic), qPrintable(QString::number(topic)));
  }

  void context_help_opens_the_topic_instead_of_running_the_command() {
    GuiApp gui;
    thornMainWindow& window = gui.app->main_window();
    // In context-help mode, triggering a command opens its page instead of running it, and ends
    // the mode.
    window.enter_context_help();
    QVERIFY(window.in_context_help());
    window.action(kCmFileNew)->trigger();
    QVERIFY(!window.in_context_help());
    // Running New would have asked a question and left a log entry, so an empty log shows the
    // command did not run.
    QVERIFY(gui.ui.log.empty());  // New did not ask for a first vnum
    // The page for a command is found by its command id, the same id has_topic checks.
    QCOMPARE(gui.app->help_window()->current_page(), THelpWindow::topic_url(kCmFileNew));

    window.enter_context_help();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape leaves context-help mode without opening any page.
    QApplication::sendEvent(&window, &escape);
    QVERIFY(!window.in_context_help());
  }

  void f1_on_a_highlighted_menu_item_opens_its_topic() {
    GuiApp gui;
    thornMainWindow& window = gui.app->main_window();
    window.show();
    QMenu* file = window.menu("&File");
    // The File menu is opened for real and its Format item highlighted, as if the mouse were on
    // it.
    file->popup(window.mapToGlobal(QPoint(0, 0)));
    file->setActiveAction(window.action(kCmFileFormat));
    QTest::keyClick(file, Qt::Key_F1);
    // F1 on a highlighted item opens that item's page directly, without entering context-help
    // mode, and closes the menu.
    QVERIFY(!window.in_context_help());
    QCOMPARE(gui.app->help_window()->current_page(), THelpWindow::topic_url(kCmFileFormat));
    QVERIFY(!file->isVisible());
  }

  void about_box_names_the_program_and_its_version() {
    // The third field is empty and gives no line; the product and version are joined with "
    // Version ", followed by the fourth field alone.
    VersionRecord version{"BRAMBLEGATE", "1.2.3", "", "Test build"};
    QCOMPARE(thornAboutDlg::info_lines(version),
             (QStringList{"BRAMBLEGATE Version 1.2.3", "Test build"}));
    // The built version record must carry the BRG_VERSION the build defines.
    QCOMPARE(version_record().product_version, QStringLiteral(BRG_VERSION));
    thornAboutDlg about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About BRAMBLEGATE"));
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
