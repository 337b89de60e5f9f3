/*
 * Supplies the fixed table of ROM material names that material lists draw from. It is a plain
 * array of string literals with static storage, so pointers taken from it stay valid for the whole
 * run.
 */
#include "core/flagdb/rom_materials.h"

namespace brg {

// The size in the type must match the initializer. A longer list fails to compile, while a shorter
// one would leave null pointers at the end for any loop that walks all 97 entries.
const std::array<const char*, 97> kRomMaterials = {
    "oldstyle",     "plastic",          "slime",             "jelly",             "wax",
    "rubber",       "oil",              "balm",              "cream",             "hard leather",
    "soft leather", "kid leather",      "fur",               "snakeskin",         "gut",
    "food",         "meat",             "bread",             "wood",              "hardwood",
    "softwood",     "bamboo",           "ebony",             "cork",              "horn",
    "light laen",   "sponge",           "elastic",           "silk",              "satin",
    "lace",         "wool",             "linen",             "canvas",            "cloth",
    "velvet",       "felt",             "paper",             "parchment",         "vellum",
    "hemp",         "feathers",         "webbing",           "cardboard",         "steel",
    "gold",         "silver",           "mithril",           "platinum",          "iron",
    "lead",         "copper",           "electrum",          "bronze",            "brass",
    "wire",         "tin",              "pewter",            "metal",             "dark laen",
    "porcelain",    "ivory",            "marble",            "stone",             "quartz",
    "corundum",     "flint",            "lodestone",         "granite",           "enamel",
    "obsidian",     "adamantite",       "glass",             "pottery",           "crystal",
    "ice",          "bone",             "shell",             "coral",             "energy",
    "fire",         "air",              "water",             "acid",              "coal",
    "sandstone",    "clay",             "ash",               "earth",             "diamond",
    "etherealness", "nothingness",      "dragonscale",       "blue dragonscale",  "black dragonscale",
    "white dragonscale", "red dragonscale",
};

}  // namespace brg
