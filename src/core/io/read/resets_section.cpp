/*
 * Reads the #RESETS section into the document's reset list, one TReset per line, and ties each
 * reset to what it acts on: mobile placements gather the equipment and inventory resets after
 * them, objects get reset limits, and rooms get their mobile, object, door and randomize resets.
 * Rooms and objects are looked up by vnum among those the document already holds, so a reset
 * naming any other vnum stays in the list unlinked. Every reset, comment lines included, goes into
 * `resets` in file order, which owns it; the other links are plain pointers to those objects.
 */
#include <memory>

#include "core/io/read/section_readers.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

// A 'D' reset for a room of this area: checks it and ties it to its exit.
void link_door_reset(LoadContext& ctx, TReset& reset, TRoom& room) {
  // The door is argument2 and its state argument3; both are checked before the exit arrays are
  // indexed, which is safe because load_error throws and never returns.
  const int direction = reset.argument2;
  const int state = reset.argument3;
  // The room's line is made only for a message: most door resets need none.
  if (direction < 0 || direction >= kDirectionCount)
    load_error(ctx, "Reading D reset",
               format("%s: Door reset specifies invalid door %d.", room.describe().c_str(), direction));
  if (state < 0 || state > 2)
    load_error(ctx, "Checking for valid door position",
               format("%s: %s door is set into invalid position %d.  Make it a door?", room.describe().c_str(),
                      direction_name(direction), state));

  TExit& exit = room.exits[direction];
  // An exit that is not a door becomes one only if the user agrees, and is then also marked
  // present; otherwise the reset is still linked to the plain exit.
  if (!exit.is_door() &&
      ctx.doc.app().ui().ask_yes_no(kCaptionApp, format("%s: %s door is set into position, but isn't a door.  Make it a door?",
                                                        room.describe().c_str(), direction_name(direction)))) {
    exit.exit_flags = kExitDoor;
    room.exit_present[direction] = 1;
  }
  // The pointer stays valid after the caller moves `owned` into `resets`, since moving a
  // unique_ptr moves ownership, not the object.
  exit.door_reset = &reset;
  exit.door_state = state;
}

}  // namespace

// One reset per line until S; each 'M' starts a group that collects the
// 'E', 'G', 'C' and 'F' resets after it.
void read_resets_section(LoadContext& ctx, AreaFormat layout) {
  TAreaDocument& doc = ctx.doc;
  // An empty area name without an OLC header means no #AREA section came first.
  if (doc.name.empty() && !ctx.olc_header)
    load_error(ctx, "Loading resets", "There must be an #AREA section before the #RESETS section");
  const bool fourth_argument = dialect(layout).reset_arg4;

  // The 'M' group under way. It is appended to `mob_resets` only when the next 'M' starts or the
  // section ends, so each group already holds its E, G, C and F resets. Resets before the first
  // 'M' join no group.
  TMobReset* group = nullptr;
  for (;;) {
    int c = skip_blanks(ctx);
    if (c == 'S') break;

    std::unique_ptr<TReset> owned;
    if (c == 'M') {
      if (group) doc.mob_resets.append(group);
      auto mob_reset = std::make_unique<TMobReset>(&doc);
      group = mob_reset.get();
      owned = std::move(mob_reset);
    } else {
      owned = std::make_unique<TReset>(&doc);
    }
    TReset& reset = *owned;

    // A '*' line is kept whole as a comment reset whose command is never set, so the list keeps
    // the file's comment lines in place.
    if (c == '*') {
      reset.comment = read_to_eol(ctx);
      doc.resets.append(std::move(owned));
      continue;
    }

    reset.command = char(c);
    read_number(ctx, "Ignoring reset if-flag");
    reset.argument1 = read_number16(ctx, "Reading reset arg1");
    reset.argument2 = read_number16(ctx, "Reading reset arg2");
    // G, R, C and F carry two arguments. Example with reset_arg4: "M 0 3000 1 3001 2" gives 3000,
    // 1, 3001, 2, and "G 1 3020 5" gives 3020, 5, 0, 0; the leading 0 and 1 are the ignored
    // if-flag.
    if (c == 'G' || c == 'R' || c == 'C' || c == 'F')
      reset.argument3 = 0;
    else
      reset.argument3 = read_number16(ctx, "Reading reset arg3");
    // Without the fourth argument, argument4 keeps its constructed value.
    if (fourth_argument) reset.argument4 = (c == 'P' || c == 'M') ? read_number16(ctx, "Reading ROM reset arg4") : 0;
    reset.comment = read_to_eol(ctx);

    switch (c) {
      case 'C':
      case 'F':
        // Before any 'M', C and F resets are only kept in `resets`.
        if (group) group->inventory.push_back(&reset);
        break;
      case 'G':
        // argument2 of G and E becomes the object's reset limit; the last such reset for an object
        // wins.
        if (TObject* object = doc.find_object(reset.argument1)) object->reset_limit = reset.argument2;
        if (group) group->inventory.push_back(&reset);
        break;
      case 'E':
        if (TObject* object = doc.find_object(reset.argument1)) object->reset_limit = reset.argument2;
        if (group) group->equipment.push_back(&reset);
        break;
      case 'M':
        // argument3 is the room, which lists the whole group rather than the reset alone.
        if (TRoom* room = doc.find_room(reset.argument3)) room->room_mob_resets.push_back(group);
        break;
      case 'O':
        if (TRoom* room = doc.find_room(reset.argument3)) room->room_obj_resets.push_back(&reset);
        break;
      case 'P':
        break;
      case 'D':
        // D and R name their room in argument1.
        if (TRoom* room = doc.find_room(reset.argument1)) link_door_reset(ctx, reset, *room);
        break;
      case 'R':
        // Unlike a door direction, the exit count may equal kDirectionCount.
        if (reset.argument2 < 0 || reset.argument2 > kDirectionCount)
          load_error(ctx, "Reading R randomize reset", "R reset specifies invalid number of exits");
        if (TRoom* room = doc.find_room(reset.argument1)) room->random_reset = &reset;
        break;
      default:
        // "No" ends the load like a failure, with an empty report.
        if (!doc.app().ui().ask_yes_no(
                kCaptionApp, format("TAreaDocument::load_resets(): Unknown reset '%s'.  Try to continue?",
                                    char_text(c).c_str())))
          throw LoadFailure(std::string());
        // With "yes" the unknown reset is kept in `resets`, unlinked.
        break;
    }
    doc.resets.append(std::move(owned));
  }
  // The last group has no following 'M' to append it.
  if (group) doc.mob_resets.append(group);
}

}  // namespace brg
