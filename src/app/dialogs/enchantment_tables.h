#pragma once

#include <span>

#include "app/dialogs/bit_dialog.h"

namespace brg::app {

// The ROM enchantment tables, each in the order the bit picker offers them.
std::span<const BitName> affect_table();        // affect_bits, bits 0 to 29
std::span<const BitName> immunity_table();      // immune_bits, bits 0 to 18
std::span<const BitName> resistance_table();    // resist_bits
std::span<const BitName> vulnerability_table(); // vuln_bits

}  // namespace brg::app
