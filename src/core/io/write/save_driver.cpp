#include "core/io/atomic_file.h"
#include "core/io/paths.h"
#include "core/io/write/olc_range.h"
#include "core/io/write/output.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

constexpr const char* kReadOnlyDialect =
    "Saving in ROM 2.3 mode is not ready.  ROM 2.3 mode is currently only for conversion to other file formats.";
constexpr const char* kWriteError = "Document write error.";

}  // namespace

bool TAreaDocument::Commit(bool force) {
  if (!is_dirty() && !force) return true;

  AppServices& services = app();
  const AreaFormat format = save_format();
  const Dialect& target = dialect(format);
  if (!target.writable) {
    services.ui().error(kCaptionBRG, kReadOnlyDialect);
    return false;
  }
  if (target.olc_form) {
    const std::string problem = olc_range_problem(*this, services.open_areas());
    if (!problem.empty()) {
      services.ui().error(kCaptionApp, problem);
      return false;
    }
  }

  std::string text;
  WriteContext ctx{*this, text, format, services.mobprogs_enabled(), services.library(), services.ui()};
  if (target.room_source)
    write_room_source(ctx);
  else
    write_area(ctx);

  // A failed save keeps the document marked changed, so that closing it
  // still asks before the edits are lost.
  if (!replace_file(path(), text, backup_path_of(path()))) {
    services.ui().error(kCaptionApp, kWriteError);
    return false;
  }
  set_dirty(false);
  return true;
}

}  // namespace brg
