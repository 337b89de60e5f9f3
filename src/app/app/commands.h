#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

namespace brg::app {

// Command numbers of the main menu. Each is also the help topic that
// context help opens for the command, so they must stay as they are.
enum Command : int {
  kCmFileNew = 24301,
  kCmFileOpen = 24302,
  kCmFileClose = 24303,
  kCmFileSave = 24304,
  kCmFileSaveAs = 24305,
  kCmFileFormat = 24306,
  kCmFilePrintPreview = 24307,
  kCmFilePrint = 24308,
  kCmFilePrintSetup = 24309,
  kCmExit = 24310,
  kCmFileRecent = 24311,  // the recent files, 24311 to 24318
  kCmFileRecentLast = 24318,
  kCmEditCut = 24321,
  kCmEditCopy = 24322,
  kCmEditItem = 24323,
  kCmEditAdd = 24324,
  kCmEditDelete = 24325,
  kCmEditUndo = 24326,
  kCmEditRedo = 24327,
  kCmEditPaste = 24328,
  kCmFind = 24331,
  kCmFindNext = 24332,
  kCmCascade = 24341,
  kCmTile = 24342,
  kCmArrangeIcons = 24343,
  kCmCloseAll = 24344,
  kCmAddView = 24345,
  kCmHelpContents = 24351,
  kCmHelpUsing = 24352,
  kCmHelpCredits = 24353,
  kCmHelpMerc = 24354,
  kCmHelpEnvy = 24355,
  kCmHelpRom = 24356,
  kCmHelpAbout = 24357,
};

// Help topics opened by the Help menu and the dialogs' Help buttons.
enum HelpTopic : int {
  kTopicMobProgs = 1,
  kTopicMerc = 2003,
  kTopicEnvy = 2004,
  kTopicCredits = 2005,
  kTopicRom = 2008,
  kTopicFileFormat = 23011,
};

// One item of the main menu: its text (with "\t" and the key shown), the
// keys that carry it out and its hint. A hint is "status bar text\ntooltip";
// a hint without a line break has no tooltip.
struct CommandInfo {
  Command id;
  const char* menu;  // "&File", "&Edit", ...
  const char* text;
  QList<QKeySequence> keys;
  const char* hint;
};

// Every command in menu order.
const QList<CommandInfo>& command_table();

// The two halves of a hint.
QString status_hint(const QString& hint);
QString tooltip_hint(const QString& hint);

// The File menu items that name the current file format.
QString open_menu_text(const QString& format_name);
QString save_menu_text(const QString& format_name);
QString save_as_menu_text(const QString& format_name);

// Undo and Redo name the step they take ("&Undo Edit Room #3001\tCtrl+Z");
// an empty name gives the plain item. The status hint is the same without
// the key: "Undo Edit Room #3001".
QString undo_menu_text(const QString& step_name);
QString redo_menu_text(const QString& step_name);
QString undo_hint(const QString& step_name);
QString redo_hint(const QString& step_name);
// A recent file's item: "&1 /areas/midgaard.are (ROM 2.4)".
QString recent_file_menu_text(int number, const QString& path, const QString& format_name);

}  // namespace brg::app
