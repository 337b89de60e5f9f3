// Undo history on the maximal area: a one-record edit and its undo, and
// whole-area renumbering steps with the memory the history keeps for them
// (counters "history_bytes" and "steps_kept": the byte bound holds however
// many wide steps are made).

#include <benchmark/benchmark.h>

#include <memory>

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

void BM_EditRoomAndUndoOnMaxArea(benchmark::State& state) {
  UndoBench bench;
  TAreaDocument& doc = *bench.doc;
  for (auto _ : state) {
    TRoom copy = doc.rooms[doc.rooms.size() / 2];
    copy.name += "!";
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
