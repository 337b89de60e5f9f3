/*
 * Declares one help entry of an area: a level, its keywords and its text, compared field by field.
 */
#pragma once

#include <string>

#include "core/model/merc_obj.h"

namespace brg {

// One help entry of an area.
class THelpData : public TMercObj {
 public:
  explicit THelpData(TAreaDocument* owner = nullptr) : TMercObj(owner) {}
  // Only the three fields count; the owning document pointer does not.
  bool operator==(const THelpData& other) const {
    return help_level == other.help_level && keywords == other.keywords && help_text == other.help_text;
  }
  std::string describe() const override;

  int16_t help_level = -1;
  std::string keywords;
  std::string help_text;
};

}  // namespace brg
