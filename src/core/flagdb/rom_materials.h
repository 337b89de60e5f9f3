#pragma once

#include <array>

namespace brg {

// The 97 ROM material names, in the order the material lists offer them.
extern const std::array<const char*, 97> kRomMaterials;

}  // namespace brg
