#include "core/docops/reset_list_line.h"

#include "core/model/reset.h"

namespace brg {
namespace {

constexpr const char* kBlanks = " \t";

}  // namespace

std::string reset_list_line(const TReset& reset) {
  if (reset.command == '*') return "*" + reset.comment;
  std::string line = reset.describe();
  // The description ends with the comment, appended unchanged.
  line.resize(line.size() - reset.comment.size());
  const size_t first = reset.comment.find_first_not_of(kBlanks);
  if (first == std::string::npos) return line;
  const std::string comment = reset.comment.substr(first, reset.comment.find_last_not_of(kBlanks) + 1 - first);
  // A comment that starts with a marker of its own keeps it.
  const bool marked = comment[0] == ';' || comment[0] == '*';
  return line + (marked ? "  " : "  ; ") + comment;
}

}  // namespace brg
