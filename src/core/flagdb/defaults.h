#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/flagdb/type_library.h"
#include "core/model/area_format.h"

namespace brg {

// The compiled-in database a dialect starts from when brg.ini holds
// nothing for it. Every table keeps its order: it is the display order,
// and the first word of a number wins when a number is turned into a word.

struct DefaultValue {
  const char* meaning;
  int kind;
};

struct DefaultType {
  const char* name;
  int16_t number;
  std::array<DefaultValue, 5> values;
};

struct DefaultListItem {
  const char* word;
  int32_t value;
};

struct DefaultList {
  const char* name;
  std::span<const DefaultListItem> items;
};

struct DefaultFlag {
  const char* name;
  uint32_t value;
};

struct DefaultFlagCategory {
  const char* name;
  std::span<const DefaultFlag> flags;
};

struct DefaultDatabase {
  std::span<const DefaultType> types;
  std::span<const DefaultList> lists;
  std::span<const DefaultFlagCategory> flags;
};

const DefaultDatabase& default_database(AreaFormat format);

}  // namespace brg
