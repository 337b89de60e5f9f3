/*
 * Supplies the words of the shop dialog's item-type lists and the text its Comment field first
 * shows.
 */
#include "app/dialogs/shop_dialog_model.h"

#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg::app::shop_rules {

const std::vector<const char*>& buy_words() {
  // The index is the item type, so type 15 reads "containers".
  static const std::vector<const char*> words = {
      "[none]",         "lights",        "scrolls",        "wands",          "staves",       "weapons",
      "(*) unused",     "(*) unused",    "treasure",       "armor",          "potion",       "(*) clothing",
      "furniture",      "trash",         "(*) unused",     "containers",     "(*) unused",   "drinks",
      "keys",           "food",          "(*) gold",       "(*) unused",     "boats",        "npc corpses",
      "player corpses", "(*) fountains", "pills",          "(*) unused",     "(*) maps",     "(*) portals",
      "(*) warpstones", "(*) unused",    "(*) gems",       "(*) jewelry"};
  return words;
}

std::string shown_comment(TAreaDocument& doc, const TShopData& shop) {
  // For example, "  \tBakery" shows as "Bakery". A comment made only of blanks shows empty. Only
  // an empty comment falls back to the keeper's short description, or the placeholder when the
  // keeper's vnum is not in this area.
  const size_t start = shop.shop_comment.find_first_not_of(" \t");
  if (start != std::string::npos) return shop.shop_comment.substr(start);
  if (!shop.shop_comment.empty()) return {};
  if (const TMobile* keeper = mobile_by_vnum(doc, shop.keeper)) return keeper->short_descr;
  return "(mobile is from another zone)";
}

}  // namespace brg::app::shop_rules
