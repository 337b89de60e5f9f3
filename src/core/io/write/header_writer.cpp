/*
 * Writes the opening block of an area file in one of three forms: #AREADATA key lines, the ROM 2.4
 * #AREA block, or a bare #AREA name line. It also writes the OLC header and the helps and recall
 * sections. write_header checks the document's areadata_end flag before it looks at the dialect.
 */
#include <iterator>

#include "core/io/paths.h"
#include "core/io/write/output.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"

namespace brg {
namespace {

void write_areadata(std::string& out, const TAreaDocument& doc) {
  const TAreaData& data = doc.area_data;
  out += "#AREADATA\r\n";
  out += "Name ";
  put_string(out, doc.name);
  if (!data.repop.empty()) {
    out += "Repop\t";
    put_string(out, data.repop);
  }
  if (doc.recall != -1) {
    out += "Recall\t";
    put_number(out, doc.recall);
    out += kEol;
  }
  if (data.has_weather) {
    out += "Weather\t";
    // Nine weather numbers on one line, in this order, separated by single blanks.
    const int values[] = {data.min_temp, data.max_temp,  data.min_precip, data.max_precip, data.min_wind,
                          data.max_wind, data.min_magic, data.max_magic,  data.max_change};
    for (size_t i = 0; i < std::size(values); ++i) {
      if (i) out += ' ';
      put_number(out, values[i]);
    }
    out += kEol;
  }
  out += "Timezone\t";
  put_number(out, data.timezone);
  out += kEol;
  out += "Flags\t";
  put_number(out, data.flags);
  out += kEol;
  out += "End\r\n\r\n";
}

void write_rom24_area(std::string& out, const TAreaDocument& doc) {
  out += "#AREA\r\n";
  // The ROM 2.4 block holds the file name, the short name and the name, then the vnum range on one
  // line.
  put_string(out, file_name_of(doc.path()));
  put_string(out, doc.short_name);
  put_string(out, doc.name);
  const AreaVnumRange range = rom24_vnum_range(doc);
  put_number(out, range.low);
  out += ' ';
  put_number(out, range.high);
  out += "\r\n\r\n";
}

}  // namespace

void write_olc_header(WriteContext& ctx, int32_t vnum_low, int32_t vnum_high) {
  const TAreaDocument& doc = ctx.doc;
  std::string& out = ctx.out;
  out += "#AREADATA\r\nName ";
  put_string(out, doc.short_name);
  out += "Builders ";
  put_string(out, doc.olc.builders);
  out += "VNUMs ";
  put_number(out, vnum_low);
  out += ' ';
  put_number(out, vnum_high);
  out += "\r\nCredits ";
  put_string(out, doc.name);
  out += "Security ";
  put_number(out, doc.olc.security);
  out += kEol;
  // Flags goes out, as letters, when the document read a Flags key or has any area flag set.
  if (doc.olc.has_flags || doc.area_data.flags) {
    out += "Flags ";
    put_letter_flags(out, uint32_t(doc.area_data.flags));
    out += kEol;
  }
  // Keys with no field of their own go back out in the order kept; a key with an empty value
  // stands alone on its line.
  for (const TAreaKey& key : doc.olc.other_keys) {
    out += key.key;
    if (!key.value.empty()) {
      out += ' ';
      out += key.value;
    }
    out += kEol;
  }
  out += "End\r\n\r\n\r\n\r\n";
}

AreaVnumRange rom24_vnum_range(const TAreaDocument& doc) {
  if (doc.vnum_range) return *doc.vnum_range;
  // The hundreds around the first and the last room of the list.
  AreaVnumRange range;
  if (!doc.rooms.empty()) {
    // With rooms 1234 first and 1399 last in the list, the range is 1200 to 1399. The list's order
    // is used, not the smallest and largest vnum. With no rooms, the range keeps AreaVnumRange's
    // defaults.
    range.low = doc.rooms[0].vnum / 100 * 100;
    range.high = doc.rooms.back().vnum / 100 * 100 + 99;
  }
  return range;
}

void write_header(WriteContext& ctx) {
  if (ctx.doc.areadata_end) {
    write_areadata(ctx.out, ctx.doc);
  } else if (dialect(ctx.format).rom24_layout) {
    write_rom24_area(ctx.out, ctx.doc);
  } else {
    // The other dialects take only the name after a tab, ended by a tilde.
    ctx.out += "#AREA\t";
    ctx.out += ctx.doc.name;
    ctx.out += "~\r\n\r\n\r\n";
  }
}

void write_helps_section(WriteContext& ctx) {
  std::string& out = ctx.out;
  out += "#HELPS\r\n";
  for (const THelpData& help : ctx.doc.helps) {
    put_number(out, help.help_level);
    out += ' ';
    put_string(out, help.keywords);
    out += help.help_text;
    out += "~\r\n\r\n";
  }
  // The OLC servers end the section with level -1.
  out += dialect(ctx.format).olc_form ? "-1 $~\r\n\r\n" : "0 $~\r\n\r\n\r\n";
}

void write_recall_section(WriteContext& ctx) {
  ctx.out += "#RECALL\r\n";
  put_number(ctx.out, ctx.doc.recall);
  ctx.out += kEol;
}

}  // namespace brg
