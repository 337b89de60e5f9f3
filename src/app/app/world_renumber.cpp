/*
 * Renumbers an area document and, if the user asks, rewrites the references other areas of its
 * world make to the vnums that move. renumber_moves works out the moves first, so
 * world_references_into can search for references before renumber_zone changes the document. The
 * areas searched are the open documents and, when one is found, the area list beside the file.
 */
#include "app/app/world_renumber.h"

#include <QApplication>
#include <QFile>
#include <memory>

#include "app/app/document_manager.h"
#include "core/docops/area_ops.h"
#include "core/settings/app_settings.h"
#include "core/ui/user_interaction.h"
#include "core/world/area_list.h"
#include "core/world/listed_areas.h"
#include "core/world/renumber_references.h"

namespace brg::app {

void renumber_in_world(TDocManager& documents, AppSettings& settings, TAreaDocument& doc, int64_t first_vnum,
                       RenumberMode mode) {
  const VnumMoves moves = renumber_moves(doc, int(first_vnum), mode);
  std::unique_ptr<ListedAreas> list;
  // With no list beside the file, list stays null and only the open documents are searched.
  if (const std::string list_path = area_list_beside(doc.path()); !list_path.empty()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    list = ListedAreas::read(list_path, settings.file_format(), settings.mobprogs_enabled(),
                             settings.private_file().path());
    QApplication::restoreOverrideCursor();
  }
  std::vector<OpenArea> open;
  for (const TAreaDocument* other : documents.documents())
    open.emplace_back(other, other->path().empty() ? std::string() : canonical_path(other->path()));
  const std::vector<AreaReferences> found = world_references_into(doc, moves, open, list.get());

  enum { kUpdate, kRenumberOnly, kCancel };
  // With no references found, the question is skipped and the area is simply renumbered.
  int answer = kRenumberOnly;
  if (!found.empty())
    answer = settings.ui().ask_three_way(kCaptionApp, broken_references_question(found),
                                         {"Renumber and Update Them", "Renumber Only", "Cancel"});
  // Any other answer, such as Cancel, leaves every document untouched.
  if (answer != kUpdate && answer != kRenumberOnly) return;
  renumber_zone(doc, first_vnum, mode);
  if (answer != kUpdate) return;
  for (const AreaReferences& area : found) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(area.path));
    TAreaDocument* other = documents.document_of_file(path);
    // An area that is not open yet is opened; when open_path returns null, that area is skipped.
    if (!other) other = documents.open_path(path);
    if (other) update_references(*other, moves);
  }
}

}  // namespace brg::app
