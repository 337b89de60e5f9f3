// Undo history on the maximal area: a one-record edit and its undo, and
// whole-area renumbering steps with the memory the history keeps for them
// (counters "history_bytes" and "steps_kept": the byte bound holds however
// many wide steps are made).
//
// Each whole-area step (Renumber Zone moving every vnum, Renumber Zone that
// changes nothing, Mobs stronger, Mobs weaker) is timed on its own, then its
// Undo, then its Redo, each on a history holding that step alone. Counters
// "rss_mib" and "peak_mib" give the process's resident memory after the last
// iteration and its peak during the timed work; BM_WholeAreaMemory gives the
// resident memory after a renumber and its undo, and the peak while a second
// whole-area step is recorded, against the memory right after opening; run
// it alone (--benchmark_filter=WholeAreaMemory), since resident memory also
// holds what earlier benchmarks of the process left behind.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/docops/area_ops.h"
#include "core/docops/edit_step.h"
#include "core/docops/record_ops.h"
#include "core/io/read/area_loader.h"
#include "core/model/area_document.h"
#include "core/settings/headless_app.h"
#include "core/ui/silent_user.h"
#include "max_area.h"

namespace brg {
namespace {

struct UndoBench {
  SilentUser user;
  HeadlessApp app{user, AreaFormat::ROM24, "/nonexistent/brg.ini"};
  std::unique_ptr<TAreaDocument> doc = std::make_unique<TAreaDocument>(app);

  UndoBench() {
    TextStream in(max_area_text(AreaFormat::ROM24));
    load_area(*doc, in, ".");
  }
};

// A line of /proc/self/status ("VmRSS", "VmHWM") in MiB; 0 where there is none.
double status_mib(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t length = std::strlen(key);
  while (std::getline(status, line))
    if (line.compare(0, length, key) == 0 && line.size() > length && line[length] == ':')
      return std::stod(line.substr(length + 1)) / 1024.0;  // kB
  return 0;
}
double rss_mib() { return status_mib("VmRSS"); }
double peak_mib() { return status_mib("VmHWM"); }
// The peak starts again from the memory held now.
void reset_peak() {
  if (std::FILE* file = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", file);
    std::fclose(file);
  }
}

// The maximal area fills every vnum, so a renumber that moves anything
// needs room: without the records of vnum 1 the area spans 2..32767 and
// moves to 1 and back.
void make_room_to_renumber(TAreaDocument& doc) {
  delete_record(doc, kRooms, 0);
  delete_record(doc, kObjects, 0);
  delete_record(doc, kMobiles, 0);
  doc.history().forget();
  doc.set_dirty(false);
}

enum class WholeAreaStep { RenumberMoving, RenumberUnchanged, Stronger, Weaker };
enum class Phase { Do, Undo, Redo };

void run_step(TAreaDocument& doc, WholeAreaStep kind) {
  switch (kind) {
    case WholeAreaStep::RenumberMoving:
      renumber_zone(doc, doc.rooms[0].vnum == 1 ? 2 : 1);
      break;
    case WholeAreaStep::RenumberUnchanged:
      renumber_zone(doc, 1);
      break;
    case WholeAreaStep::Stronger:
      make_mobiles_stronger(doc);
      break;
    case WholeAreaStep::Weaker:
      make_mobiles_weaker(doc);
      break;
  }
}

void BM_WholeAreaStep(benchmark::State& state, WholeAreaStep kind, Phase phase) {
  UndoBench bench;
  TAreaDocument& doc = *bench.doc;
  if (kind == WholeAreaStep::RenumberMoving) make_room_to_renumber(doc);
  reset_peak();
  for (auto _ : state) {
    // Each timed action starts from a history without other steps.
    state.PauseTiming();
    doc.history().forget();
    if (phase != Phase::Do) run_step(doc, kind);
    if (phase == Phase::Redo) doc.history().undo();
    state.ResumeTiming();
    switch (phase) {
      case Phase::Do: run_step(doc, kind); break;
      case Phase::Undo: doc.history().undo(); break;
      case Phase::Redo: doc.history().redo(); break;
    }
  }
  state.counters["history_bytes"] = double(doc.history().byte_count());
  state.counters["rss_mib"] = rss_mib();
  state.counters["peak_mib"] = peak_mib();
}

const bool kWholeAreaStepsRegistered = [] {
  const std::pair<WholeAreaStep, const char*> kinds[] = {{WholeAreaStep::RenumberMoving, "RenumberZone"},
                                                         {WholeAreaStep::RenumberUnchanged, "RenumberZoneUnchanged"},
                                                         {WholeAreaStep::Stronger, "MobsStronger"},
                                                         {WholeAreaStep::Weaker, "MobsWeaker"}};
  const std::pair<Phase, const char*> phases[] = {{Phase::Do, "Do"}, {Phase::Undo, "Undo"}, {Phase::Redo, "Redo"}};
  for (const auto& [kind, kind_name] : kinds)
    for (const auto& [phase, phase_name] : phases) {
      const std::string name = std::string("BM_WholeAreaStep/") + kind_name + "/" + phase_name;
      benchmark::RegisterBenchmark(name.c_str(), [kind = kind, phase = phase](benchmark::State& state) {
        BM_WholeAreaStep(state, kind, phase);
      })->Unit(benchmark::kMillisecond)->Iterations(5);
    }
  return true;
}();

// Memory against the memory right after opening: after a renumber and its
// undo (the step stays for Redo), and the peak while a second whole-area
// step (Mobs stronger, over the renumber redone) is recorded.
void BM_WholeAreaMemory(benchmark::State& state) {
  for (auto _ : state) {
    UndoBench bench;
    TAreaDocument& doc = *bench.doc;
    make_room_to_renumber(doc);
    const double opened = rss_mib();
    renumber_zone(doc, 1);
    doc.history().undo();
    const double after_undo = rss_mib();
    doc.history().redo();
    reset_peak();
    make_mobiles_stronger(doc);
    const double peak = peak_mib();
    state.counters["open_mib"] = opened;
    state.counters["renumber_undo_mib"] = after_undo;
    state.counters["renumber_undo_ratio"] = after_undo / opened;
    state.counters["second_step_peak_mib"] = peak;
    state.counters["second_step_peak_ratio"] = peak / opened;
    state.counters["history_bytes"] = double(doc.history().byte_count());
  }
}
BENCHMARK(BM_WholeAreaMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EditRoomAndUndoOnMaxArea(benchmark::State& state) {
  UndoBench bench;
  TAreaDocument& doc = *bench.doc;
  for (auto _ : state) {
    TRoom copy = doc.rooms[doc.rooms.size() / 2];
    copy.name = copy.name + "!";
    store_room(doc, copy, long(doc.rooms.size() / 2));
    doc.history().undo();
  }
  state.counters["history_bytes"] = double(doc.history().byte_count());
}
BENCHMARK(BM_EditRoomAndUndoOnMaxArea)->Unit(benchmark::kMicrosecond);

void BM_RenumberStepsOnMaxArea(benchmark::State& state) {
  UndoBench bench;
  TAreaDocument& doc = *bench.doc;
  int first = 1;
  for (auto _ : state) {
    EditStep step(doc, "Renumber Zone");
    doc.renumber(first);
    first = first == 1 ? 2 : 1;
  }
  state.counters["history_bytes"] = double(doc.history().byte_count());
  state.counters["steps_kept"] = double(doc.history().step_count());
}
BENCHMARK(BM_RenumberStepsOnMaxArea)->Unit(benchmark::kMillisecond)->Iterations(12);

void BM_UndoRenumberOnMaxArea(benchmark::State& state) {
  UndoBench bench;
  TAreaDocument& doc = *bench.doc;
  {
    EditStep step(doc, "Renumber Zone");
    doc.renumber(2);  // every vnum moves
  }
  for (auto _ : state) {
    doc.history().undo();
    doc.history().redo();
  }
}
BENCHMARK(BM_UndoRenumberOnMaxArea)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brg
