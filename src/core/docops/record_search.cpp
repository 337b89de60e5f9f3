/*
 * Searches the texts of an area document's records, addressed by collection code and position.
 * visit_texts hands each text field of a record to a visitor under a label; visit_hits splits each
 * text into lines and tests them with the case-blind contains_ignoring_case; list_line gives the
 * record's one-line list form. record_matches and find_record use both to test or seek single
 * records, and search_records gathers every matching line of a collection. An unknown collection
 * code has size 0, so nothing is found in it.
 */
#include "core/docops/record_search.h"

#include <functional>

#include "core/docops/reset_list_line.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"

namespace brg {
namespace {

// Latin-1 lower case: A-Z and the accented capitals but the multiplication
// sign.
unsigned char folded(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Any other byte comes back unchanged. For example, 'Q' (0x51) gives 'q' (0x71) and 0xc9 gives
  // 0xe9, while 0xd7 and bytes above 0xde stay as they are.
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xc0 && byte <= 0xde && byte != 0xd7)) return byte + 32;
  return byte;
}

using TextVisitor = std::function<void(const std::string& field, const std::string& text)>;

void visit_extra_descrs(const std::vector<TExtraDescr>& extras, const TextVisitor& visit) {
  for (const TExtraDescr& extra : extras) {
    visit("Extra description keywords", extra.keyword);
    visit("Extra description " + extra.keyword, extra.description);
  }
}

// The collection code decides the cast, so it must name the record's real kind. Resets and mobile
// resets offer only their comment, and a code with no case offers nothing.
void visit_texts(const TMercObj& record, int collection, const TextVisitor& visit) {
  switch (collection) {
    case kMobiles: {
      const auto& mobile = static_cast<const TMobile&>(record);
      visit("Keywords", mobile.name);
      visit("Short description", mobile.short_descr);
      visit("Long description", mobile.long_descr);
      visit("Description", mobile.look_descr);
      for (const TMobProgData& program : mobile.mobprogs) {
        visit("Program " + program.trigger + " argument", program.argument);
        visit("Program " + program.trigger, program.commands);
      }
      break;
    }
    case kObjects: {
      const auto& object = static_cast<const TObject&>(record);
      visit("Keywords", object.name);
      visit("Short description", object.short_descr);
      visit("Long description", object.long_descr);
      visit_extra_descrs(object.extra_descrs, visit);
      break;
    }
    case kRooms: {
      const auto& room = static_cast<const TRoom&>(record);
      visit("Name", room.name);
      visit("Description", room.description);
      visit_extra_descrs(room.extra_descrs, visit);
      for (int d = 0; d < kDirectionCount; ++d) {
        if (!room.has_exit(d)) continue;
        const std::string exit = std::string("Exit ") + direction_name(d);
        visit(exit + " keywords", room.exits[d].keyword);
        visit(exit + " description", room.exits[d].description);
      }
      break;
    }
    case kHelps: {
      const auto& help = static_cast<const THelpData&>(record);
      visit("Keywords", help.keywords);
      visit("Text", help.help_text);
      break;
    }
    case kShops: visit("Comment", static_cast<const TShopData&>(record).shop_comment); break;
    case kResets:
    case kMobResets: visit("Comment", static_cast<const TReset&>(record).comment); break;
    default: break;
  }
}

// Empty when the position holds no record. Resets use the reset list's line format; every other
// kind uses its own describe() text.
std::string list_line(const TAreaDocument& doc, int collection, long position) {
  const TMercObj* record = record_at(doc, collection, position);
  if (!record) return {};
  if (collection == kResets || collection == kMobResets) return reset_list_line(static_cast<const TReset&>(*record));
  return record->describe();
}

// Calls `hit` for each line of the record's texts that holds the needle;
// false when there was none.
bool visit_hits(const TAreaDocument& doc, int collection, long position, std::string_view needle,
                const std::function<void(const std::string&, std::string_view)>& hit) {
  const TMercObj* record = record_at(doc, collection, position);
  if (!record) return false;
  bool found = false;
  visit_texts(*record, collection, [&](const std::string& field, const std::string& text) {
    std::string_view rest = text;
    // Lines end at a CR or an LF, so "a\r\nb" gives the lines "a", "" and "b". An empty text has
    // no lines, so it gives no hit even for an empty needle.
    while (!rest.empty()) {
      const size_t end = rest.find_first_of("\r\n");
      const std::string_view line = rest.substr(0, end);
      if (contains_ignoring_case(line, needle)) {
        found = true;
        // The line passed on views the record's own text, so a caller that keeps it must copy it.
        hit(field, line);
      }
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  });
  return found;
}

long collection_size(const TAreaDocument& doc, int collection) {
  switch (collection) {
    case kMobiles: return long(doc.mobiles.size());
    case kObjects: return long(doc.objects.size());
    case kRooms: return long(doc.rooms.size());
    case kHelps: return long(doc.helps.size());
    case kShops: return long(doc.shops.size());
    case kResets: return long(doc.resets.size());
    case kMobResets: return long(doc.mob_resets.size());
    default: return 0;
  }
}

}  // namespace

// Tries each start at which the whole needle still fits. For example, "Gate" in "North gate" fails
// at starts 0 to 5 and matches at start 6. A needle longer than the text is rejected before any
// comparison.
bool contains_ignoring_case(std::string_view text, std::string_view needle) {
  if (needle.size() > text.size()) return false;
  for (size_t start = 0; start + needle.size() <= text.size(); ++start) {
    size_t i = 0;
    while (i < needle.size() && folded(text[start + i]) == folded(needle[i])) ++i;
    if (i == needle.size()) return true;
  }
  return false;
}

bool record_matches(const TAreaDocument& doc, int collection, long position, std::string_view needle) {
  // The cheaper list line decides alone when it matches; otherwise every text line is scanned, and
  // only the found flag counts.
  if (contains_ignoring_case(list_line(doc, collection, position), needle)) return true;
  return visit_hits(doc, collection, position, needle, [](const std::string&, std::string_view) {});
}

long find_record(const TAreaDocument& doc, int collection, long from, std::string_view needle) {
  const long size = collection_size(doc, collection);
  // A negative `from` starts at 0, and a `from` at or past the end gives -1 at once.
  for (long position = std::max(from, 0L); position < size; ++position)
    if (record_matches(doc, collection, position, needle)) return position;
  return -1;
}

std::vector<SearchHit> search_records(const TAreaDocument& doc, int collection, std::string_view needle) {
  std::vector<SearchHit> hits;
  const long size = collection_size(doc, collection);
  for (long position = 0; position < size; ++position) {
    const bool in_texts = visit_hits(doc, collection, position, needle, [&](const std::string& field, std::string_view line) {
      hits.push_back({position, field, std::string(line)});
    });
    // The list line is tried only when no text line matched, so a record never gets a "Line" hit
    // beside its text hits.
    if (in_texts) continue;
    const std::string line = list_line(doc, collection, position);
    if (contains_ignoring_case(line, needle)) hits.push_back({position, "Line", line});
  }
  return hits;
}

}  // namespace brg
