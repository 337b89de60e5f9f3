#pragma once

#include <string>

namespace brg {

class TReset;

// A reset's line in the reset lists: its description, then its line
// comment set apart ("... (1)  ; the thorn warden", or "... (1)  * the
// thorn warden" for a comment with a marker of its own), so that the two
// do not run together. A comment line shows as the file holds it ("*", "*
// Midgaard"), never as an empty line.
std::string reset_list_line(const TReset& reset);

}  // namespace brg
