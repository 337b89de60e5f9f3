/*
 * Writes back the MOBprogram files an area's mobiles share. For each file, program_file_programs
 * collects what the first mobile naming it now holds, and program_file_text turns that list into
 * the file's text. write_program_files replaces a file only when the list differs from the one
 * last read or written, then keeps the new list as the file's content.
 */
#include "core/io/write/program_files_writer.h"

#include "core/io/atomic_file.h"
#include "core/io/paths.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

constexpr const char* kNotWritten = "The MOBprogram file %s could not be written; the area was not saved.";

}  // namespace

std::vector<TMobProgData> program_file_programs(const TAreaDocument& doc, const TProgramFile& file) {
  for (const TMobile& mobile : doc.mobiles) {
    std::vector<TMobProgData> programs;
    for (const TMobProgData& program : mobile.mobprogs) {
      if (program.file_name != file.name) continue;
      programs.push_back(program);
      // A mobile may name the file twice: its first run is the file.
      if (programs.size() == file.programs.size()) break;
    }
    // The first mobile with any match decides; later mobiles naming the same file are not looked
    // at.
    if (!programs.empty()) return programs;
  }
  return {};
}

std::string program_file_text(const TProgramFile& file, const std::vector<TMobProgData>& programs) {
  std::string text;
  for (const TMobProgData& program : programs) {
    // Each program is two lines in the file's own line end: trigger line, then commands, each
    // closed by a tilde.
    text += '>' + program.trigger + ' ' + program.argument + '~' + file.line_end;
    text += program.commands + '~' + file.line_end;
  }
  return text + '|' + file.line_end;
}

bool write_program_files(TAreaDocument& doc, UserInteraction& ui) {
  for (TProgramFile& file : doc.program_files) {
    std::vector<TMobProgData> programs = program_file_programs(doc, file);
    // A file no mobile names, or whose programs are unchanged, is neither written nor backed up.
    if (programs.empty() || programs == file.programs) continue;
    // guard.prg beside guard.are would take the area's own backup.
    std::string backup = backup_path_of(file.path);
    if (backup == backup_path_of(doc.path())) backup = file.path + ".bak";
    if (!replace_file(file.path, program_file_text(file, programs), backup)) {
      ui.error(kCaptionApp, format(kNotWritten, file.path.c_str()));
      // Stops at the first failure; files written before it keep their new text and stored
      // programs.
      return false;
    }
    // With the written list stored, the next save skips this file until its programs change again.
    file.programs = std::move(programs);
  }
  return true;
}

}  // namespace brg
