#pragma once

#include <string>
#include <vector>

#include "app/dialogs/record_field_rules.h"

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

// The margins are percentages of an object's cost, the hours those of the
// game's clock.
inline constexpr NumberField kBuyField = percent16_field("The % buy");
inline constexpr NumberField kSellField = percent16_field("The % sell");
inline constexpr NumberField kOpenField = hour_field("The open hour");
inline constexpr NumberField kCloseField = hour_field("The close hour");

inline constexpr const char* kNoKeeperMessage =
    "A shop needs a keeper: please choose the mobile who keeps it. A shop line without one stops the "
    "server when it boots.";

}  // namespace brg::app::shop_rules
