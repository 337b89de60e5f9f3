#pragma once

#include <string>

namespace brg {

class TReset;

// A reset's line in the reset lists: its description, then its line
// comment set apart: by the blanks or tabs before it in the file, else by
// "  ; " ("... (1)  ; the thorn warden"), or by "  " when the comment has a
// marker of its own ("... (1)  * the thorn warden"), so that the two never
// run together. A comment line shows as the file holds it ("*", "*
// Midgaard"), never as an empty line.
std::string reset_list_line(const TReset& reset);

}  // namespace brg
