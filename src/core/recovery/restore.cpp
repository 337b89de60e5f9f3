/*
 * Loads a recovery copy into a document and leaves it bound to the original path and marked
 * unsaved.
 */
#include "core/recovery/restore.h"

#include "core/io/paths.h"
#include "core/io/read/area_loader.h"
#include "core/model/area_document.h"
#include "core/recovery/recovery_store.h"

namespace brg {

bool restore_recovered(TAreaDocument& doc, const RecoveryEntry& entry) {
  TextStream in;
  if (!in.load_file(entry.copy_path)) return false;
  doc.set_path(entry.original);
  // MOBprogram files are named relative to the area's own folder.
  const std::string folder = entry.original.empty() ? folder_of(entry.copy_path) : folder_of(entry.original);
  if (!load_area(doc, in, folder)) return false;
  doc.line_ending = in.line_ending();
  // Taking the disk file's stamp now keeps a later save from asking about it; a new area has no
  // file to stamp.
  if (!entry.original.empty()) doc.remember_file_stamp();
  doc.set_dirty(true);
  return true;
}

}  // namespace brg
