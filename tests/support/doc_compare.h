/*
 * Reports how two loaded area documents differ, as a list of readable lines. compare_documents
 * builds a Comparer over references to both documents and calls run once. run walks the header,
 * helps, mobiles, objects, rooms, resets and shops in that order, each through the shared check
 * helper, which appends one line per unequal field. Every list is count-checked first, and its
 * elements are compared pairwise only when both sides have the same length, so a missing or extra
 * entry yields one count line instead of a cascade. Pointers are turned into positions or vnums
 * first, because pointers into two separate documents would not match.
 */
#pragma once

// Field-by-field comparison of two area documents, for tests. Every field
// that a file carries is compared, and the links the readers build (exit
// destinations, door, object and mobile resets of rooms, the groups of
// 'M' resets, shop keepers) are compared by position. Load progress and
// next-vnum hints are not compared: they depend on the order of the
// sections in the file, not on its content.

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/area_document.h"

namespace brg {

namespace doc_compare_detail {

// Quotes a string for a difference line, spelling carriage return, newline and tab as \r, \n and
// \t so that differences in line endings are visible; for example a value of a, CR, LF shows as
// "a\r\n".
inline std::string shown(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
    // The length test runs after each character is appended and counts the opening quote and the
    // escapes, so a long text is cut once the output passes 160 characters, and "..." marks the
    // cut before the closing quote.
    if (out.size() > 160) {
      out += "...";
      break;
    }
  }
  return out + "\"";
}
// Shared text is shown through its plain string form.
inline std::string shown(const SharedText& text) { return shown(text.str()); }
// Every other value is streamed with unary plus, which promotes char-sized integers and bools to
// int so they print as numbers: an int8_t holding 65 shows as 65, not as the letter A, and true
// shows as 1.
template <class T>
std::string shown(const T& value) {
  std::ostringstream out;
  out << +value;
  return out.str();
}

// Collects differences between an expected and an actual document; it stores references, so both
// documents must stay alive until run returns.
class Comparer {
 public:
  Comparer(const TAreaDocument& expected, const TAreaDocument& actual, size_t limit)
      : e_(expected), a_(actual), limit_(limit) {}

  // The order of these calls decides which differences survive when the limit is reached, since
  // later sections can only add lines while room remains. The collected lines are moved out, so
  // run is meant to be called once per Comparer.
  std::vector<std::string> run() {
    header();
    helps();
    mobiles();
    objects();
    rooms();
    resets();
    shops();
    return std::move(diffs_);
  }

 private:
  // Both values must have the same type T and support ==. Once limit_ lines are collected, further
  // mismatches are dropped silently while the walk itself keeps running. A line reads like name:
  // expected "Lane", got "Lane ".
  template <class T>
  void check(const std::string& where, const T& expected, const T& actual) {
    if (expected == actual || diffs_.size() >= limit_) return;
    diffs_.push_back(where + ": expected " + shown(expected) + ", got " + shown(actual));
  }
  // Reports a size mismatch as "<where> count" and returns whether the sizes agree, so callers
  // compare elements only when indexing both lists at the same position stays in range.
  bool same_count(const std::string& where, size_t expected, size_t actual) {
    check(where + " count", expected, actual);
    return expected == actual;
  }

  // Position of a reset in its document's reset list, -1 for none.
  static long reset_position(const TAreaDocument& doc, const TReset* reset) {
    // Positions make links from two separately loaded documents comparable; a null link never
    // reaches position_of.
    return reset ? doc.resets.position_of(reset) : -1;
  }
  // Positions keep the list's order, so the same resets in another order count as a difference.
  static std::vector<long> positions(const TAreaDocument& doc, const std::vector<TReset*>& list) {
    std::vector<long> out;
    for (const TReset* r : list) out.push_back(reset_position(doc, r));
    return out;
  }
  // Same for a list of mob groups; each pointer is taken as its TReset base so that it is looked
  // up in the document's reset list.
  static std::vector<long> positions(const TAreaDocument& doc, const std::vector<TMobReset*>& list) {
    std::vector<long> out;
    for (const TReset* r : list) out.push_back(reset_position(doc, r));
    return out;
  }
  // Works for any indexable container of comparable elements; each element is labelled with its
  // index, e.g. "rooms[0] #9800 room_obj_resets[1]".
  template <class V>
  void check_list(const std::string& where, const V& expected, const V& actual) {
    if (!same_count(where, expected.size(), actual.size())) return;
    for (size_t i = 0; i < expected.size(); ++i) check(where + "[" + std::to_string(i) + "]", expected[i], actual[i]);
  }

  // Compares the area-wide fields; other keys and programs are matched by index, so the same
  // entries in a different order are reported as differences.
  void header() {
    check("name", e_.name, a_.name);
    check("short_name", e_.short_name, a_.short_name);
    check("recall", e_.recall, a_.recall);
    check("areadata_end", e_.areadata_end, a_.areadata_end);
    const TAreaData &x = e_.area_data, &y = a_.area_data;
    check("area_data.has_weather", x.has_weather, y.has_weather);
    check("area_data.min_temp", x.min_temp, y.min_temp);
    check("area_data.max_temp", x.max_temp, y.max_temp);
    check("area_data.min_precip", x.min_precip, y.min_precip);
    check("area_data.max_precip", x.max_precip, y.max_precip);
    check("area_data.min_wind", x.min_wind, y.min_wind);
    check("area_data.max_wind", x.max_wind, y.max_wind);
    check("area_data.min_magic", x.min_magic, y.min_magic);
    check("area_data.max_magic", x.max_magic, y.max_magic);
    check("area_data.max_change", x.max_change, y.max_change);
    check("area_data.repop", x.repop, y.repop);
    check("area_data.flags", x.flags, y.flags);
    check("area_data.timezone", x.timezone, y.timezone);
    check("olc.builders", e_.olc.builders, a_.olc.builders);
    check("olc.security", e_.olc.security, a_.olc.security);
    check("olc.has_flags", e_.olc.has_flags, a_.olc.has_flags);
    if (same_count("olc.other_keys", e_.olc.other_keys.size(), a_.olc.other_keys.size()))
      for (size_t i = 0; i < e_.olc.other_keys.size(); ++i) {
        check("olc.other_keys[" + std::to_string(i) + "].key", e_.olc.other_keys[i].key, a_.olc.other_keys[i].key);
        check("olc.other_keys[" + std::to_string(i) + "].value", e_.olc.other_keys[i].value,
              a_.olc.other_keys[i].value);
      }
    if (same_count("programs", e_.programs.size(), a_.programs.size()))
      for (size_t i = 0; i < e_.programs.size(); ++i) {
        check("programs[" + std::to_string(i) + "].vnum", e_.programs[i].vnum, a_.programs[i].vnum);
        check("programs[" + std::to_string(i) + "].code", e_.programs[i].code, a_.programs[i].code);
      }
  }

  // Help entries are matched by their position in file order.
  void helps() {
    if (!same_count("helps", e_.helps.size(), a_.helps.size())) return;
    for (size_t i = 0; i < e_.helps.size(); ++i) {
      const THelpData &x = e_.helps[i], &y = a_.helps[i];
      const std::string at = "helps[" + std::to_string(i) + "].";
      check(at + "help_level", x.help_level, y.help_level);
      check(at + "keywords", x.keywords, y.keywords);
      check(at + "help_text", x.help_text, y.help_text);
    }
  }

  // The prefix `at` already ends in a space, giving labels such as "objects[3] #9803
  // extra_descrs[0].keyword".
  void extra_descrs(const std::string& at, const std::vector<TExtraDescr>& x, const std::vector<TExtraDescr>& y) {
    if (!same_count(at + "extra_descrs", x.size(), y.size())) return;
    for (size_t i = 0; i < x.size(); ++i) {
      check(at + "extra_descrs[" + std::to_string(i) + "].keyword", x[i].keyword, y[i].keyword);
      check(at + "extra_descrs[" + std::to_string(i) + "].description", x[i].description, y[i].description);
    }
  }

  // Each label carries the expected mobile's vnum as well as the index. If the vnums themselves
  // differ, the vnum check reports it and the rest of that pair is still compared field by field.
  void mobiles() {
    if (!same_count("mobiles", e_.mobiles.size(), a_.mobiles.size())) return;
    for (size_t i = 0; i < e_.mobiles.size(); ++i) {
      const TMobile &x = e_.mobiles[i], &y = a_.mobiles[i];
      const std::string at = "mobiles[" + std::to_string(i) + "] #" + std::to_string(x.vnum) + " ";
      check(at + "vnum", x.vnum, y.vnum);
      check(at + "spec_fun", x.spec_fun, y.spec_fun);
      check(at + "spec_comment", x.spec_comment, y.spec_comment);
      // The shop link is compared as its position in each document's own shop list, not by
      // pointer.
      check(at + "shop", e_.shops.position_of(x.shop), a_.shops.position_of(y.shop));
      check(at + "name", x.name, y.name);
      check(at + "short_descr", x.short_descr, y.short_descr);
      check(at + "long_descr", x.long_descr, y.long_descr);
      check(at + "look_descr", x.look_descr, y.look_descr);
      if (same_count(at + "triggers", x.triggers.size(), y.triggers.size()))
        for (size_t t = 0; t < x.triggers.size(); ++t) {
          const std::string line = at + "triggers[" + std::to_string(t) + "].";
          check(line + "trigger", x.triggers[t].trigger, y.triggers[t].trigger);
          check(line + "program", x.triggers[t].program, y.triggers[t].program);
          check(line + "phrase", x.triggers[t].phrase, y.triggers[t].phrase);
        }
      check(at + "sex", x.sex, y.sex);
      check(at + "level", x.level, y.level);
      check(at + "act_flags", x.act_flags, y.act_flags);
      check(at + "affect_flags", x.affect_flags, y.affect_flags);
      check(at + "alignment", x.alignment, y.alignment);
      check(at + "hitroll", x.hitroll, y.hitroll);
      check(at + "armor", x.armor, y.armor);
      check(at + "hit_number", x.hit_number, y.hit_number);
      check(at + "hit_size", x.hit_size, y.hit_size);
      check(at + "hit_bonus", x.hit_bonus, y.hit_bonus);
      check(at + "dam_number", x.dam_number, y.dam_number);
      check(at + "dam_size", x.dam_size, y.dam_size);
      check(at + "dam_bonus", x.dam_bonus, y.dam_bonus);
      check(at + "gold", x.gold, y.gold);
      check(at + "mana_number", x.mana_number, y.mana_number);
      check(at + "mana_size", x.mana_size, y.mana_size);
      check(at + "mana_bonus", x.mana_bonus, y.mana_bonus);
      check(at + "ac_pierce", x.ac_pierce, y.ac_pierce);
      check(at + "ac_bash", x.ac_bash, y.ac_bash);
      check(at + "ac_slash", x.ac_slash, y.ac_slash);
      check(at + "ac_exotic", x.ac_exotic, y.ac_exotic);
      check(at + "dam_type", x.dam_type, y.dam_type);
      check(at + "off_flags", x.off_flags, y.off_flags);
      check(at + "imm_flags", x.imm_flags, y.imm_flags);
      check(at + "res_flags", x.res_flags, y.res_flags);
      check(at + "vuln_flags", x.vuln_flags, y.vuln_flags);
      check(at + "start_pos", x.start_pos, y.start_pos);
      check(at + "default_pos", x.default_pos, y.default_pos);
      check(at + "race", x.race, y.race);
      check(at + "form", x.form, y.form);
      check(at + "parts", x.parts, y.parts);
      check(at + "size", x.size, y.size);
      check(at + "material", x.material, y.material);
      check(at + "group", x.group, y.group);
      check(at + "dam_type_name", x.dam_type_name, y.dam_type_name);
      check(at + "race_name", x.race_name, y.race_name);
      if (same_count(at + "flag_strips", x.flag_strips.size(), y.flag_strips.size()))
        for (size_t f = 0; f < x.flag_strips.size(); ++f) {
          const std::string fat = at + "flag_strips[" + std::to_string(f) + "].";
          check(fat + "kind", x.flag_strips[f].kind, y.flag_strips[f].kind);
          check(fat + "bits", x.flag_strips[f].bits, y.flag_strips[f].bits);
        }
      // Mobprogs are the last part of a mobile, so this continue skips only their element-wise
      // comparison when the counts differ.
      if (!same_count(at + "mobprogs", x.mobprogs.size(), y.mobprogs.size())) continue;
      for (size_t p = 0; p < x.mobprogs.size(); ++p) {
        const std::string pat = at + "mobprogs[" + std::to_string(p) + "].";
        check(pat + "trigger", x.mobprogs[p].trigger, y.mobprogs[p].trigger);
        check(pat + "argument", x.mobprogs[p].argument, y.mobprogs[p].argument);
        check(pat + "commands", x.mobprogs[p].commands, y.mobprogs[p].commands);
        check(pat + "file_name", x.mobprogs[p].file_name, y.mobprogs[p].file_name);
      }
    }
  }

  void objects() {
    if (!same_count("objects", e_.objects.size(), a_.objects.size())) return;
    for (size_t i = 0; i < e_.objects.size(); ++i) {
      const TObject &x = e_.objects[i], &y = a_.objects[i];
      const std::string at = "objects[" + std::to_string(i) + "] #" + std::to_string(x.vnum) + " ";
      check(at + "vnum", x.vnum, y.vnum);
      check(at + "name", x.name, y.name);
      check(at + "short_descr", x.short_descr, y.short_descr);
      check(at + "long_descr", x.long_descr, y.long_descr);
      check(at + "item_type", x.item_type, y.item_type);
      check(at + "type_name", x.type_name, y.type_name);
      check(at + "extra_flags", x.extra_flags, y.extra_flags);
      check(at + "wear_flags", x.wear_flags, y.wear_flags);
      check(at + "reset_limit", x.reset_limit, y.reset_limit);
      check(at + "weight", x.weight, y.weight);
      check(at + "cost", x.cost, y.cost);
      // All kObjectValueCount value slots are compared, whichever of them the item type uses.
      for (int v = 0; v < kObjectValueCount; ++v)
        check(at + "values[" + std::to_string(v) + "]", x.values[v], y.values[v]);
      check(at + "condition", x.condition, y.condition);
      check(at + "material", x.material, y.material);
      check(at + "level", x.level, y.level);
      check(at + "affect_bits", x.affect_bits, y.affect_bits);
      check(at + "immune_bits", x.immune_bits, y.immune_bits);
      check(at + "resist_bits", x.resist_bits, y.resist_bits);
      check(at + "vuln_bits", x.vuln_bits, y.vuln_bits);
      // Applies are compared in order, so the same location and modifier pairs listed in another
      // order differ.
      if (same_count(at + "applies", x.applies.size(), y.applies.size())) {
        for (size_t p = 0; p < x.applies.size(); ++p) {
          check(at + "applies[" + std::to_string(p) + "].location", x.applies[p].location, y.applies[p].location);
          check(at + "applies[" + std::to_string(p) + "].modifier", x.applies[p].modifier, y.applies[p].modifier);
        }
      }
      extra_descrs(at, x.extra_descrs, y.extra_descrs);
    }
  }

  // Rooms are matched by index; exits, reset links and the random reset are turned into vnums or
  // reset positions before comparing.
  void rooms() {
    if (!same_count("rooms", e_.rooms.size(), a_.rooms.size())) return;
    for (size_t i = 0; i < e_.rooms.size(); ++i) {
      const TRoom &x = e_.rooms[i], &y = a_.rooms[i];
      const std::string at = "rooms[" + std::to_string(i) + "] #" + std::to_string(x.vnum) + " ";
      check(at + "vnum", x.vnum, y.vnum);
      check(at + "name", x.name, y.name);
      check(at + "description", x.description, y.description);
      check(at + "room_flags", x.room_flags, y.room_flags);
      check(at + "sector", x.sector, y.sector);
      check(at + "heal_rate", x.heal_rate, y.heal_rate);
      check(at + "mana_rate", x.mana_rate, y.mana_rate);
      check(at + "clan", x.clan, y.clan);
      check(at + "owner", x.owner, y.owner);
      for (int d = 0; d < kDirectionCount; ++d) {
        const std::string ex = at + "exits[" + std::to_string(d) + "].";
        // Presence is compared for every direction; the other exit fields are compared only when
        // both rooms have that exit, since a missing exit is already reported on this line.
        check(ex + "present", x.exit_present[d], y.exit_present[d]);
        if (!x.exit_present[d] || !y.exit_present[d]) continue;
        const TExit &p = x.exits[d], &q = y.exits[d];
        check(ex + "to_vnum", p.to_vnum, q.to_vnum);
        // to_vnum checks the number read from the file, while to_room checks the link the reader
        // resolved, shown as the target's vnum or -1 when unresolved; the int cast gives both
        // arguments the same type, which check's single T requires.
        check(ex + "to_room", p.to_room ? int(p.to_room->vnum) : -1, q.to_room ? int(q.to_room->vnum) : -1);
        check(ex + "exit_flags", p.exit_flags, q.exit_flags);
        check(ex + "key", p.key, q.key);
        check(ex + "keyword", p.keyword, q.keyword);
        check(ex + "description", p.description, q.description);
        check(ex + "door_state", p.door_state, q.door_state);
        // Door resets are compared as positions in each document's reset list, -1 when the exit
        // has none.
        check(ex + "door_reset", reset_position(e_, p.door_reset), reset_position(a_, q.door_reset));
      }
      extra_descrs(at, x.extra_descrs, y.extra_descrs);
      // The mobile and object resets attached to the room are compared as ordered lists of reset
      // positions.
      check_list(at + "room_mob_resets", positions(e_, x.room_mob_resets), positions(a_, y.room_mob_resets));
      check_list(at + "room_obj_resets", positions(e_, x.room_obj_resets), positions(a_, y.room_obj_resets));
      check(at + "random_reset", reset_position(e_, x.random_reset), reset_position(a_, y.random_reset));
    }
  }

  // Reset fields are compared one by one only when both lists have the same length; each label
  // carries the expected command so the line can be found in the file.
  void resets() {
    if (same_count("resets", e_.resets.size(), a_.resets.size())) {
      for (size_t i = 0; i < e_.resets.size(); ++i) {
        const TReset &x = e_.resets[i], &y = a_.resets[i];
        const std::string at = "resets[" + std::to_string(i) + "] " + x.command + " ";
        check(at + "command", x.command, y.command);
        check(at + "argument1", x.argument1, y.argument1);
        check(at + "argument2", x.argument2, y.argument2);
        check(at + "argument3", x.argument3, y.argument3);
        check(at + "argument4", x.argument4, y.argument4);
        check(at + "comment", x.comment, y.comment);
        // dynamic_cast tells 'M' groups from plain resets. A group on one side only is reported as
        // "is a group: expected 1, got 0", and equipment and inventory are compared only when both
        // sides are groups.
        auto* gx = dynamic_cast<const TMobReset*>(&x);
        auto* gy = dynamic_cast<const TMobReset*>(&y);
        check(at + "is a group", gx != nullptr, gy != nullptr);
        if (gx && gy) {
          check_list(at + "equipment", positions(e_, gx->equipment), positions(a_, gy->equipment));
          check_list(at + "inventory", positions(e_, gx->inventory), positions(a_, gy->inventory));
        }
      }
    }
    // The document-wide list of mob groups is compared even when the reset counts differ, as
    // positions in each document's reset list.
    std::vector<long> x, y;
    for (const TMobReset* r : e_.mob_resets) x.push_back(reset_position(e_, r));
    for (const TMobReset* r : a_.mob_resets) y.push_back(reset_position(a_, r));
    check_list("mob_resets", x, y);
  }

  // Shops are matched by their index in the shop list.
  void shops() {
    if (!same_count("shops", e_.shops.size(), a_.shops.size())) return;
    for (size_t i = 0; i < e_.shops.size(); ++i) {
      const TShopData &x = e_.shops[i], &y = a_.shops[i];
      const std::string at = "shops[" + std::to_string(i) + "] ";
      check(at + "keeper", x.keeper, y.keeper);
      // Exactly five buy types are compared per shop.
      for (int t = 0; t < 5; ++t) check(at + "buy_types[" + std::to_string(t) + "]", x.buy_types[t], y.buy_types[t]);
      check(at + "profit_buy", x.profit_buy, y.profit_buy);
      check(at + "profit_sell", x.profit_sell, y.profit_sell);
      check(at + "open_hour", x.open_hour, y.open_hour);
      check(at + "close_hour", x.close_hour, y.close_hour);
      check(at + "shop_comment", x.shop_comment, y.shop_comment);
    }
  }

  // e_ is the expected document and a_ the actual one; every label's index, vnum and command come
  // from e_.
  const TAreaDocument& e_;
  const TAreaDocument& a_;
  // Upper bound on diffs_.size(); a limit of zero makes every check drop its line, so run returns
  // an empty list even for differing documents.
  size_t limit_;
  std::vector<std::string> diffs_;
};

}  // namespace doc_compare_detail

// The differences between two documents, one line each ("rooms[3] #3001
// exits[1].key: expected 3030, got -1"), at most `limit` of them; empty when
// the documents hold the same area.
inline std::vector<std::string> compare_documents(const TAreaDocument& expected, const TAreaDocument& actual,
                                                  size_t limit = 20) {
  // The Comparer is a temporary, so the returned lines are the only result; the default limit of
  // 20 keeps a badly broken load from flooding the test output.
  return doc_compare_detail::Comparer(expected, actual, limit).run();
}

}  // namespace brg
