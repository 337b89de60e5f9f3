#pragma once

#include <string_view>

namespace brg::app::help_rules {

// The #HELPS reader ends the section at keywords that begin with '$'
// (blanks before it do not count), so such keywords would lose every help
// after them and the area could not be opened again.
bool keywords_end_section(std::string_view keywords);

inline constexpr const char* kDollarKeywordsMessage =
    "Help keywords cannot begin with '$': the area file would end its helps there.";

}  // namespace brg::app::help_rules
