// Save time: the text of whole areas in memory, and Commit with its atomic
// replace on disk, for the maximal area and the stock ROM 2.4 set.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <fstream>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "max_area.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"
#include "core/recovery/recovery_keeper.h"
#include "core/recovery/recovery_store.h"
#include "core/settings/app_settings.h"
#include "core/ui/silent_user.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

// Answers a new folder under the system temporary folder (mkdtemp fills in the XXXXXX of `pattern`
// in place), or an empty string when mkdtemp fails.
std::string make_temp_folder() {
  std::string pattern = (fs::temp_directory_path() / "brg-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Settings in a folder of their own, and the documents opened with them.
struct SaveBench {
  // Members start in the order they are declared: `folder` before `settings`, which takes it, and
  // `docs` last, so the documents are destroyed before the settings they were opened with.
  SilentUser user;
  NoClipboard clipboard;
  std::string folder = make_temp_folder();
  AppSettings settings{user, clipboard, folder};
  std::vector<std::unique_ptr<TAreaDocument>> docs;

  // The dialect set here is the one `write_all_in_memory` reads back through
  // `settings.file_format()`.
  explicit SaveBench(AreaFormat format) { settings.set_file_format(format); }
  ~SaveBench() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Sorting the `.are` paths keeps the order of `docs` the same on every run; a file whose `Open`
  // fails is left out without a note.
  void open_folder(const fs::path& corpus_folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(corpus_folder))
      if (entry.path().extension() == ".are") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      auto doc = std::make_unique<TAreaDocument>(settings);
      if (doc->Open(file.string())) docs.push_back(std::move(doc));
    }
  }

  // Writes every open document into a fresh string in the dialect and settings held here, then
  // throws the text away; the answer is the sum of the text sizes, so an empty `docs` gives 0.
  size_t write_all_in_memory() {
    size_t bytes = 0;
    for (auto& doc : docs) {
      std::string text;
      WriteContext ctx{*doc, text, settings.file_format(), settings.mobprogs_enabled(), settings.library(), user};
      write_area(ctx);
      bytes += text.size();
    }
    return bytes;
  }
};

// The maximal area of a dialect, opened from a file in that dialect.
bool open_max_area(SaveBench& bench, AreaFormat format) {
  // Written in the bench's own folder and opened from there, so the document is read in the
  // dialect it was generated in; a second call overwrites the same file.
  const std::string path = bench.folder + "/max.are";
  std::ofstream(path, std::ios::binary) << max_area_text(format);
  auto doc = std::make_unique<TAreaDocument>(bench.settings);
  if (!doc->Open(path)) return false;
  bench.docs.push_back(std::move(doc));
  return true;
}

void BM_WriteMaxAreaInMemory(benchmark::State& state, AreaFormat format) {
  SaveBench bench(format);
  if (!open_max_area(bench, format)) {
    state.SkipWithError("the maximal area does not open");
    return;
  }
  size_t bytes = 0;
  // The byte counts add up over all iterations, so `SetBytesProcessed` gets the total and the
  // library reports throughput.
  for (auto _ : state) bytes += bench.write_all_in_memory();
  state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK_CAPTURE(BM_WriteMaxAreaInMemory, ROM24, AreaFormat::ROM24)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteMaxAreaInMemory, Merc2, AreaFormat::Merc2)->Unit(benchmark::kMillisecond);

void BM_CommitMaxArea(benchmark::State& state, AreaFormat format) {
  SaveBench bench(format);
  if (!open_max_area(bench, format)) {
    state.SkipWithError("the maximal area does not open");
    return;
  }
  TAreaDocument& doc = *bench.docs.front();
  // Points `Commit` at `saved.are` in the temporary folder, so every iteration replaces that one
  // file and the generated `max.are` is left alone.
  doc.set_path(bench.folder + "/saved.are");
  size_t bytes = 0;
  for (auto _ : state) {
    if (!doc.Commit(true)) state.SkipWithError("save failed");
    // Counts the size on disk after each commit, summed over iterations for the throughput.
    bytes += fs::file_size(doc.path());
  }
  state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK_CAPTURE(BM_CommitMaxArea, ROM24, AreaFormat::ROM24)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CommitMaxArea, Merc2, AreaFormat::Merc2)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the recovery timer does between two events: the changed maximal
// area written (with LF line ends) to its recovery file.
void BM_RecoveryWriteMaxArea(benchmark::State& state) {
  SaveBench bench(AreaFormat::ROM24);
  if (!open_max_area(bench, AreaFormat::ROM24)) {
    state.SkipWithError("the maximal area does not open");
    return;
  }
  TAreaDocument& doc = *bench.docs.front();
  // LF line ends, as the recovery timer writes them.
  doc.line_ending = LineEnding::LF;
  RecoveryStore store(bench.folder + "/recovery");
  RecoveryKeeper keeper(store);
  keeper.watch(doc);
  for (auto _ : state) {
    // Each round marks the document changed and sends a change notice, so the keeper sees a change
    // to write; `write_changed` should then answer 1 for this one watched document.
    doc.set_dirty();
    doc.notify(kRecordChanged, kRooms, 0);
    if (keeper.write_changed() != 1) state.SkipWithError("not written");
  }
  state.counters["rooms"] = double(doc.rooms.size());
}
BENCHMARK(BM_RecoveryWriteMaxArea)->Unit(benchmark::kMillisecond)->UseRealTime();

const fs::path kRom24Stock = fs::path(BRG_CORPUS_DIR) / "rom24" / "genealogy-rom24b6";

void BM_WriteRom24StockSetInMemory(benchmark::State& state) {
  SaveBench bench(AreaFormat::ROM24);
  bench.open_folder(kRom24Stock);
  if (bench.docs.empty()) {
    state.SkipWithError("no corpus");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) bytes += bench.write_all_in_memory();
  state.SetBytesProcessed(int64_t(bytes));
  state.counters["files"] = double(bench.docs.size());
}
BENCHMARK(BM_WriteRom24StockSetInMemory)->Unit(benchmark::kMillisecond);

// Commit writes a temporary file, flushes it to the disk and renames.
void BM_CommitRom24StockSet(benchmark::State& state) {
  SaveBench bench(AreaFormat::ROM24);
  bench.open_folder(kRom24Stock);
  if (bench.docs.empty()) {
    state.SkipWithError("no corpus");
    return;
  }
  // A folder apart from the settings folder; each document keeps its own file name there, so every
  // round overwrites the same set of files.
  const std::string out = make_temp_folder();
  for (auto& doc : bench.docs) doc->set_path(out + "/" + fs::path(doc->path()).filename().string());
  size_t bytes = 0;
  for (auto _ : state) {
    for (auto& doc : bench.docs) {
      if (!doc->Commit(true)) state.SkipWithError("save failed");
      bytes += fs::file_size(doc->path());
    }
  }
  state.SetBytesProcessed(int64_t(bytes));
  std::error_code ignored;
  // This folder is not the bench's, so the `SaveBench` destructor does not remove it; it is
  // removed here.
  fs::remove_all(out, ignored);
}
BENCHMARK(BM_CommitRom24StockSet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brg
