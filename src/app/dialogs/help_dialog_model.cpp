/*
 * Tells whether help keywords start with '$' after leading whitespace; empty or all-blank keywords
 * do not.
 */
#include "app/dialogs/help_dialog_model.h"

namespace brg::app::help_rules {

bool keywords_end_section(std::string_view keywords) {
  const size_t start = keywords.find_first_not_of(" \t\r\n\f\v");
  return start != std::string_view::npos && keywords[start] == '$';
}

}  // namespace brg::app::help_rules
