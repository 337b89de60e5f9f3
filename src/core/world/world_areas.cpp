/*
 * Builds the World a check runs over from the open documents and the area lists. Listed areas come
 * in list order: an open document at that path takes the slot, checked and complete, once across
 * all lists, and an unopened listed area with a loaded document joins only to resolve lookups.
 * Open documents that no list placed come last, checked but not complete.
 */
#include "core/world/world_areas.h"

#include <algorithm>

#include "core/io/paths.h"
#include "core/model/area_document.h"
#include "core/world/listed_areas.h"

namespace brg {

World world_of(const std::vector<OpenArea>& open, const std::vector<const ListedAreas*>& lists) {
  World world;
  std::vector<const TAreaDocument*> placed;
  auto open_doc = [&open](const std::string& canonical) -> const TAreaDocument* {
    for (const auto& [doc, path] : open)
      if (path == canonical) return doc;
    return nullptr;
  };
  for (const ListedAreas* list : lists) {
    for (const ListedAreas::Area& area : list->areas()) {
      const TAreaDocument* doc = open_doc(area.canonical);
      // A document already placed by an earlier list is not added again. Because doc is non-null,
      // the list's own copy is not added either.
      const bool checked = doc && std::find(placed.begin(), placed.end(), doc) == placed.end();
      if (checked) {
        world.areas.push_back({doc->title(), doc, true, true});
        placed.push_back(doc);
      } else if (!doc && area.doc) {
        world.areas.push_back({std::string(file_name_of(area.path)), area.doc.get(), false, true});
      }
    }
    for (const auto& [path, vnum] : list->dropped_specials())
      world.dropped_specials.emplace_back(std::string(file_name_of(path)), vnum);
  }
  for (const auto& [doc, path] : open)
    if (std::find(placed.begin(), placed.end(), doc) == placed.end()) world.areas.push_back({doc->title(), doc, true, false});
  return world;
}

}  // namespace brg
