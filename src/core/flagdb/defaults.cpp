/*
 * Holds the compiled-in object types, word lists and flag categories for three dialects, and picks
 * one set by area format. Each DefaultDatabase is three spans over static arrays: types with five
 * value slots, lists that pair words with numbers, and flag categories that pair names with bits.
 * A slot of kind list or flag names its category through its meaning text, so the "spell" in a
 * scroll slot points at the list called "spell" in the same database. TObjTypeLibrary copies one
 * database into its own tables when the ini store holds nothing for the dialect. Every array here
 * is constexpr, so nothing in this file changes at run time.
 */
#include "core/flagdb/defaults.h"

namespace brg {
namespace {

// An unused slot with no meaning and kind none. Save writes it as an empty v entry with no suffix.
constexpr DefaultValue kEmpty{"", kValueNone};
// P gives a slot a label but kind none, as the money slots have. No lookup is attached, and the
// value is written back without a ':' suffix.
constexpr DefaultValue P(const char* meaning) { return {meaning, kValueNone}; }
// W gives kind word. Save appends ':word', and Load reads that back as kValueWord.
constexpr DefaultValue W(const char* meaning) { return {meaning, kValueWord}; }
// L gives kind list. The meaning must equal a list category name in the same database, because
// Load reads the section named by the meaning when it meets ':list'.
constexpr DefaultValue L(const char* meaning) { return {meaning, kValueList}; }
// F gives kind flag. The meaning likewise names a flag category, such as "cont-flags" in
// kRomFlags.
constexpr DefaultValue F(const char* meaning) { return {meaning, kValueFlag}; }

// clang-format off
constexpr DefaultType kRomTypes[] = {
    {"light", 1, {kEmpty, kEmpty, W("hours"), kEmpty, kEmpty}},
    {"scroll", 2, {W("level"), L("spell"), L("spell"), L("spell"), L("spell")}},
    {"wand", 3, {W("level"), W("max-charges"), W("charges"), L("spell"), kEmpty}},
    {"staff", 4, {W("level"), W("max-charges"), W("charges"), L("spell"), kEmpty}},
    {"weapon", 5, {W("weapon-type"), W("dice"), W("dtype"), W("dam-msg"), F("weapon-flags")}},
    {"treasure", 8, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"armor", 9, {W("ac vs pierce"), W("ac vs bash"), W("ac vs slash"), W("ac vs exotic"), W("bulk")}},
    {"potion", 10, {W("level"), L("spell"), L("spell"), L("spell"), L("spell")}},
    {"clothing", 0, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"furniture", 12, {W("people"), W("weight"), F("furn-flags"), W("heal-bonus"), W("mana-bonus")}},
    {"trash", 13, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"container", 15, {W("weight-ttl"), F("cont-flags"), kEmpty, W("weight-single"), W("weight-mult")}},
    {"drink", 17, {W("max-amount"), W("curr-amount"), L("liquid"), F("drink-flags"), kEmpty}},
    {"key", 18, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"food", 19, {W("hours-full"), W("hours-not hungry"), kEmpty, W("poison-flag"), kEmpty}},
    {"money", 20, {P("silver"), P("gold"), kEmpty, kEmpty, kEmpty}},
    {"boat", 22, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"npc_corpse", 23, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"fountain", 25, {W("max-amount"), W("curr-amount"), L("liquid"), kEmpty, kEmpty}},
    {"pill", 26, {W("level"), L("spell"), L("spell"), L("spell"), L("spell")}},
    {"map", 0, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"portal", 0, {W("charges"), F("exit-flags"), F("gate-flags"), W("vnum"), kEmpty}},
    {"warp_stone", 0, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"room_key", 0, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"gem", 0, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"jewelry", 0, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"jukebox", 0, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
};

// Value 4 is always empty in the numeric dialects.
constexpr DefaultType kMercTypes[] = {
    {"light", 1, {kEmpty, kEmpty, W("hours"), kEmpty, kEmpty}},
    {"scroll", 2, {W("level"), L("spell"), L("spell"), L("spell"), kEmpty}},
    {"wand", 3, {W("level"), W("max-charges"), W("charges"), L("spell"), kEmpty}},
    {"staff", 4, {W("level"), W("max-charges"), W("charges"), L("spell"), kEmpty}},
    {"weapon", 5, {kEmpty, kEmpty, kEmpty, L("weapon-type"), kEmpty}},
    {"treasure", 8, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"armor", 9, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"potion", 10, {W("level"), L("spell"), L("spell"), L("spell"), kEmpty}},
    {"furniture", 12, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"trash", 13, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"container", 15, {W("weight-ttl"), F("cont-flags"), W("key-vnum"), kEmpty, kEmpty}},
    {"drink", 17, {W("max-amount"), W("curr-amount"), L("liquid"), F("drink-flags"), kEmpty}},
    {"key", 18, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"food", 19, {W("hours-full"), kEmpty, kEmpty, W("poison-flag"), kEmpty}},
    {"money", 20, {P("gold"), kEmpty, kEmpty, kEmpty, kEmpty}},
    {"boat", 22, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"npc_corpse", 23, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"fountain", 25, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"pill", 26, {W("level"), L("spell"), L("spell"), L("spell"), kEmpty}},
};

// Several ROM damage words share a number, and the reverse lookup keeps the first one added.
// Number 0 turns into "hit" rather than "none", and 10 turns into "bite" rather than "peck" or
// "chomp".
constexpr DefaultListItem kRomDamMsg[] = {
    {"hit", 0}, {"none", 0}, {"slice", 1}, {"stab", 2}, {"slash", 3}, {"whip", 4}, {"claw", 5},
    {"blast", 6}, {"pound", 7}, {"crush", 8}, {"grep", 9}, {"bite", 10}, {"pierce", 11},
    {"suction", 12}, {"beating", 0}, {"digestion", 0}, {"charge", 0}, {"slap", 0}, {"punch", 0},
    {"wrath", 0}, {"magic", 6}, {"divine", 6}, {"cleave", 1}, {"scratch", 5}, {"peck", 10},
    {"peckb", 10}, {"chop", 0}, {"sting", 0}, {"smash", 7}, {"shbite", 10}, {"flbite", 10},
    {"frbite", 10}, {"acbite", 10}, {"chomp", 10}, {"drain", 0}, {"thrust", 0}, {"slime", 0},
    {"shock", 0}, {"thwack", 0}, {"flame", 0}, {"chill", 0},
};

// This is the ROM "spell" list that the list-kind slots of scroll, wand, staff, potion and pill
// refer to. The table order is the display order, not the numeric order.
constexpr DefaultListItem kRomSpell[] = {
    {"acid blast", 70}, {"armor", 1}, {"bless", 3}, {"blindness", 4}, {"burning hands", 5},
    {"call lightning", 6}, {"calm", 509}, {"cancellation", 507}, {"cause critical", 63},
    {"cause light", 62}, {"cause serious", 64}, {"chain lightning", 500}, {"change sex", 82},
    {"charm person", 7}, {"chill touch", 8}, {"colour spray", 10}, {"continual light", 57},
    {"control weather", 11}, {"create food", 12}, {"create rose", 511}, {"create spring", 80},
    {"create water", 13}, {"cure blindness", 14}, {"cure critical", 15}, {"cure disease", 501},
    {"cure light", 16}, {"cure poison", 43}, {"cure serious", 61}, {"curse", 17},
    {"demonfire", 505}, {"detect evil", 18}, {"detect good", 513}, {"detect hidden", 44},
    {"detect invis", 19}, {"detect magic", 20}, {"detect poison", 21}, {"dispel evil", 22},
    {"dispel good", 512}, {"dispel magic", 59}, {"earthquake", 23}, {"enchant armor", 510},
    {"enchant weapon", 24}, {"energy drain", 25}, {"faerie fire", 72}, {"faerie fog", 73},
    {"farsight", 521}, {"fireball", 26}, {"fireproof", 523}, {"flamestrike", 65}, {"fly", 56},
    {"floating disc", 522}, {"frenzy", 504}, {"gate", 83}, {"giant strength", 39}, {"harm", 27},
    {"haste", 502}, {"heal", 28}, {"heat metal", 516}, {"holy word", 506}, {"identify", 53},
    {"infravision", 77}, {"invisibility", 29}, {"know alignment", 58}, {"lightning bolt", 30},
    {"locate object", 31}, {"magic missile", 32}, {"mass healing", 508}, {"mass invis", 69},
    {"nexus", 520}, {"pass door", 74}, {"plague", 503}, {"poison", 33}, {"portal", 519},
    {"protection evil", 34}, {"protection good", 514}, {"ray of truth", 518}, {"recharge", 517},
    {"refresh", 81}, {"remove curse", 35}, {"sanctuary", 36}, {"shield", 67},
    {"shocking grasp", 53}, {"sleep", 38}, {"slow", 515}, {"stone skin", 66}, {"summon", 40},
    {"teleport", 2}, {"ventriloquate", 41}, {"weaken", 68}, {"word of recall", 42},
    {"acid breath", 200}, {"fire breath", 201}, {"frost breath", 202}, {"gas breath", 203},
    {"lightning breath", 204}, {"general purpose", 205}, {"high explosive", 206}, {"", 0},
};

// ROM liquids, which the list-kind slots of drink and fountain point at. Numbers repeat, so
// turning a number back into a word picks the earliest entry: 2 gives "red wine" and 15 gives
// "coke".
constexpr DefaultListItem kRomLiquid[] = {
    {"water", 0}, {"beer", 1}, {"red wine", 2}, {"ale", 3}, {"dark ale", 4}, {"whisky", 5},
    {"lemonade", 6}, {"firebreather", 7}, {"local specialty", 8}, {"slime mold juice", 9},
    {"milk", 10}, {"tea", 11}, {"coffee", 12}, {"blood", 13}, {"salt water", 14}, {"coke", 15},
    {"root beer", 15}, {"elvish wine", 2}, {"white wine", 2}, {"champagne", 2}, {"mead", 1},
    {"rose wine", 2}, {"benedictine wine", 2}, {"vodka", 7}, {"cranberry juice", 6},
    {"orange juice", 6}, {"absinthe", 7}, {"brandy", 5}, {"aquavit", 0}, {"schnapps", 7},
    {"icewine", 2}, {"amontillado", 2}, {"sherry", 2}, {"framboise", 2}, {"rum", 5}, {"cordial", 2},
};

// Merc weapon types hold one word per number from 0 to 12, so each word and number map to each
// other in both directions.
constexpr DefaultListItem kMercWeaponType[] = {
    {"hit", 0}, {"slice", 1}, {"stab", 2}, {"slash", 3}, {"whip", 4}, {"claw", 5}, {"blast", 6},
    {"pound", 7}, {"crush", 8}, {"grep", 9}, {"bite", 10}, {"pierce", 11}, {"suction", 12},
};

// The Merc "spell" list. Lookups by word are exact string matches, so a word must be spelled
// exactly as here, spaces included, to find its number.
constexpr DefaultListItem kMercSpell[] = {
    {"acid blast", 70}, {"armor", 1}, {"bless", 3}, {"blindness", 4}, {"burning hands", 5},
    {"call lightning", 6}, {"cause critical", 63}, {"cause light", 62}, {"cause serious", 64},
    {"change sex", 82}, {"charm person", 7}, {"chill touch", 8}, {"colour spray", 10},
    {"continual light", 57}, {"control weather", 11}, {"create food", 12}, {"create rose", 511},
    {"create spring", 80}, {"create water", 13}, {"cure blindness", 14}, {"cure critical", 15},
    {"cure disease", 501}, {"cure light", 16}, {"cure poison", 43}, {"cure serious", 61},
    {"curse", 17}, {"detect evil", 18}, {"detect hidden", 44}, {"detect invis", 19},
    {"detect magic", 20}, {"detect poison", 21}, {"dispel evil", 22}, {"dispel magic", 59},
    {"earthquake", 23}, {"enchant weapon", 24}, {"energy drain", 25}, {"faerie fire", 72},
    {"faerie fog", 73}, {"fireball", 26}, {"flamestrike", 65}, {"fly", 56}, {"gate", 83},
    {"giant strength", 39}, {"harm", 27}, {"heal", 28}, {"heat metal", 516}, {"holy word", 506},
    {"identify", 53}, {"infravision", 77}, {"invisibility", 29}, {"know alignment", 58},
    {"lightning bolt", 30}, {"locate object", 31}, {"magic missile", 32}, {"mass invis", 69},
    {"pass door", 74}, {"poison", 33}, {"protection evil", 34}, {"refresh", 81},
    {"remove curse", 35}, {"sanctuary", 36}, {"shield", 67}, {"shocking grasp", 53}, {"sleep", 38},
    {"stone skin", 66}, {"summon", 40}, {"teleport", 2}, {"ventriloquate", 41}, {"weaken", 68},
    {"word of recall", 42}, {"acid breath", 200}, {"fire breath", 201}, {"frost breath", 202},
    {"gas breath", 203}, {"lightning breath", 204}, {"general purpose", 205},
    {"high explosive", 206}, {"''", 0},
};

// Sixteen Merc liquids numbered 0 to 15 with no repeats, so both directions of lookup are one to
// one. Envy's database shares this array.
constexpr DefaultListItem kMercLiquid[] = {
    {"water", 0}, {"beer", 1}, {"red wine", 2}, {"ale", 3}, {"dark ale", 4}, {"whisky", 5},
    {"lemonade", 6}, {"firebreather", 7}, {"local specialty", 8}, {"slime mold juice", 9},
    {"milk", 10}, {"tea", 11}, {"coffee", 12}, {"blood", 13}, {"salt water", 14}, {"coke", 15},
};

// Merc's thirteen weapon types, with "chop" added as 13.
constexpr DefaultListItem kEnvyWeaponType[] = {
    {"hit", 0}, {"slice", 1}, {"stab", 2}, {"slash", 3}, {"whip", 4}, {"claw", 5}, {"blast", 6},
    {"pound", 7}, {"crush", 8}, {"grep", 9}, {"bite", 10}, {"pierce", 11}, {"suction", 12},
    {"chop", 13},
};

// The Envy spell list: the common entries, followed by numbers 400 to 411 and then 300 to 339 in
// table order.
constexpr DefaultListItem kEnvySpell[] = {
    {"acid blast", 70}, {"armor", 1}, {"bless", 3}, {"blindness", 4}, {"burning hands", 5},
    {"call lightning", 6}, {"cause critical", 63}, {"cause light", 62}, {"cause serious", 64},
    {"change sex", 82}, {"charm person", 7}, {"chill touch", 8}, {"colour spray", 10},
    {"continual light", 57}, {"control weather", 11}, {"create food", 12}, {"create spring", 80},
    {"create water", 13}, {"cure blindness", 14}, {"cure critical", 15}, {"cure disease", 501},
    {"cure light", 16}, {"cure poison", 43}, {"cure serious", 61}, {"curse", 17},
    {"detect evil", 18}, {"detect hidden", 44}, {"detect invis", 19}, {"detect magic", 20},
    {"detect poison", 21}, {"dispel evil", 22}, {"dispel magic", 59}, {"earthquake", 23},
    {"enchant weapon", 24}, {"energy drain", 25}, {"faerie fire", 72}, {"faerie fog", 73},
    {"fireball", 26}, {"flamestrike", 65}, {"fly", 56}, {"gate", 83}, {"giant strength", 39},
    {"harm", 27}, {"heal", 28}, {"heat metal", 516}, {"holy word", 506}, {"identify", 53},
    {"infravision", 77}, {"invisibility", 29}, {"know alignment", 58}, {"lightning bolt", 30},
    {"locate object", 31}, {"magic missile", 32}, {"mass invis", 69}, {"pass door", 74},
    {"poison", 33}, {"protection evil", 34}, {"refresh", 81}, {"remove curse", 35},
    {"sanctuary", 36}, {"shield", 67}, {"shocking grasp", 53}, {"sleep", 38}, {"stone skin", 66},
    {"summon", 40}, {"teleport", 2}, {"ventriloquate", 41}, {"weaken", 68}, {"word of recall", 42},
    {"acid breath", 200}, {"fire breath", 201}, {"frost breath", 202}, {"gas breath", 203},
    {"lightning breath", 204}, {"general purpose", 205}, {"high explosive", 206},
    {"breathe water", 400}, {"cone of silence", 401}, {"destroy cursed", 402}, {"exorcise", 403},
    {"flaming shield", 404}, {"mass heal", 405}, {"mute", 406}, {"polymorph other", 407},
    {"recharge item", 408}, {"remove alignment", 409}, {"remove silence", 410},
    {"turn undead", 411}, {"adrenaline control", 300}, {"agitation", 301}, {"aura sight", 302},
    {"awe", 303}, {"ballistic attack", 304}, {"biofeedback", 305}, {"cell adjustment", 306},
    {"chameleon power", 307}, {"combat mind", 308}, {"complete healing", 309},
    {"control flames", 310}, {"create sound", 311}, {"death field", 312}, {"detonate", 313},
    {"disintegrate", 314}, {"displacement", 315}, {"domination", 316}, {"ectoplasmic form", 317},
    {"ego whip", 318}, {"energy containment", 319}, {"enhance armor", 320},
    {"enhanced strength", 321}, {"flesh armor", 322}, {"heighten senses", 323},
    {"inertial barrier", 324}, {"inflict pain", 325}, {"intellect fortress", 326},
    {"lend health", 327}, {"levitation", 328}, {"mental barrier", 329}, {"mind thrust", 330},
    {"project force", 331}, {"psionic blast", 332}, {"psychic crush", 333}, {"psychic drain", 334},
    {"psychic healing", 335}, {"shadow form", 336}, {"share strength", 337},
    {"thought shield", 338}, {"ultrablast", 339}, {"", 0},
};

// ROM weapon flag bits. Each default flag in this file is a single bit, as AddFlag requires of
// flags added later, although install_defaults adds these defaults without that check.
constexpr DefaultFlag kRomWeaponFlags[] = {
    {"flaming", 1}, {"frost", 2}, {"vampiric", 4}, {"sharp", 8}, {"vorpal", 16}, {"two-handed", 32},
    {"shocking", 64}, {"poisoned", 128},
};

// Sixteen consecutive bits from 1 to 32768, grouped as stand, sit, rest, sleep and put, in the
// order they are offered.
constexpr DefaultFlag kRomFurnFlags[] = {
    {"stand at", 1}, {"stand on", 2}, {"stand in", 4}, {"sit at", 8}, {"sit on", 16},
    {"sit in", 32}, {"rest at", 64}, {"rest on", 128}, {"rest in", 256}, {"sleep at", 512},
    {"sleep on", 1024}, {"sleep in", 2048}, {"put at", 4096}, {"put on", 8192}, {"put in", 16384},
    {"put inside", 32768},
};

// ROM container flags. Merc's set is the same except that it has no "put on" (16).
constexpr DefaultFlag kRomContFlags[] = {
    {"closeable", 1}, {"pickproof", 2}, {"closed", 4}, {"locked", 8}, {"put on", 16},
};

// A single poisoned bit. Merc keeps its own equal array, so each database names its own category.
constexpr DefaultFlag kRomDrinkFlags[] = {
    {"poisoned", 1},
};

// Exit flags for the portal's v1 slot. Bits 8 and 16 have no name here, so CheckFlag rejects
// either of them for this category.
constexpr DefaultFlag kRomExitFlags[] = {
    {"door", 1}, {"closed", 2}, {"locked", 4}, {"pickproof", 32}, {"'pass door' proof", 64},
    {"easy *", 128}, {"hard *", 256}, {"infuriating *", 512}, {"uncloseable", 1024},
    {"unlockable", 2048},
};

// Gate flags for the portal's v2 slot, bits 1 through 16.
constexpr DefaultFlag kRomGateFlags[] = {
    {"normal exit", 1}, {"no cursed", 2}, {"go with", 4}, {"buggy", 8}, {"random", 16},
};

// The low four container bits, shared by the Merc and Envy databases.
constexpr DefaultFlag kMercContFlags[] = {
    {"closeable", 1}, {"pickproof", 2}, {"closed", 4}, {"locked", 8},
};

// The same single poisoned bit as ROM, under Merc's own category.
constexpr DefaultFlag kMercDrinkFlags[] = {
    {"poisoned", 1},
};

// clang-format on

constexpr DefaultList kRomLists[] = {
    {"dam-msg", kRomDamMsg}, {"spell", kRomSpell}, {"liquid", kRomLiquid}};
// These names match the L() meanings in kMercTypes, and that match is what ties a slot to its
// words.
constexpr DefaultList kMercLists[] = {
    {"weapon-type", kMercWeaponType}, {"spell", kMercSpell}, {"liquid", kMercLiquid}};
// Envy knows the Merc liquids only.
constexpr DefaultList kEnvyLists[] = {
    {"weapon-type", kEnvyWeaponType}, {"spell", kEnvySpell}, {"liquid", kMercLiquid}};

// One category for each F() meaning in kRomTypes. The names also serve as section suffixes in the
// store, so "cont-flags" is saved under the database name followed by "-cont-flags".
constexpr DefaultFlagCategory kRomFlags[] = {
    {"weapon-flags", kRomWeaponFlags}, {"furn-flags", kRomFurnFlags}, {"cont-flags", kRomContFlags},
    {"drink-flags", kRomDrinkFlags},   {"exit-flags", kRomExitFlags}, {"gate-flags", kRomGateFlags}};
// The only two F() meanings in kMercTypes, so Merc and Envy need no others.
constexpr DefaultFlagCategory kMercFlags[] = {{"cont-flags", kMercContFlags}, {"drink-flags", kMercDrinkFlags}};

// ROM alone uses kRomTypes and the six ROM flag categories.
constexpr DefaultDatabase kRomDatabase{kRomTypes, kRomLists, kRomFlags};
// Envy takes Merc's types and flags; only its lists differ.
constexpr DefaultDatabase kEnvyDatabase{kMercTypes, kEnvyLists, kMercFlags};
// Merc's database also serves every format that has no case of its own below.
constexpr DefaultDatabase kMercDatabase{kMercTypes, kMercLists, kMercFlags};

}  // namespace

// Returns a reference to static storage that stays valid for the whole run. Both ROM formats share
// one database, and both Envy formats share another.
const DefaultDatabase& default_database(AreaFormat format) {
  switch (format) {
    case AreaFormat::ROM23:
    case AreaFormat::ROM24:
      return kRomDatabase;
    case AreaFormat::Envy1:
    case AreaFormat::Envy2:
      return kEnvyDatabase;
    // Every other AreaFormat value lands here, so each format gets some database.
    default:
      return kMercDatabase;
  }
}

}  // namespace brg
