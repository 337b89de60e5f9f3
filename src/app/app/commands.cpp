/*
 * Holds the menu commands and builds the menu, status and tooltip texts shown for them. Each table
 * entry gives a command, its menu, its menu text with the shortcut label after a tab, the keys
 * bound to it, and a hint. The hint's first line is the status text, and its second line, when
 * present, is the tooltip. The other functions split those hints and build the texts that change
 * at run time: the format name in the open and save items, the step name in undo and redo, and the
 * recent file list.
 */
#include "app/app/commands.h"

namespace brg::app {

// Built on the first call and returned by reference, so every caller sees the same list. The label
// after the tab is written by hand and is not taken from the bound keys: Paste binds Ctrl+V as
// well as the Shift+Ins it shows, and Exit binds Alt+F4 without showing it.
const QList<CommandInfo>& command_table() {
  static const QList<CommandInfo> table = {
      {kCmFileNew, "&File", "&New\tCtrl+N", {QKeySequence(Qt::CTRL | Qt::Key_N)}, "Creates a new zone\nNew Zone"},
      {kCmFileOpen, "&File", "&Open...\tCtrl+O", {QKeySequence(Qt::CTRL | Qt::Key_O)}, "Opens an existing zone\nOpen File"},
      {kCmFileClose, "&File", "&Close\tCtrl+W", {QKeySequence(Qt::CTRL | Qt::Key_W)}, "Close this zone"},
      {kCmFileSave, "&File", "&Save\tCtrl-S", {QKeySequence(Qt::CTRL | Qt::Key_S)}, "Saves this zone\nSave File"},
      {kCmFileSaveAs, "&File", "Save &As...", {}, "Saves this zone with a new name"},
      {kCmFileFormat, "&File", "&File Format", {}, "Toggle between Merc, TFC and Envy Formats"},
      {kCmFilePrintPreview, "&File", "Print Pre&view...", {}, "Display what print will look like\nPrint Preview"},
      {kCmFilePrint, "&File", "&Print...", {}, "Print this view\nPrint"},
      {kCmFilePrintSetup, "&File", "P&rint Setup...", {}, "Setup print characteristics"},
      {kCmExit, "&File", "E&xit\tCtrl+Q", {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::ALT | Qt::Key_F4)},
       "Quits B.R.G. and prompts to save the zones"},
      {kCmEditUndo, "&Edit", "&Undo\tCtrl+Z", {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)},
       "Takes back the last change to this zone\nUndo"},
      {kCmEditRedo, "&Edit", "&Redo\tCtrl+Y",
       {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
       "Makes the change taken back again\nRedo"},
      {kCmEditCut, "&Edit", "Cu&t\tShift+Del", {QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
       "Cuts the selection and puts it on the Clipboard\nCut"},
      {kCmEditCopy, "&Edit", "&Copy\tCtrl+Ins", {QKeySequence(Qt::CTRL | Qt::Key_Insert)},
       "Copies the selection and puts it on the Clipboard\nCopy"},
      {kCmEditPaste, "&Edit", "&Paste\tShift+Ins", {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
       "Adds the record on the Clipboard to this list\nPaste"},
      {kCmEditItem, "&Edit", "Edit &Item\tEnter", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
       "Edit this item"},
      {kCmEditAdd, "&Edit", "&Add\tIns", {QKeySequence(Qt::Key_Insert)}, "Insert a new thing\nNew Thing"},
      // The menu shows Del, but the key is not bound here: the list views
      // take it and ask first, since a stray key press must not delete.
      {kCmEditDelete, "&Edit", "&Delete\tDel", {}, "Deletes the selection"},
      {kCmFind, "&Search", "&Find...\tCtrl+F", {QKeySequence(Qt::CTRL | Qt::Key_F)}, "Finds the specified text\nSearch"},
      {kCmFindNext, "&Search", "&Next\tF3", {QKeySequence(Qt::Key_F3)}, "Finds the next match\nContinue Search"},
      {kCmCascade, "&Window", "&Cascade", {}, "Cascades open windows"},
      {kCmTile, "&Window", "&Tile", {}, "Tiles open windows"},
      {kCmArrangeIcons, "&Window", "Arrange &Icons", {}, "Arranges iconic windows along bottom"},
      {kCmCloseAll, "&Window", "C&lose All", {}, "Closes all open windows"},
      {kCmAddView, "&Window", "Add &View", {}, "Create a new view for this zone\nAdd View"},
      {kCmHelpContents, "&Help", "&Contents", {QKeySequence(Qt::Key_F1)},
       "B.R.G. Help table of contents\nB.R.G. Help"},
      {kCmHelpUsing, "&Help", "&Using help", {}, "Help on using online Help"},
      {kCmHelpCredits, "&Help", "C&redits", {}, "Information about Diku Mud"},
      {kCmHelpMerc, "&Help", "&Merc", {}, "Information about Merc Mud"},
      {kCmHelpEnvy, "&Help", "&Envy", {}, "Information about EnvyMud"},
      {kCmHelpRom, "&Help", "R&OM", {}, "Rivers of MUD"},
      {kCmHelpAbout, "&Help", "&About...", {}, "About the thorn application"},
  };
  return table;
}

// Gives the text before the first newline, or the whole hint when it has none, as with Close this
// zone.
QString status_hint(const QString& hint) { return hint.section(QLatin1Char('\n'), 0, 0); }

// Gives the text after the first newline, or an empty string when there is none: a hint of Saves
// this zone with Save File on its second line yields Save File.
QString tooltip_hint(const QString& hint) {
  int line_break = hint.indexOf(QLatin1Char('\n'));
  return line_break < 0 ? QString() : hint.mid(line_break + 1);
}

// These keep the same tab labels as the table's open and save entries; the format name goes in as
// given, unescaped.
QString open_menu_text(const QString& format_name) {
  return QStringLiteral("&Open (%1 format)...\tCtrl+O").arg(format_name);
}
QString save_menu_text(const QString& format_name) {
  return QStringLiteral("&Save (%1 format)\tCtrl-S").arg(format_name);
}
QString save_as_menu_text(const QString& format_name) {
  return QStringLiteral("Save &As (%1 format)...").arg(format_name);
}

namespace {

// With an empty step name only the verb is returned, so Undo stands alone when the step has no
// name.
QString step_text(const char* verb, const QString& step_name) {
  QString text = QString::fromLatin1(verb);
  if (!step_name.isEmpty()) text += QLatin1Char(' ') + step_name;
  return text;
}

// Doubles every ampersand so the menu shows it instead of taking it as a mnemonic: Cut & Paste
// becomes Cut && Paste.
QString menu_escaped(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace

// Only the step name is escaped; the verb keeps its & mnemonic.
QString undo_menu_text(const QString& step_name) {
  return step_text("&Undo", menu_escaped(step_name)) + QStringLiteral("\tCtrl+Z");
}
QString redo_menu_text(const QString& step_name) {
  return step_text("&Redo", menu_escaped(step_name)) + QStringLiteral("\tCtrl+Y");
}
// Hints use the step name as given, since they are not menu text.
QString undo_hint(const QString& step_name) { return step_text("Undo", step_name); }
QString redo_hint(const QString& step_name) { return step_text("Redo", step_name); }

// The number becomes the item's mnemonic, so &1 lets key 1 pick it. The two-string arg fills %2
// with the escaped path and %3 with the format name, giving for example &1 midgaard.are (ROM).
QString recent_file_menu_text(int number, const QString& path, const QString& format_name) {
  return QStringLiteral("&%1 %2 (%3)").arg(number).arg(menu_escaped(path), format_name);
}

}  // namespace brg::app
