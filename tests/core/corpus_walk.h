#pragma once

// The real-file corpus as the tests walk it: each set's area files, opened in
// the set's dialect. Without the corpus a test skips; a set whose folder is
// missing is left out on its own.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/model/area_format.h"

namespace brg {

struct CorpusSet {
  const char* folder;
  AreaFormat format;
};

inline constexpr CorpusSet kCorpusSets[] = {
    {"rom24", AreaFormat::ROM24}, {"rom23", AreaFormat::ROM23}, {"merc2", AreaFormat::Merc2},
    {"envy1", AreaFormat::Envy1}, {"envy2", AreaFormat::Envy2}, {"tfc1", AreaFormat::TFC1},
};

inline constexpr AreaFormat kWritableFormats[] = {AreaFormat::ROM24, AreaFormat::Merc2, AreaFormat::Envy1,
                                                  AreaFormat::Envy2, AreaFormat::TFC1};

inline std::filesystem::path corpus_root() { return BRG_CORPUS_DIR; }

inline bool corpus_present() {
  std::error_code error;
  return std::filesystem::is_directory(corpus_root(), error);
}

// The .are files of one set, in name order; none when its folder is missing.
inline std::vector<std::filesystem::path> corpus_area_files(const char* folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  if (!std::filesystem::is_directory(corpus_root() / folder, error)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus_root() / folder))
    if (entry.is_regular_file() && entry.path().extension() == ".are") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// A file's name relative to the corpus, e.g. "rom24/xania/Limbo.are".
inline std::string corpus_name(const std::filesystem::path& file) {
  return std::filesystem::relative(file, corpus_root()).generic_string();
}

// Whether the set folder a corpus name starts with is there: a table of
// expected outcomes holds only for the sets that were walked.
inline bool corpus_set_present(std::string_view name) {
  std::error_code error;
  return std::filesystem::is_directory(corpus_root() / std::string(name.substr(0, name.find('/'))), error);
}

}  // namespace brg
