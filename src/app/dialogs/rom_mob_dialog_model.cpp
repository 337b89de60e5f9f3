/*
 * Parses, prints and describes the values behind the ROM mobile dialogs without touching any
 * widget. parse_dice turns "NdS+B" text into a Dice, using trimmed to drop surrounding blanks and
 * digits to read each bounded number, and dice_text prints a Dice in a form parse_dice reads back.
 * The remaining functions hand out fixed tables: damage nouns, the assist, act and off check
 * boxes, the damage class rows and the parts/form groups. Each table is a function-local static,
 * so it is built on first use and the same reference is returned from then on.
 */
#include "app/dialogs/rom_mob_dialog_model.h"

#include <cctype>

#include "core/model/text_util.h"

namespace brg::app::rom_mob_rules {
namespace {

// Reads the digits at `at`; nothing when there is none or the number
// passes `limit`.
std::optional<int64_t> digits(std::string_view text, size_t& at, int64_t limit) {
  // The start is kept so that a position with no digit at all can be told apart from a valid "0".
  const size_t start = at;
  int64_t value = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    value = value * 10 + (text[at] - '0');
    // The limit is checked after every digit, so value never grows far past it and cannot overflow
    // int64. With limit 32767, "40000" is refused on its fifth digit.
    if (value > limit) return std::nullopt;
    ++at;
  }
  // On any refusal `at` may already have moved; every caller gives up on the whole text at that
  // point, so the position is not reused.
  if (at == start) return std::nullopt;
  return value;
}

// Blanks at both ends are dropped, so " 2d6+3 " parses like "2d6+3"; blanks inside the text are
// not skipped and make parse_dice refuse it.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

// The same sentence is used for every dice field; only the field name and the limit change.
std::string dice_refusal(const char* name, int32_t limit) {
  return format("%s must be written as NdS+B (for example 2d6+3, 2d6-1 or 2d6), each number up to %d.", name,
                limit);
}

// Trace of "2d6+3": digits reads 2 and stops at 'd', the 'd' is skipped, 6 is read as the size,
// '+' is seen, and 3 is read as the bonus with `at` now at the end, giving {2, 6, 3}.
std::optional<Dice> parse_dice(std::string_view text, int32_t limit) {
  text = trimmed(text);
  size_t at = 0;
  Dice dice;
  // A leading 'd' or 'D' leaves number at its default 0, so "d8" parses as {0, 8, 0}.
  if (at < text.size() && text[at] != 'd' && text[at] != 'D') {
    auto number = digits(text, at, limit);
    if (!number) return std::nullopt;
    dice.number = int32_t(*number);
  }
  // Without a 'd' after the number, as in "26" or "", the text is refused.
  if (at >= text.size() || (text[at] != 'd' && text[at] != 'D')) return std::nullopt;
  ++at;
  auto size = digits(text, at, limit);
  // The size is required: "2d" and "2d+3" are refused.
  if (!size) return std::nullopt;
  dice.size = int32_t(*size);
  // Nothing after the size means bonus 0, so "2d6" gives {2, 6, 0}.
  if (at == text.size()) return dice;
  bool negative = false;
  if (text[at] == '+') {
    ++at;
    // The "+-" form is what dice_text prints for a negative bonus, so "2d6+-1" reads as bonus -1,
    // the same as "2d6-1".
    if (at < text.size() && text[at] == '-') {
      negative = true;
      ++at;
    }
  } else if (text[at] == '-') {
    negative = true;
    ++at;
  } else {
    return std::nullopt;
  }
  // A negative bonus may be one larger in size than the limit, so with limit 32767 the bonus can
  // reach -32768 but only +32767. A sign with no digits after it, as in "2d6+" or "2d6-", is
  // refused here.
  auto bonus = digits(text, at, negative ? int64_t(limit) + 1 : limit);
  // Anything left after the bonus, such as "2d6+3x", refuses the whole text.
  if (!bonus || at != text.size()) return std::nullopt;
  dice.bonus = int32_t(negative ? -*bonus : *bonus);
  return dice;
}

// The bonus always follows a '+', so {2, 6, -1} prints as "2d6+-1", which parse_dice accepts.
std::string dice_text(const Dice& dice) { return format("%dd%d+%d", dice.number, dice.size, dice.bonus); }

// The list order matters: the position of a noun in this vector is its index in the type list.
const std::vector<const char*>& damage_nouns() {
  static const std::vector<const char*> nouns = {
      "none",   "slice",  "stab",   "slash",  "whip",    "claw",   "blast",   "pound",   "crush",  "grep",
      "bite",   "pierce", "suction", "beating", "digestion", "charge", "slap",  "punch",   "wrath",  "magic",
      "divine", "cleave", "scratch", "peck",  "peckb",   "chop",   "sting",   "smash",   "shbite", "flbite",
      "frbite", "acbite", "chomp",  "drain",  "thrust",  "slime",  "shock",   "thwack",  "flame",  "chill"};
  return nouns;
}

// All three box tables pair a label with its bit mask; assist and off boxes are both read from
// off_flags, so their masks share one field.
const std::vector<BitBox>& assist_boxes() {
  static const std::vector<BitBox> boxes = {{"All", 32768},     {"Align", 65536},  {"Race", 131072},
                                            {"Players", 262144}, {"Guard", 524288}, {"VNum", 1048576}};
  return boxes;
}

const std::vector<BitBox>& act_boxes() {
  static const std::vector<BitBox> boxes = {
      {"Undead", 16384},     {"Cleric", 65536},     {"Mage", 131072},        {"Thief", 262144},
      {"Warrior", 524288},   {"No Align", 1048576}, {"No Purge", 2097152},   {"Is Healer", 67108864},
      {"Gain", 134217728},   {"Update", 268435456}, {"Is Changer", 536870912}};
  return boxes;
}

const std::vector<BitBox>& off_boxes() {
  static const std::vector<BitBox> boxes = {
      {"Area Attack", 1}, {"Backstab", 2}, {"Bash", 4},       {"Berserk", 8},   {"Disarm", 16},
      {"Dodge", 32},      {"Fade", 64},    {"Fast", 128},     {"Kick", 256},    {"Kick Dirt", 512},
      {"Parry", 1024},    {"Rescue", 2048}, {"Tail", 4096},   {"Trip", 8192},   {"Crush", 16384}};
  return boxes;
}

// A mask counts as checked only when every bit in it is set; a partly set mask reads as unchecked.
bool box_checked(uint32_t flags, uint32_t bits) { return (flags & bits) == bits; }

// Checking ORs the mask in and unchecking clears it, and no other bit of flags changes.
uint32_t with_box(uint32_t flags, uint32_t bits, bool checked) { return checked ? flags | bits : flags & ~bits; }

const std::vector<DamageClassRow>& damage_class_rows() {
  // "Imm" runs from Summon to Light, "Res" from Charm to Light, "Vuln" from
  // Magic to Iron.
  static const std::vector<DamageClassRow> rows = [] {
    // Each label is paired with its bit number. The numbers skip from 18 to 23, and the column
    // tests below depend only on the number.
    const std::pair<const char*, int> names[] = {
        {"Summon:", 0},    {"Charm:", 1},    {"Magic:", 2},    {"Weapon:", 3},      {"Bash:", 4},
        {"Pierce:", 5},    {"Slash:", 6},    {"Fire:", 7},     {"Cold:", 8},        {"Lightning:", 9},
        {"Acid:", 10},     {"Poison:", 11},  {"Negative:", 12}, {"Holy:", 13},      {"Energy:", 14},
        {"Mental:", 15},   {"Disease:", 16}, {"Drowning:", 17}, {"Light:", 18},     {"Wood:", 23},
        {"Silver:", 24},   {"Iron:", 25}};
    std::vector<DamageClassRow> out;
    // Imm is given for bits 0 to 18, Res for 1 to 18 and Vuln for 2 and up. So Summon (0) gets
    // only Imm, Charm (1) gets Imm and Res, Magic (2) gets all three, and Wood (23) gets only
    // Vuln.
    for (const auto& [label, bit] : names)
      out.push_back({label, bit, bit <= 18, bit >= 1 && bit <= 18, bit >= 2});
    return out;
  }();
  return rows;
}

// The first three groups have on_parts false and so write the form field; the last two write the
// parts field. Box bit numbers are not in label order, so a box's place in its group does not tell
// its bit.
const std::vector<BitGroup>& parts_form_groups() {
  static const std::vector<BitGroup> groups = {
      {" Body &Form ", false, {{"Edible", 0}, {"Poison", 1}, {"Magical", 2}, {"Inst Decay", 3}, {"Other", 4}}},
      {" A&ctual Form ",
       false,
       {{"Animal", 6}, {"Sentient", 7}, {"Undead", 8}, {"Construct", 9}, {"Mist", 10}, {"Intangible", 11}}},
      {" Ac&tual Form ",
       false,
       {{"Biped", 12}, {"Centaur", 13}, {"Insect", 14}, {"Spider", 15}, {"Fish", 27}, {"Worm", 17},
        {"Blob", 18}, {"Mammal", 21}, {"Bird", 22}, {"Reptile", 23}, {"Snake", 24}, {"Dragon", 25},
        {"Amphibian", 26}, {"Crustacean", 16}, {"Cold Blood", 28}}},
      {" &Parts ",
       true,
       {{"Head", 0}, {"Arms", 1}, {"Legs", 2}, {"Heart", 3}, {"Brains", 4}, {"Guts", 5}, {"Hands", 6},
        {"Feet", 7}, {"Fingers", 8}, {"Ear", 9}, {"Tentacles", 13}, {"Long Tongue", 11}, {"Eyestalks", 12},
        {"Eye", 10}, {"Fins", 14}, {"Wings", 15}, {"Tail", 16}}},
      {"(combat)", true, {{"Claws", 20}, {"Fangs", 21}, {"Horns", 22}, {"Scales", 23}, {"Tusks", 24}}},
  };
  return groups;
}

}  // namespace brg::app::rom_mob_rules
