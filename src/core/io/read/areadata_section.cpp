#include <algorithm>

#include "core/io/read/section_readers.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

void read_weather(LoadContext& ctx, TAreaData& data) {
  data.has_weather = 1;
  data.min_temp = std::max<int>(read_number16(ctx, "Reading Min Temp"), -200);
  data.max_temp = std::min<int>(read_number16(ctx, "Reading Max Temp"), 200);
  data.min_precip = std::max<int>(read_number16(ctx, "Reading Min Precip"), 0);
  data.max_precip = std::min<int>(read_number16(ctx, "Reading Max Precip"), 100);
  data.min_wind = std::max<int>(read_number16(ctx, "Reading Min Wind"), 0);
  data.max_wind = std::min<int>(read_number16(ctx, "Reading Max Wind"), 200);
  data.min_magic = std::max<int>(read_number16(ctx, "Reading Min Magic"), 0);
  data.max_magic = std::min<int>(read_number16(ctx, "Reading Max Magic"), 100);
  data.max_change = read_number16(ctx, "Reading MaxChange");
}

void report_unknown_member(LoadContext& ctx, const std::string& key) {
  ctx.doc.app().ui().error(kCaptionBRG, format("Unknown #AREADATA member: %s.  MEMBER WILL NOT SAVE!", key.c_str()));
}

// The keys only the OLC block has; the other keys both blocks share.
constexpr const char* kOlcOnlyKeys[] = {"Builders", "VNUMs", "Credits", "Security"};

bool is_olc_only_key(std::string_view word) {
  for (const char* key : kOlcOnlyKeys)
    if (iequals(word, key)) return true;
  return false;
}

// The keys of both blocks whose value is a string up to '~'.
constexpr const char* kStringKeys[] = {"Name", "Builders", "Credits", "Repop"};

bool is_string_key(std::string_view word) {
  for (const char* key : kStringKeys)
    if (iequals(word, key)) return true;
  return false;
}

// Two blocks share the section name: the weather block and the key block
// of ROM's OLC. The keys up to End tell them apart (string values are
// skipped whole, so that a name like "The End" is no key); the stream is
// put back where it was.
bool is_olc_block(LoadContext& ctx) {
  TextStream& in = *ctx.in;
  TextStream::Mark start(in);
  bool olc = false;
  std::string word;
  for (int c = in.get(); c != TextStream::kEof; c = in.get()) {
    if (!is_blank(c)) {
      word.push_back(char(c));
      continue;
    }
    if (word.empty()) continue;
    if (iequals(word, "End")) break;
    if (is_olc_only_key(word)) {
      olc = true;
      break;
    }
    if (is_string_key(word)) {
      std::string value;
      in.take_until('~', value);
    }
    word.clear();
  }
  start.go_back();
  return olc;
}

// The rest of a line of a key nobody here knows, without the blanks
// around it.
std::string rest_of_line(LoadContext& ctx) {
  std::string value = read_to_eol(ctx);
  size_t first = value.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  value.erase(0, first);
  trim_trailing_blanks(value);
  return value;
}

// The OLC key block: whole-word keys in any order and case until End. Name
// and Credits go where the classic #AREA block keeps them; a key no reader
// here knows keeps the rest of its line, so that a save writes it back.
void read_olc_block(LoadContext& ctx) {
  TAreaDocument& doc = ctx.doc;
  TOlcHeader& olc = doc.olc;
  ctx.olc_form = true;
  ctx.olc_header = true;
  // Without a VNUMs key the range is what the records give.
  olc.vnum_low = olc.vnum_high = 0;
  for (;;) {
    std::string key = read_word(ctx, "Reading 'word'");
    if (key.empty() && ctx.in->eof()) load_error(ctx, "Reading 'word'", "Unexpected End of File");
    if (iequals(key, "End")) return;
    if (iequals(key, "Name")) {
      doc.short_name = read_string(ctx, "Reading Name field");
    } else if (iequals(key, "Builders")) {
      olc.builders = read_string(ctx, "Reading Builders field");
    } else if (iequals(key, "VNUMs")) {
      olc.vnum_low = read_number(ctx, "Reading VNUMs low");
      olc.vnum_high = read_number(ctx, "Reading VNUMs high");
    } else if (iequals(key, "Credits")) {
      doc.name = read_string(ctx, "Reading Credits field");
    } else if (iequals(key, "Security")) {
      olc.security = read_number(ctx, "Reading Security");
    } else if (iequals(key, "Flags")) {
      // The OLC servers write area flags as letters.
      doc.area_data.flags = int(read_flags(ctx, "Reading Flags"));
      olc.has_flags = true;
    } else {
      olc.other_keys.push_back({key, rest_of_line(ctx)});
    }
    note_success(ctx, key);
  }
}

}  // namespace

// Key and value pairs until End. The key's first letter picks a branch; a key
// of a known branch that matches none of its keys is skipped silently, so
// its value (if any) is read as the next key.
void read_areadata_section(LoadContext& ctx, AreaFormat layout) {
  if (dialect(layout).rom24_layout && is_olc_block(ctx)) {
    read_olc_block(ctx);
    return;
  }
  TAreaDocument& doc = ctx.doc;
  TAreaData& data = doc.area_data;
  for (;;) {
    std::string key = read_word(ctx, "Reading 'word'");
    // Without this the loop would read nothing for ever at the end.
    if (key.empty() && ctx.in->eof()) load_error(ctx, "Reading 'word'", "Unexpected End of File");
    switch (key.empty() ? '\0' : ascii_upper(key[0])) {
      case 'E':
        if (iequals(key, "End")) {
          doc.areadata_end = 1;
          return;
        }
        break;
      case 'F':
        if (iequals(key, "Flags")) data.flags = read_number16(ctx, "Reading Flags");
        break;
      case 'N':
        if (iequals(key, "Name")) doc.name = read_string(ctx, "Reading Name field");
        break;
      case 'R':
        if (iequals(key, "Recall")) {
          doc.recall = read_number16(ctx, "Reading recall point");
          if (doc.recall <= 0)
            load_error(ctx, "Reading recall point", format("Load_recall:  %s invalid recall point", doc.name.c_str()));
        } else if (iequals(key, "Repop")) {
          data.repop = read_string(ctx, "Reading repop message");
        } else if (iequals(key, "Reset")) {
          read_to_eol(ctx);
        }
        break;
      case 'T':
        if (iequals(key, "Timezone")) {
          data.timezone = read_number16(ctx, "Reading timezone");
          if (data.timezone < -24 || data.timezone > 24) load_error(ctx, "Reading Timezone", "Invalid timezone");
        }
        break;
      case 'W':
        if (iequals(key, "Weather")) read_weather(ctx, data);
        break;
      default:
        report_unknown_member(ctx, key);
        break;
    }
  }
}

}  // namespace brg
