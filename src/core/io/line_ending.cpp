/*
 * Guesses a file's line ending by counting CR LF against bare LF in its opening bytes, turns the
 * writers' CR LF output into LF when that is wanted, and maps each ending to and from its name.
 */
#include "core/io/line_ending.h"

#include <algorithm>

#include "core/model/text_util.h"

namespace brg {
namespace {

constexpr int kSampleLines = 1000;

}  // namespace

LineEnding detect_line_ending(std::string_view bytes) {
  bytes = bytes.substr(0, kLineEndingSampleBytes);
  int crlf = 0;
  int lf = 0;
  for (size_t at = bytes.find('\n'); at != std::string_view::npos && crlf + lf < kSampleLines;
       at = bytes.find('\n', at + 1)) {
    if (at > 0 && bytes[at - 1] == '\r')
      ++crlf;
    else
      ++lf;
  }
  // A tie, including a sample with no newline at all, gives LF.
  return crlf > lf ? LineEnding::CRLF : LineEnding::LF;
}

void apply_line_ending(std::string& text, LineEnding ending) {
  if (ending == LineEnding::CRLF) return;
  size_t kept = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    // Skipping the CR of each pair drops it while the compaction keeps the LF; a CR not followed
    // by LF stays.
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') continue;
    text[kept++] = text[at];
  }
  text.resize(kept);
}

const char* line_ending_name(LineEnding ending) { return ending == LineEnding::CRLF ? "CRLF" : "LF"; }

std::optional<LineEnding> line_ending_from_name(std::string_view name) {
  if (iequals(name, "LF")) return LineEnding::LF;
  if (iequals(name, "CRLF")) return LineEnding::CRLF;
  return std::nullopt;
}

}  // namespace brg
