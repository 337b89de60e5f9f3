#pragma once

#include <string>

#include "core/map/area_layout.h"

namespace brg {

// The area map as an SVG document (plain ASCII: area texts are 8-bit, so
// every byte above 127 is written as the Latin-1 character reference). One
// level, or every level from the highest down, each under its name.
std::string map_svg(const AreaLayout& layout, const std::string& title, int level);
std::string map_svg_all_levels(const AreaLayout& layout, const std::string& title);

// A room's name cut into at most `max_lines` lines of `width` characters,
// at blanks where it can; a name that does not fit ends in "...".
std::vector<std::string> box_name_lines(const std::string& name, size_t width, size_t max_lines);

}  // namespace brg
