// The area map: laying out the stock ROM 2.4 Midgaard and the maximal area,
// the part of a level one screen draws, and how time and memory grow with
// the rooms.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/map/area_layout.h"
#include "core/map/map_scene.h"
#include "core/model/area_document.h"
#include "core/settings/headless_app.h"
#include "max_area.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

struct MapApp {
  SilentUser user;
  HeadlessApp app{user, AreaFormat::ROM24, "/nonexistent-bramblegate-bench/brg.ini"};
};

const fs::path kMidgaard = fs::path(BRG_CORPUS_DIR) / "rom24" / "genealogy-rom24b6" / "midgaard.are";

// Midgaard from the corpus; the benchmark is skipped without it.
std::unique_ptr<TAreaDocument> open_midgaard(MapApp& app, benchmark::State& state) {
  auto doc = std::make_unique<TAreaDocument>(app.app);
  if (fs::exists(kMidgaard) && doc->Open(kMidgaard.string())) return doc;
  state.SkipWithError("no corpus");
  return nullptr;
}

std::unique_ptr<TAreaDocument> open_max_area(MapApp& app, benchmark::State& state) {
  const fs::path path = fs::temp_directory_path() / ("brg-bench-map-" + std::to_string(getpid()) + ".are");
  std::ofstream(path, std::ios::binary) << max_area_text(AreaFormat::ROM24);
  auto doc = std::make_unique<TAreaDocument>(app.app);
  const bool opened = doc->Open(path.string());
  std::error_code ignored;
  fs::remove(path, ignored);
  if (opened) return doc;
  state.SkipWithError("the maximal area does not open");
  return nullptr;
}

// What the layout holds, by the sizes of its parts: it must grow with the
// rooms and exits only.
double layout_bytes(const AreaLayout& layout) {
  const double per_entry = sizeof(void*) * 2 + sizeof(int64_t) + sizeof(int);  // a hash node, roughly
  return double(layout.rooms.capacity() * sizeof(LaidRoom) + layout.exits.capacity() * sizeof(LaidExit) +
                layout.first_exit.capacity() * sizeof(int)) +
         double(layout.index.size() + layout.cells.size()) * per_entry +
         double(layout.index.bucket_count() + layout.cells.bucket_count()) * sizeof(void*);
}

void BM_LayOutMidgaard(benchmark::State& state) {
  MapApp app;
  auto doc = open_midgaard(app, state);
  if (!doc) return;
  for (auto _ : state) benchmark::DoNotOptimize(lay_out_area(*doc));
  state.counters["rooms"] = double(doc->rooms.size());
}
BENCHMARK(BM_LayOutMidgaard)->Unit(benchmark::kMillisecond);

// Layout and the scene the first paint of a 1000 by 700 window draws at
// the natural size (the painting itself is Qt's).
void BM_LayOutAndFirstSceneMidgaard(benchmark::State& state) {
  MapApp app;
  auto doc = open_midgaard(app, state);
  if (!doc) return;
  for (auto _ : state) {
    const AreaLayout layout = lay_out_area(*doc);
    benchmark::DoNotOptimize(map_scene(layout, 0, {-500, -350, 500, 350}));
  }
}
BENCHMARK(BM_LayOutAndFirstSceneMidgaard)->Unit(benchmark::kMillisecond);

void BM_LayOutMaxArea(benchmark::State& state) {
  MapApp app;
  auto doc = open_max_area(app, state);
  if (!doc) return;
  AreaLayout layout;
  for (auto _ : state) layout = lay_out_area(*doc);
  state.counters["rooms"] = double(doc->rooms.size());
  state.counters["MB"] = layout_bytes(layout) / 1e6;
}
BENCHMARK(BM_LayOutMaxArea)->Unit(benchmark::kMillisecond)->UseRealTime();

// One screen's worth of the maximal area: what a pan or zoom redraws.
void BM_VisibleSceneMaxArea(benchmark::State& state) {
  MapApp app;
  auto doc = open_max_area(app, state);
  if (!doc) return;
  const AreaLayout layout = lay_out_area(*doc);
  const LaidRoom& middle = layout.rooms[layout.rooms.size() / 2];
  const double x = middle.x * kMapCellPitch, y = middle.y * kMapCellPitch;
  size_t drawn = 0;
  for (auto _ : state) {
    const MapScene scene = map_scene(layout, middle.level, {x - 500, y - 350, x + 500, y + 350});
    drawn = scene.rooms.size();
  }
  state.counters["rooms drawn"] = double(drawn);
}
BENCHMARK(BM_VisibleSceneMaxArea)->Unit(benchmark::kMicrosecond);

// A square grid of two-way exits of n rooms: time and bytes per room stay
// flat as n grows.
void BM_LayOutGrid(benchmark::State& state) {
  MapApp app;
  TAreaDocument doc(app.app);
  const int n = int(state.range(0)), side = 128;
  for (int i = 0; i < n; ++i) {
    auto room = std::make_unique<TRoom>(&doc);
    room->vnum = int16_t(i + 1);
    auto link = [&](int d, int to) {
      room->exit_present[d] = 1;
      room->exits[d].to_vnum = int16_t(to + 1);
    };
    if (i % side + 1 < side && i + 1 < n) link(kEast, i + 1);
    if (i % side > 0) link(kWest, i - 1);
    if (i + side < n) link(kSouth, i + side);
    if (i >= side) link(kNorth, i - side);
    doc.rooms.append(std::move(room));
  }
  doc.link_exits();
  AreaLayout layout;
  for (auto _ : state) layout = lay_out_area(doc);
  state.SetComplexityN(n);
  state.counters["bytes per room"] = layout_bytes(layout) / n;
}
BENCHMARK(BM_LayOutGrid)->RangeMultiplier(4)->Range(512, 32767)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brg
