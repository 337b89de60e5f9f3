#include <algorithm>
#include <vector>

#include "core/io/line_ending.h"
#include "core/io/write/olc_range.h"
#include "core/io/write/output.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"

namespace brg {
namespace {

// Rooms, objects and mobiles go out in vnum order (the server's own saver
// walks its hash table, whose order changes from save to save).
template <class T>
std::vector<T*> in_vnum_order(VnumRecordList<T>& list) {
  std::vector<T*> records;
  for (T& record : list) records.push_back(&record);
  std::stable_sort(records.begin(), records.end(), [](const T* a, const T* b) { return a->vnum < b->vnum; });
  return records;
}

constexpr std::string_view kSectionEnd = "#0\r\n\r\n\r\n\r\n";

}  // namespace

void write_olc_area(WriteContext& ctx) {
  TAreaDocument& doc = ctx.doc;
  std::string& out = ctx.out;
  const size_t start = out.size();
  const OlcVnumRange range = olc_vnum_range(doc);
  write_olc_header(ctx, range.low, range.high);

  const std::vector<TMobile*> mobiles = in_vnum_order(doc.mobiles);
  out += "#MOBILES\r\n";
  for (TMobile* mobile : mobiles) write_mobile(ctx, *mobile);
  out += kSectionEnd;

  out += "#OBJECTS\r\n";
  for (TObject* object : in_vnum_order(doc.objects)) write_object(ctx, *object);
  out += kSectionEnd;

  out += "#ROOMS\r\n";
  for (TRoom* room : in_vnum_order(doc.rooms)) write_room(ctx, *room);
  out += kSectionEnd;

  write_olc_specials_section(ctx, std::vector<const TMobile*>(mobiles.begin(), mobiles.end()));
  write_olc_resets_section(ctx);
  write_olc_shops_section(ctx);
  write_olc_mobprogs_section(ctx);
  if (!doc.helps.empty()) write_helps_section(ctx);
  out += "#$\r\n";

  // A save's sink has given what went before its line ends already, and
  // makes these on the way out.
  if (ctx.sink) return;
  std::string written = out.substr(start);
  // The server's saver writes LF line ends and no CR anywhere.
  apply_line_ending(written, LineEnding::LF);
  out.replace(start, std::string::npos, written);
}

}  // namespace brg
