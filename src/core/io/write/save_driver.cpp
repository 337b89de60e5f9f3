#include "core/io/atomic_file.h"
#include "core/io/paths.h"
#include "core/io/write/olc_range.h"
#include "core/io/write/file_bytes.h"
#include "core/io/write/output.h"
#include "core/io/write/program_files_writer.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

constexpr const char* kReadOnlyDialect =
    "Saving in ROM 2.3 mode is not ready.  ROM 2.3 mode is currently only for conversion to other file formats.";
constexpr const char* kWriteError = "Document write error.";
constexpr const char* kChangedOnDisk = "%s was changed by another program since it was opened. Overwrite it?";

}  // namespace

std::string area_file_bytes(TAreaDocument& doc, UserInteraction& ui) {
  AppServices& services = doc.app();
  const AreaFormat format = doc.save_format();
  std::string text;
  WriteContext ctx{doc, text, format, services.mobprogs_enabled(), services.library(), ui};
  if (dialect(format).room_source)
    write_room_source(ctx);
  else
    write_area(ctx);
  apply_line_ending(text, doc.line_ending);
  return text;
}

bool TAreaDocument::Commit(bool force) {
  if (!is_dirty() && !force) return true;

  AppServices& services = app();
  const Dialect& target = dialect(save_format());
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
  // Another program's write is never overwritten without a question; No
  // keeps the document changed.
  if (file_changed_on_disk() && stamp_of(path()) &&
      !services.ui().ask_yes_no(kCaptionApp, brg::format(kChangedOnDisk, path().c_str())))
    return false;

  // Program files first: a file that cannot be written keeps the area
  // unsaved, so nothing is left half done.
  if (services.mobprogs_enabled() && !write_program_files(*this, services.ui())) return false;
  const std::string text = area_file_bytes(*this, services.ui());
  // A failed save keeps the document marked changed, so that closing it
  // still asks before the edits are lost.
  if (!replace_file(path(), text, backup_path_of(path()))) {
    services.ui().error(kCaptionApp, kWriteError);
    return false;
  }
  remember_file_stamp();
  set_dirty(false);
  return true;
}

}  // namespace brg
