// Saves every corpus file that opens in its own dialect, reads the saved
// file back and holds the two documents against each other field by field;
// saving the document read back must then give the same bytes again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <algorithm>
#include <map>
#include <unordered_map>

#include "core/flagdb/type_library.h"
#include "core/io/read/text_reader.h"
#include "core/model/mobile_tables.h"
#include "support/doc_compare.h"
#include "support/test_app.h"
#include "corpus_walk.h"

namespace brg {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kWrittenBits = 0x7fffffffu;  // bit 31 has no written form

// ---------------------------------------------------------------------------
// What a save followed by a load does to a document beyond copying it. Each
// rule is one that the layouts define; the functions below carry them out:
// - trimmed texts (room description, mobile look description) come back
//   with the one line end written before their tilde;
// - a line comment that starts with a printable character comes back with
//   the three tabs written before it; a #SPECIALS line without a comment
//   comes back with the short description after three tabs as its comment;
// - bit 31 of a flag set is never written;
// - doors keep only the bits their lock code carries (Merc 2.x: codes 1
//   and 2 only; ROM 2.4: no bash-proof);
// - without area data, the area-data block is not written, and the recall
//   only in Envy (#RECALL); the short name only in the ROM 2.4 #AREA block;
// - rates, clan and owner of rooms are ROM 2.4 lines;
// - MOBprograms from files are written inline (and none at all when the
//   setting is off);
// - the numeric dialects know no sex "either" (written 0);
// - ROM 2.4: an empty race is written "unique", an empty material "0", an
//   empty damage noun "none";
// - objects of the numeric dialects: item type 0 is written as 12, four
//   values are written, each as a number (a list word becomes the first
//   word of its number when read back; Envy keeps spell names and the text
//   of a flag set in its decimal form);
// - ROM 2.4 values: flag sets in the letter form, an empty number as 0, a
//   drink's value 3 as a decimal number;
// - resets: 'E', 'G', 'C' and 'F' resets that belong to no 'M' reset are not
//   written, each 'M' reset is followed by its equipment and then its
//   inventory, and the objects' reset limits follow that order; 'G', 'R',
//   'C' and 'F' resets write two arguments; in ROM 2.4 an 'M' or 'P' reset
//   without a fourth argument gets its limit.
// ---------------------------------------------------------------------------

// A trimmed text is written with one line end before its tilde, and the
// string reader keeps that line end.
std::string reread_trimmed(const std::string& trimmed) { return trimmed.empty() ? trimmed : trimmed + "\r\n"; }

// A line comment that starts with a printable character is written after
// three tabs, which the reader keeps as part of the comment.
std::string reread_comment(const std::string& comment) {
  unsigned char first = comment.empty() ? 0 : static_cast<unsigned char>(comment[0]);
  return first >= 33 && first <= 127 ? "\t\t\t" + comment : comment;
}

// The lock code the writers give a door (the Merc 2.x server knows only
// codes 1 and 2; ROM has no code for bash-proof), read back by the reader.
int16_t reread_exit_flags(AreaFormat format, int16_t flags) {
  int code = 0;
  if (flags & kExitDoor) {
    bool pick = flags & kExitPickProof, bash = flags & kExitBashProof, nopass = flags & kExitNoPass;
    if (dialect(format).rom_lock_codes)
      code = 1 + pick + 2 * nopass;
    else if (dialect(format).two_lock_codes)
      code = pick ? 2 : 1;
    else
      code = 1 + pick + 2 * bash + 4 * nopass;
  }
  return exit_flags_from_locks(format, code);
}

bool plain_decimal(const std::string& text, int32_t& number) {
  if (text.empty()) return false;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || !(std::isdigit(static_cast<unsigned char>(text.back())))) return false;
  if (text[0] != '-' && !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  number = int32_t(value);
  return true;
}

// A value of the numeric dialects: the number written, then the word the
// reader's database gives for that number (a list word is thereby replaced
// by the first word of its number).
std::string reread_merc_family_value(TLibrary& lib, AreaFormat format, const TObject& saved,
                                     const std::string& reread_type, int i) {
  const std::string& text = saved.values[i];
  const std::string meaning = lib.ValueMeaning(saved.type_name, i);
  const int kind = lib.ValueKind(saved.type_name, i);
  const bool envy = dialect(format).envy;
  int32_t number = 0;
  std::string written;
  if (kind == kValueFlag) {
    number = int32_t(flags_from_text(text) & kWrittenBits);
    // The decimal form, or in Envy the plain sum.
    written = envy ? std::to_string(number) : flags_to_text(AreaFormat::Merc2, uint32_t(number));
  } else if (kind == kValueList && envy && meaning == "spell") {
    written = text;  // Envy keeps spell names
  } else {
    if (kind != kValueList)
      number = int32_t(std::strtol(text.c_str(), nullptr, 10));
    else if (!lib.ListValue(meaning, text, number) && !plain_decimal(text, number))
      number = 0;
    written = std::to_string(number);
  }
  // The numeric reader sums a decimal flag form; the Envy reader keeps the
  // text, changing only a number it has a word for.
  if (!envy) written = std::to_string(number);

  const std::string reread_meaning = lib.ValueMeaning(reread_type, i);
  if (envy && reread_meaning == "spell") return written;
  std::string word;
  if (lib.ListName(reread_meaning, int32_t(std::strtol(written.c_str(), nullptr, 10)), word)) return word;
  return written;
}

// ROM 2.4 values go back as they are, but flag sets take the letter form,
// an empty number becomes 0, and a drink's value 3 is written as a number.
std::string reread_rom24_value(TLibrary& lib, const TObject& saved, int i) {
  const std::string& text = saved.values[i];
  const int kind = lib.ValueKind(saved.type_name, i);
  if (saved.type_name == "drink" && i == 3) {
    int32_t number = 0;
    if (!plain_decimal(text, number)) number = int32_t(flags_from_text(text));
    return std::to_string(number);
  }
  if (kind == kValueFlag) return flags_to_text(AreaFormat::ROM24, flags_from_text(text) & kWrittenBits);
  if (text.empty() && kind != kValueList) return "0";
  return text;
}

void normalize_header(TAreaDocument& doc, AreaFormat format) {
  const Dialect& d = dialect(format);
  if (!doc.areadata_end) {
    doc.area_data = TAreaData{};  // the area-data block is written only with its flag
    if (!d.recall_section) doc.recall = -1;  // #RECALL only in Envy; #AREA clears it
  }
  // The short name has a place only in the ROM 2.4 #AREA block, which area
  // data replaces.
  if (!d.rom24_layout || doc.areadata_end) doc.short_name.clear();
  if (doc.areadata_end && !doc.area_data.has_weather) {
    TAreaData defaults;
    defaults.repop = doc.area_data.repop;
    defaults.flags = doc.area_data.flags;
    defaults.timezone = doc.area_data.timezone;
    doc.area_data = defaults;
  }
}

void normalize_rooms(TAreaDocument& doc, AreaFormat format) {
  const bool rom24 = dialect(format).rom24_layout;
  for (TRoom& room : doc.rooms) {
    room.description = reread_trimmed(room.description);
    room.room_flags &= kWrittenBits;
    if (!rom24) {  // rates, clan and owner are ROM 2.4 lines
      room.heal_rate = room.mana_rate = 100;
      room.clan.clear();
      room.owner.clear();
    }
    for (int d = 0; d < kDirectionCount; ++d)
      if (room.exit_present[d]) room.exits[d].exit_flags = reread_exit_flags(format, room.exits[d].exit_flags);
  }
}

void normalize_mobiles(TAreaDocument& doc, AreaFormat format, bool mobprogs) {
  const bool rom24 = dialect(format).rom24_layout;
  for (TMobile& mob : doc.mobiles) {
    mob.look_descr = reread_trimmed(mob.look_descr);
    for (uint32_t* flags : {&mob.act_flags, &mob.affect_flags, &mob.off_flags, &mob.imm_flags, &mob.res_flags,
                            &mob.vuln_flags, &mob.form, &mob.parts})
      *flags &= kWrittenBits;
    if (!mobprogs) mob.mobprogs.clear();  // not written when the setting is off
    for (TMobProgData& prog : mob.mobprogs) prog.file_name.clear();  // programs from files are written inline
    for (TFlagStrip& strip : mob.flag_strips) strip.bits &= kWrittenBits;
    if (!rom24) mob.flag_strips.clear();  // "F" lines are ROM 2.4's alone
    if (rom24) {
      if (mob.race_name.empty()) mob.race_name = "unique";
      if (mob.material.empty()) mob.material = "0";
      if (mob.dam_type_name.empty()) mob.dam_type_name = "none";
    } else if (mob.sex == 3) {
      mob.sex = 0;  // only the ROM dialects know "either"
    }
    // #SPECIALS: the comment, or else the short description after three
    // tabs, stays with the procedure's line.
    if (mob.spec_fun.empty())
      mob.spec_comment.clear();
    else if (mob.spec_comment.empty())
      mob.spec_comment = mob.short_descr.empty() ? "" : "\t\t\t" + mob.short_descr;
    else
      mob.spec_comment = reread_comment(mob.spec_comment);
  }
}

void normalize_objects(TAreaDocument& doc, AreaFormat format, TLibrary& lib) {
  const bool rom24 = dialect(format).rom24_layout;
  for (TObject& obj : doc.objects) {
    obj.extra_flags &= kWrittenBits;
    obj.wear_flags &= kWrittenBits;
    if (rom24) {
      for (uint32_t* bits : {&obj.affect_bits, &obj.immune_bits, &obj.resist_bits, &obj.vuln_bits}) *bits &= kWrittenBits;
      if (obj.type_name.empty()) obj.type_name = rom24_item_type_word(obj.item_type);
      for (int i = 0; i < kObjectValueCount; ++i) obj.values[i] = reread_rom24_value(lib, obj, i);
      continue;
    }
    // Item type 0 is written as 12, and the reader names the type anew.
    const int16_t type = obj.item_type == 0 ? 12 : obj.item_type;
    const std::string reread_type = lib.TypeName(type);
    std::array<std::string, kObjectValueCount> values;
    for (int i = 0; i < 4; ++i) values[i] = reread_merc_family_value(lib, format, obj, reread_type, i);
    for (size_t i = 0; i < values.size(); ++i) obj.values[i] = values[i];  // four values in the numeric dialects
    obj.item_type = type;
    obj.type_name = reread_type;
  }
}

// The document's resets in the given order; those left out are retired.
void put_resets_in_order(TAreaDocument& doc, const std::vector<TReset*>& order) {
  std::unordered_map<TReset*, std::unique_ptr<TReset>> owned;
  while (!doc.resets.empty()) {
    std::unique_ptr<TReset> reset = doc.resets.remove_at(doc.resets.size() - 1);
    TReset* key = reset.get();
    owned[key] = std::move(reset);
  }
  for (TReset* reset : order) doc.resets.append(std::move(owned[reset]));
  for (auto& [key, reset] : owned)
    if (reset) doc.retire(std::move(reset));
}

// Resets are written in the order of the reset rule: each 'M' reset is
// followed by its equipment, then its inventory; dependents that belong to
// no mobile are not written. The limits that 'E' and 'G' resets give their
// objects follow that order.
void normalize_resets(TAreaDocument& doc, AreaFormat format) {
  std::vector<TReset*> order;
  for (TReset& reset : doc.resets) {
    if (reset.is_dependent()) continue;
    order.push_back(&reset);
    if (auto* group = dynamic_cast<TMobReset*>(&reset)) {
      for (TReset* r : group->equipment) order.push_back(r);
      for (TReset* r : group->inventory) order.push_back(r);
    }
  }
  put_resets_in_order(doc, order);

  for (TObject& obj : doc.objects) obj.reset_limit = 100;
  for (TReset& reset : doc.resets) {
    if (reset.command == 'G' || reset.command == 'R' || reset.command == 'C' || reset.command == 'F')
      reset.argument3 = 0;  // not written
    if (reset.command != '*') reset.comment = reread_comment(reset.comment);
    if (dialect(format).reset_arg4 && (reset.command == 'M' || reset.command == 'P') && reset.argument4 == -1)
      reset.argument4 = reset.argument2;
    if (reset.command == 'E' || reset.command == 'G')
      if (TObject* obj = doc.find_object(reset.argument1)) obj->reset_limit = reset.argument2;
  }
}

void normalize_shops(TAreaDocument& doc) {
  for (TShopData& shop : doc.shops) shop.shop_comment = reread_comment(shop.shop_comment);
}

// ---------------------------------------------------------------------------
// The OLC form of ROM 2.4 (what a plain save keeps for an OLC file):
// - LF line ends: every CR LF in a text comes back as LF;
// - rooms, mobiles, objects and programs in vnum order;
// - only the OLC header: no recall, no weather block, the flags kept;
// - comments after one blank, read back as they were; #SPECIALS lines
//   without comments;
// - an empty material is written "unknown";
// - values by the item type's layout: flag letters (all 32 bits) for most
//   types, numbers as numbers, quoted names as they are;
// - resets: each 'M' followed by its dependents in list order.
// ---------------------------------------------------------------------------

void lf_line_ends(std::string& text) {
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
}

void lf_line_ends(SharedText& text) {
  std::string plain = text;
  lf_line_ends(plain);
  text = plain;
}

template <class T>
void sort_by_vnum(TAreaDocument& doc, VnumRecordList<T>& list) {
  std::vector<std::unique_ptr<T>> records;
  while (!list.empty()) records.push_back(list.remove_at(list.size() - 1));
  std::reverse(records.begin(), records.end());
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a->vnum < b->vnum; });
  for (auto& record : records) list.append(std::move(record));
  (void)doc;
}

std::string reread_olc_value(const std::string& type_word, const std::string& text, int i) {
  static const std::map<std::string, std::string> layouts = {
      {"weapon", "wnnwf"}, {"container", "nfnnn"}, {"drink", "nnqnn"}, {"fountain", "nnqnn"}, {"wand", "nnnqn"},
      {"staff", "nnnqn"},  {"potion", "nqqqq"},    {"pill", "nqqqq"},  {"scroll", "nqqqq"}};
  auto layout = layouts.find(type_word);
  const char kind = layout == layouts.end() ? 'f' : layout->second[size_t(i)];
  int32_t number = 0;
  switch (kind) {
    case 'f': {
      const uint32_t bits = plain_decimal(text, number) ? uint32_t(number) : flags_from_text(text);
      std::string letters;
      for (int bit = 0; bit < 32; ++bit)
        if (bits & (1u << bit)) letters += char(bit < 26 ? 'A' + bit : 'a' + bit - 26);
      return letters.empty() ? "0" : letters;
    }
    case 'n':
      if (text.empty()) return "0";
      return plain_decimal(text, number) ? std::to_string(number) : text;
    case 'q':
      return text;
    default:
      return text.empty() ? "0" : text;
  }
}

void normalize_olc(TAreaDocument& doc) {
  doc.recall = -1;
  doc.areadata_end = 0;
  const int flags = doc.area_data.flags;
  doc.area_data = TAreaData{};
  doc.area_data.flags = int(uint32_t(flags) & kWrittenBits);
  if (doc.area_data.flags) doc.olc.has_flags = true;
  sort_by_vnum(doc, doc.rooms);
  sort_by_vnum(doc, doc.mobiles);
  sort_by_vnum(doc, doc.objects);
  std::stable_sort(doc.programs.begin(), doc.programs.end(),
                   [](const TMobProgCode& a, const TMobProgCode& b) { return a.vnum < b.vnum; });
  for (TMobProgCode& program : doc.programs) lf_line_ends(program.code);
  for (THelpData& help : doc.helps) {
    lf_line_ends(help.keywords);
    lf_line_ends(help.help_text);
  }
  for (TRoom& room : doc.rooms) {
    for (SharedText* text : {&room.name, &room.description, &room.clan, &room.owner}) lf_line_ends(*text);
    if (!room.description.empty()) room.description = room.description + "\n";
    room.room_flags &= kWrittenBits;
    for (TExtraDescr& extra : room.extra_descrs) {
      lf_line_ends(extra.keyword);
      lf_line_ends(extra.description);
    }
    for (int d = 0; d < kDirectionCount; ++d) {
      if (!room.exit_present[d]) continue;
      TExit& exit = room.exits[d];
      lf_line_ends(exit.keyword);
      lf_line_ends(exit.description);
      exit.exit_flags = reread_exit_flags(AreaFormat::ROM24, exit.exit_flags);
    }
  }
  for (TMobile& mob : doc.mobiles) {
    for (SharedText* text : {&mob.name, &mob.short_descr, &mob.long_descr, &mob.look_descr, &mob.race_name})
      lf_line_ends(*text);
    if (!mob.look_descr.empty()) mob.look_descr = mob.look_descr + "\n";
    for (uint32_t* flags : {&mob.act_flags, &mob.affect_flags, &mob.off_flags, &mob.imm_flags, &mob.res_flags,
                            &mob.vuln_flags, &mob.form, &mob.parts})
      *flags &= kWrittenBits;
    for (TFlagStrip& strip : mob.flag_strips) strip.bits &= kWrittenBits;
    for (TMobTrigger& line : mob.triggers) lf_line_ends(line.phrase);
    mob.mobprogs.clear();  // Merc-style programs have no place in the OLC form
    if (mob.race_name.empty()) mob.race_name = "unique";
    if (mob.material.empty()) mob.material = "unknown";
    if (mob.dam_type_name.empty()) mob.dam_type_name = "none";
    mob.spec_comment.clear();
  }
  for (TObject& obj : doc.objects) {
    for (SharedText* text : {&obj.name, &obj.short_descr, &obj.long_descr, &obj.material}) lf_line_ends(*text);
    for (TExtraDescr& extra : obj.extra_descrs) {
      lf_line_ends(extra.keyword);
      lf_line_ends(extra.description);
    }
    obj.extra_flags &= kWrittenBits;
    obj.wear_flags &= kWrittenBits;
    for (uint32_t* bits : {&obj.affect_bits, &obj.immune_bits, &obj.resist_bits, &obj.vuln_bits}) *bits &= kWrittenBits;
    if (obj.type_name.empty()) obj.type_name = rom24_item_type_word(obj.item_type);
    for (int i = 0; i < kObjectValueCount; ++i) obj.values[i] = reread_olc_value(obj.type_name, obj.values[i], i);
  }

  // Each 'M' reset with its dependents in the order of the list.
  std::unordered_map<const TReset*, size_t> position;
  for (size_t i = 0; i < doc.resets.size(); ++i) position[&doc.resets[i]] = i;
  std::vector<TReset*> order;
  for (TReset& reset : doc.resets) {
    if (reset.is_dependent()) continue;
    order.push_back(&reset);
    if (auto* group = dynamic_cast<TMobReset*>(&reset)) {
      std::vector<TReset*> dependents(group->equipment.begin(), group->equipment.end());
      dependents.insert(dependents.end(), group->inventory.begin(), group->inventory.end());
      std::stable_sort(dependents.begin(), dependents.end(),
                       [&](const TReset* a, const TReset* b) { return position[a] < position[b]; });
      order.insert(order.end(), dependents.begin(), dependents.end());
    }
  }
  put_resets_in_order(doc, order);
  for (TObject& obj : doc.objects) obj.reset_limit = 100;
  for (TReset& reset : doc.resets) {
    if (reset.command == 'G' || reset.command == 'R' || reset.command == 'C' || reset.command == 'F')
      reset.argument3 = 0;
    if ((reset.command == 'M' || reset.command == 'P') && reset.argument4 == -1) reset.argument4 = reset.argument2;
    if (reset.command == 'E' || reset.command == 'G')
      if (TObject* obj = doc.find_object(reset.argument1)) obj->reset_limit = reset.argument2;
  }
}

// The document that reading the saved file must give.
void normalize_for_reread(TAreaDocument& doc, AreaFormat format, bool mobprogs, TLibrary& lib) {
  if (dialect(format).olc_form) {
    normalize_olc(doc);
    return;
  }
  normalize_header(doc, format);
  normalize_rooms(doc, format);
  normalize_mobiles(doc, format, mobprogs);
  normalize_objects(doc, format, lib);
  normalize_resets(doc, format);
  normalize_shops(doc);
}

// ---------------------------------------------------------------------------

// Files that open but cannot make the round trip, with the reason.
const std::map<std::string, std::string> kRoundTripExceptions = {
};

struct RoundTrip {
  TestApp app;
  TempDir first, second;

  explicit RoundTrip(AreaFormat format) : app(format, true) { app.ui.default_answer = Answer::Yes; }

  // Whether the file opened at all; the open test lists those that do not.
  bool opened = false;

  // Empty when the file made the whole trip; otherwise what went wrong.
  std::string run(const fs::path& file) {
    app.ui.log.clear();
    auto original = app.new_document();
    opened = original->Open(file.string());
    if (!opened) return "";
    const std::string name = file.filename().string();
    original->set_path(first.file(name));
    // A save trims texts to end in the writers' CR LF; read back from an LF
    // file they end in LF. The records are compared in the writers' own
    // ending (the line endings have tests of their own).
    original->line_ending = LineEnding::CRLF;
    if (!original->Commit(true)) return "first save failed";
    const std::string bytes = read_file(original->path());

    auto reread = app.new_document();
    if (!reread->Open(original->path())) return "saved file does not open:\n" + reread->load_report;

    // A plain save keeps the OLC form of an OLC file.
    normalize_for_reread(*original, original->save_format(), app.settings.mobprogs_enabled(),
                         app.settings.library());
    std::string problems;
    for (const std::string& diff : compare_documents(*original, *reread)) problems += diff + "\n";

    reread->set_path(second.file(name));
    // Texts read from an LF file keep their LF inside the CR LF layout, so
    // such a file may count as LF when read again.
    reread->line_ending = original->line_ending;
    if (!reread->Commit(true)) return problems + "second save failed";
    const std::string again = read_file(reread->path());
    if (again != bytes) {
      size_t at = 0;
      while (at < bytes.size() && at < again.size() && bytes[at] == again[at]) ++at;
      problems += "second save differs at byte " + std::to_string(at) + ": [" +
                  bytes.substr(at > 40 ? at - 40 : 0, 80) + "] vs [" + again.substr(at > 40 ? at - 40 : 0, 80) + "]\n";
    }
    return problems;
  }
};

TEST(WriteRoundTripTest, EveryOpenedCorpusFileSurvivesSaveAndLoad) {
  if (!corpus_present()) GTEST_SKIP() << "no corpus";
  std::map<std::string, std::string> failures;
  for (const CorpusSet& set : kCorpusSets) {
    if (!dialect(set.format).writable) continue;
    RoundTrip trip(set.format);
    int opened = 0, made = 0;
    for (const fs::path& file : corpus_area_files(set.folder)) {
      std::string problems = trip.run(file);
      opened += trip.opened;
      if (!trip.opened) continue;
      if (problems.empty())
        ++made;
      else
        failures[corpus_name(file)] = problems;
    }
    std::cout << "[ corpus   ] " << set.folder << ": " << made << " of " << opened << " opened files make the trip\n";
  }
  for (const auto& [file, problems] : failures) {
    auto listed = kRoundTripExceptions.find(file);
    if (listed == kRoundTripExceptions.end()) ADD_FAILURE() << file << ":\n" << problems;
  }
  for (const auto& [file, reason] : kRoundTripExceptions)
    if (corpus_set_present(file)) {
      EXPECT_TRUE(failures.count(file)) << file << " is listed but makes the round trip";
    }
}

}  // namespace
}  // namespace brg
