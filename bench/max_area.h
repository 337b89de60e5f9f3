#pragma once

#include <string>

#include "core/model/area_format.h"

namespace brg {

// The largest area the 16-bit vnums allow: 32767 rooms (vnums 1 to 32767,
// each with exits and an extra description), 32767 objects, 32767 mobiles,
// and resets for all of them, with some helps, shops and specials. The text
// is in the record layout of the given dialect (any readable one; TFC 1.x
// shares the Merc 2.x layout) and opens without a question.
inline constexpr int kMaxAreaVnum = 32767;
std::string max_area_text(AreaFormat format);

}  // namespace brg
