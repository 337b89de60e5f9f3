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

}  // namespace

// Key and value pairs until End. The key's first letter picks a branch; a key
// of a known branch that matches none of its keys is skipped silently, so
// its value (if any) is read as the next key.
void read_areadata_section(LoadContext& ctx, AreaFormat) {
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
