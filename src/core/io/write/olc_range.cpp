/*
 * Works out the vnum range an area's OLC header will name and checks it against the other open
 * areas before a save. olc_vnum_range starts from the area's own bounds, or from its first record
 * when it has none, and widens them to every record vnum. olc_range_problem compares that range
 * with each other area's and reports the first overlap, adding the records that lie outside the
 * area's own bounds.
 */
#include "core/io/write/olc_range.h"

#include <algorithm>

#include "core/io/paths.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

// An area has its own range when either bound is above zero; with both at 0 the records alone
// decide it.
bool has_own_range(const TAreaDocument& doc) { return doc.olc.vnum_low > 0 || doc.olc.vnum_high > 0; }

// Calls visit with a kind label and a vnum for every mobile, then object, room and program, so the
// range and the outside list both see records in that order.
template <class Visit>
void each_vnum(const TAreaDocument& doc, Visit visit) {
  for (const TMobile& mobile : doc.mobiles) visit("mobile", int32_t(mobile.vnum));
  for (const TObject& object : doc.objects) visit("object", int32_t(object.vnum));
  for (const TRoom& room : doc.rooms) visit("room", int32_t(room.vnum));
  for (const TMobProgCode& program : doc.programs) visit("program", program.vnum);
}

}  // namespace

OlcVnumRange olc_vnum_range(const TAreaDocument& doc) {
  OlcVnumRange range{doc.olc.vnum_low, doc.olc.vnum_high};
  bool seeded = has_own_range(doc);
  each_vnum(doc, [&](const char*, int32_t vnum) {
    if (!seeded) {
      // Without an own range, the first record seeds both bounds so the default 0 does not drag
      // low down; rooms 3001 and 3050 alone give 3001 3050, and no records at all give 0 0.
      range = {vnum, vnum};
      seeded = true;
    }
    range.low = std::min(range.low, vnum);
    range.high = std::max(range.high, vnum);
  });
  return range;
}

std::vector<std::string> records_outside_vnums(const TAreaDocument& doc) {
  std::vector<std::string> outside;
  if (!has_own_range(doc)) return outside;
  each_vnum(doc, [&](const char* kind, int32_t vnum) {
    // With own bounds 9800 9899, a mobile 9910 is listed as "mobile #9910".
    if (vnum < doc.olc.vnum_low || vnum > doc.olc.vnum_high) outside.push_back(format("%s #%d", kind, vnum));
  });
  return outside;
}

std::string olc_range_problem(const TAreaDocument& doc, const std::vector<const TAreaDocument*>& others) {
  const OlcVnumRange range = olc_vnum_range(doc);
  for (const TAreaDocument* other : others) {
    // Null entries and the area itself are passed over, so the caller can hand in every open area,
    // this one included.
    if (!other || other == &doc) continue;
    const OlcVnumRange theirs = olc_vnum_range(*other);
    if (!range.overlaps(theirs)) continue;
    std::string text = format("The VNUMs range %d %d of %s overlaps the range %d %d of %s, which is open too: the "
                              "server would write the records of each area into both files.",
                              range.low, range.high, doc.title().c_str(), theirs.low, theirs.high,
                              other->title().c_str());
    const std::vector<std::string> outside = records_outside_vnums(doc);
    if (!outside.empty()) {
      text += format("\r\n\r\nOutside the area's own VNUMs %d %d:", doc.olc.vnum_low, doc.olc.vnum_high);
      for (const std::string& record : outside) text += " " + record;
    }
    // Only the first overlapping area is reported; the loop stops there.
    return text + "\r\n\r\nThe area was not saved.";
  }
  return {};
}

}  // namespace brg
