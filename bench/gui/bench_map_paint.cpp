// The area map on screen: opening the view on the stock ROM 2.4 Midgaard
// (layout and first paint) and repainting the maximal area after a pan,
// drawn offscreen into a pixmap as the window system would ask.

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/app/editor_registry.h"
#include "app/views/area_map_canvas.h"
#include "app/views/area_map_view.h"
#include "core/model/area_document.h"
#include "core/settings/headless_app.h"
#include "max_area.h"

namespace brg::app {
namespace {

namespace fs = std::filesystem;

struct PaintApp {
  SilentUser user;
  HeadlessApp app{user, AreaFormat::ROM24, "/nonexistent-bramblegate-bench/brg.ini"};
  EditorRegistry editors;
};

void BM_OpenAndPaintMidgaard(benchmark::State& state) {
  PaintApp app;
  TAreaDocument doc(app.app);
  const fs::path midgaard = fs::path(BRG_CORPUS_DIR) / "rom24" / "genealogy-rom24b6" / "midgaard.are";
  if (!fs::exists(midgaard) || !doc.Open(midgaard.string())) {
    state.SkipWithError("no corpus");
    return;
  }
  for (auto _ : state) {
    TAreaMapView view(doc, app.editors);
    view.resize(1000, 700);
    QPixmap shown(view.size());
    view.render(&shown);
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_OpenAndPaintMidgaard)->Unit(benchmark::kMillisecond)->UseRealTime();

// One repaint of the maximal area at the natural size and fully zoomed out.
void BM_RepaintMaxArea(benchmark::State& state) {
  PaintApp app;
  const fs::path path = fs::temp_directory_path() / ("brg-bench-paint-" + std::to_string(getpid()) + ".are");
  std::ofstream(path, std::ios::binary) << max_area_text(AreaFormat::ROM24);
  TAreaDocument doc(app.app);
  const bool opened = doc.Open(path.string());
  std::error_code ignored;
  fs::remove(path, ignored);
  if (!opened) {
    state.SkipWithError("the maximal area does not open");
    return;
  }
  TAreaMapView view(doc, app.editors);
  view.resize(1000, 700);
  QPixmap shown(view.size());
  view.render(&shown);
  view.canvas().set_zoom(state.range(0) ? 1.0 : AreaMapCanvas::kMinZoom);
  double step = 0;
  for (auto _ : state) {
    view.canvas().set_centre(view.canvas().centre() + QPointF(step += 1, 0));
    view.canvas().render(&shown);
  }
}
BENCHMARK(BM_RepaintMaxArea)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brg::app

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
