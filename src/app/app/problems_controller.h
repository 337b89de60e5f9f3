#pragma once

#include <QObject>

#include "core/world/world_check.h"

class QAction;
class QToolButton;

namespace brg {
class TAreaDocument;
}

namespace brg::app {

class TProblemsView;
class TWorldWatch;
class thornApp;
class thornMainWindow;

// Profile keys: whether the Problems dock is shown, and whether Save asks
// before writing a file whose server would refuse it.
inline constexpr const char* kProblemsViewKey = "ProblemsView";
inline constexpr const char* kAskSaveProblemsKey = "AskSaveProblems";

// The world check in the main window: the Problems dock with its Window
// menu item, the counts in the status bar, F8 and Shift+F8, opening a
// finding's record, and the question before saving.
class TProblems : public QObject {
  Q_OBJECT

 public:
  TProblems(thornApp& app, thornMainWindow& window);
  ~TProblems() override;

  TWorldWatch& watch() const { return *watch_; }
  TProblemsView& view() const { return *view_; }
  QAction* menu_action() const;
  QAction* next_action() const { return next_; }
  QAction* previous_action() const { return previous_; }
  QToolButton* counts_button() const { return counts_; }

  // Opens the dialog of the finding's record (for a single reset, selects
  // its line in the document's "Resets" view).
  void open(const WorldFinding& finding);
  // F8 / Shift+F8: the next or previous finding, its record selected in a
  // list view of its document.
  void go(int step);
  // Asked before a save: true when the document may be written.
  bool may_save(TAreaDocument& doc);

 private:
  void show_findings();
  void show_dock();
  bool is_open(const TAreaDocument* doc) const;
  // Selects a record's line in a list view of its collection, made when the
  // document has none.
  void select_in_list(TAreaDocument& doc, int collection, int row);
  void set_profile(const char* key, bool on);

  thornApp* app_;
  thornMainWindow* window_;
  TWorldWatch* watch_;
  TProblemsView* view_;
  QToolButton* counts_;
  QAction* next_;
  QAction* previous_;
};

}  // namespace brg::app
