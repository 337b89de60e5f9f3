/*
 * Checks names and texts before they go into the BRG database, answering the refusing message or
 * nothing.
 */
#include "app/dialogs/database_names.h"

#include "core/flagdb/type_library.h"
#include "core/model/text_util.h"

namespace brg::app {

std::optional<std::string> unsafe_database_text(std::string_view text) {
  // Any one of the listed characters refuses the text, so "a:b" is refused.
  for (char c : text)
    if (c == ':' || c == '[' || c == ']' || c == '=' || c == '\r' || c == '\n')
      return brg::format("\"%.*s\" cannot be kept in the BRG database: it must not hold ':', '[', ']', '=' or a line break.",
                         int(text.size()), text.data());
  return std::nullopt;
}

std::optional<std::string> bad_type_name(const TLibrary& database, const std::string& type_name) {
  // The order is empty, then unsafe characters, then a clash with a category name. The first that
  // applies wins.
  if (type_name.empty()) return std::string("The object type needs a name.");
  if (auto unsafe = unsafe_database_text(type_name)) return unsafe;
  if (!database.ListWords(type_name).empty() || !database.FlagList(type_name).empty())
    return brg::format("%s is the name of a list or flag category of the BRG database; choose another type name.",
                       type_name.c_str());
  return std::nullopt;
}

}  // namespace brg::app
