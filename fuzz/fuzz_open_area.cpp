// Opens the input as an area file in every readable dialect. Whatever the
// bytes, a load must end in success or in its report: never a crash, a
// hang or a read outside the data.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/io/read/area_loader.h"
#include "core/model/area_document.h"
#include "core/settings/headless_app.h"

namespace brg {
namespace {

// Answers Yes and No in turn, so both branches of every question are met.
class AlternatingUser : public UserInteraction {
 public:
  int asked = 0;
  bool ask_yes_no(const std::string&, const std::string&) override { return asked++ % 2 == 0; }
  Answer ask_yes_no_cancel(const std::string&, const std::string&) override {
    return asked++ % 2 == 0 ? Answer::Yes : Answer::No;
  }
  void message(const std::string&, const std::string&, MessageIcon) override {}
  std::optional<std::string> input_line(const std::string&, const std::string&, const std::string&, int) override {
    return std::nullopt;
  }
};

// An application with the compiled-in database of each dialect. The
// settings file it names does not exist and is never written.
struct FuzzApp {
  AlternatingUser user;
  HeadlessApp app{user, AreaFormat::Merc2, "/nonexistent-bramblegate-fuzz/brg.ini"};
};

// A folder with a few MOBprogram files that inputs may name (a.prg, b.prg,
// and c.prg in MOBProgs), so that the file readers are reached too.
std::string make_program_folder() {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "brg-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  fs::create_directories(fs::path(pattern) / "MOBProgs");
  std::ofstream(fs::path(pattern) / "a.prg", std::ios::binary) << ">greet_prog 100~\r\nsay Hello.\r\n~\r\n"
                                                                  ">fight_prog 20~\nsay Ouch.\n~\n|\n";
  std::ofstream(fs::path(pattern) / "b.prg", std::ios::binary) << "|\n";
  std::ofstream(fs::path(pattern) / "MOBProgs" / "c.prg", std::ios::binary) << ">act_prog p smiles~\nsmile\n~\n|";
  static std::string folder = pattern;
  std::atexit([] { std::filesystem::remove_all(folder); });
  return pattern;
}

}  // namespace
}  // namespace brg

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brg;
  static FuzzApp app;
  static const std::string folder = make_program_folder();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (int code = 0; code < kAreaFormatCount; ++code) {
    if (!dialect(code).readable) continue;
    app.app.set_file_format(static_cast<AreaFormat>(code));
    app.app.set_mobprogs_enabled(code % 2 == 0);
    app.user.asked = 0;
    TAreaDocument doc(app.app);
    TextStream in(bytes);
    load_area(doc, in, folder);
  }
  return 0;
}
