/*
 * Works out where a renumbered area's rooms, objects and mobiles move. It then finds the
 * references in other areas that name the moved vnums, phrases a question about them and rewrites
 * them. One template walks exits, exit keys, resets, shopkeepers and vnum-typed object values, and
 * hands each hit to a visitor with the record, the field, the new vnum and two lambdas that build
 * the label and text only when called. references_into keeps the texts, and update_references
 * writes the fields inside one EditStep. The VnumMoves must come from renumber_moves on the area
 * being renumbered before either is run on the other areas.
 */
#include "core/world/renumber_references.h"

#include <algorithm>
#include <type_traits>

#include "core/docops/edit_step.h"
#include "core/flagdb/type_library.h"
#include "core/io/paths.h"
#include "core/model/text_util.h"
#include "core/world/listed_areas.h"

namespace brg {
namespace {

// 'r' picks the room map and 'o' the object map; any other character, 'm' included, picks the
// mobile map.
const std::unordered_map<int, int>* moved(const VnumMoves& moves, char kind) {
  return kind == 'r' ? &moves.rooms : kind == 'o' ? &moves.objects : &moves.mobiles;
}

// Calls visit(record, field, new vnum, label, text) for every reference of
// `doc` that names a moved vnum the document does not define itself: exits
// and their keys, resets, shopkeepers and object values the database calls
// a vnum (a portal's room, a key). The label and text are made on demand.
template <class Doc, class Visit>
void visit_references(Doc& doc, const VnumMoves& moves, Visit&& visit) {
  // A vnum the scanned document defines itself resolves to its own record after the renumber, so
  // it is not a reference into the renumbered area.
  auto own = [&doc](char kind, int vnum) {
    return kind == 'r' ? doc.find_room(vnum) != nullptr
                       : kind == 'o' ? doc.find_object(vnum) != nullptr : doc.find_mobile(vnum) != nullptr;
  };
  auto target = [&](char kind, int vnum) -> int {
    const auto* map = moved(moves, kind);
    auto it = map->find(vnum);
    // -1 means nothing to rewrite: the vnum does not move, or the document defines it. Example:
    // with rooms {3001→5001}, an exit to 3001 in an area without room 3001 gives 5001.
    return it == map->end() || own(kind, vnum) ? -1 : it->second;
  };
  for (auto& room : doc.rooms) {
    for (int d = 0; d < kDirectionCount; ++d) {
      if (!room.exit_present[d]) continue;
      auto& exit = room.exits[d];
      // Captures the room by reference, so the text is made only when the visitor calls it.
      auto label = [&] { return format("room #%d", room.vnum); };
      // A destination of 0 or below means no destination and is never looked up.
      if (int to = exit.to_vnum > 0 ? target('r', exit.to_vnum) : -1; to >= 0)
        visit(room, exit.to_vnum, to, label, [&] {
          return format("exit %s leads to room #%d", direction_name(d), exit.to_vnum);
        });
      if (int to = exit.key > 0 ? target('o', exit.key) : -1; to >= 0)
        visit(room, exit.key, to, label, [&] { return format("key of exit %s is object #%d", direction_name(d), exit.key); });
    }
  }
  // Counted from 1, because it is raised before the label can be made; this matches the 1-based
  // reset labels of the world check.
  int position = 0;
  for (auto& reset : doc.resets) {
    ++position;
    auto label = [&] {
      return format("reset %d (%c %d %d %d)", position, reset.command, reset.argument1, reset.argument2,
                    reset.argument3);
    };
    // The field is taken by reference so the visitor gets the member itself to rewrite; the text
    // reads its value when it is called.
    auto argument = [&](auto& field, char kind, const char* noun) {
      if (int to = target(kind, field); to >= 0)
        visit(reset, field, to, label, [&, noun] { return format("%s #%d", noun, int(field)); });
    };
    // The vnum arguments per command: D and R name a room in argument1; E and G name an object; M
    // names a mobile and a room (argument3); O names an object and a room; P names an object and
    // its container object. Any other command, the '*' comment line included, names nothing here.
    switch (reset.command) {
      case 'D':
      case 'R': argument(reset.argument1, 'r', "room"); break;
      case 'E':
      case 'G': argument(reset.argument1, 'o', "object"); break;
      case 'M':
        argument(reset.argument1, 'm', "mobile");
        argument(reset.argument3, 'r', "room");
        break;
      case 'O':
        argument(reset.argument1, 'o', "object");
        argument(reset.argument3, 'r', "room");
        break;
      case 'P':
        argument(reset.argument1, 'o', "object");
        argument(reset.argument3, 'o', "container");
        break;
      default: break;
    }
  }
  for (auto& shop : doc.shops)
    if (int to = target('m', shop.keeper); to >= 0)
      visit(shop, shop.keeper, to, [&] { return format("shop %d", shop.keeper); },
            [&] { return format("shopkeeper #%d", shop.keeper); });
  // The type library decides, per item type, which value slots name a room or an object.
  TLibrary& library = doc.app().library();
  for (auto& object : doc.objects) {
    for (int i = 0; i < kObjectValueCount; ++i) {
      int32_t number = 0;
      // Values are text: only plain decimals from 1 to 32767 are looked at, so empty, negative,
      // zero or non-numeric values are passed over.
      if (!parse_plain_decimal(object.values[i], number) || number <= 0 || number > 32767) continue;
      const ValueTarget names = value_target(object, i, library);
      // Value targets other than Room and Object are not vnum references this walk follows.
      const char kind = names == ValueTarget::Room ? 'r' : names == ValueTarget::Object ? 'o' : 0;
      if (!kind) continue;
      // The field handed over is the value text itself, which update_references writes back as
      // decimal text.
      if (int to = target(kind, number); to >= 0)
        visit(object, object.values[i], to, [&] { return format("object #%d", object.vnum); },
              [&, i, kind, number] { return format("value %d names %s #%d", i, kind == 'r' ? "room" : "object", number); });
    }
  }
}

}  // namespace

VnumMoves renumber_moves(const TAreaDocument& doc, int first_vnum, RenumberMode mode) {
  VnumMoves moves;
  // KeepGaps shifts every vnum by the same offset. Example: a span starting at 3000 and first_vnum
  // 5000 give offset 2000, so 3005 goes to 5005.
  const int offset = first_vnum - doc.vnum_span().first;
  auto plan = [&](const auto& list, std::unordered_map<int, int>& map) {
    // Each kind starts its own count at first_vnum. Outside KeepGaps, records take consecutive
    // numbers in list order, so rooms 3000, 3005, 3010 go to 5000, 5001, 5002 and the gaps close.
    int next = first_vnum;
    for (const auto& record : list) {
      const int to = mode == RenumberMode::KeepGaps ? record.vnum + offset : next++;
      map.emplace(record.vnum, to);  // the first record of a vnum is the one found
    }
  };
  plan(doc.rooms, moves.rooms);
  plan(doc.objects, moves.objects);
  plan(doc.mobiles, moves.mobiles);
  // A vnum that stays where it is breaks nothing.
  for (auto* map : {&moves.rooms, &moves.objects, &moves.mobiles})
    std::erase_if(*map, [](const auto& move) { return move.first == move.second; });
  return moves;
}

std::vector<OutsideReference> references_into(const TAreaDocument& other, const VnumMoves& moves) {
  std::vector<OutsideReference> found;
  // The visitor ignores record, field and target. Each reference adds one entry, in walk order:
  // room exits, then resets, then shops, then object values.
  visit_references(other, moves, [&](const auto&, const auto&, int, auto label, auto text) {
    found.push_back({label(), text()});
  });
  return found;
}

std::vector<AreaReferences> world_references_into(const TAreaDocument& doc, const VnumMoves& moves,
                                                  const std::vector<OpenArea>& open, const ListedAreas* list) {
  std::vector<AreaReferences> found;
  // An area with no references adds nothing, so every entry of the result has at least one
  // reference.
  auto look_at = [&](const TAreaDocument& other, const std::string& path, const std::string& file) {
    std::vector<OutsideReference> references = references_into(other, moves);
    if (!references.empty()) found.push_back({path, file, std::move(references)});
  };
  // Holds the canonical path of every open document, the renumbered one included. A listed area
  // that is open, or that is the renumbered file, is therefore not scanned again from the list.
  std::vector<std::string> seen;
  for (const auto& [other, canonical] : open) {
    seen.push_back(canonical);
    // The renumbered document is skipped; its own references are not handled here.
    if (other != &doc) look_at(*other, other->path(), other->title());
  }
  // Without a list only open documents are scanned. Listed areas with no loaded document are
  // skipped, and the file name comes from the path.
  if (list)
    for (const ListedAreas::Area& area : list->areas())
      if (area.doc && std::find(seen.begin(), seen.end(), area.canonical) == seen.end())
        look_at(*area.doc, area.path, std::string(file_name_of(area.path)));
  return found;
}

std::string broken_references_question(const std::vector<AreaReferences>& found) {
  constexpr size_t kLinesShown = 12;
  size_t total = 0;
  for (const AreaReferences& area : found) total += area.references.size();
  // Example: 3 references in one area read "3 references from 1 other area name vnums the renumber
  // moves:".
  std::string text = total == 1 ? "1 reference from another area names a vnum the renumber moves:\n\n"
                                : format("%zu references from %zu other area%s name vnums the renumber moves:\n\n",
                                         total, found.size(), found.size() == 1 ? "" : "s");
  size_t shown = 0;
  for (const AreaReferences& area : found)
    for (const OutsideReference& reference : area.references)
      if (shown++ < kLinesShown)
        text += area.file + ": " + reference.record + ": " + reference.text + "\n";
  if (total > kLinesShown) text += format("... and %zu more\n", total - kLinesShown);
  text += "\nAfter the renumber they would name nothing, and the world would not boot. Update them too? "
          "Their areas are opened as changed documents; nothing is written until you save them.";
  return text;
}

int update_references(TAreaDocument& other, const VnumMoves& moves) {
  int count = 0;
  {
    // The braces end the step before notify_revert runs, so the notice comes after the whole step
    // is recorded.
    EditStep step(other, "Update References");
    // The history keeps each reference's earlier value, not whole records.
    visit_references(other, moves, [&](TMercObj& record, auto& field, int to, auto, auto) {
      // Object values are SharedText and get the new vnum as decimal text. Every other field
      // visited (exit destination, exit key, reset argument, shopkeeper) gets it as int16_t.
      if constexpr (std::is_same_v<std::decay_t<decltype(field)>, SharedText>)
        other.history().change_field(record, field, std::to_string(to));
      else
        other.history().change_field(record, field, int16_t(to));
      ++count;
    });
    // An update that finds nothing leaves the document unchanged and not marked dirty.
    if (count > 0) other.set_dirty();
  }
  if (count > 0) other.notify_revert();
  return count;
}

}  // namespace brg
