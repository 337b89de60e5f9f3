#pragma once

#include <string>
#include <vector>

namespace brg {
class TAreaDocument;
class TShopData;
}  // namespace brg

namespace brg::app::shop_rules {

// The 34 words of the "&Buys:" lists; a word's position is its item type.
const std::vector<const char*>& buy_words();

// What "Comment:" shows: the comment without its leading tabs and blanks;
// for a shop without one, the keeper's short description, or
// "(mobile is from another zone)".
std::string shown_comment(TAreaDocument& doc, const TShopData& shop);

inline constexpr const char* kNoKeeperMessage =
    "A shop needs a keeper: please choose the mobile who keeps it. A shop line without one stops the "
    "server when it boots.";

}  // namespace brg::app::shop_rules
