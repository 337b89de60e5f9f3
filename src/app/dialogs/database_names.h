#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brg {
class TLibrary;
}

namespace brg::app {

// Names that brg.ini cannot take back: its sections are "[dialect-name]",
// its lines "key=name:number", one per line. Answers the message that
// refuses `text`, or nothing when it may be written.
std::optional<std::string> unsafe_database_text(std::string_view text);

// The message refusing a type name: empty, unsafe, or the name of a list
// or flag category (whose section the type's own would overwrite).
std::optional<std::string> bad_type_name(const TLibrary& database, const std::string& type_name);

}  // namespace brg::app
