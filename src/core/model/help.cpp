/*
 * Gives a help entry's list line: its level, then its keywords.
 */
#include "core/model/help.h"

#include "core/model/text_util.h"

namespace brg {

std::string THelpData::describe() const { return format("%d: ", help_level) + keywords; }

}  // namespace brg
