/*
 * Builds the text of the maximal area in memory for the benchmarks and tools that open it. A
 * Writer holds the chosen dialect and the growing text, and each section writer appends its
 * records to it, picking a record layout from the dialect's layout fields. max_area_text runs the
 * section writers in a fixed order and hands the text back. Every loop covers vnums 1 to
 * kMaxAreaVnum. The links between sections (exits, resets, shops, specials) are computed from the
 * vnum alone, so they match only while the sections keep the same conditions.
 */
#include "max_area.h"

#include <stdexcept>

#include "core/io/read/text_reader.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

// Shared by every section writer: the dialect picks the layout and the flag notation, and out
// collects the whole file.
struct Writer {
  const Dialect& d;
  std::string out;

  // Ends every line with CR LF whatever the platform; an empty text gives a blank line.
  void line(const std::string& text) {
    out += text;
    out += "\r\n";
  }
  // Renders a flag mask in the notation of the dialect's format through flags_to_text, so the same
  // masks serve every dialect.
  std::string flags(uint32_t value) const { return flags_to_text(d.format, value); }
};

// The ROM 2.4 layout gives the file name, name, credits and the vnum range 1 to kMaxAreaVnum lines
// of their own; the other layouts put the credits on the #AREA line after a tab. Twenty helps
// follow, numbered 0 to 19, and the 0 $~ line closes the section.
void write_header(Writer& w) {
  if (w.d.rom24_layout) {
    w.line("#AREA");
    w.line("maximal.are~");
    w.line("Maximal~");
    w.line("{ 1 50} Bench   The Maximal Area~");
    w.line(format("1 %d", kMaxAreaVnum));
  } else {
    w.line("#AREA\t{ 1 50} Bench   The Maximal Area~");
  }
  w.line("");
  w.line("#HELPS");
  for (int i = 0; i < 20; ++i) {
    w.line(format("%d MAXIMAL%d~", i, i));
    w.line("The maximal area holds a room, an object and a mobile at every vnum the");
    w.line("sixteen-bit numbers allow.");
    w.line("~");
  }
  w.line("0 $~");
  w.line("");
}

// Item types that exercise the value words: weapon, container, drink,
// scroll, armor.
struct ItemKind {
  int number;
  const char* rom24_word;
  const char* merc_values;   // four numbers
  const char* rom24_values;  // five words
};
// Indexed by vnum % 5, so the kinds repeat in table order: vnum 5 takes the weapon, 6 the
// container, 7 the drink, 8 the scroll and 9 the armor.
constexpr ItemKind kItemKinds[] = {
    {5, "weapon", "0 1 4 3", "sword 1 4 slash C"},
    {15, "container", "50 1 -1 0", "50 A 0 10 100"},
    {17, "drink", "10 10 1 0", "10 10 'red wine' 0 0"},
    {2, "scroll", "12 -1 -1 -1", "12 'cure light' 'armor' '' ''"},
    {9, "armor", "0 0 0 0", "5 5 5 5 0"},
};

void write_objects(Writer& w) {
  w.line("#OBJECTS");
  for (int vnum = 1; vnum <= kMaxAreaVnum; ++vnum) {
    const ItemKind& kind = kItemKinds[vnum % 5];
    w.line(format("#%d", vnum));
    w.line(format("thing item%d~", vnum));
    w.line(format("a thing numbered %d~", vnum));
    w.line(format("A thing numbered %d lies here.~", vnum));
    // ROM 2.4 names the type by word and writes the five value words; the other layouts write the
    // type number and the four numbers.
    if (w.d.rom24_layout) {
      w.line("steel~");
      w.line(format("%s %s %s", kind.rom24_word, w.flags(64 | 512).c_str(), w.flags(1 | 8192).c_str()));
      w.line(kind.rom24_values);
      w.line(format("%d 10 %d P", vnum % 50, vnum));
    } else {
      w.line(w.d.rom23_layout ? "steel~" : "~");
      w.line(format("%d %s %s", kind.number, w.flags(64 | 512).c_str(), w.flags(1 | 8192).c_str()));
      if (w.d.envy) {
        std::string values;
        // Envy ends each value with a tilde: 0 1 4 3 becomes 0~ 1~ 4~ 3~ once the last tilde is
        // added below.
        for (const char* p = kind.merc_values; *p; ++p) values += (*p == ' ') ? std::string("~ ") : std::string(1, *p);
        w.line(values + "~");
      } else {
        // ROM 2.3 takes a fifth value, written as 0.
        w.line(std::string(kind.merc_values) + (w.d.rom23_layout ? " 0" : ""));
      }
      if (w.d.rom23_layout)
        w.line(format("%d 10 %d P", vnum % 50, vnum));
      else
        w.line(format("10 %d 0", vnum));
    }
    // Every layout closes the object with the same affect and one extra description.
    w.line("A");
    w.line("18 1");
    w.line("E");
    w.line("thing~");
    w.line("It is a thing like any other.");
    w.line("~");
  }
  w.line("#0");
  w.line("");
}

void write_mobiles(Writer& w) {
  w.line("#MOBILES");
  for (int vnum = 1; vnum <= kMaxAreaVnum; ++vnum) {
    w.line(format("#%d", vnum));
    w.line(format("guard guard%d~", vnum));
    w.line(format("guard %d~", vnum));
    w.line(format("Guard %d stands here.", vnum));
    w.line("~");
    w.line("He watches the road with tired eyes.");
    w.line("~");
    // There are three layouts. ROM 2.4 and ROM 2.3 share the race and dice lines but differ in the
    // words or letters of their last lines. All other dialects get the shorter record, whose last
    // line names the race by word only where envy2_race is set.
    if (w.d.rom24_layout) {
      w.line("human~");
      w.line(format("%s %s 350 0", w.flags(2 | 64).c_str(), w.flags(8).c_str()));
      w.line("10 2 3d8+100 1d10+10 1d6+2 punch");
      w.line("4 4 4 8");
      w.line(format("%s 0 0 0", w.flags(1).c_str()));
      w.line("stand stand male 50");
      w.line("0 0 medium iron");
    } else if (w.d.rom23_layout) {
      w.line("human~");
      w.line(format("%s %s 350 S", w.flags(2 | 64).c_str(), w.flags(8).c_str()));
      w.line("10 2 3d8+100 1d10+10 1d6+2 7");
      w.line("4 4 4 8");
      w.line(format("%s 0 0 0", w.flags(1).c_str()));
      w.line("8 8 1 50");
      w.line("0 0 M iron");
    } else {
      w.line(format("%s %s 350 S", w.flags(2 | 64).c_str(), w.flags(8).c_str()));
      w.line("10 2 3 3d8+100 1d6+2");
      w.line("50 1200");
      w.line(w.d.envy2_race ? "8 Human~ 1" : "8 8 1");
    }
  }
  w.line("#0");
  w.line("");
}

// Exits to the next and previous rooms, a locked door to the room two
// ahead in every fourth room, and one extra description.
void write_rooms(Writer& w) {
  w.line("#ROOMS");
  for (int vnum = 1; vnum <= kMaxAreaVnum; ++vnum) {
    w.line(format("#%d", vnum));
    w.line(format("Room %d~", vnum));
    w.line("A plain stretch of road between two hedges.  The road goes on in both");
    w.line("directions, and a gate stands in the hedge now and then.");
    w.line("~");
    // Every third room gets flag mask 8, and the last number cycles through vnum % 10, from 0 to
    // 9.
    w.line(format("0 %s %d", w.flags(vnum % 3 == 0 ? 8 : 0).c_str(), vnum % 10));
    // Room kMaxAreaVnum has no forward exit and room 1 no backward one, so no exit leads outside 1
    // to kMaxAreaVnum.
    if (vnum < kMaxAreaVnum) {
      w.line("D0");
      w.line("The road goes on.");
      w.line("~");
      w.line("~");
      w.line(format("0 -1 %d", vnum + 1));
    }
    if (vnum > 1) {
      w.line("D2");
      w.line("The road goes back.");
      w.line("~");
      w.line("~");
      w.line(format("0 -1 %d", vnum - 1));
    }
    // The gate leads two rooms ahead and names the room's own vnum. The bound keeps the target in
    // range: room 32764 links to 32766. write_resets tests the same condition for its D resets.
    if (vnum % 4 == 0 && vnum + 2 <= kMaxAreaVnum) {
      w.line("D1");
      w.line("A gate.");
      w.line("~");
      w.line("gate~");
      w.line(format("1 %d %d", vnum, vnum + 2));
    }
    w.line("E");
    w.line("hedge~");
    w.line("Thorns, thick and old.");
    w.line("~");
    w.line("S");
  }
  w.line("#0");
  w.line("");
}

// Every mobile placed in the room of its vnum and given or equipped with
// the object of its vnum; every gate's state set; an object put in every
// tenth room.
void write_resets(Writer& w) {
  // Dialects with reset_arg4 take a fourth number on M and P resets, written as 1.
  const char* fourth = w.d.reset_arg4 ? " 1" : "";
  w.line("#RESETS");
  for (int vnum = 1; vnum <= kMaxAreaVnum; ++vnum) {
    w.line(format("M 0 %d 1 %d%s\t* guard %d", vnum, vnum, fourth, vnum));
    // Mobiles with even vnums are equipped with their object; those with odd vnums are given it.
    if (vnum % 2 == 0)
      w.line(format("E 1 %d 100 16", vnum));
    else
      w.line(format("G 1 %d 5", vnum));
    // Same condition as the gate exits in write_rooms, so every door reset has an exit to match.
    if (vnum % 4 == 0 && vnum + 2 <= kMaxAreaVnum) w.line(format("D 0 %d 1 2", vnum));
    // Every tenth vnum adds an O and a P reset built from the two vnums below it: at vnum 10, the
    // O names 9 and 10 and the P names 8 and 9.
    if (vnum % 10 == 0) {
      w.line(format("O 0 %d 0 %d", vnum - 1, vnum));
      w.line(format("P 0 %d 1 %d%s", vnum - 2, vnum - 1, fourth));
    }
  }
  w.line("S");
  w.line("");
}

void write_shops_and_specials(Writer& w) {
  w.line("#SHOPS");
  // One shop at every hundredth vnum, from 100 to 32700, which makes 327 in all; below, a special
  // at every tenth vnum, 3276 in all.
  for (int vnum = 100; vnum <= kMaxAreaVnum; vnum += 100) w.line(format("%d 5 9 0 0 0 120 80 6 22\t* guard", vnum));
  w.line("0");
  w.line("");
  w.line("#SPECIALS");
  for (int vnum = 10; vnum <= kMaxAreaVnum; vnum += 10) w.line(format("M %d spec_guard\t* guard", vnum));
  w.line("S");
  w.line("");
}

}  // namespace

// Throws std::invalid_argument, before writing anything, for a dialect that is not readable.
// Reserves 40 << 20 bytes up front, so the text grows with few reallocations. Sections go in the
// order header, mobiles, objects, rooms, resets, shops and specials, and #$ ends the file.
std::string max_area_text(AreaFormat format) {
  const Dialect& d = dialect(format);
  if (!d.readable) throw std::invalid_argument("max_area_text: a dialect that cannot be read");
  Writer w{d, {}};
  w.out.reserve(40u << 20);
  write_header(w);
  write_mobiles(w);
  write_objects(w);
  write_rooms(w);
  write_resets(w);
  write_shops_and_specials(w);
  w.line("#$");
  return std::move(w.out);
}

}  // namespace brg
