// Opens the input in every readable dialect and saves what opened in every
// writable one (adapted for that dialect's stock server too), then reopens
// each save. Never a crash or a hang; a save in the dialect the area was
// read in reopens to the same area, so saving it again gives the same text.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/io/read/area_loader.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"
#include "core/servers/conversion_check.h"
#include "core/servers/server_profile.h"
#include "core/settings/headless_app.h"
#include "core/ui/silent_user.h"

namespace brg {
namespace {

struct FuzzApp {
  SilentUser user;  // every question answered No: the data stay as read
  HeadlessApp app{user, AreaFormat::Merc2, "/nonexistent-bramblegate-fuzz/brg.ini"};
};

std::string save(FuzzApp& f, TAreaDocument& doc, AreaFormat format) {
  f.app.set_file_format(format);
  std::string text;
  WriteContext ctx{doc, text, format, true, f.app.library(), f.user};
  write_area(ctx);
  return text;
}

bool reopen(FuzzApp& f, TAreaDocument& doc, const std::string& text, AreaFormat format) {
  f.app.set_file_format(format);
  TextStream in(text);
  return load_area(doc, in, "/nonexistent-bramblegate-fuzz");
}

}  // namespace
}  // namespace brg

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brg;
  static FuzzApp f;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (int from = 0; from < kAreaFormatCount; ++from) {
    if (!dialect(from).readable) continue;
    for (int to = 0; to < kAreaFormatCount; ++to) {
      const Dialect& target = dialect(to);
      if (!target.writable || target.room_source) continue;
      TAreaDocument doc(f.app);
      if (!reopen(f, doc, bytes, AreaFormat(from))) break;  // no dialect to save it in
      if (const ServerProfile* server = default_server_profile(AreaFormat(to))) {
        f.app.set_file_format(AreaFormat(to));
        const std::vector<ConversionArea> areas{{"fuzz.are", &doc}};
        const ConversionTarget conversion{server, AreaFormat(to), true, &f.app.library()};
        if (to % 2 == 0) adapt_conversion(areas, conversion);
        check_conversion(areas, conversion);
      }
      const std::string saved = save(f, doc, AreaFormat(to));
      TAreaDocument reread(f.app);
      const bool opened = reopen(f, reread, saved, AreaFormat(to));
      if (from == to && (!opened || save(f, reread, AreaFormat(to)) != saved)) std::abort();
    }
  }
  return 0;
}
