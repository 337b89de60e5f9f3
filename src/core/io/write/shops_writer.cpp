/*
 * Writes shop lines: keeper vnum, buy types, profit buy and sell, open and close hours, then the
 * comment. Both section forms share this line writer and differ only in the blank lines after the
 * end marker.
 */
#include "core/io/write/output.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"

namespace brg {

void write_shop(WriteContext& ctx, const TShopData& shop) {
  std::string& out = ctx.out;
  const bool olc = dialect(ctx.format).olc_form;
  put_number(out, shop.keeper);
  for (int16_t type : shop.buy_types) {
    out += ' ';
    put_number(out, type);
  }
  for (int16_t number : {shop.profit_buy, shop.profit_sell, shop.open_hour, shop.close_hour}) {
    out += ' ';
    put_number(out, number);
  }
  // The OLC form puts one blank before a printable comment, the others three tabs.
  put_line_comment(out, shop.shop_comment, true, olc ? " " : "\t\t\t");
  out += kEol;
}

void write_shops_section(WriteContext& ctx) {
  ctx.out += "#SHOPS\r\n";
  for (const TShopData& shop : ctx.doc.shops) write_shop(ctx, shop);
  ctx.out += "0\r\n\r\n\r\n";
}

void write_olc_shops_section(WriteContext& ctx) {
  ctx.out += "#SHOPS\r\n";
  for (const TShopData& shop : ctx.doc.shops) write_shop(ctx, shop);
  ctx.out += "0\r\n\r\n\r\n\r\n";
}

}  // namespace brg
