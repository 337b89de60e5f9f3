// What a builder waits for in the desktop program on the maximal area: the
// CPU time of each action, as the user starts it (menu commands, buttons,
// dialogs opened from the lists), until the program is idle again, and the
// memory it holds at three moments.
//
// The CPU time is the process's CPU clock (every thread), not the wall
// clock: the machine is shared, and what counts is the work the program
// does. An action is over once its posted events, timers and repaints have
// run and the event loop has stayed idle for a while.
//
// Only the program's long-standing interfaces are used here, so the same
// source builds against earlier revisions for a before/after comparison
// (bench/compare-gui.sh).

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/app/commands.h"
#include "app/app/document_manager.h"
#include "app/app/main_window.h"
#include "app/app/mdi_windows.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/room_dialog.h"
#include "app/views/area_list_view.h"
#include "app/views/control_panel.h"
#include "core/docops/area_ops.h"
#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "max_area.h"
#include "support/scripted_ui.h"

namespace brg::app {
namespace {

namespace fs = std::filesystem;

double cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM").
long status_kib(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return -1;
}
double rss_mib() { return double(status_kib("VmRSS")) / 1024.0; }
double peak_mib() { return double(status_kib("VmHWM")) / 1024.0; }
// From here on the peak counts anew (Linux: "5" resets VmHWM).
void reset_peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Runs the event loop until it has been idle for a while; answers the CPU
// clock at the end of the last slice that did work.
double settle() {
  constexpr int kSliceMs = 40;
  constexpr int kIdleSlices = 6;  // past the longest settle timer the program uses
  constexpr double kIdleCpuMs = 1.0;
  double last_busy = cpu_ms();
  int idle = 0;
  QElapsedTimer wall;
  wall.start();
  while (idle < kIdleSlices && wall.elapsed() < 120000) {
    const double before = cpu_ms();
    QEventLoop loop;
    QTimer::singleShot(kSliceMs, &loop, &QEventLoop::quit);
    loop.exec();
    const double after = cpu_ms();
    if (after - before > kIdleCpuMs) {
      idle = 0;
      last_busy = after;
    } else {
      ++idle;
    }
  }
  return last_busy;
}

struct Row {
  std::string name;
  std::vector<double> runs;
};

class Bench {
 public:
  explicit Bench(const fs::path& area) : area_(area) {
    thornApp::Options options;
    options.config_dir = QString::fromStdString((area.parent_path() / "config").string());
    options.ui = &ui_;
    options.clipboard = &clipboard_;
    app_ = std::make_unique<thornApp>(options);
    app_->set_file_format(AreaFormat::ROM24);
    app_->main_window().resize(1200, 900);
    app_->main_window().show();
    app_->main_window().activateWindow();
    settle();
  }
  ~Bench() {
    ui_.default_answer = Answer::No;  // leave without saving
    if (doc_) app_->documents().close_all();
    settle();
    app_.reset();
  }

  // only: run the actions of one group ("steps", "dialogs", "views"), or
  // all when empty.
  void run(int repeats, const std::string& only);
  void print() const;

 private:
  void note(const std::string& name, double ms) {
    for (Row& row : rows_)
      if (row.name == name) {
        row.runs.push_back(ms);
        return;
      }
    rows_.push_back({name, {ms}});
  }
  void note_memory(const std::string& name, double mib) { memory_.emplace_back(name, mib); }

  double load_only();
  void open_document();
  TAreaView* open_view(const QString& name);
  void close_view(TAreaView* view);
  TAreaListView* list_view(const QString& name) const;
  void activate(TAreaView* view);
  TControlPanel* panel() const;
  // Runs open() (which shows a modal dialog); once the dialog is up and
  // idle, inside() gets it (and must close it). Answers the CPU time until
  // the dialog was shown and idle.
  double time_modal(const std::function<void()>& open, const std::function<void(QDialog*)>& inside);
  double time_action(const std::function<void()>& action);
  void edit_selected(const QString& view_name, int row, const std::function<void(QDialog*)>& inside);
  void command(int id) { app_->main_window().action(id)->trigger(); }
  void whole_area_step(const std::string& name, const std::function<void()>& action);
  int renumber_first() const;

  fs::path area_;
  ScriptedUi ui_;
  TestClipboard clipboard_;
  std::unique_ptr<thornApp> app_;
  TAreaDocument* doc_ = nullptr;
  std::vector<Row> rows_;
  std::vector<std::pair<std::string, double>> memory_;
  double file_mib_ = 0;
};

// The document is read as the program reads it, without a window; its
// destruction is not counted.
double Bench::load_only() {
  auto doc = std::make_unique<TAreaDocument>(app_->settings());
  const double start = cpu_ms();
  doc->Open(area_.string());
  return cpu_ms() - start;
}

void Bench::open_document() {
  const double start = cpu_ms();
  doc_ = app_->documents().open_path(QString::fromStdString(area_.string()));
  note("start to a shown Rooms list (with the load)", settle() - start);
}

TAreaView* Bench::open_view(const QString& name) {
  return app_->documents().add_view(*doc_, app_->documents().template_index(name));
}

void Bench::close_view(TAreaView* view) {
  for (thornMDIChild* child : app_->main_window().children())
    if (&child->view() == view) child->close();
  settle();
}

TAreaListView* Bench::list_view(const QString& name) const {
  for (TAreaView* view : app_->documents().views_of(*doc_))
    if (view->view_name() == name)
      if (auto* list = qobject_cast<TAreaListView*>(view)) return list;
  return nullptr;
}

TControlPanel* Bench::panel() const {
  for (TAreaView* view : app_->documents().views_of(*doc_))
    if (auto* found = qobject_cast<TControlPanel*>(view)) return found;
  return nullptr;
}

void Bench::activate(TAreaView* view) {
  for (thornMDIChild* child : app_->main_window().children())
    if (&child->view() == view) app_->main_window().client().setActiveSubWindow(child);
  view->setFocus();
  settle();
}

double Bench::time_modal(const std::function<void()>& open, const std::function<void(QDialog*)>& inside) {
  double shown = -1;
  const double start = cpu_ms();
  QTimer::singleShot(0, [&] {
    shown = settle() - start;
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) inside(dialog);
  });
  open();
  settle();
  return shown;
}

double Bench::time_action(const std::function<void()>& action) {
  const double start = cpu_ms();
  action();
  return settle() - start;
}

// As the user does it: the line selected in its list, Edit item from the
// menu.
void Bench::edit_selected(const QString& view_name, int row, const std::function<void(QDialog*)>& inside) {
  TAreaListView* view = list_view(view_name);
  activate(view);
  view->select_row(row);
  note("open the " + view_name.toStdString() + " dialog",
       time_modal([this] { command(kCmEditItem); }, inside));
}

int Bench::renumber_first() const { return renumber_fits(*doc_, 2, RenumberMode::CloseGaps) ? 2 : 1; }

void Bench::whole_area_step(const std::string& name, const std::function<void()>& action) {
  note(name, time_action(action));
}

void Bench::run(int repeats, const std::string& only) {
  auto wanted = [&only](const char* group) { return only.empty() || only == group; };
  file_mib_ = double(fs::file_size(area_)) / (1024.0 * 1024.0);
  // The same read without a window, to tell what the window adds (before
  // the area is open: the program refuses a second copy of an open area).
  double load = 1e300;
  for (int i = 0; i < 3; ++i) load = std::min(load, load_only());
  note("load the file (no window)", load);
  open_document();
  note_memory("after opening", rss_mib());

  // The views a builder keeps open while working on the whole area.
  for (const char* name : {"Objects", "Mobiles", "Helps", "Shops", "Resets", "Mob Resets", "Control Panel"})
    open_view(QString::fromLatin1(name));
  settle();
  TAreaListView* rooms = list_view(QStringLiteral("Rooms"));
  auto renumber = [this] {
    ui_.inputs.push_back(std::to_string(renumber_first()));
    ui_.choices.push_back(0);  // close the gaps
    panel()->renumber_button()->click();
  };
  auto undo_or_redo = [this, rooms](int id) {
    activate(rooms);
    return time_action([this, id] { command(id); });
  };

  // Memory: a renumber and its undo, then the peak of a second whole-area
  // step recorded after them.
  whole_area_step("Renumber Zone", renumber);
  note("Undo Renumber Zone", undo_or_redo(kCmEditUndo));
  note_memory("after a renumber and its undo", rss_mib());
  reset_peak();
  whole_area_step("Renumber Zone", renumber);
  note_memory("peak while recording a second whole-area step", peak_mib());
  note("Undo Renumber Zone", undo_or_redo(kCmEditUndo));
  note("Redo Renumber Zone", undo_or_redo(kCmEditRedo));
  note("Undo Renumber Zone", undo_or_redo(kCmEditUndo));

  for (int i = 0; i < repeats && wanted("steps"); ++i) {
    whole_area_step("Renumber Zone", renumber);
    note("Undo Renumber Zone", undo_or_redo(kCmEditUndo));
    note("Redo Renumber Zone", undo_or_redo(kCmEditRedo));
    note("Undo Renumber Zone", undo_or_redo(kCmEditUndo));
    whole_area_step("Mobs 10% stronger", [this] { panel()->stronger_button()->click(); });
    whole_area_step("Mobs 10% weaker", [this] { panel()->weaker_button()->click(); });
  }

  const int middle = int(doc_->rooms.size() / 2);
  for (int i = 0; i < repeats && wanted("dialogs"); ++i) {
    // Room dialog: open, an edited room stored by >> and by OK, and the
    // exit dialog of its first exit.
    edit_selected(QStringLiteral("Rooms"), middle + i, [this](QDialog* dialog) {
      auto* room = qobject_cast<TRoomDialog*>(dialog);
      note("open the exit dialog", time_modal([room] { room->set_button()->click(); },
                                              [](QDialog* exit) { exit->reject(); }));
      room->name_field()->setText(room->name_field()->text() + QStringLiteral(" (edited)"));
      QPushButton* next = nullptr;
      for (QPushButton* button : room->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&>>")) next = button;
      note("room dialog >> (an edited room)", time_action([next] { next->click(); }));
      room->name_field()->setText(room->name_field()->text() + QStringLiteral(" (edited)"));
      const double start = cpu_ms();
      room->accept();
      QTimer::singleShot(0, [this, start] { note("room dialog OK (an edited room)", settle() - start); });
    });
    settle();
    for (const char* name : {"Objects", "Mobiles", "Helps", "Shops", "Mob Resets"})
      edit_selected(QString::fromLatin1(name), i, [](QDialog* dialog) { dialog->reject(); });
  }

  // Each view opened anew beside the ones open.
  for (int i = 0; i < repeats && wanted("views"); ++i) {
    for (const char* name : {"Rooms", "Objects", "Mobiles", "Helps", "Shops", "Resets", "Mob Resets", "Map",
                             "Control Panel", "Area Map"}) {
      TAreaView* view = nullptr;
      note(std::string("open the ") + name + " view",
           time_action([&] { view = open_view(QString::fromLatin1(name)); }));
      if (view) close_view(view);
    }
  }
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Bench::print() const {
  std::printf("# maximal area: %.1f MiB; CPU ms per action (median, min, runs)\n", file_mib_);
  for (const Row& row : rows_)
    std::printf("%-52s %9.1f %9.1f %4zu\n", row.name.c_str(), median(row.runs),
                *std::min_element(row.runs.begin(), row.runs.end()), row.runs.size());
  std::printf("# memory, MiB (and times the file)\n");
  for (const auto& [name, mib] : memory_)
    std::printf("%-52s %9.1f %9.2f\n", ("RSS " + name).c_str(), mib, mib / file_mib_);
  std::fflush(stdout);
}

}  // namespace
}  // namespace brg::app

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Arguments: how many times each action runs (3), and the one group of
  // actions to run (all).
  int repeats = 3;
  if (argc > 1) repeats = std::max(1, std::atoi(argv[1]));
  const std::string only = argc > 2 ? argv[2] : "";
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("brg-bench-gui-" + std::to_string(getpid()));
  fs::create_directories(folder / "config");
  const fs::path area = folder / "maximal.are";
  std::ofstream(area, std::ios::binary) << brg::max_area_text(brg::AreaFormat::ROM24);
  int status = 0;
  {
    QApplication qt(argc, argv);
    brg::app::Bench bench(area);
    bench.run(repeats, only);
    bench.print();
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return status;
}
