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
  const size_t last = reset.comment.find_last_not_of(kBlanks);
  if (last == std::string::npos) return line;
  const std::string comment = reset.comment.substr(0, last + 1);
  // Blanks or tabs the file put before the comment set it apart already
  // (and line the comments up in print); a comment right after the last
  // number gets a separator, with a marker unless it has one of its own.
  if (comment[0] == ' ' || comment[0] == '\t') return line + comment;
  const bool marked = comment[0] == ';' || comment[0] == '*';
  return line + (marked ? "  " : "  ; ") + comment;
}

}  // namespace brg
