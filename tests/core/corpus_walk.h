#pragma once

// The real-file corpus as the writer tests walk it: each set's area files,
// opened in the set's dialect.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/area_format.h"

namespace brg {

struct WriteCorpusSet {
  const char* folder;
  AreaFormat format;
};

inline constexpr WriteCorpusSet kWriteCorpusSets[] = {
    {"rom24", AreaFormat::ROM24}, {"rom23", AreaFormat::ROM23}, {"merc2", AreaFormat::Merc2},
    {"envy1", AreaFormat::Envy1}, {"envy2", AreaFormat::Envy2}, {"tfc1", AreaFormat::TFC1},
};

inline constexpr AreaFormat kWritableFormats[] = {AreaFormat::ROM24, AreaFormat::Merc2, AreaFormat::Envy1,
                                                  AreaFormat::Envy2, AreaFormat::TFC1};

inline std::filesystem::path write_corpus_root() { return BRG_CORPUS_DIR; }

inline std::vector<std::filesystem::path> corpus_area_files(const char* folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(write_corpus_root() / folder))
    if (entry.is_regular_file() && entry.path().extension() == ".are") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

inline std::string corpus_name(const std::filesystem::path& file) {
  return std::filesystem::relative(file, write_corpus_root()).generic_string();
}

}  // namespace brg
