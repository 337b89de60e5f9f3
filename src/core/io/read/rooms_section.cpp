/*
 * Reads the #ROOMS section: for each record its vnum, name, description, flags and sector, then
 * the lines up to S, which add doors, extra descriptions and the ROM heal rate, mana rate, clan
 * and owner. A room joins the document only after its whole record is read, so a load error thrown
 * midway leaves no partial room in `rooms`; its unique_ptr frees it. Doors turn their locks value
 * into exit flags by the dialect passed in.
 */
#include <memory>

#include "core/io/read/section_readers.h"

namespace brg {
namespace {

// D<dir> description~ keyword~ locks key to-vnum
void read_door(LoadContext& ctx, TRoom& room, AreaFormat layout) {
  // The direction indexes the room's exit arrays, so it is checked first. A second D for the same
  // direction overwrites the first.
  int16_t direction = read_number16(ctx, "Reading door number");
  if (direction < 0 || direction >= kDirectionCount)
    load_error(ctx, "Reading exit", format("Room vnum #%d has bad door number", room.vnum));
  room.exit_present[direction] = 1;
  TExit& exit = room.exits[direction];
  exit.description = read_string(ctx, "Reading exit description");
  exit.keyword = read_string(ctx, "Reading exit keyword");
  exit.exit_flags = 0;
  // Read in file order before key and target, and converted to flags only after them.
  int32_t locks = read_number(ctx, "Reading 'locks' value");
  exit.key = read_number16(ctx, "Reading door key vnum");
  exit.to_vnum = read_number16(ctx, "Reading exit 'to room'");
  exit.exit_flags = exit_flags_from_locks(layout, locks);
}

// D, E and the ROM extras H, M, C, O, until S or s.
void read_room_extras(LoadContext& ctx, TRoom& room, AreaFormat layout) {
  for (;;) {
    int c = skip_blanks(ctx);
    switch (c) {
      case 'S':
      case 's':
        return;
      // H and M may repeat, the last value winning; C and O may appear once.
      case 'H':
        room.heal_rate = read_number16(ctx, "Reading ROM heal rate");
        break;
      case 'M':
        room.mana_rate = read_number16(ctx, "Reading ROM mana rate");
        break;
      case 'C':
        if (!room.clan.empty()) load_error(ctx, "Reading rooms", "Multiple ROM clan names");
        room.clan = read_string(ctx, "Reading ROM clan name");
        break;
      case 'O':
        if (!room.owner.empty()) load_error(ctx, "Reading room", "Duplicate owner (ROM)");
        room.owner = read_string(ctx, "Reading owner (ROM)");
        break;
      case 'D':
        read_door(ctx, room, layout);
        break;
      case 'E': {
        TExtraDescr extra;
        extra.keyword = read_string(ctx, "Reading room extra description keyword");
        extra.description = read_string(ctx, "Reading room extra description");
        room.extra_descrs.push_back(std::move(extra));
        break;
      }
      // The end of the file also lands here, reported with an empty character.
      default:
        load_error(ctx, "Loading room extras and doors",
                   format("Vnum #%d has a flag that is not D, E, or S, or ROM flags H, M, C, or O: %s", room.vnum,
                          char_text(c).c_str()));
    }
  }
}

}  // namespace

// #<vnum> name~ description~ area flags sector, extras, S; until #0.
void read_rooms_section(LoadContext& ctx, AreaFormat layout) {
  TAreaDocument& doc = ctx.doc;
  if (doc.name.empty() && !ctx.olc_header)
    load_error(ctx, "Reading #ROOMS", "There must be an #AREA section before the #ROOMS section");
  for (;;) {
    if (skip_blanks(ctx) != '#') load_error(ctx, "Looking for a room", "Room did not begin with # character");
    int16_t vnum = read_number16(ctx, "Reading room VNUM");
    // A vnum of 0 (#0) ends the section.
    if (vnum == 0) return;
    // Checked against the rooms appended so far, which covers every earlier room of this section.
    if (doc.find_room(vnum)) load_error(ctx, "Reading rooms", format("Room vnum #%d duplicated", vnum));

    auto room = std::make_unique<TRoom>(&doc);
    room->vnum = vnum;
    room->name = read_string(ctx, "Reading room name");
    room->description = read_string(ctx, "Reading room description");
    // The area number is read and dropped.
    read_number(ctx, "Ignoring room area number");
    room->room_flags = dialect(layout).letter_flags ? read_flags(ctx, "Reading room flags")
                                                    : uint32_t(read_number(ctx, "Reading room flags"));
    room->sector = read_number16(ctx, "Reading room sector type");
    // Cleared before the extras so that only this room's D lines mark exits present.
    room->exit_present.fill(0);
    read_room_extras(ctx, *room, layout);

    // Example: with all three hints at -1, room 3001 sets the room, object and mobile hints to
    // 3001; a later room 3000 changes nothing, and 3050 raises only the room hint.
    note_vnum(doc.next_room_vnum, doc.next_obj_vnum, doc.next_mob_vnum, vnum);
    // The name becomes the last success a load report shows, cut to 63 characters.
    note_success(ctx, room->name);
    doc.rooms.append(std::move(room));
  }
}

}  // namespace brg
