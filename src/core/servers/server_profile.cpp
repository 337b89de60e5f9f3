/*
 * Builds one ServerProfile per stock server from the compiled-in fact tables, and answers lookups
 * against it the way each server's own code matches names. make_profile starts from the kServers
 * entry. It then fills specials, skills, races, item types, enums, sections and feature flags from
 * the rows whose first column is the server's name, and read_limits adds the numeric limits.
 * server_profiles() builds the whole list once on first use and keeps it for the program's life,
 * so the pointers handed out by find_server_profile and the lookup methods stay valid.
 */
#include "core/servers/server_profile.h"

#include "core/model/text_util.h"
#include "core/servers/server_tables.h"

namespace brg {
namespace {

struct ServerInfo {
  const char* name;
  const char* display_name;
  AreaFormat dialect;
};

// The servers in table order, with the dialect each one reads.
constexpr ServerInfo kServers[] = {
    {"rom24b6", "ROM 2.4b6", AreaFormat::ROM24}, {"merc21", "Merc 2.1", AreaFormat::Merc2},
    {"merc22", "Merc 2.2", AreaFormat::Merc2},   {"envy10", "EnvyMud 1.0", AreaFormat::Envy1},
    {"envy20", "EnvyMud 2.0", AreaFormat::Envy2}, {"envy22", "EnvyMud 2.2", AreaFormat::Envy2},
    {"quickmud", "QuickMUD", AreaFormat::ROM24OLC},
};

// Reads a whole decimal field; text that parse_plain_decimal rejects, including an empty column,
// gives the fallback.
int to_int(std::string_view text, int fallback = -1) {
  int32_t number = 0;
  return parse_plain_decimal(text, number) ? number : fallback;
}

// A short row yields an empty view for a missing column instead of reading past the end.
std::string_view column(const std::vector<std::string_view>& row, size_t i) {
  return i < row.size() ? row[i] : std::string_view();
}

// The leading number of a limit value ("16 bits (short)", "27*0xfff0 = ...").
int64_t leading_number(std::string_view text) { return leading_decimal(text).value_or(0); }

// Splits a comma-separated field and leaves out every entry whose to_int result is negative,
// including the -1 for unreadable text, so "3,x,5" gives {3, 5} and an empty field gives none.
std::vector<int> number_list(std::string_view text) {
  std::vector<int> numbers;
  while (!text.empty()) {
    size_t comma = text.find(',');
    int n = to_int(text.substr(0, comma));
    if (n >= 0) numbers.push_back(n);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return numbers;
}

// The table rows of one server.
template <class Fn>
void for_rows(std::string_view table, std::string_view server, Fn fn) {
  for (const auto& row : server_table_rows(table))
    if (column(row, 0) == server) fn(row);
}

// Rows are matched on their description column, some by exact text and some by prefix; rows that
// match none are ignored.
void read_limits(ServerProfile& p) {
  for_rows("limits.tsv", p.name, [&](const auto& row) {
    std::string_view what = column(row, 1), value = column(row, 2);
    if (what.starts_with("shared string space")) {
      // The leading number is kept unless an '=' follows: for "27*0xfff0 = 1769040 (then malloc)"
      // it is first 27, then 1769040 from the text after '=' with its blanks skipped.
      p.string_space = leading_number(value);
      // "27*0xfff0 = 1769040 (then malloc)": the figure after '='.
      if (size_t eq = value.find('='); eq != std::string_view::npos) {
        std::string_view rest = value.substr(eq + 1);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        p.string_space = leading_number(rest);
      }
      // Only a value that mentions malloc marks running out as non-fatal.
      p.string_space_fatal = value.find("malloc") == std::string_view::npos;
    } else if (what == "MAX_STRING_LENGTH") {
      p.string_length_max = leading_number(value);
    } else if (what.starts_with("room_flags, extra_flags, wear_flags width")) {
      p.flag_width = int(leading_number(value));
    } else if (what == "MAX_LEVEL") {
      p.max_level = int(leading_number(value));
    }
  });
}

ServerProfile make_profile(const ServerInfo& info) {
  ServerProfile p;
  p.name = info.name;
  p.display_name = info.display_name;
  p.dialect = info.dialect;
  // Each list keeps its rows in table order, which the first-match lookups below depend on.
  for_rows("specials.tsv", p.name, [&](const auto& row) { p.specials.emplace_back(column(row, 1)); });
  for_rows("skills.tsv", p.name, [&](const auto& row) {
    // Columns are sn, name, slot and a spell flag written as 1; unreadable numbers become -1.
    p.skills.push_back({to_int(column(row, 1)), std::string(column(row, 2)), to_int(column(row, 3)),
                        column(row, 4) == "1"});
  });
  for_rows("races.tsv", p.name,
           [&](const auto& row) { p.races.push_back({to_int(column(row, 1)), std::string(column(row, 2))}); });
  for_rows("item_types.tsv", p.name, [&](const auto& row) {
    ServerItemType type;
    type.value = to_int(column(row, 1));
    type.macro = column(row, 2);
    // A "-" in the word column leaves rom_word empty, and item_type_by_word skips such types.
    if (column(row, 3) != "-") type.rom_word = column(row, 3);
    type.instantiated = column(row, 4) == "1";
    type.spell_values = number_list(column(row, 5));
    std::string_view reads = column(row, 6);
    // The readings are split at single blanks into the five slots; missing words leave the later
    // slots empty, and words past the fifth are ignored.
    for (std::string& word : type.rom_values) {
      size_t blank = reads.find(' ');
      word = reads.substr(0, blank);
      reads.remove_prefix(blank == std::string_view::npos ? reads.size() : blank + 1);
    }
    p.item_types.push_back(std::move(type));
  });
  for_rows("enums.tsv", p.name, [&](const auto& row) {
    // An unreadable enum value becomes 0 here, not -1.
    p.enums.push_back({std::string(column(row, 1)), to_int(column(row, 2), 0), std::string(column(row, 3))});
  });
  for_rows("sections.tsv", p.name, [&](const auto& row) {
    // The "(other)" row is not a section name, so it is not kept as an accepted section.
    if (column(row, 1) != "(other)") p.sections.emplace_back(column(row, 1));
  });
  for_rows("features.tsv", p.name, [&](const auto& row) {
    if (column(row, 1).starts_with("MOBprograms inline")) p.inline_mobprogs = column(row, 2) == "yes";
    if (column(row, 1) == "area list file") p.area_list_name = column(row, 2);
    if (column(row, 1).starts_with("MOBprograms (ROM OLC form)")) p.olc_programs = true;
    // room_reset_order turns on only when this row's value mentions per-room reset order.
    if (column(row, 1) == "resets checked where")
      p.room_reset_order = column(row, 2).find("reset order per room") != std::string_view::npos;
  });
  read_limits(p);
  return p;
}

// str_prefix() with the first-letter test the servers' lookups make.
bool word_prefix(std::string_view word, std::string_view name) {
  // An empty word never matches, unlike a plain case-insensitive prefix test.
  return !word.empty() && istarts_with(name, word);
}

}  // namespace

const std::string* ServerProfile::find_special(std::string_view special) const {
  // ROM takes a prefix of a table name; the others the whole name.
  const bool by_prefix = brg::dialect(dialect).rom24_layout;
  for (const std::string& s : specials)
    if (by_prefix ? istarts_with(s, special) && !special.empty() : iequals(s, special)) return &s;
  return nullptr;
}

const ServerSkill* ServerProfile::skill_by_slot(int slot) const {
  // Zero, negative slots and the -1 of slotless entries never match.
  if (slot <= 0) return nullptr;
  for (const ServerSkill& s : skills)
    if (s.slot == slot) return &s;
  return nullptr;
}

const ServerSkill* ServerProfile::skill_lookup(std::string_view word) const {
  for (const ServerSkill& s : skills)
    if (word_prefix(word, s.name)) return &s;
  return nullptr;
}

const ServerSkill* ServerProfile::skill_named(std::string_view word) const {
  for (const ServerSkill& s : skills)
    if (iequals(s.name, word)) return &s;
  return nullptr;
}

// Only servers of the Merc 2 dialect give object spells as slot numbers.
bool ServerProfile::spells_by_slot() const { return dialect == AreaFormat::Merc2; }

const ServerRace* ServerProfile::race_lookup(std::string_view text) const {
  for (const ServerRace& r : races) {
    // Envy has no first-letter test, so an empty text is race 0.
    bool match = brg::dialect(dialect).rom24_layout ? word_prefix(text, r.name) : istarts_with(r.name, text);
    if (match) return &r;
  }
  return nullptr;
}

const ServerRace* ServerProfile::race_named(std::string_view text) const {
  for (const ServerRace& r : races)
    if (iequals(r.name, text)) return &r;
  return nullptr;
}

const ServerItemType* ServerProfile::item_type(int value) const {
  for (const ServerItemType& t : item_types)
    if (t.value == value) return &t;
  return nullptr;
}

const ServerItemType* ServerProfile::item_type_by_word(std::string_view word) const {
  for (const ServerItemType& t : item_types)
    if (!t.rom_word.empty() && word_prefix(word, t.rom_word)) return &t;
  return nullptr;
}

const ServerEnum* ServerProfile::enum_value(std::string_view field, int value) const {
  for (const ServerEnum& e : enums)
    if (e.field == field && e.value == value) return &e;
  return nullptr;
}

const ServerEnum* ServerProfile::enum_lookup(std::string_view field, std::string_view word) const {
  for (const ServerEnum& e : enums)
    if (e.field == field && word_prefix(word, e.name)) return &e;
  return nullptr;
}

bool ServerProfile::has_section(std::string_view section) const {
  for (const std::string& s : sections)
    if (iequals(s, section)) return true;
  return false;
}

const std::vector<ServerProfile>& server_profiles() {
  // Built on the first call; C++ runs this initializer only once, even with concurrent callers.
  static const std::vector<ServerProfile> profiles = [] {
    std::vector<ServerProfile> list;
    for (const ServerInfo& info : kServers) list.push_back(make_profile(info));
    return list;
  }();
  return profiles;
}

const ServerProfile* find_server_profile(std::string_view name) {
  for (const ServerProfile& p : server_profiles())
    if (iequals(p.name, name)) return &p;
  return nullptr;
}

const ServerProfile* default_server_profile(AreaFormat format) {
  switch (format) {
    case AreaFormat::Merc2: return find_server_profile("merc22");
    case AreaFormat::Envy1: return find_server_profile("envy10");
    case AreaFormat::Envy2: return find_server_profile("envy22");
    case AreaFormat::ROM24: return find_server_profile("rom24b6");
    case AreaFormat::ROM24OLC: return find_server_profile("quickmud");
    default: return nullptr;
  }
}

std::string server_profile_names() {
  std::string names;
  for (const ServerProfile& p : server_profiles()) {
    if (!names.empty()) names += ", ";
    names += p.name;
  }
  return names;
}

}  // namespace brg
