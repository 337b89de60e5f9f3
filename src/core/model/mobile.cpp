/*
 * Gives a mobile record its copying, comparison and list text. Copy construction and assignment
 * pass doc and vnum to the TVNumObj base and every other field through copy_fields, leaving shop
 * alone so that each record keeps its own link. operator== compares the fields an edit changes and
 * skips vnum, shop, mobprogs and triggers. describe builds the list line from vnum, affect flags
 * and alignment; append_texts adds the mobile's texts for a text dump.
 */
#include "core/model/mobile.h"

#include "core/model/text_util.h"

namespace brg {

// The base copies doc and vnum; new_vnum starts at 0 and shop at nullptr from the member defaults.
TMobile::TMobile(const TMobile& other) : TVNumObj(other) { copy_fields(other); }

TMobile& TMobile::operator=(const TMobile& other) {
  // Self-assignment does nothing; otherwise this record's shop and new_vnum are left as they were.
  if (this != &other) {
    TVNumObj::operator=(other);
    copy_fields(other);
  }
  return *this;
}

// Everything but the vnum (copied by the base) and the shop link, which
// belongs to the record in the document.
void TMobile::copy_fields(const TMobile& o) {
  spec_fun = o.spec_fun;
  spec_comment = o.spec_comment;
  name = o.name;
  short_descr = o.short_descr;
  long_descr = o.long_descr;
  look_descr = o.look_descr;
  sex = o.sex;
  level = o.level;
  act_flags = o.act_flags;
  affect_flags = o.affect_flags;
  alignment = o.alignment;
  hitroll = o.hitroll;
  armor = o.armor;
  hit_number = o.hit_number;
  hit_size = o.hit_size;
  hit_bonus = o.hit_bonus;
  dam_number = o.dam_number;
  dam_size = o.dam_size;
  dam_bonus = o.dam_bonus;
  gold = o.gold;
  mobprogs = o.mobprogs;
  triggers = o.triggers;
  mana_number = o.mana_number;
  mana_size = o.mana_size;
  mana_bonus = o.mana_bonus;
  ac_pierce = o.ac_pierce;
  ac_bash = o.ac_bash;
  ac_slash = o.ac_slash;
  ac_exotic = o.ac_exotic;
  dam_type = o.dam_type;
  off_flags = o.off_flags;
  imm_flags = o.imm_flags;
  res_flags = o.res_flags;
  vuln_flags = o.vuln_flags;
  start_pos = o.start_pos;
  default_pos = o.default_pos;
  race = o.race;
  form = o.form;
  parts = o.parts;
  size = o.size;
  material = o.material;
  group = o.group;
  dam_type_name = o.dam_type_name;
  race_name = o.race_name;
  flag_strips = o.flag_strips;
}

// mobprogs and triggers are not compared, though flag_strips are: two mobiles differing only in
// their programs compare equal.
bool TMobile::operator==(const TMobile& o) const {
  return spec_fun == o.spec_fun && spec_comment == o.spec_comment && name == o.name &&
         short_descr == o.short_descr && long_descr == o.long_descr && look_descr == o.look_descr &&
         sex == o.sex && level == o.level && act_flags == o.act_flags && affect_flags == o.affect_flags &&
         alignment == o.alignment && hitroll == o.hitroll && armor == o.armor && hit_number == o.hit_number &&
         hit_size == o.hit_size && hit_bonus == o.hit_bonus && dam_number == o.dam_number &&
         dam_size == o.dam_size && dam_bonus == o.dam_bonus && gold == o.gold &&
         mana_number == o.mana_number && mana_size == o.mana_size && mana_bonus == o.mana_bonus &&
         ac_pierce == o.ac_pierce && ac_bash == o.ac_bash && ac_slash == o.ac_slash &&
         ac_exotic == o.ac_exotic && dam_type == o.dam_type && off_flags == o.off_flags &&
         imm_flags == o.imm_flags && res_flags == o.res_flags && vuln_flags == o.vuln_flags &&
         start_pos == o.start_pos && default_pos == o.default_pos && race == o.race && form == o.form &&
         parts == o.parts && size == o.size && material == o.material && group == o.group &&
         dam_type_name == o.dam_type_name && race_name == o.race_name && flag_strips == o.flag_strips;
}

// Tags come in this fixed order. Example: vnum 3001, invisible, alignment -500 gives "#3001:
// (Invis) (Red Aura) " followed by short_descr.
std::string TMobile::describe() const {
  std::string line = format("#%d: ", vnum);
  if (affect_flags & kAffInvisible) line += "(Invis) ";
  if (affect_flags & kAffHide) line += "(Hide) ";
  if (affect_flags & kAffPassDoor) line += "(Translucent) ";
  if (affect_flags & kAffFaerieFire) line += "(Pink Aura) ";
  // Alignment from -349 to 349 adds no aura tag.
  if (alignment < -349) line += "(Red Aura) ";
  if (alignment >= 350) line += "(Blue Aura) ";
  if (affect_flags & kAffDetectGood) line += "(White Aura) ";
  line += short_descr;
  return line;
}

// Look text, CR LF, long text, then CR LF twice; name and short_descr are not included.
void TMobile::append_texts(std::string& out) const {
  out += look_descr;
  out += "\r\n";
  out += long_descr;
  out += "\r\n\r\n";
}

}  // namespace brg
