// World check time: the stock ROM 2.4 world as its area list names it, and
// one area of 300 rooms, each checked as the editor checks after a change.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/model/area_document.h"
#include "core/servers/server_profile.h"
#include "core/settings/headless_app.h"
#include "core/world/listed_areas.h"
#include "core/world/world_areas.h"
#include "core/world/world_check.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

const fs::path kRom24StockList = fs::path(BRG_CORPUS_DIR) / "rom24" / "genealogy-rom24b6" / "area.lst";
constexpr const char* kNoSettings = "/nonexistent-bramblegate-bench/brg.ini";

void run_check(benchmark::State& state, const World& world) {
  const WorldCheckOptions options{find_server_profile("rom24b6")};
  size_t findings = 0;
  for (auto _ : state) {
    std::vector<WorldFinding> found = check_world(world.areas, world.dropped_specials, options);
    findings = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["areas"] = double(world.areas.size());
  state.counters["findings"] = double(findings);
}

// Every area the stock list names, all of them checked as if open.
void BM_CheckRom24StockWorld(benchmark::State& state) {
  if (!fs::is_regular_file(kRom24StockList)) {
    state.SkipWithError("no corpus");
    return;
  }
  const auto listed = ListedAreas::read(kRom24StockList.string(), AreaFormat::ROM24, true, kNoSettings);
  World world = world_of({}, {listed.get()});
  for (WorldArea& area : world.areas) area.checked = true;
  run_check(state, world);
}
BENCHMARK(BM_CheckRom24StockWorld)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 300 rooms in a ring of two-way exits, with a mobile placed in each room.
void BM_Check300RoomArea(benchmark::State& state) {
  SilentUser user;
  HeadlessApp app(user, AreaFormat::ROM24, kNoSettings);
  TAreaDocument doc(app);
  constexpr int kRooms = 300, kFirst = 1000;
  for (int i = 0; i < kRooms; ++i) {
    auto room = std::make_unique<TRoom>(&doc);
    room->vnum = int16_t(kFirst + i);
    room->exit_present[0] = room->exit_present[2] = 1;
    room->exits[0].to_vnum = int16_t(kFirst + (i + 1) % kRooms);
    room->exits[2].to_vnum = int16_t(kFirst + (i + kRooms - 1) % kRooms);
    doc.rooms.append(std::move(room));
    auto mobile = std::make_unique<TMobile>(&doc);
    mobile->vnum = int16_t(kFirst + i);
    doc.mobiles.append(std::move(mobile));
    auto reset = std::make_unique<TReset>(&doc, 'M');
    reset->argument1 = reset->argument3 = int16_t(kFirst + i);
    doc.resets.append(std::move(reset));
  }
  run_check(state, World{{{"ring.are", &doc, true, true}}, {}});
}
BENCHMARK(BM_Check300RoomArea)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace brg
