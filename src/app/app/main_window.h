#pragma once

#include <QHash>
#include <QMainWindow>

class QMenu;
class QToolBar;

namespace brg {
class TAreaDocument;
}

namespace brg::app {

class TAreaView;
class TProblems;
class TToolTip;
class thornApp;
class thornMDIChild;
class thornMDIClient;

// The main window: the child windows of the views, menu 100 with its keys,
// the toolbar, the status bar with the command hints, and the tip window.
// Every menu command comes through run_command(), which context help can
// turn into opening the command's help topic.
class thornMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit thornMainWindow(thornApp& app);
  ~thornMainWindow() override;

  QAction* action(int command) const { return actions_.value(command); }
  QMenu* menu(const QString& title) const { return menus_.value(title); }
  QToolBar* toolbar() const { return toolbar_; }
  thornMDIClient& client() const { return *client_; }
  TToolTip& tooltip() const { return *tooltip_; }
  TProblems& problems() const { return *problems_; }

  TAreaView* active_view() const;
  TAreaDocument* active_document() const;
  QList<thornMDIChild*> children() const;

  void set_file_menu_texts(const QString& format_name);
  void run_command(int command);
  void update_commands();

  bool in_context_help() const { return context_help_; }
  void enter_context_help();
  void leave_context_help();

  // Opens every dropped file the area filter matches.
  int open_dropped_files(const QStringList& paths);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_menus();
  void build_toolbar();
  void add_child(TAreaView* view);
  void bring_to_front(TAreaView* view);
  void update_captions(TAreaDocument* doc);
  void fill_window_list();
  void fill_recent_files();
  void open_recent(int index);
  // Undo or Redo: a text field with the focus takes its own first.
  void undo_or_redo(bool undo);
  void add_view();
  void file_format();
  void print_preview();
  void print();
  void print_setup();
  bool menu_help_key(QObject* watched, QEvent* event);

  thornApp* app_;
  thornMDIClient* client_;
  QToolBar* toolbar_ = nullptr;
  TToolTip* tooltip_;
  TProblems* problems_ = nullptr;
  QHash<int, QAction*> actions_;
  QHash<QString, QMenu*> menus_;
  QList<QAction*> window_list_;
  QAction* recent_anchor_ = nullptr;  // the separator before Exit
  QList<QAction*> recent_list_;
  bool context_help_ = false;
};

}  // namespace brg::app
