/*
 * Estimates how many bytes of a server's shared string space a set of areas would take once
 * loaded. count_area walks each document's strings as the target dialect writes them and feeds
 * them to one StringCounter. The counter charges each distinct non-empty text once, using
 * string_cost. estimate_string_space totals all the areas and sets the limit against the target
 * server's figures.
 */
#include <unordered_set>

#include "core/io/write/record_writers.h"
#include "core/model/area_document.h"
#include "core/servers/conversion_check.h"
#include "core/servers/server_profile.h"

namespace brg {
namespace {

// The cost of one string in the server's string space.
int64_t string_cost(std::string_view text) {
  // Each '\r' costs nothing, each '\n' two bytes and every other byte one, plus five bytes per
  // string: "ab\ncd" costs 6 + 5 = 11.
  int64_t length = 0;
  for (char c : text) length += c == '\r' ? 0 : c == '\n' ? 2 : 1;
  return length + 1 + 4;
}

class StringCounter {
 public:
  void add(const std::string& text) {
    if (text.empty()) return;  // fread_string gives the shared empty string
    // A text already seen, in this area or an earlier one, adds nothing.
    if (seen_.insert(text).second) used_ += string_cost(text);
  }
  int64_t used() const { return used_; }

 private:
  std::unordered_set<std::string> seen_;
  int64_t used_ = 0;
};

void count_area(StringCounter& strings, const TAreaDocument& doc, const ConversionTarget& target) {
  const Dialect& d = dialect(target.format);
  strings.add(doc.name);
  if (d.rom24_layout) strings.add(doc.short_name);
  for (const THelpData& help : doc.helps) {
    strings.add(help.keywords);
    strings.add(help.help_text);
  }
  for (const TMobile& mobile : doc.mobiles) {
    strings.add(mobile.name);
    strings.add(mobile.short_descr);
    strings.add(mobile.long_descr + "\n");  // written with its line end
    strings.add(mobile.look_descr);
    // Under the ROM layout an empty race name is counted as "unique".
    if (d.envy2_race || d.rom24_layout) strings.add(mobile.race_name.empty() && d.rom24_layout ? "unique" : mobile.race_name);
    // Program text counts only when programs are written and the server reads them inline.
    if (target.mobprogs && target.server->inline_mobprogs)
      for (const TMobProgData& prog : mobile.mobprogs) {
        strings.add(prog.argument);
        strings.add(prog.commands);
      }
    if (d.olc_form)
      for (const TMobTrigger& line : mobile.triggers) strings.add(line.phrase);
  }
  if (d.olc_form) {
    strings.add(doc.olc.builders);
    for (const TMobProgCode& program : doc.programs) strings.add(program.code);
  }
  for (const TObject& object : doc.objects) {
    strings.add(object.name);
    strings.add(object.short_descr);
    strings.add(object.long_descr);
    if (d.rom24_layout) strings.add(object.material);
    // Envy object values are loaded as strings, counted as the word or the decimal number that
    // would be written.
    if (d.envy)
      for (int i = 0; i < 4; ++i)
        strings.add(value_written_as_text(*target.library, target.format, object, i)
                        ? object.values[i].str()
                        : std::to_string(numeric_value(*target.library, object, i)));
    for (const TExtraDescr& extra : object.extra_descrs) {
      strings.add(extra.keyword);
      strings.add(extra.description);
    }
  }
  for (const TRoom& room : doc.rooms) {
    strings.add(room.name);
    strings.add(room.description);
    for (int dir = 0; dir < kDirectionCount; ++dir) {
      if (!room.exit_present[dir]) continue;
      strings.add(room.exits[dir].description);
      strings.add(room.exits[dir].keyword);
    }
    for (const TExtraDescr& extra : room.extra_descrs) {
      strings.add(extra.keyword);
      strings.add(extra.description);
    }
  }
}

}  // namespace

StringSpace estimate_string_space(const std::vector<ConversionArea>& areas, const ConversionTarget& target) {
  StringCounter strings;
  for (const ConversionArea& area : areas) count_area(strings, *area.doc, target);
  StringSpace space;
  space.used = strings.used();
  // The limit keeps the longest-string margin free: with 1000000 bytes of space and a 4096 margin,
  // 995904 bytes may be used.
  space.limit = target.server->string_space - target.server->string_length_max;
  return space;
}

}  // namespace brg
