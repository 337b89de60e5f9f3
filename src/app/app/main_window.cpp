/*
 * Builds the main MDI window. The menus and toolbar are generated from the command table, there is
 * one MDI child per view the document manager creates, and a single dispatcher, run_command,
 * handles every menu, toolbar and recent-file action. Each action carries its command id and hint
 * text as dynamic properties, which context help and the event filter read back. update_commands
 * derives enabled states and the Undo and Redo texts from the active view and document; it runs
 * after each command, document change and window switch. Context help is a mode: while it is on,
 * the next command shows its help topic instead of running.
 */
#include "app/app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "app/app/commands.h"
#include "app/app/document_manager.h"
#include "app/app/icons.h"
#include "app/app/mdi_windows.h"
#include "app/app/print_preview.h"
#include "app/app/problems_controller.h"
#include "app/app/world_watch.h"
#include "app/app/printing.h"
#include "app/app/thorn_app.h"
#include "app/app/tooltip.h"
#include "app/dialogs/about_box.h"
#include "app/dialogs/file_format_dialog.h"
#include "app/views/area_view.h"
#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

const char kCommandProperty[] = "brg_command";
const char kHintProperty[] = "brg_hint";

// Returns 0 for a null action or one without the property, such as separators, window list entries
// and recent-file entries. 0 therefore means "no command".
int command_of(const QAction* action) {
  return action ? action->property(kCommandProperty).toInt() : 0;
}

}  // namespace

thornMainWindow::thornMainWindow(thornApp& app)
    : app_(&app), client_(new thornMDIClient(this)), tooltip_(new TToolTip(this)) {
  setWindowTitle(QStringLiteral("BRAMBLEGATE"));
  setWindowIcon(program_icon());
  setCentralWidget(client_);
  setAcceptDrops(true);
  resize(900, 640);

  // Menus must be built before the toolbar, because build_toolbar takes its actions from actions_.
  build_menus();
  build_toolbar();
  statusBar();  // made now: it shows the command hints
  problems_ = new TProblems(app, *this);
  // One filter for the whole program: any key press hides the tip, F1 on a
  // menu item opens its topic, and the toolbar's buttons feed the tip.
  qApp->installEventFilter(this);

  // Shift+F1 only enters the mode. The next command, or Escape in the event filter, leaves it.
  auto* context_help_key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), this);
  connect(context_help_key, &QShortcut::activated, this, &thornMainWindow::enter_context_help);

  TDocManager& documents = app.documents();
  connect(&documents, &TDocManager::view_created, this, &thornMainWindow::add_child);
  connect(&documents, &TDocManager::view_wanted, this, &thornMainWindow::bring_to_front);
  connect(&documents, &TDocManager::document_changed, this, &thornMainWindow::update_captions);
  // A change is told while its undo step is still open; the Undo item
  // names the step once it has closed.
  connect(&documents, &TDocManager::document_changed, this, [this] {
    QMetaObject::invokeMethod(this, &thornMainWindow::update_commands, Qt::QueuedConnection);
  });
  connect(&documents, &TDocManager::document_closed, this, [this] { update_commands(); });
  connect(client_, &QMdiArea::subWindowActivated, this, [this] { update_commands(); });
  // Files dropped on the MDI area take the same path as files dropped on the main window.
  connect(client_, &thornMDIClient::files_dropped, this, &thornMainWindow::open_dropped_files);
  update_commands();
}

thornMainWindow::~thornMainWindow() {
  qApp->removeEventFilter(this);
  // Each setOverrideCursor needs one restore, so a cursor still pushed by context help is popped
  // here.
  if (context_help_) QApplication::restoreOverrideCursor();
  // The child windows and their views are destroyed after this body, when
  // this window is only a QWidget: nothing they send may reach it.
  disconnect(&app_->documents(), nullptr, this, nullptr);
  disconnect(client_, nullptr, this, nullptr);
  for (thornMDIChild* child : children()) {
    disconnect(child, nullptr, this, nullptr);
    disconnect(&child->view(), nullptr, this, nullptr);
  }
}

// A new menu starts whenever the menu title in the table changes, so the commands of one menu must
// be consecutive. A title that came back later would get a second menu, and menus_ would keep only
// the later one.
void thornMainWindow::build_menus() {
  QMenu* current = nullptr;
  QString current_title;
  for (const CommandInfo& info : command_table()) {
    const QString title = QString::fromLatin1(info.menu);
    if (title != current_title) {
      current = menuBar()->addMenu(title);
      menus_.insert(title, current);
      current_title = title;
    }
    // Separators where the menu groups its commands.
    if (info.id == kCmFileFormat || info.id == kCmFilePrintPreview || info.id == kCmExit || info.id == kCmEditCut ||
        info.id == kCmEditItem || info.id == kCmAddView || info.id == kCmHelpCredits || info.id == kCmHelpAbout) {
      QAction* separator = current->addSeparator();
      // Recent files are inserted before this separator, so they appear just above Exit.
      if (info.id == kCmExit) recent_anchor_ = separator;
    }
    QAction* action = current->addAction(QString::fromLatin1(info.text));
    const QString hint = QString::fromLatin1(info.hint);
    action->setProperty(kCommandProperty, int(info.id));
    action->setProperty(kHintProperty, hint);
    action->setStatusTip(status_hint(hint));
    action->setToolTip(tooltip_hint(hint));
    action->setShortcuts(info.keys);
    // Commands without a picture get a null icon. Icons show only on the toolbar.
    action->setIcon(command_icon(info.id));
    action->setIconVisibleInMenu(false);
    const int id = info.id;
    // The id is captured by value; the lambda outlives the loop variable.
    connect(action, &QAction::triggered, this, [this, id] { run_command(id); });
    actions_.insert(id, action);
  }
  // The Window and File menus rebuild their lists each time they open. The Edit menu refreshes the
  // enabled states and the Undo and Redo texts on opening.
  QMenu* window_menu = menus_.value(QStringLiteral("&Window"));
  connect(window_menu, &QMenu::aboutToShow, this, &thornMainWindow::fill_window_list);
  connect(menus_.value(QStringLiteral("&File")), &QMenu::aboutToShow, this, &thornMainWindow::fill_recent_files);
  connect(menus_.value(QStringLiteral("&Edit")), &QMenu::aboutToShow, this, &thornMainWindow::update_commands);
}

void thornMainWindow::build_toolbar() {
  toolbar_ = addToolBar(QStringLiteral("Toolbar"));
  toolbar_->setObjectName(QStringLiteral("toolbar"));
  toolbar_->setMovable(false);
  toolbar_->setIconSize(QSize(22, 22));
  // A 0 marks a separator. Every other id reuses the menu's action, so enabling a command in the
  // menu also enables its toolbar button.
  const int layout[] = {kCmFileNew,  kCmFileOpen, kCmFileSave,  0,           kCmEditCut,          kCmEditCopy, 0,
                        kCmAddView,  kCmFind,     kCmFindNext,  kCmEditAdd,  0,                   kCmFilePrint,
                        kCmFilePrintPreview,      0,            kCmHelpContents};
  for (int id : layout) {
    if (id == 0) {
      toolbar_->addSeparator();
      continue;
    }
    toolbar_->addAction(actions_.value(id));
  }
}

// These item texts name the current file format, so this is called whenever the format changes.
void thornMainWindow::set_file_menu_texts(const QString& format_name) {
  actions_.value(kCmFileOpen)->setText(open_menu_text(format_name));
  actions_.value(kCmFileSave)->setText(save_menu_text(format_name));
  actions_.value(kCmFileSaveAs)->setText(save_as_menu_text(format_name));
}

// Sub-windows that are not thornMDIChild are skipped. The list follows the MDI area's own order.
QList<thornMDIChild*> thornMainWindow::children() const {
  QList<thornMDIChild*> list;
  for (QMdiSubWindow* window : client_->subWindowList())
    if (auto* child = qobject_cast<thornMDIChild*>(window)) list.append(child);
  return list;
}

TAreaView* thornMainWindow::active_view() const {
  auto* child = qobject_cast<thornMDIChild*>(client_->activeSubWindow());
  return child ? &child->view() : nullptr;
}

TAreaDocument* thornMainWindow::active_document() const {
  TAreaView* view = active_view();
  return view ? &view->document() : nullptr;
}

// One child per view. The destroyed connection refreshes the commands after a window closes, when
// no activation signal may come.
void thornMainWindow::add_child(TAreaView* view) {
  auto* child = new thornMDIChild(*view, app_->documents());
  client_->addSubWindow(child);
  child->update_caption();
  connect(view, &TAreaView::commands_changed, this, &thornMainWindow::update_commands);
  connect(child, &QObject::destroyed, this, [this] { update_commands(); });
  // Three fifths of the client area, but never smaller than a useful list,
  // also while the main window has not been laid out yet.
  child->resize(qMax(520, client_->width() * 3 / 5), qMax(340, client_->height() * 3 / 5));
  child->show();
  client_->setActiveSubWindow(child);
  view->setFocus();
  update_commands();
}

void thornMainWindow::bring_to_front(TAreaView* view) {
  for (thornMDIChild* child : children()) {
    if (&child->view() != view) continue;
    if (child->isMinimized()) child->showNormal();
    client_->setActiveSubWindow(child);
    view->setFocus();
    return;
  }
}

void thornMainWindow::update_captions(TAreaDocument* doc) {
  for (thornMDIChild* child : children())
    if (&child->view().document() == doc) child->update_caption();
  update_commands();
}

// The enable helper does nothing for ids without an action. Save needs a dirty document, the edit
// and find commands ask the active view, and the window commands need only some child, not an
// active one.
void thornMainWindow::update_commands() {
  TAreaView* view = active_view();
  TAreaDocument* doc = view ? &view->document() : nullptr;
  const bool any_child = !client_->subWindowList().isEmpty();
  auto enable = [this](int id, bool on) {
    if (QAction* a = actions_.value(id)) a->setEnabled(on);
  };
  enable(kCmFileClose, doc);
  enable(kCmFileSave, doc && doc->is_dirty());
  enable(kCmFileSaveAs, doc);
  enable(kCmAddView, doc);
  for (int id : {kCmFilePrint, kCmFilePrintPreview, kCmFilePrintSetup}) enable(id, view);
  for (int id : {kCmEditCut, kCmEditCopy, kCmEditPaste, kCmEditItem, kCmEditAdd, kCmEditDelete, kCmFind, kCmFindNext})
    enable(id, view && view->command_enabled(id));
  // With no step to name, the status tip falls back to the command's plain hint.
  const QString undo_name = doc ? QString::fromLatin1(doc->history().undo_name()) : QString();
  const QString redo_name = doc ? QString::fromLatin1(doc->history().redo_name()) : QString();
  if (QAction* undo = actions_.value(kCmEditUndo)) {
    undo->setEnabled(doc && doc->history().can_undo());
    undo->setText(undo_menu_text(undo_name));
    undo->setStatusTip(undo_name.isEmpty() ? status_hint(undo->property(kHintProperty).toString())
                                           : undo_hint(undo_name));
  }
  if (QAction* redo = actions_.value(kCmEditRedo)) {
    redo->setEnabled(doc && doc->history().can_redo());
    redo->setText(redo_menu_text(redo_name));
    redo->setStatusTip(redo_name.isEmpty() ? status_hint(redo->property(kHintProperty).toString())
                                           : redo_hint(redo_name));
  }
  for (int id : {kCmCascade, kCmTile, kCmArrangeIcons, kCmCloseAll}) enable(id, any_child);
}

// All menu, toolbar and recent-file actions arrive here.
void thornMainWindow::run_command(int command) {
  if (context_help_) {
    leave_context_help();
    // Every recent file shares one topic.
    app_->show_help_topic(command >= kCmFileRecent && command <= kCmFileRecentLast ? int(kCmFileRecent) : command);
    return;
  }
  // Fetched before the switch. Commands that need a document do nothing when no window is active.
  TAreaDocument* doc = active_document();
  TDocManager& documents = app_->documents();
  switch (command) {
    case kCmFileNew: documents.create_new(); break;
    case kCmFileOpen: documents.open_with_dialog(this); break;
    case kCmFileClose:
      if (doc) documents.close_document(*doc);
      break;
    case kCmFileSave:
      if (doc) documents.save(*doc, this);
      break;
    case kCmFileSaveAs:
      if (doc) documents.save_as(*doc, this);
      break;
    case kCmFileFormat: file_format(); break;
    case kCmFilePrintPreview: print_preview(); break;
    case kCmFilePrint: print(); break;
    case kCmFilePrintSetup: print_setup(); break;
    case kCmExit: close(); break;
    case kCmEditUndo: undo_or_redo(true); break;
    case kCmEditRedo: undo_or_redo(false); break;
    case kCmEditCut:
    case kCmEditCopy:
    case kCmEditPaste:
    case kCmEditItem:
    case kCmEditAdd:
    case kCmEditDelete:
    case kCmFind:
    case kCmFindNext:
      // The edit and find commands act on whatever the active view shows.
      if (TAreaView* view = active_view()) view->run_command(command);
      break;
    case kCmCascade: client_->cascadeSubWindows(); break;
    case kCmTile: client_->tileSubWindows(); break;
    case kCmArrangeIcons: client_->arrange_icons(); break;
    case kCmCloseAll: client_->closeAllSubWindows(); break;
    case kCmAddView: add_view(); break;
    case kCmHelpContents: app_->show_help_contents(); break;
    case kCmHelpUsing: app_->show_using_help(); break;
    case kCmHelpCredits: app_->show_help_topic(kTopicCredits); break;
    case kCmHelpMerc: app_->show_help_topic(kTopicMerc); break;
    case kCmHelpEnvy: app_->show_help_topic(kTopicEnvy); break;
    case kCmHelpRom: app_->show_help_topic(kTopicRom); break;
    case kCmHelpAbout: {
      thornAboutDlg about(this);
      about.exec();
      break;
    }
    default:
      // Recent entries occupy a contiguous id range. For example, kCmFileRecent + 2 opens the
      // third entry.
      if (command >= kCmFileRecent && command <= kCmFileRecentLast) open_recent(command - kCmFileRecent);
      break;
  }
  // Runs after every command, because any of them can change what is enabled.
  update_commands();
}

// The focused widget is checked in turn as a line edit, rich text edit and plain text edit.
// Read-only fields fall through to the document's history.
void thornMainWindow::undo_or_redo(bool undo) {
  // Text fields keep their own undo while they have the focus.
  QWidget* focus = QApplication::focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(focus); line && !line->isReadOnly()) {
    undo ? line->undo() : line->redo();
    return;
  }
  if (auto* text = qobject_cast<QTextEdit*>(focus); text && !text->isReadOnly()) {
    undo ? text->undo() : text->redo();
    return;
  }
  if (auto* text = qobject_cast<QPlainTextEdit*>(focus); text && !text->isReadOnly()) {
    undo ? text->undo() : text->redo();
    return;
  }
  TAreaDocument* doc = active_document();
  if (!doc) return;
  EditHistory& history = doc->history();
  // Captions and commands are refreshed only when the history actually moved a step.
  if (undo ? history.undo() : history.redo()) update_captions(doc);
}

// The entries from the last opening are removed before the list is built again. Entry i gets the
// number i + 1 and the command kCmFileRecent + i, which open_recent maps back to index i.
void thornMainWindow::fill_recent_files() {
  QMenu* file_menu = menus_.value(QStringLiteral("&File"));
  for (QAction* entry : recent_list_) {
    file_menu->removeAction(entry);
    entry->deleteLater();
  }
  recent_list_.clear();
  const auto& entries = app_->settings().recent_files().entries();
  // With no entries, or no anchor to insert before, the menu keeps no recent section at all.
  if (entries.empty() || !recent_anchor_) return;
  auto* separator = new QAction(file_menu);
  separator->setSeparator(true);
  file_menu->insertAction(recent_anchor_, separator);
  recent_list_.append(separator);
  for (size_t i = 0; i < entries.size(); ++i) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(entries[i].path));
    auto* entry = new QAction(
        recent_file_menu_text(int(i) + 1, path, QString::fromLatin1(dialect(entries[i].format).display_name)), file_menu);
    entry->setStatusTip(QStringLiteral("Opens this zone"));
    const int command = kCmFileRecent + int(i);
    connect(entry, &QAction::triggered, this, [this, command] { run_command(command); });
    file_menu->insertAction(recent_anchor_, entry);
    recent_list_.append(entry);
  }
}

// Opens a recent file in the dialect it was opened in; a file that is gone
// is taken off the list.
void thornMainWindow::open_recent(int index) {
  AppSettings& settings = app_->settings();
  const auto& entries = settings.recent_files().entries();
  if (index < 0 || size_t(index) >= entries.size()) return;
  // Copied, because forget_recent may change the list this entry comes from.
  const RecentFiles::Entry entry = entries[size_t(index)];
  const QString path = QFile::decodeName(QByteArray::fromStdString(entry.path));
  if (!QFileInfo(path).isFile()) {
    settings.forget_recent(entry.path);
    settings.ui().error(kCaptionApp,
                        "The file " + entry.path + " is no longer there; it has been taken off the list.");
    return;
  }
  // The format is switched first, so the file is read in the dialect it was opened in.
  if (settings.file_format() != entry.format) app_->set_file_format(entry.format);
  app_->documents().open_path(path);
}

void thornMainWindow::add_view() {
  TAreaDocument* doc = active_document();
  if (!doc) return;
  TDocManager& documents = app_->documents();
  const QStringList names = documents.available_view_names();
  std::optional<int> choice = app_->choose_view(names);
  // No choice, or an index outside the names, leaves the document unchanged.
  if (!choice || *choice < 0 || *choice >= names.size()) return;
  documents.add_view(*doc, documents.template_index(names.at(*choice)));
}

void thornMainWindow::file_format() {
  // OK sets the file format, and with it the File menu texts.
  TFileFormatDialog dialog(*app_, this);
  dialog.exec();
  problems_->watch().schedule();  // another server may boot the files now
}

void thornMainWindow::print_preview() {
  TAreaView* view = active_view();
  if (!view) return;
  TPrintPreview preview(*view, app_->printer(), this);
  // The connection's context is the preview, so it ends with the preview. The print dialog is
  // parented to the preview so that it opens over the modal preview.
  connect(&preview, &TPrintPreview::print_requested, &preview, [this, &preview, view] {
    run_print_dialog(*view, app_->printer(), &preview);
  });
  preview.exec();
}

void thornMainWindow::print() {
  if (TAreaView* view = active_view()) run_print_dialog(*view, app_->printer(), this);
}

void thornMainWindow::print_setup() {
  QPageSetupDialog dialog(&app_->printer(), this);
  dialog.exec();
}

void thornMainWindow::fill_window_list() {
  QMenu* window_menu = menus_.value(QStringLiteral("&Window"));
  for (QAction* entry : window_list_) {
    window_menu->removeAction(entry);
    entry->deleteLater();
  }
  window_list_.clear();
  const QList<thornMDIChild*> list = children();
  if (list.isEmpty()) return;
  window_list_.append(window_menu->addSeparator());
  int number = 1;
  for (thornMDIChild* child : list) {
    // Titles carry the "[*]" placeholder. For example, "zone.are[*]" becomes "zone.are*" for a
    // modified window and "zone.are" otherwise.
    QString text = child->windowTitle().replace(QStringLiteral("[*]"), child->isWindowModified() ? "*" : "");
    // The leading "&" makes the number the entry's keyboard mnemonic.
    QAction* entry = window_menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(text));
    entry->setCheckable(true);
    entry->setChecked(child == client_->activeSubWindow());
    connect(entry, &QAction::triggered, this, [this, child] { client_->setActiveSubWindow(child); });
    window_list_.append(entry);
  }
}

int thornMainWindow::open_dropped_files(const QStringList& paths) {
  return app_->documents().open_dropped(paths);
}

// The guard keeps the override cursor from being pushed twice, since each push needs its own
// restore.
void thornMainWindow::enter_context_help() {
  if (context_help_) return;
  context_help_ = true;
  QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void thornMainWindow::leave_context_help() {
  if (!context_help_) return;
  context_help_ = false;
  QApplication::restoreOverrideCursor();
}

// app_->exit decides; ignoring the event keeps the window and its documents open.
void thornMainWindow::closeEvent(QCloseEvent* event) {
  if (app_->exit())
    event->accept();
  else
    event->ignore();
}

// Any drag with URLs is accepted here; dropEvent then keeps only the files.
void thornMainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void thornMainWindow::dropEvent(QDropEvent* event) {
  QStringList paths = dropped_files(event->mimeData());
  // A drop without usable files is left unaccepted.
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  open_dropped_files(paths);
}

// F1 on a highlighted menu item opens the item's topic, as context help
// would after the item was chosen.
bool thornMainWindow::menu_help_key(QObject* watched, QEvent* event) {
  auto* menu = qobject_cast<QMenu*>(watched);
  if (!menu) return false;
  // The cast is valid because eventFilter calls this only for ShortcutOverride and KeyPress
  // events, both of which are QKeyEvents.
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
  // Accepting the override makes Qt deliver F1 to the menu as a KeyPress, not to a shortcut. That
  // KeyPress then looks up the command.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  const int command = command_of(menu->activeAction());
  if (command == 0) return false;
  // The open menus are closed, then the mode is set, so run_command shows the item's topic and
  // leaves the mode.
  for (QMenu* open : menus_) open->hide();
  enter_context_help();
  run_command(command);
  return true;
}

// Installed on the application, so it sees events for every object. It returns true only to
// consume the events handled here.
bool thornMainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      if (menu_help_key(watched, event)) return true;
      // The tip is cleared only on real key presses, not on shortcut overrides.
      if (event->type() != QEvent::KeyPress) break;
      tooltip_->set_text(QString());
      // Escape ends context help and is consumed, so it does not also reach the focused widget.
      if (context_help_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        leave_context_help();
        return true;
      }
      break;
    }
    case QEvent::Enter:
      // The toolbar's overflow button (narrow window) carries no command.
      if (auto* button = qobject_cast<QToolButton*>(watched); button && button->parent() == toolbar_)
        if (const QAction* command = button->defaultAction())
          tooltip_->set_text(tooltip_hint(command->property(kHintProperty).toString()));
      break;
    case QEvent::Leave:
      if (qobject_cast<QToolButton*>(watched) && watched->parent() == toolbar_) tooltip_->set_text(QString());
      break;
    case QEvent::MouseButtonPress:
      // A press on the toolbar, the status bar or a toolbar button clears the tip.
      if (watched == toolbar_ || watched == statusBar() || watched->parent() == toolbar_)
        tooltip_->set_text(QString());
      break;
    case QEvent::ToolTip:
      // The tip window shows the toolbar's tooltips instead of Qt's own.
      if (watched->parent() == toolbar_) return true;
      break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace brg::app
