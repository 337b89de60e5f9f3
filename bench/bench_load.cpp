// Load time: the maximal area in ROM 2.4 and Merc 2.x layout, and the stock
// ROM 2.4 area set, each opened from a file as the editor does.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/io/read/text_reader.h"
#include "core/io/regular_file.h"
#include "core/model/area_document.h"
#include "core/settings/headless_app.h"
#include "max_area.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

// One dialect with its compiled-in database; no settings file is touched.
struct LoadApp {
  SilentUser user;
  HeadlessApp app;
  explicit LoadApp(AreaFormat format) : app(user, format, "/nonexistent-bramblegate-bench/brg.ini") {}
};

// A file in a fresh temporary folder, removed at the end.
class TempFile {
 public:
  explicit TempFile(const std::string& bytes) {
    std::string pattern = (fs::temp_directory_path() / "brg-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) ? pattern : std::string(".");
    path_ = folder_ + "/maximal.are";
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~TempFile() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

void BM_OpenMaxArea(benchmark::State& state, AreaFormat format) {
  LoadApp app(format);
  const std::string text = max_area_text(format);
  TempFile file(text);
  // One open before timing: the first open in a process also pays for
  // growing the heap, which on a virtual machine can cost more than the
  // reading itself.
  {
    TAreaDocument doc(app.app);
    if (!doc.Open(file.path())) {
      state.SkipWithError(doc.load_report.c_str());
      return;
    }
  }
  size_t records = 0;
  for (auto _ : state) {
    TAreaDocument doc(app.app);
    if (!doc.Open(file.path())) {
      state.SkipWithError(doc.load_report.c_str());
      return;
    }
    records = doc.rooms.size() + doc.objects.size() + doc.mobiles.size() + doc.resets.size();
  }
  state.SetBytesProcessed(int64_t(state.iterations() * text.size()));
  state.counters["MB"] = double(text.size()) / 1e6;
  state.counters["records"] = double(records);
}
BENCHMARK_CAPTURE(BM_OpenMaxArea, ROM24, AreaFormat::ROM24)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenMaxArea, Merc2, AreaFormat::Merc2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floors under an open of the maximal area: reading the file into
// memory, and walking its bytes as the reader does (one get() each, blanks
// skipped, tokens and '~' texts told apart) without making any record.
void BM_ReadMaxAreaFile(benchmark::State& state) {
  const std::string text = max_area_text(AreaFormat::ROM24);
  TempFile file(text);
  // Into one buffer, as the reader's window is: the reading, not the heap.
  auto buffer = std::make_unique_for_overwrite<char[]>(text.size());
  for (auto _ : state) {
    std::optional<RegularFileReader> reader = RegularFileReader::open(file.path());
    if (!reader || !reader->read_exactly(buffer.get(), reader->size())) state.SkipWithError("cannot read");
    benchmark::DoNotOptimize(buffer.get());
  }
  state.SetBytesProcessed(int64_t(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadMaxAreaFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TokenizeMaxArea(benchmark::State& state) {
  const std::string text = max_area_text(AreaFormat::ROM24);
  TextStream in{std::string(text)};
  size_t tokens = 0;
  for (auto _ : state) {
    in.seek_start();
    tokens = 0;
    for (int c = skip_blanks(in); c != TextStream::kEof; c = skip_blanks(in)) {
      ++tokens;
      if (c == '~') continue;
      while (c != TextStream::kEof && !is_blank(c) && c != '~') c = in.get();
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations() * text.size()));
  state.counters["tokens"] = double(tokens);
}
BENCHMARK(BM_TokenizeMaxArea)->Unit(benchmark::kMillisecond)->UseRealTime();

const fs::path kRom24Stock = fs::path(BRG_CORPUS_DIR) / "rom24" / "genealogy-rom24b6";

// Every file of the stock ROM 2.4 set that opens (social.are and proto.are
// do not).
void BM_OpenRom24StockSet(benchmark::State& state) {
  LoadApp app(AreaFormat::ROM24);
  std::vector<std::string> files;
  size_t bytes = 0;
  if (fs::is_directory(kRom24Stock)) {
    for (const auto& entry : fs::directory_iterator(kRom24Stock)) {
      if (entry.path().extension() != ".are") continue;
      TAreaDocument doc(app.app);
      if (!doc.Open(entry.path().string())) continue;
      files.push_back(entry.path().string());
      bytes += fs::file_size(entry.path());
    }
  }
  if (files.empty()) {
    state.SkipWithError("no corpus");
    return;
  }
  std::sort(files.begin(), files.end());
  for (auto _ : state) {
    for (const std::string& path : files) {
      TAreaDocument doc(app.app);
      benchmark::DoNotOptimize(doc.Open(path));
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations() * bytes));
  state.counters["files"] = double(files.size());
  state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_OpenRom24StockSet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brg
