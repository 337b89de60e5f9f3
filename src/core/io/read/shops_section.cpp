#include <memory>

#include "core/io/read/section_readers.h"

namespace brg {

// keeper, five trade types, profit buy and sell, open and close hours, and
// the rest of the line; until a keeper of 0.
void read_shops_section(LoadContext& ctx, AreaFormat) {
  TAreaDocument& doc = ctx.doc;
  for (;;) {
    auto shop = std::make_unique<TShopData>(&doc);
    shop->keeper = read_number16(ctx, "Reading shopkeeper vnum");
    if (shop->keeper == 0) return;
    for (int16_t& type : shop->buy_types) type = read_number16(ctx, "Reading shopkeeper trade types");
    shop->profit_buy = read_number16(ctx, "Reading shopkeeper profit buy %");
    shop->profit_sell = read_number16(ctx, "Reading shopkeeper profit sell %");
    shop->open_hour = read_number16(ctx, "Reading shopkeeper open hour");
    shop->close_hour = read_number16(ctx, "Reading shopkeeper close hour");
    shop->shop_comment = read_to_eol(ctx);
    if (TMobile* keeper = doc.find_mobile(shop->keeper)) keeper->shop = shop.get();
    doc.shops.append(std::move(shop));
  }
}

}  // namespace brg
