#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/model/area_format.h"

namespace brg {

class HeadlessApp;
class SpecialsNoter;
class TAreaDocument;

// The areas an area list names, read from disk into documents of their
// own, for looking up what other areas refer to. Nothing here is ever
// shown, edited or written, and nothing is shared with the documents the
// user has open, so the reading may run on any thread; the result is handed
// over whole.
class ListedAreas {
 public:
  struct Area {
    std::string path;  // the list's folder joined with the entry
    std::string canonical;  // the file's path with every link and step resolved
    std::unique_ptr<TAreaDocument> doc;  // null: unreadable, or refused
  };

  // Reads the areas of the list in the given dialect, with the flag
  // database of `private_file` (read only). Entries that leave the list's
  // folder are refused.
  static std::unique_ptr<ListedAreas> read(const std::string& list_path, AreaFormat format, bool mobprogs,
                                           const std::string& private_file);
  ~ListedAreas();

  const std::string& list_path() const { return list_path_; }
  AreaFormat format() const { return format_; }
  // In the order of the list.
  const std::vector<Area>& areas() const { return areas_; }
  // (path, mobile vnum) of each #SPECIALS line whose mobile was not in its file.
  const std::vector<std::pair<std::string, int>>& dropped_specials() const { return dropped_specials_; }

 private:
  ListedAreas();

  std::string list_path_;
  AreaFormat format_ = AreaFormat::Merc2;
  std::unique_ptr<SpecialsNoter> user_;
  std::unique_ptr<HeadlessApp> app_;
  std::vector<Area> areas_;  // destroyed before the application they use
  std::vector<std::pair<std::string, int>> dropped_specials_;
};

// A path with every link and "." or ".." step resolved, so that two
// spellings of one file compare equal; the path itself when that fails.
std::string canonical_path(const std::string& path);

}  // namespace brg
