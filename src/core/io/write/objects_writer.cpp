#include "core/flagdb/type_library.h"
#include "core/io/read/text_reader.h"
#include "core/io/write/output.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

constexpr int kMercValueCount = 4;
constexpr const char* kDrinkWord = "drink";
constexpr int kDrinkFlagsValue = 3;

void put_common_texts(std::string& out, const TObject& object) {
  out += '#';
  put_number(out, object.vnum);
  out += kEol;
  put_string(out, object.name);
  put_string(out, object.short_descr);
  put_string(out, object.long_descr);
}

void put_applies(std::string& out, const TObject& object) {
  for (const TAffect& apply : object.applies) {
    out += "A\r\n";
    put_number(out, apply.location);
    out += ' ';
    put_number(out, apply.modifier);
    out += kEol;
  }
}

void put_extra_descrs(std::string& out, const TObject& object) {
  for (const TExtraDescr& extra : object.extra_descrs) {
    out += "E\r\n";
    put_string(out, extra.keyword);
    put_string(out, extra.description);
  }
}

// A value of the Merc family as the numeric dialects want it.
void put_merc_family_value(WriteContext& ctx, const TObject& object, int index) {
  const std::string& text = object.values[index];
  if (value_written_as_text(ctx.library, ctx.format, object, index)) {
    ctx.out += text;
    return;
  }
  // Envy reads its values as strings and converts them as a single number,
  // so its own files hold flag sets as plain sums ("15~"); the '|' form
  // would lose every bit but the first there.
  if (ctx.library.ValueKind(object.type_name, index) == kValueFlag && !dialect(ctx.format).envy) {
    put_decimal_flags(ctx.out, flags_from_text(text));
    return;
  }
  put_number(ctx.out, numeric_value(ctx.library, object, index));
}

// The ROM 2.4 item type word; a type read in another dialect that the
// database had no name for gets the word of its number.
std::string rom24_type_word(const TObject& object) {
  if (!object.type_name.empty()) return object.type_name;
  if (const char* word = rom24_item_type_word(object.item_type)) return word;
  return std::to_string(object.item_type);
}

void put_rom24_value(WriteContext& ctx, const std::string& type_word, const TObject& object, int index) {
  const std::string& text = object.values[index];
  const int kind = ctx.library.ValueKind(type_word, index);
  if (type_word == kDrinkWord && index == kDrinkFlagsValue) {
    // The server reads this one with its number reader: letters stop it.
    int32_t number = 0;
    if (!parse_plain_decimal(text, number)) number = static_cast<int32_t>(flags_from_text(text));
    put_number(ctx.out, number);
    return;
  }
  if (kind == kValueFlag) {
    put_letter_flags(ctx.out, flags_from_text(text));
    return;
  }
  // The server reads an empty number as 0, while an empty spell or liquid
  // stays a quoted empty word.
  if (text.empty() && kind != kValueList) {
    ctx.out += '0';
    return;
  }
  put_word(ctx.out, text);
}

// How the OLC saver writes an item type's five values: 'n' a number, 'f'
// flag letters, 'w' a word, 'q' a quoted name. Types not listed write five
// flag values.
struct OlcValueLayout {
  const char* type_word;
  const char* values;
};
constexpr OlcValueLayout kOlcValueLayouts[] = {
    {"weapon", "wnnwf"}, {"container", "nfnnn"}, {"drink", "nnqnn"}, {"fountain", "nnqnn"}, {"wand", "nnnqn"},
    {"staff", "nnnqn"},  {"potion", "nqqqq"},    {"pill", "nqqqq"},  {"scroll", "nqqqq"},
};

const char* olc_value_layout(const std::string& type_word) {
  for (const OlcValueLayout& layout : kOlcValueLayouts)
    if (iequals(type_word, layout.type_word)) return layout.values;
  return "fffff";
}

// A value as the flag reader takes it: a plain number as it is (-1 gives all
// 32 bits), otherwise letters and digits.
uint32_t olc_value_bits(const std::string& text) {
  int32_t number = 0;
  if (parse_plain_decimal(text, number)) return uint32_t(number);
  return flags_from_text(text);
}

// All 32 bits, 'a' to 'f' for bits 26 to 31, as the OLC saver writes values.
void put_value_letters(std::string& out, uint32_t bits) {
  if (!bits) {
    out += '0';
    return;
  }
  for (int bit = 0; bit < 32; ++bit)
    if (bits & (1u << bit)) out += char(bit < 26 ? 'A' + bit : 'a' + bit - 26);
}

void put_olc_value(std::string& out, char kind, const std::string& text) {
  int32_t number = 0;
  switch (kind) {
    case 'f':
      put_value_letters(out, olc_value_bits(text));
      return;
    case 'q':
      out += text.find('\'') == std::string::npos ? '\'' : '"';
      out += text;
      out += text.find('\'') == std::string::npos ? '\'' : '"';
      return;
    case 'n':
      // Anything but a number stays as read.
      if (text.empty()) out += '0';
      else if (parse_plain_decimal(text, number)) put_number(out, number);
      else put_word(out, text);
      return;
    default:
      put_word(out, text.empty() ? std::string_view("0") : std::string_view(text));
      return;
  }
}

void write_rom24_entry(WriteContext& ctx, const TObject& object) {
  std::string& out = ctx.out;
  const bool olc = dialect(ctx.format).olc_form;
  put_common_texts(out, object);
  put_string(out, object.material);

  const std::string type_word = rom24_type_word(object);
  put_word(out, type_word);
  out += ' ';
  put_letter_flags(out, object.extra_flags);
  out += ' ';
  put_letter_flags(out, object.wear_flags);
  out += kEol;

  const char* olc_layout = olc_value_layout(type_word);
  for (int i = 0; i < kObjectValueCount; ++i) {
    if (i) out += ' ';
    if (olc)
      put_olc_value(out, olc_layout[i], object.values[i]);
    else
      put_rom24_value(ctx, type_word, object, i);
  }
  out += kEol;

  put_number(out, object.level);
  out += ' ';
  put_number(out, object.weight);
  out += ' ';
  put_number(out, object.cost);
  out += ' ';
  out += static_cast<char>(object.condition);
  out += kEol;

  put_applies(out, object);
  const std::pair<char, uint32_t> vectors[] = {
      {'A', object.affect_bits}, {'I', object.immune_bits}, {'R', object.resist_bits}, {'V', object.vuln_bits}};
  for (const auto& [letter, bits] : vectors) {
    if (!bits) continue;
    out += "F\r\n";
    out += letter;
    out += " 0 0 ";
    put_letter_flags(out, bits);
    out += kEol;
  }
  put_extra_descrs(out, object);
}

}  // namespace

bool value_written_as_text(const TLibrary& library, AreaFormat format, const TObject& object, int index) {
  return dialect(format).envy && library.ValueKind(object.type_name, index) == kValueList &&
         library.ValueMeaning(object.type_name, index) == "spell";
}

int32_t numeric_value(const TLibrary& library, const TObject& object, int index) {
  const std::string& text = object.values[index];
  switch (library.ValueKind(object.type_name, index)) {
    case kValueFlag:
      return int32_t(flags_from_text(text) & kWrittenFlagBits);
    case kValueList: {
      // The reader keeps a number the list has no word for as it is; only a
      // word the list does not hold becomes 0.
      int32_t number = 0;
      if (!library.ListValue(library.ValueMeaning(object.type_name, index), text, number) &&
          !parse_plain_decimal(text, number))
        number = 0;
      return number;
    }
    default:
      // The number the text starts with (0 when none), cut to 32 bits.
      return static_cast<int32_t>(leading_decimal(text).value_or(0));
  }
}

void write_object_merc_family(WriteContext& ctx, const TObject& object) {
  std::string& out = ctx.out;
  const bool values_as_strings = dialect(ctx.format).envy;
  put_common_texts(out, object);
  out += "~\r\n";  // the action description, always empty

  // Item type 0 is no type the servers know; 12 is furniture.
  put_number(out, object.item_type == 0 ? 12 : object.item_type);
  out += ' ';
  put_decimal_flags(out, object.extra_flags);
  out += ' ';
  put_decimal_flags(out, object.wear_flags);
  out += kEol;

  for (int i = 0; i < kMercValueCount; ++i) {
    if (i) out += ' ';
    put_merc_family_value(ctx, object, i);
    if (values_as_strings) out += '~';
  }
  out += kEol;

  // The rent is always 0.
  put_number(out, object.weight);
  out += ' ';
  put_number(out, object.cost);
  out += " 0\r\n";

  put_applies(out, object);
  put_extra_descrs(out, object);
}

void write_object(WriteContext& ctx, const TObject& object) {
  spill_output(ctx);
  if (dialect(ctx.format).rom24_layout)
    write_rom24_entry(ctx, object);
  else
    write_object_merc_family(ctx, object);
}

void write_objects_section(WriteContext& ctx) {
  ctx.out += "#OBJECTS\r\n";
  for (const TObject& object : ctx.doc.objects) write_object(ctx, object);
  ctx.out += "#0\r\n\r\n\r\n";
}

}  // namespace brg
