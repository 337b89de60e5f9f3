/*
 * Loads every area of a list into its own document under a private headless application whose user
 * answers nothing. read makes the noting user and the application first, since each document is
 * created against the application. Each entry then yields exactly one Area, refused, unreadable or
 * loaded, so areas() lines up with the list. Messages about specials whose mobile is missing are
 * collected with the file being read and moved out once every file is done.
 */
#include "core/world/listed_areas.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/io/read/area_loader.h"
#include "core/model/area_document.h"
#include "core/settings/headless_app.h"
#include "core/ui/silent_user.h"
#include "core/world/area_list.h"

namespace brg {

// Nobody answers while the world is read; the one message that matters to
// a world check, a special whose mobile is not in its own file, is noted.
class SpecialsNoter : public SilentUser {
 public:
  void message(const std::string&, const std::string& text, MessageIcon) override {
    int vnum = 0;
    // A message is noted only when kSpecialForMissingMobile, used as a scanf pattern, reads a
    // number from it; every other message is dropped.
    if (std::sscanf(text.c_str(), kSpecialForMissingMobile, &vnum) == 1) noted.emplace_back(file, vnum);
  }
  std::string file;
  std::vector<std::pair<std::string, int>> noted;
};

std::string canonical_path(const std::string& path) {
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
  // When resolving fails the path is kept as given.
  return error ? path : resolved.string();
}

ListedAreas::ListedAreas() = default;
// Clearing first destroys the documents before app_ and user_, which they were created against.
ListedAreas::~ListedAreas() { areas_.clear(); }

std::unique_ptr<ListedAreas> ListedAreas::read(const std::string& list_path, AreaFormat format, bool mobprogs,
                                               const std::string& private_file) {
  std::unique_ptr<ListedAreas> world(new ListedAreas);
  world->list_path_ = list_path;
  world->format_ = format;
  world->user_ = std::make_unique<SpecialsNoter>();
  world->app_ = std::make_unique<HeadlessApp>(*world->user_, format, private_file, mobprogs);
  bool readable = false;
  const std::filesystem::path folder = std::filesystem::path(list_path).parent_path();
  for (const std::string& entry : read_area_list(list_path, readable)) {
    Area area;
    area.path = (folder / entry).string();
    // A refused entry keeps only its joined path: no canonical path and a null document.
    if (!entry_stays_inside(entry)) {
      world->areas_.push_back(std::move(area));
      continue;
    }
    area.canonical = canonical_path(area.path);
    std::error_code error;
    if (std::filesystem::is_regular_file(area.path, error)) {
      auto doc = std::make_unique<TAreaDocument>(*world->app_);
      // Set before Open so messages raised while reading carry this file's path.
      world->user_->file = area.path;
      // A document that fails to open is discarded, leaving the area with a null document.
      if (doc->Open(area.path)) area.doc = std::move(doc);
    }
    world->areas_.push_back(std::move(area));
  }
  world->dropped_specials_ = std::move(world->user_->noted);
  return world;
}

}  // namespace brg
