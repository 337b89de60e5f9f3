#include "core/io/atomic_file.h"
#include "core/io/paths.h"
#include "core/io/write/olc_range.h"
#include "core/io/write/file_bytes.h"
#include "core/io/write/output.h"
#include "core/io/write/program_files_writer.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"
#include "core/model/shared_text.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

constexpr const char* kReadOnlyDialect =
    "Saving in ROM 2.3 mode is not ready.  ROM 2.3 mode is currently only for conversion to other file formats.";
constexpr const char* kWriteError = "Document write error.";
constexpr const char* kChangedOnDisk = "%s was changed by another program since it was opened. Overwrite it?";

}  // namespace

bool write_area_file(TAreaDocument& doc, UserInteraction& ui, const ByteSink& sink) {
  AppServices& services = doc.app();
  const AreaFormat format = doc.save_format();
  // The OLC form turns its line ends to LF itself, before the document's
  // line ending is applied.
  const bool olc_lf = !dialect(format).room_source && dialect(format).olc_form;
  OutputSink output(sink, int(olc_lf) + int(doc.line_ending == LineEnding::LF));
  std::string text;
  // Texts the writers trim in the records share their bytes again.
  TextPool trimmed;
  TextPool::Scope sharing(trimmed);
  WriteContext ctx{doc, text, format, services.mobprogs_enabled(), services.library(), ui, &output};
  if (dialect(format).room_source)
    write_room_source(ctx);
  else
    write_area(ctx);
  return output.finish(text);
}

std::string area_file_bytes(TAreaDocument& doc, UserInteraction& ui) {
  std::string bytes;
  write_area_file(doc, ui, [&bytes](std::string_view piece) {
    bytes += piece;
    return true;
  });
  return bytes;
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
  // The text goes to the disk as it is made. A failed save keeps the
  // document marked changed, so that closing it still asks before the edits
  // are lost.
  const auto write = [this, &services](const ByteSink& sink) { return write_area_file(*this, services.ui(), sink); };
  if (!replace_file_streamed(path(), write, backup_path_of(path()))) {
    services.ui().error(kCaptionApp, kWriteError);
    return false;
  }
  remember_file_stamp();
  set_dirty(false);
  return true;
}

}  // namespace brg
