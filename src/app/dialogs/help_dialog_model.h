#pragma once

#include <string_view>

#include "app/dialogs/record_field_rules.h"

namespace brg::app::help_rules {

// The #HELPS reader ends the section at keywords that begin with '$'
// (blanks before it do not count), so such keywords would lose every help
// after them and the area could not be opened again.
bool keywords_end_section(std::string_view keywords);

// Levels below 0 are common: -1 shows a help to everyone.
inline constexpr NumberField kLevelField = int16_field("The level");

inline constexpr const char* kDollarKeywordsMessage =
    "Help keywords cannot begin with '$': the area file would end its helps there.";

}  // namespace brg::app::help_rules
