#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model/area_format.h"

namespace brg {

class TAreaDocument;
class TLibrary;
struct ServerProfile;

// What a conversion can meet that a target server does not take. The order
// is the order of the report's groups.
enum class FindingClass {
  Section,      // a section the server refuses
  Special,      // a special procedure the server lacks
  Spell,        // a spell under another slot number, or one the server lacks
  MobProg,      // inline MOBprograms for a server without them
  Race,         // a race name the server lacks
  FlagWidth,    // flag bits beyond the server's field width
  ValueWord,    // a word where the server reads a number, or the reverse
  StringSpace,  // the world's strings against the server's string space
  Header,       // header keys the written header cannot hold
  ResetOrder,   // resets the server refuses in their order
};
inline constexpr int kFindingClassCount = 10;

// How the server takes a finding when it boots.
enum class ServerTakes {
  Refused,  // bug() and exit(1): the boot stops
  Aborts,   // abort(): the boot stops
  Logged,   // a BUG: line, the value changed, loading goes on
  Silent,   // changed without a word
  Dropped,  // lost without a word
};

const char* finding_class_title(FindingClass kind);  // "Special procedures the server lacks"
const char* finding_class_code(FindingClass kind);   // "special", for JSON
const char* server_takes_text(ServerTakes takes);    // "refused at boot"
inline bool stops_server(ServerTakes takes) { return takes == ServerTakes::Refused || takes == ServerTakes::Aborts; }

struct ConversionFinding {
  FindingClass kind;
  ServerTakes takes;
  std::string file;
  std::string record;  // "mobile #3000"
  int vnum = 0;
  std::string message;  // what the server does, or for a change what was changed
};

// One area of the world being converted.
struct ConversionArea {
  std::string file;
  TAreaDocument* doc;
};

// The server a conversion is for and how the areas are written for it.
struct ConversionTarget {
  const ServerProfile* server;
  AreaFormat format;         // the dialect written
  bool mobprogs;             // MOBprograms are written
  const TLibrary* library;   // the written dialect's flag and type database
};

// The world's string space as the server counts it: every distinct string
// read with fread_string costs its length (line ends as "\n\r") plus its
// terminator plus a pointer.
struct StringSpace {
  int64_t used = 0;
  int64_t limit = 0;  // MAX_STRING less the reader's MAX_STRING_LENGTH margin
  bool exceeded() const { return used > limit; }
};

struct ConversionReport {
  std::string server;   // "merc22"
  std::string dialect;  // "Merc 2.x"
  bool adapted = false;
  std::vector<ConversionFinding> changes;   // what adapting changed
  std::vector<ConversionFinding> findings;  // what the server still meets
  std::vector<std::pair<std::string, std::string>> left_out;  // files left out of the area list, and why
  StringSpace string_space;
  bool stops_server() const;
};

// Every finding for a world (or a single document) converted for the target.
std::vector<ConversionFinding> check_conversion(const std::vector<ConversionArea>& areas,
                                                const ConversionTarget& target);

// Changes what has a sound mapping for the target and drops only what it
// cannot hold; answers the changes made. The documents are changed in place.
std::vector<ConversionFinding> adapt_conversion(const std::vector<ConversionArea>& areas,
                                                const ConversionTarget& target);

StringSpace estimate_string_space(const std::vector<ConversionArea>& areas, const ConversionTarget& target);

// The check (after adapting when `adapt`) with the string space, in one report.
ConversionReport make_conversion_report(const std::vector<ConversionArea>& areas, const ConversionTarget& target,
                                        bool adapt);

// The report as text, grouped by class: one line per finding or change.
std::string conversion_report_text(const ConversionReport& report);

}  // namespace brg
