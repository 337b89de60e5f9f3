#include "core/io/write/output.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"
#include "core/model/mobile_tables.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

constexpr const char* kInlineWarning = "Warning: mprog file being inlined";

void write_mobprogs(WriteContext& ctx, const TMobile& mobile) {
  if (!ctx.mobprogs || mobile.mobprogs.empty()) return;
  std::string& out = ctx.out;
  for (const TMobProgData& prog : mobile.mobprogs) {
    if (!prog.file_name.empty()) ctx.ui.inform(kCaptionBRG, kInlineWarning);
    out += '>';
    out += prog.trigger;
    out += ' ';
    put_string(out, prog.argument);
    put_string(out, prog.commands);
  }
  out += "|\r\n";
}

// The four texts every entry starts with, after its vnum line.
void write_texts(std::string& out, TMobile& mobile) {
  out += '#';
  put_number(out, mobile.vnum);
  out += kEol;
  put_string(out, mobile.name);
  put_string(out, mobile.short_descr);
  // The long description is kept without its final line end.
  out += mobile.long_descr;
  out += "\r\n~\r\n";
  put_trimmed(out, mobile.look_descr);
}

// ROM 2.3 files carry ROM position numbers (4 sleeping, 5 resting,
// 6 sitting, 8 standing); the ROM 2.4 words need indexes 0 to 3.
const char* rom24_position_word(int16_t position) {
  if (const char* word = position_word(position)) return word;
  switch (position) {
    case 4: return "sleep";
    case 5: return "rest";
    case 6: return "sit";
    default: return "stand";
  }
}

const char* rom24_sex_word(int16_t sex) {
  const char* word = sex_word(sex);
  return word ? word : "none";
}

// ROM 2.3 files store the size as its letter (T S M L H G).
const char* rom24_size_word(int16_t size) {
  if (const char* word = size_word(size)) return word;
  switch (size) {
    case 'T': return "tiny";
    case 'S': return "small";
    case 'L': return "large";
    case 'H': return "huge";
    case 'G': return "giant";
    default: return "medium";
  }
}

void put_trigger_lines(std::string& out, const TMobile& mobile) {
  for (const TMobTrigger& line : mobile.triggers) {
    // The table name in capitals, which the server reads back: its own
    // saver's "SURRENDER" for surr stops the next boot.
    const char* word = mob_trigger_word(mob_trigger_lookup(line.trigger));
    out += "M ";
    out += word ? std::string_view(word) : std::string_view(line.trigger);
    out += ' ';
    put_number(out, line.program);
    out += ' ';
    put_string(out, line.phrase);
  }
}

// The classic form leaves out the bits the reader adds back from the race;
// the OLC form writes the flags as the server holds them, the race's bits
// and bit A (is a mobile) included, and the trigger lines after the F lines.
void write_rom24_entry(WriteContext& ctx, TMobile& mobile) {
  std::string& out = ctx.out;
  const bool olc = dialect(ctx.format).olc_form;
  write_texts(out, mobile);
  const std::string race_text = mobile.race_name.empty() ? "unique" : mobile.race_name;
  put_string(out, race_text);
  // The reader adds back the bits of the race it finds by this text; race 0
  // has none, so the OLC form leaves nothing out.
  const RomRace& race = rom_race(olc ? 0 : rom_race_lookup(race_text));

  put_letter_flags(out, (mobile.act_flags & ~race.act) | (olc ? 1u : 0u));
  out += ' ';
  put_letter_flags(out, mobile.affect_flags & ~race.affect);
  out += ' ';
  put_number(out, mobile.alignment);
  out += ' ';
  put_number(out, mobile.group);
  out += kEol;

  put_number(out, mobile.level);
  out += ' ';
  put_number(out, mobile.hitroll);
  out += ' ';
  put_dice(out, mobile.hit_number, mobile.hit_size, mobile.hit_bonus);
  out += ' ';
  put_dice(out, mobile.mana_number, mobile.mana_size, mobile.mana_bonus);
  out += ' ';
  put_dice(out, mobile.dam_number, mobile.dam_size, mobile.dam_bonus);
  out += ' ';
  // An empty noun would shift every later field; "none" is the server's
  // attack 0, what it falls back to for a noun it does not know.
  put_word(out, mobile.dam_type_name.empty() ? std::string_view("none") : std::string_view(mobile.dam_type_name));
  out += kEol;

  put_number(out, mobile.ac_pierce);
  out += ' ';
  put_number(out, mobile.ac_bash);
  out += ' ';
  put_number(out, mobile.ac_slash);
  out += ' ';
  put_number(out, mobile.ac_exotic);
  out += kEol;

  put_letter_flags(out, mobile.off_flags & ~race.off);
  out += ' ';
  put_letter_flags(out, mobile.imm_flags & ~race.imm);
  out += ' ';
  put_letter_flags(out, mobile.res_flags & ~race.res);
  out += ' ';
  put_letter_flags(out, mobile.vuln_flags & ~race.vuln);
  out += kEol;

  out += rom24_position_word(mobile.start_pos);
  out += ' ';
  out += rom24_position_word(mobile.default_pos);
  out += ' ';
  out += rom24_sex_word(mobile.sex);
  out += ' ';
  put_number(out, mobile.gold);
  out += kEol;

  put_letter_flags(out, mobile.form & ~race.form);
  out += ' ';
  put_letter_flags(out, mobile.parts & ~race.parts);
  out += ' ';
  out += rom24_size_word(mobile.size);
  out += ' ';
  if (!mobile.material.empty())
    put_word(out, mobile.material);
  else  // "unknown" is what the OLC server gives a mobile made in the game
    out += olc ? "unknown" : "0";
  out += kEol;

  for (const TFlagStrip& strip : mobile.flag_strips) {
    out += "F ";
    put_word(out, strip.kind);
    out += ' ';
    put_letter_flags(out, strip.bits);
    out += kEol;
  }

  if (olc)
    put_trigger_lines(out, mobile);
  else
    write_mobprogs(ctx, mobile);
}

}  // namespace

void write_mobile_merc_family(WriteContext& ctx, TMobile& mobile) {
  std::string& out = ctx.out;
  write_texts(out, mobile);

  put_decimal_flags(out, mobile.act_flags);
  out += ' ';
  put_decimal_flags(out, mobile.affect_flags);
  out += ' ';
  put_number(out, mobile.alignment);
  out += " S\r\n";

  put_number(out, mobile.level);
  out += ' ';
  put_number(out, mobile.hitroll);
  out += ' ';
  put_number(out, mobile.armor);
  out += ' ';
  put_dice(out, mobile.hit_number, mobile.hit_size, mobile.hit_bonus);
  out += ' ';
  put_dice(out, mobile.dam_number, mobile.dam_size, mobile.dam_bonus);
  out += kEol;

  // Experience is always 0.
  put_number(out, mobile.gold);
  out += " 0\r\n";

  // Both positions are 8 (standing); Envy 2.0 has its race in the second.
  out += "8 ";
  if (dialect(ctx.format).envy2_race) {
    out += mobile.race_name;
    out += "~ ";
  } else {
    out += "8 ";
  }
  // Only the ROM dialects know sex 3 (either).
  put_number(out, mobile.sex == 3 ? 0 : mobile.sex);
  out += kEol;

  write_mobprogs(ctx, mobile);
}

void write_mobile(WriteContext& ctx, TMobile& mobile) {
  spill_output(ctx);
  if (dialect(ctx.format).rom24_layout)
    write_rom24_entry(ctx, mobile);
  else
    write_mobile_merc_family(ctx, mobile);
}

void write_mobiles_section(WriteContext& ctx) {
  ctx.out += "#MOBILES\r\n";
  for (TMobile& mobile : ctx.doc.mobiles) write_mobile(ctx, mobile);
  ctx.out += "#0\r\n\r\n\r\n";
}

}  // namespace brg
