#include "core/io/write/output.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"

namespace brg {
namespace {

// The codes 1 to 8 of the Merc family: 1 for a door, plus 1 when
// pick-proof, 2 when bash-proof, 4 when no pass door.
int merc_family_lock_code(AreaFormat format, int16_t flags) {
  if (!(flags & kExitDoor)) return 0;
  // The Merc 2.x server turns any code above 2 into no door at all.
  if (dialect(format).two_lock_codes) return (flags & kExitPickProof) ? 2 : 1;
  int code = 1;
  if (flags & kExitPickProof) code += 1;
  if (flags & kExitBashProof) code += 2;
  if (flags & kExitNoPass) code += 4;
  return code;
}

// The four ROM codes have no place for bash-proof: it is left out, and the
// door keeps its pick-proof and no-pass bits.
int rom_lock_code(int16_t flags) {
  if (!(flags & kExitDoor)) return 0;
  int code = 1;
  if (flags & kExitPickProof) code += 1;
  if (flags & kExitNoPass) code += 2;
  return code;
}

void write_exit(std::string& out, int direction, const TExit& exit, int code) {
  out += 'D';
  put_number(out, direction);
  out += kEol;
  put_string(out, exit.description);
  put_string(out, exit.keyword);
  put_number(out, code);
  out += ' ';
  put_number(out, exit.key);
  out += ' ';
  put_number(out, exit.to_vnum);
  out += kEol;
}

void write_extra_descrs(std::string& out, const TRoom& room) {
  for (const TExtraDescr& extra : room.extra_descrs) {
    out += "E\r\n";
    put_string(out, extra.keyword);
    put_string(out, extra.description);
  }
}

void write_clan_and_owner(std::string& out, const TRoom& room) {
  if (!room.clan.empty()) {
    out += "C ";
    put_string(out, room.clan);
  }
  if (!room.owner.empty()) {
    out += "O ";
    put_string(out, room.owner);
  }
}

void write_rates(std::string& out, const TRoom& room) {
  bool heal = room.heal_rate != 100, mana = room.mana_rate != 100;
  if (heal) {
    out += "H ";
    put_number(out, room.heal_rate);
  }
  if (heal && mana) out += ' ';
  if (mana) {
    out += "M ";
    put_number(out, room.mana_rate);
  }
  if (heal || mana) out += kEol;
}

// "#vnum", the name, the description and the area number that opens the
// flags line, alike in every form.
void write_room_head(std::string& out, TRoom& room) {
  out += '#';
  put_number(out, room.vnum);
  out += kEol;
  put_string(out, room.name);
  put_trimmed(out, room.description);
  out += "0 ";
}

// One room; `rom24` adds the ROM lines and uses the letter form and the ROM
// lock codes.
void write_room_entry(WriteContext& ctx, TRoom& room, bool rom24) {
  std::string& out = ctx.out;
  write_room_head(out, room);
  put_flags(out, room.room_flags, rom24);
  out += ' ';
  put_number(out, room.sector);
  out += kEol;
  if (rom24) write_rates(out, room);
  for (int d = 0; d < kDirectionCount; ++d) {
    if (!room.exit_present[d]) continue;
    const TExit& exit = room.exits[d];
    write_exit(out, d, exit, lock_code(ctx.format, exit.exit_flags, rom24));
  }
  write_extra_descrs(out, room);
  if (rom24) write_clan_and_owner(out, room);
  out += "S\r\n";
}

// The OLC form: flags as one decimal number, extra descriptions before the
// exits, both rates on one line. Doors keep their door bit whether a reset
// closes them or not (the server's saver drops it from open doors).
void write_olc_room(WriteContext& ctx, TRoom& room) {
  std::string& out = ctx.out;
  write_room_head(out, room);
  put_number(out, room.room_flags & kWrittenFlagBits);
  out += ' ';
  put_number(out, room.sector);
  out += kEol;
  write_extra_descrs(out, room);
  for (int d = 0; d < kDirectionCount; ++d) {
    if (!room.exit_present[d]) continue;
    const TExit& exit = room.exits[d];
    write_exit(out, d, exit, rom_lock_code(exit.exit_flags));
  }
  if (room.mana_rate != 100 || room.heal_rate != 100) {
    out += "M ";
    put_number(out, room.mana_rate);
    out += " H ";
    put_number(out, room.heal_rate);
    out += kEol;
  }
  write_clan_and_owner(out, room);
  out += "S\r\n";
}

}  // namespace

int lock_code(AreaFormat format, int16_t exit_flags, bool rom24_room) {
  return rom24_room ? rom_lock_code(exit_flags) : merc_family_lock_code(format, exit_flags);
}

void write_room(WriteContext& ctx, TRoom& room) {
  spill_output(ctx);
  if (dialect(ctx.format).olc_form)
    write_olc_room(ctx, room);
  else
    write_room_entry(ctx, room, dialect(ctx.format).rom24_layout);
}

void write_room_merc_family(WriteContext& ctx, TRoom& room) { write_room_entry(ctx, room, false); }

void write_rooms_section(WriteContext& ctx) {
  ctx.out += "#ROOMS\r\n";
  for (TRoom& room : ctx.doc.rooms) write_room(ctx, room);
  ctx.out += "#0\r\n\r\n\r\n";
}

}  // namespace brg
