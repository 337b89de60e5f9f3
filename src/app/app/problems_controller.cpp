/*
 * Wires the world check into the main window. A TWorldWatch produces findings, and show_findings
 * pushes them into the Problems dock and the status-bar counts. The dock's open requests, F8 and
 * Shift+F8 lead from a finding to its record's dialog or to its line in a list view. The
 * constructor reads the dock's visibility and the ask-before-saving box from the profile and
 * writes each back whenever it changes. It also installs may_save on the document manager, and the
 * destructor clears it, so saves are only questioned while this object lives.
 */
#include "app/app/problems_controller.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeView>

#include "app/app/document_manager.h"
#include "app/app/editor_registry.h"
#include "app/app/main_window.h"
#include "app/app/mdi_windows.h"
#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "app/app/world_watch.h"
#include "app/views/area_list_view.h"
#include "app/views/problems_view.h"
#include "core/docops/record_ops.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/servers/server_profile.h"
#include "core/settings/app_settings.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

// The mobile reset whose dialog edits a reset: the 'M' reset itself, or the
// one that carries an equipment or inventory reset; -1 for any other.
long mob_reset_holding(const TAreaDocument& doc, const TReset* reset) {
  // Compares addresses, not contents, so reset must point into doc's own storage. The mob reset
  // itself or any of its equipment or inventory entries returns its index; a pointer found in
  // mob_resets[1].inventory returns 1.
  for (size_t k = 0; k < doc.mob_resets.size(); ++k) {
    const TMobReset& mob = doc.mob_resets[k];
    if (&mob == reset) return long(k);
    for (const auto* list : {&mob.equipment, &mob.inventory})
      for (const TReset* held : *list)
        if (held == reset) return long(k);
  }
  // Also -1 when doc has no mob resets at all.
  return -1;
}

}  // namespace

TProblems::TProblems(thornApp& app, thornMainWindow& window)
    : QObject(&window), app_(&app), window_(&window), watch_(new TWorldWatch(app, this)),
      view_(new TProblemsView(&window)) {
  IniFile& profile = app.settings().profile();
  window.addDockWidget(Qt::BottomDockWidgetArea, view_);
  // Default 0: on a fresh profile the dock starts hidden, while the ask-before-saving box (default
  // 1) starts checked.
  const bool shown = profile.read_int(kProfileSection, kProblemsViewKey, 0) != 0;
  view_->setVisible(shown);
  view_->ask_before_saving_box()->setChecked(profile.read_int(kProfileSection, kAskSaveProblemsKey, 1) != 0);
  connect(view_->ask_before_saving_box(), &QCheckBox::toggled, this,
          [this](bool on) { set_profile(kAskSaveProblemsKey, on); });

  QAction* toggle = view_->toggleViewAction();
  // The dock tells its action only when it is really shown or hidden, which
  // waits for the main window.
  toggle->setChecked(shown);
  toggle->setStatusTip(QStringLiteral("Shows or hides the problems of the open areas"));
  // Every toggle is written, including one from the dock's own close button, so the next start
  // shows what the user last saw.
  connect(toggle, &QAction::toggled, this, [this](bool on) { set_profile(kProblemsViewKey, on); });
  next_ = new QAction(QStringLiteral("&Next Problem"), this);
  next_->setShortcut(QKeySequence(Qt::Key_F8));
  previous_ = new QAction(QStringLiteral("Pre&vious Problem"), this);
  previous_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
  // With WindowShortcut the keys work while their window is active, whichever child has focus.
  for (QAction* action : {next_, previous_}) action->setShortcutContext(Qt::WindowShortcut);
  connect(next_, &QAction::triggered, this, [this] { go(1); });
  connect(previous_, &QAction::triggered, this, [this] { go(-1); });
  if (QMenu* menu = window.menu(QStringLiteral("&Window"))) {
    menu->addSeparator();
    menu->addAction(toggle);
    menu->addAction(next_);
    menu->addAction(previous_);
  }

  counts_ = new QToolButton(&window);
  counts_->setAutoRaise(true);
  counts_->setToolTip(QStringLiteral("Shows the problems of the open areas"));
  window.statusBar()->addPermanentWidget(counts_);
  connect(counts_, &QToolButton::clicked, this, [this] { show_dock(); });

  connect(view_, &TProblemsView::open_requested, this, &TProblems::open);
  connect(watch_, &TWorldWatch::findings_changed, this, &TProblems::show_findings);
  // Keeps the dock's active document in step with the MDI window the user is in.
  connect(&window.client(), &QMdiArea::subWindowActivated, this,
          [this] { view_->set_active_document(window_->active_document()); });
  // Returning false from this callback stops the save; the destructor must clear it again.
  app.documents().may_save = [this](TAreaDocument& doc) { return may_save(doc); };
  // Fills the dock and the counts once, before the watch first reports.
  show_findings();
}

TProblems::~TProblems() { app_->documents().may_save = nullptr; }

QAction* TProblems::menu_action() const { return view_->toggleViewAction(); }

void TProblems::set_profile(const char* key, bool on) {
  app_->settings().profile().write_int(kProfileSection, key, on ? 1 : 0);
}

// The counts are read from the model after set_findings, so the button matches what the dock
// shows.
void TProblems::show_findings() {
  view_->set_findings(watch_->findings());
  const TProblemsModel& model = view_->model();
  counts_->setText(to_qt(finding_counts_text(model.errors(), model.warnings())));
}

void TProblems::show_dock() {
  // raise brings the dock to the front when it is tabbed with other docks.
  view_->show();
  view_->raise();
}

bool TProblems::is_open(const TAreaDocument* doc) const {
  for (const TAreaDocument* open : app_->documents().documents())
    if (open == doc) return true;
  return false;
}

void TProblems::open(const WorldFinding& finding) {
  if (!is_open(finding.doc)) return;
  // Findings hold const pointers, and editing needs a mutable document; is_open has just confirmed
  // the manager still holds it.
  auto& doc = const_cast<TAreaDocument&>(*finding.doc);
  const WorldFinding chosen = finding;  // the list may change under the dialog
  if (chosen.collection == kResets) {
    // An 'M' reset, or an equipment or inventory reset held by one, opens the mob reset dialog.
    // Any other reset only gets its line selected in the Resets list.
    const TReset* reset = reset_at(doc, chosen.position);
    // A position that no longer names a reset, after edits, ends here silently.
    if (!reset) return;
    const long mob_reset = mob_reset_holding(doc, reset);
    if (mob_reset >= 0)
      edit_record(doc, app_->editors(), kMobResets, mob_reset);
    else
      select_in_list(doc, kResets, chosen.position);
    return;
  }
  // A position past the collection's end opens nothing.
  if (record_at(doc, chosen.collection, chosen.position))
    edit_record(doc, app_->editors(), chosen.collection, chosen.position);
}

void TProblems::go(int step) {
  // Shown first, so the finding stepped to is visible even when F8 is pressed with the dock
  // hidden.
  show_dock();
  const WorldFinding* finding = view_->step(step);
  if (!finding || !is_open(finding->doc)) return;
  auto& doc = const_cast<TAreaDocument&>(*finding->doc);
  if (record_at(doc, finding->collection, finding->position))
    select_in_list(doc, finding->collection, finding->position);
}

void TProblems::select_in_list(TAreaDocument& doc, int collection, int row) {
  TDocManager& documents = app_->documents();
  TAreaListView* shown = nullptr;
  // With several list views on this collection, the last one views_of returns wins.
  for (TAreaView* view : documents.views_of(doc))
    if (auto* list = qobject_cast<TAreaListView*>(view); list && list->collection() == collection) shown = list;
  if (!shown) {
    // No such view: the first list view kind for the collection is made from the template of that
    // name. If the result is not a list view, shown stays null and nothing is selected.
    const auto kinds = list_view_kinds();
    for (size_t i = 0; i < kinds.size() && !shown; ++i)
      if (kinds[i].collection == collection)
        shown = qobject_cast<TAreaListView*>(documents.add_view(doc, documents.template_index(
                                                                           QString::fromLatin1(kinds[i].view_name))));
  }
  if (!shown) return;
  shown->select_row(row);
  emit documents.view_wanted(shown);
}

bool TProblems::may_save(TAreaDocument& doc) {
  if (!view_->ask_before_saving_box()->isChecked()) return true;
  watch_->check_now();
  int errors = 0;
  // Only this document's errors count; warnings and other documents' findings never hold up its
  // save. Each match adds 1.
  for (const WorldFinding& f : watch_->findings()) errors += f.doc == &doc && f.severity == Severity::Error;
  const ServerProfile* server = watch_->server();
  // Without a server profile nothing can refuse to boot, so the save goes ahead even with errors.
  if (errors == 0 || !server) return true;
  // errors 1 gives "1 problem that stops"; errors 3 gives "3 problems that stop".
  const std::string text = format("%s has %d problem%s that stop%s %s from booting.", doc.title().c_str(), errors,
                                  errors == 1 ? "" : "s", errors == 1 ? "s" : "", server->display_name.c_str());
  // 0 saves. 1 shows the dock with the document's first finding selected and cancels the save.
  // Anything else cancels.
  switch (app_->ui().ask_three_way(kCaptionApp, text, {"Save Anyway", "Show Problems", "Cancel"})) {
    case 0: return true;
    case 1:
      show_dock();
      view_->select_first_of(&doc);
      return false;
    default: return false;
  }
}

}  // namespace brg::app
