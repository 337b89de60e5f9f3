#pragma once

#include <memory>
#include <string>

namespace brg {

class AppServices;
class TAreaDocument;

// Reads the text Copy puts on the clipboard (one record in the Merc-family
// layout of the current dialect) with the section readers, as a record of
// one collection. The result is a document of its own that holds just that
// record: one mobile, object, room or shop; for resets one reset line or one
// 'M' placement with its equipment and inventory (in `resets`, and the
// placement in `mob_resets`). Text that is not exactly one such record gives
// nullptr and the reason in `problem`.
std::unique_ptr<TAreaDocument> read_record_text(AppServices& app, int collection, const std::string& text,
                                                std::string& problem);

}  // namespace brg
