/*
 * Gives object records their ROM 2.4 item type words, their comparison and their list text. The
 * item type table maps a position to its word and back. operator== compares every field except the
 * vnum, doc and new_vnum. describe builds the list line from extra flag tags and asks the owning
 * document's dialect how to show bit 16384. append_texts adds the short and long texts and then
 * every extra description for a text dump.
 */
#include "core/model/object.h"

#include <array>

#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

// Position 0 holds "0"; numeric words fill positions without a named type.
constexpr std::array<const char*, kRom24ItemTypeCount> kRom24ItemTypes = {
    "0",      "light",     "scroll", "wand",     "staff",      "weapon",    "6",        "7",        "treasure",
    "armor",  "potion",    "11",     "furniture", "trash",     "14",        "container", "16",       "drink",
    "key",    "food",      "money",  "21",       "boat",       "npc_corpse", "pc_corpse", "fountain", "pill"};

}  // namespace

const char* rom24_item_type_word(int position) {
  return position >= 0 && position < kRom24ItemTypeCount ? kRom24ItemTypes[position] : nullptr;
}

// Exact comparison; an unknown word gives 0, the "0" entry.
int rom24_item_type_position(std::string_view word) {
  for (int i = 0; i < kRom24ItemTypeCount; ++i)
    if (word == kRom24ItemTypes[i]) return i;
  return 0;
}

bool TObject::operator==(const TObject& o) const {
  return extra_descrs == o.extra_descrs && applies == o.applies && name == o.name &&
         short_descr == o.short_descr && long_descr == o.long_descr && item_type == o.item_type &&
         extra_flags == o.extra_flags && wear_flags == o.wear_flags && reset_limit == o.reset_limit &&
         weight == o.weight && cost == o.cost && values == o.values && condition == o.condition &&
         material == o.material && level == o.level && affect_bits == o.affect_bits &&
         immune_bits == o.immune_bits && resist_bits == o.resist_bits && vuln_bits == o.vuln_bits &&
         type_name == o.type_name;
}

std::string TObject::describe() const {
  std::string line = format("#%d: ", vnum);
  if (extra_flags & kObjInvis) line += "(Invis) ";
  if (extra_flags & kObjEvil) line += "(Red Aura) ";
  if (extra_flags & kObjMagic) line += "(Magical) ";
  if (extra_flags & kObjGlow) line += "(Glowing) ";
  if (extra_flags & kObjHum) line += "(Humming) ";
  // The tag for this bit depends on the document's format. With no owning document, or where the
  // dialect gives no tag, nothing is added.
  if ((extra_flags & kObjPoisonedOrMetallic) && doc) {
    if (const char* tag = dialect(doc->format()).flag16384_tag) line += tag;
  }
  line += short_descr;
  return line;
}

// Short text and long text, each with CR LF, then the extra descriptions with their closing CR LF.
void TObject::append_texts(std::string& out) const {
  out += short_descr;
  out += "\r\n";
  out += long_descr;
  out += "\r\n";
  append_extra_texts(out, extra_descrs);
}

}  // namespace brg
