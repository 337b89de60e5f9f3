#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brg {

// How the lines of a file end. The writers always produce CR LF; a file
// saved with LF has each CR LF pair turned into LF on the way out.
enum class LineEnding { LF, CRLF };

// How much of a file's start decides its line ends.
inline constexpr size_t kLineEndingSampleBytes = 64 * 1024;

// The ending of a file's first lines (at most the first 64 KiB or 1000
// line ends): the one most of them use; LF when neither wins.
LineEnding detect_line_ending(std::string_view bytes);

// Text written with CR LF, as the writers make it, given the wanted ending:
// for LF every CR LF pair becomes LF and every other byte stays.
void apply_line_ending(std::string& text, LineEnding ending);

// "LF" and "CRLF", as the profile and the command line name them.
const char* line_ending_name(LineEnding ending);
// Either name, without regard to case.
std::optional<LineEnding> line_ending_from_name(std::string_view name);

}  // namespace brg
