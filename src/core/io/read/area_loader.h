#pragma once

#include <string>

#include "core/io/read/text_stream.h"

namespace brg {

class TAreaDocument;

// Reads a whole area file from `in` into the document, section by section,
// in the application's current dialect; `folder` is where MOBprogram files
// named by the area are looked up. On success the exits are linked. On
// failure the report is kept in the document's load_report and shown to
// the user, and the records read so far stay.
bool load_area(TAreaDocument& doc, TextStream& in, const std::string& folder);

// The information shown for a #SPECIALS line whose mobile is not in the
// file (a printf format taking the vnum). The reader drops such a line;
// batch tools recognise the message to look for the mobile elsewhere.
inline constexpr const char* kSpecialForMissingMobile =
    "BRG encountered an M reset for mobile %d.  This mobile is not in the area file.  BRG will not write this "
    "reset when this area is saved.";

}  // namespace brg
