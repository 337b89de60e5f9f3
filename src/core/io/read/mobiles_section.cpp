#include <memory>

#include "core/io/read/section_readers.h"
#include "core/model/mobile_tables.h"

namespace brg {
namespace {

struct Dice {
  int32_t number = 0;
  int32_t size = 0;
  int32_t bonus = 0;
};

// N d S + B; any character stands in the places of 'd' and '+'.
Dice read_dice(LoadContext& ctx, const char* number_operation, const char* size_operation,
               const char* bonus_operation) {
  Dice dice;
  dice.number = read_number(ctx, number_operation);
  skip_blanks(ctx);
  dice.size = read_number(ctx, size_operation);
  skip_blanks(ctx);
  dice.bonus = read_number(ctx, bonus_operation);
  return dice;
}

void read_hit_dice(LoadContext& ctx, TMobile& mobile) {
  Dice hit = read_dice(ctx, "Reading mobile hit dice", "Reading mobile hit dice size", "Reading mobile hit point bonus");
  mobile.hit_number = hit.number;
  mobile.hit_size = hit.size;
  mobile.hit_bonus = hit.bonus;
}

void read_mana_dice(LoadContext& ctx, TMobile& mobile) {
  Dice mana = read_dice(ctx, "Reading mobile mana dice", "Reading mobile mana dice size", "Reading mobile mana bonus");
  mobile.mana_number = cut16(mana.number);
  mobile.mana_size = cut16(mana.size);
  mobile.mana_bonus = cut16(mana.bonus);
}

void read_damage_dice(LoadContext& ctx, TMobile& mobile) {
  Dice damage =
      read_dice(ctx, "Reading mobile damage dice", "Reading mobile damage dice size", "Reading mobile damage bonus");
  mobile.dam_number = damage.number;
  mobile.dam_size = damage.size;
  mobile.dam_bonus = damage.bonus;
}

// The four texts, with the long description's first letter raised and its
// trailing control bytes dropped, and the look description's first letter
// raised. Bytes above 127 are letters of the text (Latin-1 areas), not
// control bytes: an accented last letter stays.
void read_texts(LoadContext& ctx, TMobile& mobile) {
  mobile.name = read_string(ctx, "Reading mobile name");
  mobile.short_descr = read_string(ctx, "Reading mobile short descr");
  std::string long_descr = read_string(ctx, "Reading mobile long descr");
  if (!long_descr.empty()) {
    long_descr[0] = ascii_upper(long_descr[0]);
    while (!long_descr.empty() && static_cast<unsigned char>(long_descr.back()) < 32) long_descr.pop_back();
  }
  mobile.long_descr = long_descr;
  mobile.look_descr = with_first_letter(read_string(ctx, "Reading mobile LOOK descr"), ascii_upper);
}

void read_rom_flag_sets(LoadContext& ctx, TMobile& mobile, const RomRace& race) {
  mobile.off_flags = read_flags(ctx, "Reading mobile off flags") | race.off;
  mobile.imm_flags = read_flags(ctx, "Reading mobile imm flags") | race.imm;
  mobile.res_flags = read_flags(ctx, "Reading mobile res flags") | race.res;
  mobile.vuln_flags = read_flags(ctx, "Reading mobile vuln flags") | race.vuln;
}

void read_form_and_parts(LoadContext& ctx, TMobile& mobile, const RomRace& race) {
  mobile.form = read_flags(ctx, "Reading mobile form") | race.form;
  mobile.parts = read_flags(ctx, "Reading mobile parts") | race.parts;
}

// ROM 2.3 armor classes are written in tenths.
int16_t read_rom23_armor_class(LoadContext& ctx, const char* operation) {
  return cut16(static_cast<int32_t>(static_cast<uint32_t>(read_number(ctx, operation)) * 10u));
}

// "M trigger vnum phrase~" after the 'M': the program runs when the trigger
// fires. The trigger is matched as the server matches it.
void read_trigger_line(LoadContext& ctx, TMobile& mobile) {
  ctx.olc_form = true;
  TMobTrigger line;
  const std::string word = read_word(ctx, "Reading mobile trigger");
  const char* trigger = mob_trigger_word(mob_trigger_lookup(word));
  if (!trigger)
    load_error(ctx, "Reading mobile trigger", format("Mobile #%d has an unknown trigger: %s", mobile.vnum, word.c_str()));
  // The trigger the server finds, by its table name: "gr" is GREET.
  line.trigger = trigger;
  line.program = read_number(ctx, "Reading mobile trigger program vnum");
  line.phrase = read_string(ctx, "Reading mobile trigger phrase");
  mobile.triggers.push_back(std::move(line));
}

void read_rom24_mobile(LoadContext& ctx, TMobile& mobile) {
  read_texts(ctx, mobile);
  mobile.race_name = read_string(ctx, "Reading mobile race");
  mobile.race = int16_t(rom_race_lookup(mobile.race_name));
  const RomRace& race = rom_race(mobile.race);
  // Bit A (is a mobile) is implied and not kept.
  mobile.act_flags = (read_flags(ctx, "Reading mobile ACT flags") | race.act) & ~uint32_t(1);
  mobile.affect_flags = read_flags(ctx, "Reading mobile AFF flags") | race.affect;
  mobile.shop = nullptr;
  mobile.alignment = read_number16(ctx, "Reading mobile alignment");
  mobile.group = read_number16(ctx, "Reading ROM 2.4 <mobile group>");
  mobile.level = read_number16(ctx, "Reading mobile level");
  mobile.hitroll = read_number(ctx, "Reading mobile hit roll");
  read_hit_dice(ctx, mobile);
  read_mana_dice(ctx, mobile);
  read_damage_dice(ctx, mobile);
  mobile.dam_type_name = read_word(ctx, "Reading mobile damage type");
  mobile.ac_pierce = read_number16(ctx, "Reading mobile AC vs pierce");
  mobile.ac_bash = read_number16(ctx, "Reading mobile AC vs bash");
  mobile.ac_slash = read_number16(ctx, "Reading mobile AC vs slash");
  mobile.ac_exotic = read_number16(ctx, "Reading mobile AC vs exotic");
  read_rom_flag_sets(ctx, mobile, race);
  std::string start_pos = read_word(ctx, "Reading mobile start pos");
  std::string default_pos = read_word(ctx, "Reading mobile default pos");
  mobile.start_pos = int16_t(position_lookup(start_pos));
  mobile.default_pos = int16_t(position_lookup(default_pos));
  mobile.sex = int16_t(sex_lookup(read_word(ctx, "Reading mobile sex")));
  mobile.gold = read_number(ctx, "Reading mobile gold");
  read_form_and_parts(ctx, mobile, race);
  mobile.size = int16_t(size_lookup(read_word(ctx, "Reading mobile size")));
  mobile.material = read_word(ctx, "Reading mobile material");

  // Inline MOBprograms, F lines and OLC trigger lines, in any order.
  for (;;) {
    int c = skip_blanks(ctx);
    if (c == 'M') {
      read_trigger_line(ctx, mobile);
    } else if (c == '>') {
      put_back(ctx);
      read_inline_mobprogs(ctx, mobile);
    } else if (c == 'F') {
      TFlagStrip strip;
      strip.kind = read_word(ctx, "Skipping ROM 2.4 mobile strip type");
      strip.bits = read_flags(ctx, "Skipping ROM 2.4 mobile strip flag");
      mobile.flag_strips.push_back(std::move(strip));
    } else {
      put_back(ctx);
      return;
    }
  }
}

void read_rom23_tail(LoadContext& ctx, TMobile& mobile, const RomRace& race) {
  mobile.dam_type = read_number16(ctx, "Reading mobile damage type");
  // The noun of the number, which is what a ROM 2.4 area names.
  if (const char* noun = rom_attack_noun(mobile.dam_type)) mobile.dam_type_name = noun;
  mobile.ac_pierce = read_rom23_armor_class(ctx, "Reading mobile AC vs pierce");
  mobile.ac_bash = read_rom23_armor_class(ctx, "Reading mobile AC vs bash");
  mobile.ac_slash = read_rom23_armor_class(ctx, "Reading mobile AC vs slash");
  mobile.ac_exotic = read_rom23_armor_class(ctx, "Reading mobile AC vs exotic");
  read_rom_flag_sets(ctx, mobile, race);
  mobile.start_pos = read_number16(ctx, "Reading mobile start pos");
  mobile.default_pos = read_number16(ctx, "Reading mobile default pos");
  mobile.sex = read_number16(ctx, "Reading mobile sex");
  mobile.gold = read_number(ctx, "Reading mobile gold");
  read_form_and_parts(ctx, mobile, race);
  // The size is written as a letter and kept as its character code.
  mobile.size = int16_t(skip_blanks(ctx));
  mobile.material = read_word(ctx, "Reading mobile material");
}

void read_merc_tail(LoadContext& ctx, TMobile& mobile, const Dialect& d) {
  mobile.gold = read_number(ctx, "Skipping mobile gold amount");
  read_number(ctx, "Skipping mobile XP");
  read_number(ctx, "Skipping mobile position");
  if (d.envy2_race) {
    // The race's ability bits are not added to the act flags: the writers
    // write the act flags as they are, so a re-save would make them act bits.
    mobile.race_name = read_string(ctx, "Reading mobile race string");
    mobile.race = int16_t(envy2_race_lookup(mobile.race_name));
  } else {
    read_number(ctx, "Skipping mobile start position");
  }
  mobile.sex = read_number16(ctx, "Reading mobile sex");
}

// Merc 2.x, TFC 1.x, Envy 1.0, Envy 2.0 and ROM 2.3 records.
void read_numeric_mobile(LoadContext& ctx, TMobile& mobile, AreaFormat layout) {
  const Dialect& d = dialect(layout);
  read_texts(ctx, mobile);
  const RomRace* race = nullptr;
  if (d.rom23_layout) {
    // The race's name is kept as well, so that a ROM 2.4 area written from
    // this one names it.
    mobile.race_name = read_string(ctx, "Reading mobile race number");
    mobile.race = int16_t(rom_race_lookup(mobile.race_name));
    race = &rom_race(mobile.race);
    mobile.act_flags = read_flags(ctx, "Reading mobile ACT flags") | race->act;
    mobile.affect_flags = read_flags(ctx, "Reading mobile AFF flags") | race->affect;
  } else if (letter_flags(ctx.current)) {
    // ROM servers read the flags of #MOBOLD records with their letter reader.
    mobile.act_flags = read_old_record_flags(ctx, "Reading mobile ACT_xxx bit flags");
    mobile.affect_flags = read_old_record_flags(ctx, "Reading mobile AFF_xxx bit flags");
  } else {
    mobile.act_flags = uint32_t(read_number(ctx, "Reading mobile ACT_xxx bit flags"));
    mobile.affect_flags = uint32_t(read_number(ctx, "Reading mobile AFF_xxx bit flags"));
  }
  mobile.shop = nullptr;
  mobile.alignment = read_number16(ctx, "Reading mobile alignment");
  int letter = skip_blanks(ctx);
  mobile.level = read_number16(ctx, "Reading mobile level");
  if (letter != 'S')
    load_error(ctx, "Loading mobile",
               format("Expected S in mobile vnum #%d structure, got %s", mobile.vnum, char_text(letter).c_str()));
  mobile.hitroll = read_number(ctx, "Reading mobile hit roll");
  if (!d.rom23_layout) mobile.armor = read_number(ctx, "Reading mobile armor class");
  read_hit_dice(ctx, mobile);
  if (d.rom23_layout) read_mana_dice(ctx, mobile);
  read_damage_dice(ctx, mobile);
  if (d.rom23_layout)
    read_rom23_tail(ctx, mobile, *race);
  else
    read_merc_tail(ctx, mobile, d);

  int next = skip_blanks(ctx);
  put_back(ctx);
  if (next == '>') read_inline_mobprogs(ctx, mobile);
}

}  // namespace

// #<vnum> and a record, until #0. #MOBOLD passes Merc 2.x as the layout.
void read_mobiles_section(LoadContext& ctx, AreaFormat layout) {
  TAreaDocument& doc = ctx.doc;
  for (;;) {
    if (skip_blanks(ctx) != '#') load_error(ctx, "Looking for a mobile", "Did not find leading # symbol");
    int16_t vnum = read_number16(ctx, "Reading mobile vnum");
    if (vnum == 0) return;
    if (doc.find_mobile(vnum)) load_error(ctx, "Loading mobile", format("Two mobiles both using VNUM #%d", vnum));

    auto mobile = std::make_unique<TMobile>(&doc);
    mobile->vnum = vnum;
    if (dialect(layout).rom24_layout) {
      read_rom24_mobile(ctx, *mobile);
    } else {
      read_numeric_mobile(ctx, *mobile, layout);
      // Under ROM 2.4 bit A (is a mobile) is implied and never kept, as the
      // ROM 2.4 records do it; kept here, a save would write it, the reread
      // drop it and the next save differ.
      if (dialect(ctx.current).rom24_layout) mobile->act_flags &= ~uint32_t(1);
    }

    note_vnum(doc.next_mob_vnum, doc.next_obj_vnum, doc.next_room_vnum, vnum);
    note_success(ctx, mobile->short_descr);
    doc.mobiles.append(std::move(mobile));
  }
}

}  // namespace brg
