/*
 * Checks a world's area documents against a target server profile and, in adapt mode, rewrites
 * them so the server can take them. A single Pass class does both jobs. With adapt false, each
 * check records what the server would do. With adapt true, each check runs its fix lambda, which
 * changes the document in place and returns the text of the change. Pass::run first collects every
 * area's program code, then walks each area's header, programs, resets, mobiles, objects and
 * rooms, with file_ naming the current area in every finding. make_conversion_report adapts before
 * it checks, so its findings describe what is left after adapting.
 */
#include "core/servers/conversion_check.h"

#include <algorithm>
#include <map>

#include "core/docops/program_ops.h"
#include "core/flagdb/type_library.h"
#include "core/io/read/text_reader.h"
#include "core/io/write/record_writers.h"
#include "core/model/area_document.h"
#include "core/model/mobile_tables.h"
#include "core/model/text_util.h"
#include "core/mobprog/prog_conversion.h"
#include "core/servers/server_profile.h"

namespace brg {
namespace {

// Spells ROM renamed from Merc's names, keeping their slots.
constexpr std::pair<const char*, const char*> kSpellRenames[] = {
    {"invis", "invisibility"},
    {"protection", "protection evil"},
};

// Matches case-insensitively, or when the two names are a pair in kSpellRenames in either
// direction, so "invis" and "Invisibility" count as the same spell.
bool same_spell(std::string_view a, std::string_view b) {
  if (iequals(a, b)) return true;
  for (const auto& [old_name, new_name] : kSpellRenames)
    if ((iequals(a, old_name) && iequals(b, new_name)) || (iequals(a, new_name) && iequals(b, old_name)))
      return true;
  return false;
}

// A spell value text that means no spell in any dialect.
bool no_spell_text(std::string_view text) {
  int32_t number = 0;
  // A plain decimal means no spell when it is zero or negative, as with "0" or "-1", so such a
  // number never reaches the name checks below.
  if (parse_plain_decimal(text, number)) return number <= 0;
  return text.empty() || text == "''" || iequals(text, "reserved");
}

// The value indexes of an item type that hold spells on the server.
std::vector<int> spell_indexes(const ServerProfile& server, int item_type) {
  // An unknown item type yields no indexes, so check_spells and check_numeric_values skip its
  // values entirely.
  const ServerItemType* type = server.item_type(item_type);
  if (!type) return {};
  // Servers with the rom24_layout dialect mark spell slots in their rom_values words, and the
  // others list them in spell_values.
  if (!dialect(server.dialect).rom24_layout) return type->spell_values;
  std::vector<int> indexes;
  // Only the first five rom_values entries are scanned, so a type's rom_values must hold at least
  // five words.
  for (int i = 0; i < 5; ++i)
    if (type->rom_values[i] == "skill") indexes.push_back(i);
  return indexes;
}

// The enum field of enums.tsv a ROM word value is looked up in, with the
// value the server gives a word it does not know.
struct WordField {
  const char* reads;     // the item_types.tsv rom_values word
  const char* field;     // enums.tsv field
  const char* fallback;  // the word for what an unknown word becomes
  int fallback_value;    // what an unknown word becomes
};
// Liquid has no fallback word: an unknown liquid becomes -1, and adapting writes empty text for it
// (see check_rom_word).
constexpr WordField kWordFields[] = {
    {"weapon_class", "weapon_word", "exotic", 0},
    {"attack", "attack_word", "none", 0},
    {"liquid", "liquid", nullptr, -1},
};

// Makes one walk over the world. Holds references to the target and its server profile, so both
// must outlive the Pass, and run moves out_ away, so each Pass serves a single run.
class Pass {
 public:
  // server_ binds *target.server, so the target must name a server.
  Pass(const ConversionTarget& target, bool adapt) : t_(target), server_(*target.server), adapt_(adapt) {}

  std::vector<ConversionFinding> run(const std::vector<ConversionArea>& areas) {
    // Trigger lines may name the programs of any area of the world, and the
    // records go before the lines that use them are converted.
    for (const ConversionArea& area : areas)
      for (const TMobProgCode& program : area.doc->programs) world_programs_.emplace(program.vnum, program.code);
    for (const ConversionArea& area : areas) {
      // Points into the caller's areas vector and is read by every finding pushed while this area
      // is checked.
      file_ = &area.file;
      TAreaDocument& doc = *area.doc;
      // check_header runs before check_olc_header, so an adapt that clears areadata_end here makes
      // the OLC check below see no #AREADATA section.
      check_header(doc);
      check_olc_header(doc);
      check_programs(doc);
      // Reset order is checked only for profiles that set room_reset_order.
      if (server_.room_reset_order) check_reset_order(doc);
      for (TMobile& mobile : doc.mobiles) {
        check_special(mobile);
        check_mobprogs(doc, mobile);
        check_triggers(mobile);
        check_race(mobile);
      }
      for (TObject& object : doc.objects) {
        check_flag_width(object.extra_flags, "object", object.vnum, "extra flags");
        check_flag_width(object.wear_flags, "object", object.vnum, "wear flags");
        check_spells(object);
        // The dialect written (t_.format), not the server's dialect, decides whether values are
        // checked as words or as numbers.
        if (dialect(t_.format).rom24_layout)
          check_rom_words(object);
        else
          check_numeric_values(object);
      }
      for (TRoom& room : doc.rooms) check_flag_width(room.room_flags, "room", room.vnum, "room flags");
    }
    return std::move(out_);
  }

 private:
  // In a check, what the server does; in an adapt, the change made by `fix`
  // (or, without a fix, what the server still does).
  template <class Fix>
  void meet(FindingClass kind, ServerTakes takes, std::string record, int vnum, std::string problem, Fix fix) {
    // In adapt mode fix is called and its returned text becomes the finding. In check mode fix
    // never runs, so check_conversion leaves the documents untouched.
    if (adapt_) {
      std::string change = fix();
      if (change.empty()) return;  // nothing sound to do: the check still says it
      out_.push_back({kind, takes, *file_, std::move(record), vnum, std::move(change)});
      return;
    }
    out_.push_back({kind, takes, *file_, std::move(record), vnum, std::move(problem)});
  }

  const char* server_name() const { return server_.display_name.c_str(); }

  void check_header(TAreaDocument& doc) {
    // Applies only when the document has an #AREADATA section (areadata_end nonzero) and the
    // profile lacks that section.
    if (!doc.areadata_end || server_.has_section("AREADATA")) return;
    meet(FindingClass::Section, ServerTakes::Refused, "#AREADATA", 0,
         format("%s refuses the #AREADATA header section", server_name()), [&] {
           doc.areadata_end = 0;
           return std::string("#AREADATA header written as #AREA");
         });
  }

  bool writes_olc_form() const { return dialect(t_.format).olc_form; }

  // The classic #AREA block holds the name, the credits and the range: the
  // other keys of an OLC header are lost there. The OLC form, in turn, has
  // no place for the classic weather block.
  void check_olc_header(TAreaDocument& doc) {
    // In the OLC form only the weather block is at stake, so the early return keeps every OLC
    // header key.
    if (writes_olc_form()) {
      if (!doc.areadata_end) return;
      meet(FindingClass::Header, ServerTakes::Dropped, "#AREADATA", 0,
           "the #AREADATA weather block (repop, recall, weather, timezone) is not written in the OLC form", [&] {
             doc.areadata_end = 0;
             return std::string("#AREADATA weather block dropped");
           });
      return;
    }
    TOlcHeader& olc = doc.olc;
    // Reports one key and, when adapting, calls drop to reset it. drop runs inside meet, before
    // the captured references go out of scope.
    auto key_lost = [&](const std::string& key, const std::string& value, auto drop) {
      meet(FindingClass::Header, ServerTakes::Dropped, "#AREADATA", 0,
           format("header key %s %s has no place in the %s header", key.c_str(), value.c_str(),
                  dialect(t_.format).display_name),
           [&] {
             drop();
             return format("header key %s %s dropped", key.c_str(), value.c_str());
           });
    };
    // A default-built header is the baseline: only keys that differ from their defaults are
    // reported.
    const TOlcHeader defaults;
    if (olc.builders != defaults.builders) key_lost("Builders", olc.builders, [&] { olc.builders = defaults.builders; });
    if (olc.security != defaults.security)
      key_lost("Security", std::to_string(olc.security), [&] { olc.security = defaults.security; });
    if (olc.has_flags || doc.area_data.flags) {
      // Area flags are reported lost only when there is no #AREADATA section. With one, nothing is
      // said about them.
      if (!doc.areadata_end)
        key_lost("Flags", flags_to_text(AreaFormat::ROM24, uint32_t(doc.area_data.flags)), [&] {
          olc.has_flags = false;
          doc.area_data.flags = 0;
        });
    }
    // Iterates over a copy because the drop lambda erases from olc.other_keys. Erasing from the
    // vector being walked would invalidate the loop.
    std::vector<TAreaKey> keys = olc.other_keys;
    for (const TAreaKey& key : keys)
      key_lost(key.key, key.value, [&] {
        std::erase(olc.other_keys, key);
      });
  }

  // Program code records are written only in the OLC form.
  void check_programs(TAreaDocument& doc) {
    // There is nothing to report in the OLC form, or when the document has no program records.
    if (writes_olc_form() || doc.programs.empty()) return;
    // Copied for the same reason as the OLC keys: the fix erases from doc.programs during the
    // loop.
    const std::vector<TMobProgCode> programs = doc.programs;
    // Dropping the records here does not lose their code for convert_triggers, because run copied
    // every program into world_programs_ before any area was checked.
    if (inline_language()) {
      for (const TMobProgCode& program : programs)
        meet(FindingClass::MobProg, ServerTakes::Dropped, format("program #%d", program.vnum), program.vnum,
             format("program #%d has no place in %s files; adapting writes its code inline into the mobiles that use it",
                    program.vnum, dialect(t_.format).display_name),
             [&] {
               std::erase(doc.programs, program);
               return format("program #%d written inline into the mobiles that use it", program.vnum);
             });
      return;
    }
    for (const TMobProgCode& program : programs)
      meet(FindingClass::MobProg, ServerTakes::Dropped, format("program #%d", program.vnum), program.vnum,
           format("program #%d has no place in %s files", program.vnum, dialect(t_.format).display_name), [&] {
             std::erase(doc.programs, program);
             return format("program #%d dropped", program.vnum);
           });
  }

  // The language of a target server that reads programs inline (Merc
  // 2.2), when programs are written; null otherwise.
  const ProgLanguage* inline_language() const {
    // Needs programs to be written, a server that reads them inline, a non-OLC form, and a known
    // language with bracket_checks. Because the OLC test differs, this and olc_language never both
    // return a language.
    if (!t_.mobprogs || !server_.inline_mobprogs || writes_olc_form()) return nullptr;
    const ProgLanguage* language = find_prog_language(server_.name);
    return language && language->bracket_checks ? language : nullptr;
  }

  // The language of a target server that reads the OLC form's programs.
  const ProgLanguage* olc_language() const {
    if (!writes_olc_form()) return nullptr;
    const ProgLanguage* language = find_prog_language(server_.name);
    return language && !language->bracket_checks ? language : nullptr;
  }

  // One line for the report, which names the change when adapting and
  // what the server would meet otherwise.
  void say(ServerTakes takes, const std::string& record, int vnum, std::string problem, std::string change) {
    // Unlike meet, this always pushes and runs no fix. The caller makes the document change
    // itself, and only when adapt_ is set.
    out_.push_back({FindingClass::MobProg, takes, *file_, record, vnum, adapt_ ? std::move(change) : std::move(problem)});
  }

  // Trigger lines into inline programs, each with its record's code, in the
  // order that keeps which program wins; one line per program and one per
  // thing without a sound counterpart.
  void convert_triggers(TMobile& mobile, const ProgLanguage& to) {
    // Trigger lines are always read as the quickmud language, whatever dialect they came from.
    const ProgLanguage& from = *find_prog_language("quickmud");
    const std::string record = format("mobile #%d", mobile.vnum);
    std::vector<ProgramSource> sources;
    for (const TMobTrigger& line : mobile.triggers) {
      const std::string name = format("trigger line %s %d %s", line.trigger.c_str(), line.program, line.phrase.c_str());
      // Looked up world-wide, so a program from another area is found.
      const auto code = world_programs_.find(line.program);
      if (code == world_programs_.end()) {
        // A line with no program gets only a Dropped finding and contributes no source to the
        // conversion.
        say(ServerTakes::Dropped, record, mobile.vnum, name + ": its program exists in no area of the world",
            name + " dropped: its program exists in no area of the world");
        continue;
      }
      const ProgTrigger* trigger = from.find_trigger(line.trigger);
      // An unknown trigger name is passed on as written, for convert_programs to meet.
      sources.push_back({trigger ? trigger->name : line.trigger, line.phrase, code->second});
      const ProgTrigger* target = trigger ? to.trigger_named(trigger->counterpart) : nullptr;
      // Only lines whose trigger has a counterpart in the target get a line here.
      if (target)
        say(ServerTakes::Dropped, record, mobile.vnum,
            format("%s has no place in %s files; adapting writes it inline as %s", name.c_str(),
                   dialect(t_.format).display_name, target->name.c_str()),
            format("%s written inline as %s", name.c_str(), target->name.c_str()));
    }
    ConvertedPrograms converted = convert_programs(from, to, sources);
    for (const std::string& line : converted.report) say(ServerTakes::Logged, record, mobile.vnum, line, line);
    // In adapt mode each converted program becomes an inline program of the mobile's document, and
    // then the trigger lines are cleared so they are not written twice.
    if (!adapt_) return;
    for (const ProgramSource& program : converted.programs) {
      TMobProgData data(mobile.doc);
      data.trigger = program.trigger;
      data.argument = program.argument;
      data.commands = program.text;
      mobile.mobprogs.push_back(std::move(data));
    }
    mobile.triggers.clear();
  }

  // Inline programs into code records and trigger lines; a record whose
  // code is the same serves every mobile that runs it.
  void convert_inline_programs(TAreaDocument& doc, TMobile& mobile, const ProgLanguage& to) {
    // Inline programs are always read as the merc22 language.
    const ProgLanguage& from = *find_prog_language("merc22");
    const std::string record = format("mobile #%d", mobile.vnum);
    std::vector<ProgramSource> sources;
    for (const TMobProgData& program : mobile.mobprogs) {
      sources.push_back({program.trigger, program.argument, program.commands});
      const std::string name = format("MOBprogram %s %s", program.trigger.c_str(), program.argument.c_str());
      const ProgTrigger* trigger = from.find_trigger(program.trigger);
      if (const ProgTrigger* target = trigger ? to.trigger_named(trigger->counterpart) : nullptr)
        say(ServerTakes::Refused, record, mobile.vnum,
            format("%s: %s reads no inline programs; adapting writes it as a code record with a %s trigger line", name.c_str(),
                   server_name(), target->name.c_str()),
            format("%s written as a code record with a %s trigger line", name.c_str(), target->name.c_str()));
    }
    ConvertedPrograms converted = convert_programs(from, to, sources);
    for (const std::string& line : converted.report) say(ServerTakes::Logged, record, mobile.vnum, line, line);
    if (!adapt_) return;
    for (const ProgramSource& program : converted.programs) {
      int32_t vnum = 0;
      // Reuses an existing record whose code is identical, so mobiles with the same program share
      // one vnum. When several match, the last one wins.
      for (const TMobProgCode& code : doc.programs)
        if (code.code == program.text) vnum = code.vnum;
      if (!vnum) {
        // Otherwise a new record takes the next free vnum. Because it is appended, a later mobile
        // with the same code finds it.
        vnum = next_free_program_vnum(doc);
        doc.programs.push_back({vnum, program.text});
      }
      mobile.triggers.push_back({program.trigger, vnum, program.argument});
    }
    // The inline programs are cleared once their trigger lines exist.
    mobile.mobprogs.clear();
  }

  void check_triggers(TMobile& mobile) {
    // Trigger lines belong in the OLC form, so they are checked only for other forms, and only on
    // mobiles that have them.
    if (writes_olc_form() || mobile.triggers.empty()) return;
    if (const ProgLanguage* to = inline_language()) {
      convert_triggers(mobile, *to);
      return;
    }
    // Copied because the fix erases from mobile.triggers while the loop runs.
    const std::vector<TMobTrigger> lines = mobile.triggers;
    for (const TMobTrigger& line : lines)
      meet(FindingClass::MobProg, ServerTakes::Dropped, format("mobile #%d", mobile.vnum), mobile.vnum,
           format("trigger line %s %d %s has no place in %s files", line.trigger.c_str(), line.program,
                  line.phrase.c_str(), dialect(t_.format).display_name),
           [&] {
             std::erase(mobile.triggers, line);
             return format("trigger line %s %d %s dropped", line.trigger.c_str(), line.program, line.phrase.c_str());
           });
  }

  // The server files each reset under a room (an 'M' or 'O' under its room,
  // a 'D' or 'R' under its own, a 'P', 'G' or 'E' under the room of the last
  // of those) and after reading all files checks each room's list: a 'G' or
  // 'E' needs an 'M' before it there, a 'P' an 'O', 'G' or 'E'. The resets
  // are walked in the order the OLC writer puts them.
  void check_reset_order(TAreaDocument& doc) {
    // Adapting makes one change only, moving 'D' and 'R' resets first. The check pass run after it
    // reports whatever order problems are left.
    if (adapt_) {
      door_resets_first(doc);
      return;
    }
    // Per room, whether an 'M' has been seen, and whether an object holder ('O', 'G' or 'E') has
    // been seen. Room -1 means no room is set yet.
    std::map<int, bool> mobile_in, object_in;
    int room = -1;
    auto visit = [&](const TReset& reset) {
      const char c = reset.command;
      // 'M' and 'O' name their room in argument3, while 'D' and 'R' name it in argument1.
      if (c == 'M' || c == 'O') room = reset.argument3;
      if (c == 'D' || c == 'R') room = reset.argument1;
      if (c == 'M') mobile_in[room] = true;
      if (c == 'O') object_in[room] = true;
      if (c != 'G' && c != 'E' && c != 'P') return;
      // 'G' and 'E' are given to a mobile and so need an 'M'. 'P' needs an object to go in.
      const bool given = c != 'P';
      std::string problem;
      if (room < 0)
        problem = "comes before any 'M', 'O', 'D' or 'R' reset (load_resets: rVnum == -1)";
      else if (given && !mobile_in[room])
        problem = format("lands in room #%d, which has no 'M' before it (iLastRoom NULL)", room);
      else if (!given && !object_in[room])
        problem = format("lands in room #%d, which has no 'O', 'G' or 'E' before it (iLastObj NULL)", room);
      // A 'G' or 'E' also counts as an object in its room. Example: 'M' in room 3001, then 'G',
      // then 'P' passes with no 'O' in that room.
      if (given && room >= 0) object_in[room] = true;
      if (problem.empty()) return;
      out_.push_back({FindingClass::ResetOrder, ServerTakes::Refused, *file_,
                      format("reset %c %d", c, int(reset.argument1)), reset.argument1,
                      format("'%c' reset of #%d %s", c, int(reset.argument1), problem.c_str())});
    };
    for (const TReset& reset : doc.resets) {
      // Dependent resets are skipped at top level and visited right after their mobile reset
      // instead.
      if (reset.is_dependent()) continue;
      visit(reset);
      if (auto* group = dynamic_cast<const TMobReset*>(&reset)) {
        std::vector<const TReset*> dependents(group->equipment.begin(), group->equipment.end());
        dependents.insert(dependents.end(), group->inventory.begin(), group->inventory.end());
        // Sorting by position in the reset list puts the equipment and inventory resets back in
        // document order. The sort is stable, so resets at equal positions keep the
        // equipment-first order.
        std::stable_sort(dependents.begin(), dependents.end(), [&](const TReset* a, const TReset* b) {
          return doc.resets.position_of(a) < doc.resets.position_of(b);
        });
        for (const TReset* dependent : dependents) visit(*dependent);
      }
    }
  }

  // 'D' and 'R' resets only move the room later resets are filed under, so
  // putting them first (as the server's own saver does) is always sound.
  void door_resets_first(TAreaDocument& doc) {
    // front counts the 'D' and 'R' resets already placed, and moved counts only those that
    // actually changed place.
    size_t front = 0;
    size_t moved = 0;
    for (size_t i = 0; i < doc.resets.size(); ++i) {
      const char c = doc.resets[i].command;
      if (c != 'D' && c != 'R') continue;
      if (i != front) {
        // Moving the reset from i to front shifts the resets between them one place later, so the
        // next index still points at an unvisited reset. Example: M, D, R becomes D, M, R, then D,
        // R, M, with moved 2. The 'D' and 'R' resets keep their order among themselves.
        doc.resets.insert(front, doc.resets.remove_at(i));
        ++moved;
      }
      ++front;
    }
    // All moves are reported as one finding for the #RESETS section, with vnum 0.
    if (moved)
      out_.push_back({FindingClass::ResetOrder, ServerTakes::Refused, *file_, "#RESETS", 0,
                      format("%zu 'D' and 'R' reset(s) moved to the start of the section, so that none stands "
                             "between a reset and the 'M' or 'O' it follows",
                             moved)});
  }

  void check_special(TMobile& mobile) {
    // No finding when the mobile has no special procedure or the server knows it.
    if (mobile.spec_fun.empty() || server_.find_special(mobile.spec_fun)) return;
    // Copied because the fix clears spec_fun and the returned message still needs the name.
    const std::string name = mobile.spec_fun;
    meet(FindingClass::Special, ServerTakes::Refused, format("mobile #%d", mobile.vnum), mobile.vnum,
         format("special procedure %s is not one of %s's; the boot stops at it", name.c_str(), server_name()), [&] {
           mobile.spec_fun.clear();
           mobile.spec_comment.clear();
           return format("special procedure %s dropped (%s has none of that name)", name.c_str(), server_name());
         });
  }

  void check_mobprogs(TAreaDocument& doc, TMobile& mobile) {
    // Applies only when programs are written, the mobile has inline programs, and the server reads
    // none inline.
    if (!t_.mobprogs || mobile.mobprogs.empty() || server_.inline_mobprogs) return;
    if (const ProgLanguage* to = olc_language()) {
      convert_inline_programs(doc, mobile, *to);
      return;
    }
    // One line for each program, so that none goes without a word.
    const std::vector<TMobProgData> programs = mobile.mobprogs;
    // The loop walks a snapshot. The fix finds each program by equality in the live list and
    // erases only the first match.
    for (const TMobProgData& program : programs) {
      const std::string name = format("MOBprogram %s %s", program.trigger.c_str(), program.argument.c_str());
      meet(FindingClass::MobProg, ServerTakes::Refused, format("mobile #%d", mobile.vnum), mobile.vnum,
           format("%s: %s reads none ('Load_mobiles: # not found')", name.c_str(), server_name()), [&] {
             const auto at = std::find(mobile.mobprogs.begin(), mobile.mobprogs.end(), program);
             if (at != mobile.mobprogs.end()) mobile.mobprogs.erase(at);
             return format("%s dropped (%s has no MOBprograms)", name.c_str(), server_name());
           });
    }
  }

  void check_race(TMobile& mobile) {
    const Dialect& d = dialect(t_.format);
    // Applies only to dialects with envy2_race or the rom24 layout, and to servers that list
    // races. The second condition also keeps races.front() below valid.
    if (server_.races.empty() || !(d.envy2_race || d.rom24_layout)) return;
    const bool rom = d.rom24_layout;
    // In the rom24 layout an empty race name is checked as "unique".
    const std::string text = rom && mobile.race_name.empty() ? std::string("unique") : mobile.race_name.str();
    if (server_.race_lookup(text)) return;
    const std::string fallback = server_.races.front().name;
    // A rom24 server changes the race silently, while others log it.
    meet(FindingClass::Race, rom ? ServerTakes::Silent : ServerTakes::Logged, format("mobile #%d", mobile.vnum),
         mobile.vnum,
         format("race '%s' is not one of %s's; it becomes %s", text.c_str(), server_name(), fallback.c_str()), [&] {
           // The fix tries race_named, which can match a name race_lookup missed. Failing that it
           // takes the first listed race, and the race number comes from the written dialect's
           // lookup.
           const ServerRace* named = server_.race_named(text);
           mobile.race_name = named ? named->name : fallback;
           mobile.race = int16_t(rom ? rom_race_lookup(mobile.race_name) : envy2_race_lookup(mobile.race_name));
           return format("race '%s' written as '%s'%s", text.c_str(), mobile.race_name.c_str(),
                         named ? "" : " (the server's default)");
         });
  }

  void check_flag_width(uint32_t& flags, const char* noun, int vnum, const char* field) {
    // A width of 32 or more keeps every bit. Returning here also avoids shifting a uint32_t by 32,
    // which C++ leaves undefined.
    if (server_.flag_width >= 32) return;
    // Example: a width of 30 keeps the mask 0x3FFFFFFF, so only bits 30 and 31 count as lost.
    const uint32_t lost = flags & ~((uint32_t(1) << server_.flag_width) - 1);
    if (!lost) return;
    meet(FindingClass::FlagWidth, ServerTakes::Dropped, format("%s #%d", noun, vnum), vnum,
         format("%s bits %s are lost: %s keeps %d bits", field, flags_to_text(AreaFormat::Merc2, lost).c_str(), server_name(),
                server_.flag_width),
         [&] {
           flags &= ~lost;
           return format("%s bits %s dropped (%s keeps %d bits)", field, flags_to_text(AreaFormat::Merc2, lost).c_str(),
                         server_name(), server_.flag_width);
         });
  }

  // The spell the server finds for a value, as it reads what is written.
  struct SpellRead {
    bool aborts = false;
    const ServerSkill* skill = nullptr;  // null: no spell
    int slot = 0;
  };
  SpellRead read_spell(const TObject& object, int index) const {
    SpellRead read;
    // Slot servers read the value as a number. A slot of zero or less means no spell, and a
    // positive slot the skill table lacks aborts the boot.
    if (server_.spells_by_slot()) {
      read.slot = numeric_value(*t_.library, object, index);
      if (read.slot <= 0) return read;
      read.skill = server_.skill_by_slot(read.slot);
      read.aborts = !read.skill;
      return read;
    }
    // Other servers look the spell up by text: the written text when the dialect writes it so,
    // otherwise the number as decimal text. The two-quote text is looked up as empty.
    const bool as_text = dialect(t_.format).rom24_layout || value_written_as_text(*t_.library, t_.format, object, index);
    const std::string text = as_text ? object.values[index].str() : std::to_string(numeric_value(*t_.library, object, index));
    read.skill = server_.skill_lookup(text == "''" ? std::string() : text);
    return read;
  }

  // The value text that makes the writer put this spell (or no spell).
  std::string spell_text(const ServerSkill* skill) const {
    // No spell is written as "0" for slot servers and as empty text otherwise.
    if (!skill) return server_.spells_by_slot() ? "0" : "";
    if (!server_.spells_by_slot()) return skill->name;
    int32_t number = 0;
    // The name is written only when the library's spell list maps it to the server's own slot, so
    // reading it back gives the same skill. Otherwise the slot number is written.
    if (t_.library->ListValue("spell", skill->name, number) && number == skill->slot) return skill->name;
    return std::to_string(skill->slot);
  }

  const ServerSkill* spell_named(std::string_view name) const {
    const ServerSkill* skill = server_.skill_named(name);
    // When the name is unknown, it tries the renamed counterpart in either direction.
    if (!skill)
      for (const auto& [old_name, new_name] : kSpellRenames) {
        if (iequals(name, old_name)) skill = server_.skill_named(new_name);
        if (iequals(name, new_name)) skill = server_.skill_named(old_name);
        if (skill) break;
      }
    // Rejects skills that are not spells, and on slot servers any spell without a positive slot,
    // since it could not be written.
    if (skill && (!skill->spell || (server_.spells_by_slot() && skill->slot <= 0))) return nullptr;
    return skill;
  }

  void check_spells(TObject& object) {
    for (int i : spell_indexes(server_, object.item_type)) {
      // Guards the values array against a profile index beyond it.
      if (i >= kObjectValueCount) continue;
      SharedText& value = object.values[i];
      const bool none_meant = no_spell_text(value);
      int32_t number = 0;
      const bool plain_number = parse_plain_decimal(value, number);
      const SpellRead read = read_spell(object, i);
      // Nothing to report when the server reads what was meant: no spell for a none text, or a
      // spell whose name matches the text, allowing for renames.
      if (!read.aborts && (none_meant ? !read.skill : read.skill && same_spell(value, read.skill->name))) continue;
      // On slot servers, a plain number that resolves to a skill is taken as meant.
      if (!read.aborts && plain_number && read.skill && server_.spells_by_slot()) continue;  // a slot kept as it is

      const std::string record = format("object #%d", object.vnum);
      std::string problem;
      ServerTakes takes = ServerTakes::Silent;
      // Severity is chosen in order: an abort first, then a lost spell, then a silent misreading.
      if (read.aborts) {
        takes = ServerTakes::Aborts;
        problem = format("v%d spell '%s' is written as slot %d, which %s's skill table lacks (abort)", i,
                         value.c_str(), read.slot, server_name());
      } else if (!read.skill) {
        takes = ServerTakes::Dropped;
        problem = format("v%d spell '%s' is unknown to %s: no spell", i, value.c_str(), server_name());
      } else {
        problem = format("v%d spell '%s' is read as '%s'", i, value.c_str(), read.skill->name.c_str());
      }
      meet(FindingClass::Spell, takes, record, object.vnum, problem, [&] {
        // Plain numbers are not looked up by name, so a number that failed to resolve is written
        // as no spell.
        const ServerSkill* skill = plain_number ? nullptr : spell_named(value);
        const std::string before = value;
        value = spell_text(skill);
        if (skill)
          return server_.spells_by_slot()
                     ? format("v%d spell '%s' written as slot %d ('%s')", i, before.c_str(), skill->slot,
                              skill->name.c_str())
                     : format("v%d spell '%s' written as '%s'", i, before.c_str(), skill->name.c_str());
        return format("v%d spell '%s' made no spell (%s lacks it)", i, before.c_str(), server_name());
      });
    }
  }

  // ROM 2.4 reads the type, weapon class, attack and liquid as words.
  void check_rom_words(TObject& object) {
    const std::string record = format("object #%d", object.vnum);
    // The stored type word wins, and the word for the type number is used only when it is empty.
    std::string type_word = object.type_name;
    if (type_word.empty())
      if (const char* word = rom24_item_type_word(object.item_type)) type_word = word;
    const ServerItemType* type = server_.item_type_by_word(type_word);
    // In adapt mode an unknown type word is rewritten from the type number's rom_word. When there
    // is none, the fix returns empty and nothing changes. Either way the values are not checked.
    if (!type) {
      meet(FindingClass::ValueWord, ServerTakes::Logged, record, object.vnum,
           format("item type '%s' is not a %s type word: type -1, 'bad type' logged at the first reset",
                  type_word.c_str(), server_name()),
           [&]() -> std::string {
             const ServerItemType* by_number = server_.item_type(object.item_type);
             if (!by_number || by_number->rom_word.empty()) return {};
             object.type_name = by_number->rom_word;
             return format("item type '%s' written as '%s'", type_word.c_str(), object.type_name.c_str());
           });
      return;
    }
    // Checks each value index whose rom_values word names a weapon class, an attack or a liquid.
    for (int i = 0; i < kObjectValueCount; ++i)
      for (const WordField& field : kWordFields)
        if (type->rom_values[i] == field.reads) check_rom_word(object, i, field, record);
  }

  void check_rom_word(TObject& object, int i, const WordField& field, const std::string& record) {
    SharedText& value = object.values[i];
    // A word the server's enum knows passes.
    if (server_.enum_lookup(field.field, value)) return;
    // Attack 0 is "none", whose message is "hit": the Merc "hit" is the same.
    if (std::string_view(field.field) == "attack_word" && iequals(value, "hit")) return;
    // An unknown weapon class is exotic: the word itself is as good.
    if (field.fallback && iequals(value, field.fallback)) return;
    int32_t number = 0;
    // A number equal to the fallback value passes too: "0" for weapon class or attack, "-1" for
    // liquid.
    if (parse_plain_decimal(value, number) && number == field.fallback_value) return;
    const std::string fallback = field.fallback ? field.fallback : "-1";
    meet(FindingClass::ValueWord, ServerTakes::Silent, record, object.vnum,
         format("v%d %s '%s' is not a %s word: it becomes %s", i, field.reads, value.c_str(), server_name(),
                fallback.c_str()),
         [&] {
           const std::string before = value;
           // The fix turns a plain number with an enum entry into that entry's name. Otherwise it
           // writes the fallback word, or empty text for liquid.
           const ServerEnum* named = parse_plain_decimal(value, number) ? server_.enum_value(field.field, number)
                                                                         : nullptr;
           value = named ? named->name : field.fallback ? field.fallback : "";
           return format("v%d %s '%s' written as '%s'%s", i, field.reads, before.c_str(), value.c_str(),
                         named ? "" : " (the server's default)");
         });
  }

  // The numeric dialects write a number for every value but an Envy spell:
  // a word the database has no number for becomes 0.
  void check_numeric_values(TObject& object) {
    // Spell indexes are handled by check_spells, and only v0 to v3 are checked here.
    const std::vector<int> spells = spell_indexes(server_, object.item_type);
    for (int i = 0; i < 4; ++i) {
      if (std::find(spells.begin(), spells.end(), i) != spells.end()) continue;
      SharedText& value = object.values[i];
      // Empty values, the two-quote text, and values the database writes as text are left alone.
      if (value.empty() || value == "''" || value_written_as_text(*t_.library, t_.format, object, i)) continue;
      const int kind = t_.library->ValueKind(object.type_name, i);
      int32_t number = 0;
      // Flag values and plain numbers pass. List values pass when the library's list has the word,
      // and other kinds pass when they start with a decimal.
      if (kind == kValueFlag || parse_plain_decimal(value, number)) continue;
      if (kind == kValueList) {
        if (t_.library->ListValue(t_.library->ValueMeaning(object.type_name, i), value, number)) continue;
      } else if (leading_decimal(value)) {
        continue;
      }
      meet(FindingClass::ValueWord, ServerTakes::Silent, format("object #%d", object.vnum), object.vnum,
           format("v%d '%s' is a word where %s reads a number: written as 0", i, value.c_str(), server_name()), [&] {
             const std::string before = value;
             // For a liquid value the fix writes the server's liquid number. Every other word
             // becomes "0".
             const ServerEnum* liquid = t_.library->ValueMeaning(object.type_name, i) == "liquid"
                                            ? server_.enum_lookup("liquid", value)
                                            : nullptr;
             value = liquid ? std::to_string(liquid->value) : "0";
             return format("v%d '%s' written as %s", i, before.c_str(), value.c_str());
           });
    }
  }

  const ConversionTarget& t_;
  const ServerProfile& server_;
  bool adapt_;
  // Set at the start of each area in run, and read by every finding.
  const std::string* file_ = nullptr;
  std::vector<ConversionFinding> out_;
  // Filled before any area is checked, and left untouched when adapting drops program records.
  std::map<int32_t, std::string> world_programs_;  // program vnum: code, as read
};

}  // namespace

std::vector<ConversionFinding> check_conversion(const std::vector<ConversionArea>& areas,
                                                const ConversionTarget& target) {
  // The check pass never changes the documents.
  std::vector<ConversionFinding> findings = Pass(target, false).run(areas);
  const StringSpace space = estimate_string_space(areas, target);
  if (space.exceeded()) {
    const ServerProfile& server = *target.server;
    // The profile decides whether running out of string space stops the boot or is only logged.
    const ServerTakes takes = server.string_space_fatal ? ServerTakes::Refused : ServerTakes::Logged;
    findings.push_back(
        {FindingClass::StringSpace, takes, "the world", "all areas", 0,
         format("the world needs about %lld bytes of string space; %s has %lld (MAX_STRING %lld less %lld)%s",
                (long long)space.used, server.display_name.c_str(), (long long)space.limit,
                (long long)server.string_space, (long long)server.string_length_max,
                server.string_space_fatal ? "" : "; further strings are malloc()ed")});
  }
  return findings;
}

std::vector<ConversionFinding> adapt_conversion(const std::vector<ConversionArea>& areas,
                                                const ConversionTarget& target) {
  // Changes the documents in place, and returns the changes made rather than the problems found.
  return Pass(target, true).run(areas);
}

ConversionReport make_conversion_report(const std::vector<ConversionArea>& areas, const ConversionTarget& target,
                                        bool adapt) {
  ConversionReport report;
  report.server = target.server->name;
  report.dialect = dialect(target.format).display_name;
  report.adapted = adapt;
  // Adapting runs first, so the findings and the string-space estimate below describe the adapted
  // documents. The changes are filled only when adapt is set.
  if (adapt) report.changes = adapt_conversion(areas, target);
  report.findings = check_conversion(areas, target);
  report.string_space = estimate_string_space(areas, target);
  return report;
}

}  // namespace brg
