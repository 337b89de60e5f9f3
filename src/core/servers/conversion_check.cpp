#include "core/servers/conversion_check.h"

#include <algorithm>

#include "core/flagdb/type_library.h"
#include "core/io/read/text_reader.h"
#include "core/io/write/record_writers.h"
#include "core/model/area_document.h"
#include "core/model/mobile_tables.h"
#include "core/model/text_util.h"
#include "core/servers/server_profile.h"

namespace brg {
namespace {

// Spells ROM renamed from Merc's names, keeping their slots.
constexpr std::pair<const char*, const char*> kSpellRenames[] = {
    {"invis", "invisibility"},
    {"protection", "protection evil"},
};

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
  if (parse_plain_decimal(text, number)) return number <= 0;
  return text.empty() || text == "''" || iequals(text, "reserved");
}

// The value indexes of an item type that hold spells on the server.
std::vector<int> spell_indexes(const ServerProfile& server, int item_type) {
  const ServerItemType* type = server.item_type(item_type);
  if (!type) return {};
  if (server.dialect != AreaFormat::ROM24) return type->spell_values;
  std::vector<int> indexes;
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
constexpr WordField kWordFields[] = {
    {"weapon_class", "weapon_word", "exotic", 0},
    {"attack", "attack_word", "none", 0},
    {"liquid", "liquid", nullptr, -1},
};

class Pass {
 public:
  Pass(const ConversionTarget& target, bool adapt) : t_(target), server_(*target.server), adapt_(adapt) {}

  std::vector<ConversionFinding> run(const std::vector<ConversionArea>& areas) {
    for (const ConversionArea& area : areas) {
      file_ = &area.file;
      TAreaDocument& doc = *area.doc;
      check_header(doc);
      for (TMobile& mobile : doc.mobiles) {
        check_special(mobile);
        check_mobprogs(mobile);
        check_race(mobile);
      }
      for (TObject& object : doc.objects) {
        check_flag_width(object.extra_flags, "object", object.vnum, "extra flags");
        check_flag_width(object.wear_flags, "object", object.vnum, "wear flags");
        check_spells(object);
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
    if (!doc.areadata_end || server_.has_section("AREADATA")) return;
    meet(FindingClass::Section, ServerTakes::Refused, "#AREADATA", 0,
         format("%s refuses the #AREADATA header section", server_name()), [&] {
           doc.areadata_end = 0;
           return std::string("#AREADATA header written as #AREA");
         });
  }

  void check_special(TMobile& mobile) {
    if (mobile.spec_fun.empty() || server_.find_special(mobile.spec_fun)) return;
    const std::string name = mobile.spec_fun;
    meet(FindingClass::Special, ServerTakes::Refused, format("mobile #%d", mobile.vnum), mobile.vnum,
         format("special procedure %s is not one of %s's; the boot stops at it", name.c_str(), server_name()), [&] {
           mobile.spec_fun.clear();
           mobile.spec_comment.clear();
           return format("special procedure %s dropped (%s has none of that name)", name.c_str(), server_name());
         });
  }

  void check_mobprogs(TMobile& mobile) {
    if (!t_.mobprogs || mobile.mobprogs.empty() || server_.inline_mobprogs) return;
    const size_t count = mobile.mobprogs.size();
    meet(FindingClass::MobProg, ServerTakes::Refused, format("mobile #%d", mobile.vnum), mobile.vnum,
         format("%zu MOBprogram(s): %s reads none ('Load_mobiles: # not found')", count, server_name()), [&] {
           mobile.mobprogs.clear();
           return format("%zu MOBprogram(s) dropped (%s has no MOBprograms)", count, server_name());
         });
  }

  void check_race(TMobile& mobile) {
    const Dialect& d = dialect(t_.format);
    if (server_.races.empty() || !(d.envy2_race || d.rom24_layout)) return;
    const bool rom = d.rom24_layout;
    const std::string text = rom && mobile.race_name.empty() ? std::string("unique") : mobile.race_name;
    if (server_.race_lookup(text)) return;
    const std::string fallback = server_.races.front().name;
    meet(FindingClass::Race, rom ? ServerTakes::Silent : ServerTakes::Logged, format("mobile #%d", mobile.vnum),
         mobile.vnum,
         format("race '%s' is not one of %s's; it becomes %s", text.c_str(), server_name(), fallback.c_str()), [&] {
           const ServerRace* named = server_.race_named(text);
           mobile.race_name = named ? named->name : fallback;
           mobile.race = int16_t(rom ? rom_race_lookup(mobile.race_name) : envy2_race_lookup(mobile.race_name));
           return format("race '%s' written as '%s'%s", text.c_str(), mobile.race_name.c_str(),
                         named ? "" : " (the server's default)");
         });
  }

  void check_flag_width(uint32_t& flags, const char* noun, int vnum, const char* field) {
    if (server_.flag_width >= 32) return;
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
    if (server_.spells_by_slot()) {
      read.slot = numeric_value(*t_.library, object, index);
      if (read.slot <= 0) return read;
      read.skill = server_.skill_by_slot(read.slot);
      read.aborts = !read.skill;
      return read;
    }
    const bool as_text = dialect(t_.format).rom24_layout || value_written_as_text(*t_.library, t_.format, object, index);
    const std::string text = as_text ? object.values[index] : std::to_string(numeric_value(*t_.library, object, index));
    read.skill = server_.skill_lookup(text == "''" ? std::string() : text);
    return read;
  }

  // The value text that makes the writer put this spell (or no spell).
  std::string spell_text(const ServerSkill* skill) const {
    if (!skill) return server_.spells_by_slot() ? "0" : "";
    if (!server_.spells_by_slot()) return skill->name;
    int32_t number = 0;
    if (t_.library->ListValue("spell", skill->name, number) && number == skill->slot) return skill->name;
    return std::to_string(skill->slot);
  }

  const ServerSkill* spell_named(std::string_view name) const {
    const ServerSkill* skill = server_.skill_named(name);
    if (!skill)
      for (const auto& [old_name, new_name] : kSpellRenames) {
        if (iequals(name, old_name)) skill = server_.skill_named(new_name);
        if (iequals(name, new_name)) skill = server_.skill_named(old_name);
        if (skill) break;
      }
    if (skill && (!skill->spell || (server_.spells_by_slot() && skill->slot <= 0))) return nullptr;
    return skill;
  }

  void check_spells(TObject& object) {
    for (int i : spell_indexes(server_, object.item_type)) {
      if (i >= kObjectValueCount) continue;
      std::string& value = object.values[i];
      const bool none_meant = no_spell_text(value);
      int32_t number = 0;
      const bool plain_number = parse_plain_decimal(value, number);
      const SpellRead read = read_spell(object, i);
      if (!read.aborts && (none_meant ? !read.skill : read.skill && same_spell(value, read.skill->name))) continue;
      if (!read.aborts && plain_number && read.skill && server_.spells_by_slot()) continue;  // a slot kept as it is

      const std::string record = format("object #%d", object.vnum);
      std::string problem;
      ServerTakes takes = ServerTakes::Silent;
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
    std::string type_word = object.type_name;
    if (type_word.empty())
      if (const char* word = rom24_item_type_word(object.item_type)) type_word = word;
    const ServerItemType* type = server_.item_type_by_word(type_word);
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
    for (int i = 0; i < kObjectValueCount; ++i)
      for (const WordField& field : kWordFields)
        if (type->rom_values[i] == field.reads) check_rom_word(object, i, field, record);
  }

  void check_rom_word(TObject& object, int i, const WordField& field, const std::string& record) {
    std::string& value = object.values[i];
    if (server_.enum_lookup(field.field, value)) return;
    // Attack 0 is "none", whose message is "hit": the Merc "hit" is the same.
    if (std::string_view(field.field) == "attack_word" && iequals(value, "hit")) return;
    // An unknown weapon class is exotic: the word itself is as good.
    if (field.fallback && iequals(value, field.fallback)) return;
    int32_t number = 0;
    if (parse_plain_decimal(value, number) && number == field.fallback_value) return;
    const std::string fallback = field.fallback ? field.fallback : "-1";
    meet(FindingClass::ValueWord, ServerTakes::Silent, record, object.vnum,
         format("v%d %s '%s' is not a %s word: it becomes %s", i, field.reads, value.c_str(), server_name(),
                fallback.c_str()),
         [&] {
           const std::string before = value;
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
    const std::vector<int> spells = spell_indexes(server_, object.item_type);
    for (int i = 0; i < 4; ++i) {
      if (std::find(spells.begin(), spells.end(), i) != spells.end()) continue;
      std::string& value = object.values[i];
      if (value.empty() || value == "''" || value_written_as_text(*t_.library, t_.format, object, i)) continue;
      const int kind = t_.library->ValueKind(object.type_name, i);
      int32_t number = 0;
      if (kind == kValueFlag || parse_plain_decimal(value, number)) continue;
      if (kind == kValueList) {
        if (t_.library->ListValue(t_.library->ValueMeaning(object.type_name, i), value, number)) continue;
      } else if (leading_decimal(value)) {
        continue;
      }
      meet(FindingClass::ValueWord, ServerTakes::Silent, format("object #%d", object.vnum), object.vnum,
           format("v%d '%s' is a word where %s reads a number: written as 0", i, value.c_str(), server_name()), [&] {
             const std::string before = value;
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
  const std::string* file_ = nullptr;
  std::vector<ConversionFinding> out_;
};

}  // namespace

std::vector<ConversionFinding> check_conversion(const std::vector<ConversionArea>& areas,
                                                const ConversionTarget& target) {
  std::vector<ConversionFinding> findings = Pass(target, false).run(areas);
  const StringSpace space = estimate_string_space(areas, target);
  if (space.exceeded()) {
    const ServerProfile& server = *target.server;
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
  return Pass(target, true).run(areas);
}

ConversionReport make_conversion_report(const std::vector<ConversionArea>& areas, const ConversionTarget& target,
                                        bool adapt) {
  ConversionReport report;
  report.server = target.server->name;
  report.dialect = dialect(target.format).display_name;
  report.adapted = adapt;
  if (adapt) report.changes = adapt_conversion(areas, target);
  report.findings = check_conversion(areas, target);
  report.string_space = estimate_string_space(areas, target);
  return report;
}

}  // namespace brg
