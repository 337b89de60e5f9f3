/*
 * Reads object records into the document, one per "#vnum" until "#0", refusing a vnum already
 * present. ROM 2.4 records keep their type and values as words; the older numeric dialects turn
 * the type number and each value number into names through the type library, and spell values
 * through the chosen server's skill table. Both readers then collect A and E lines, plus F lines
 * for ROM 2.4, until some other character, which is put back for the next record.
 */
#include <memory>

#include "core/flagdb/type_library.h"
#include "core/io/read/section_readers.h"
#include "core/servers/server_profile.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

// Longest value text an Envy record may hold.
constexpr size_t kEnvyValueMax = 32;

// The word the database's list of a value's meaning holds for a number.
bool value_word(TLibrary& library, const std::string& type_name, int index, int32_t number, std::string& word) {
  // ValueMeaning picks the list named for this type and value index; a false result means the list
  // has no word for the number, and callers then keep the digits or the text as read.
  return library.ListName(library.ValueMeaning(type_name, index), number, word);
}

// A value of the numeric dialects: a flag word, or a signed number. Stock
// Merc files hold -1 in many values, which the flag reader cannot take.
// A spell slot is named by the reading server's skill table when the user
// named the server, since the servers number some spells differently.
std::string read_numeric_value(LoadContext& ctx, TLibrary& library, const std::string& type_name, int index,
                               std::string_view operation, const ServerProfile* server) {
  std::string word;
  // The first character is only peeked and put back, so whichever reader is chosen sees the whole
  // token: "-1" goes through read_number and gives -1, while "AB" goes through read_flags.
  int first = skip_blanks(ctx);
  put_back(ctx);
  int32_t number = first == '-' ? read_number(ctx, operation) : int32_t(read_flags(ctx, operation));
  // A slot the server does not know falls through to the list lookup below.
  if (server && library.ValueMeaning(type_name, index) == "spell")
    if (const ServerSkill* skill = server->skill_by_slot(number)) return skill->name;
  // With no list word, the number is kept as its digits, so 3 becomes "3".
  return value_word(library, type_name, index, number, word) ? word : std::to_string(number);
}

void read_envy_values(LoadContext& ctx, TObject& object, TLibrary& library) {
  static constexpr const char* kOperations[] = {"Reading object value0", "Reading object value1",
                                                "Reading object value2", "Reading object value3"};
  // All four values are read before any is checked.
  for (int i = 0; i < 4; ++i) object.values[i] = read_string(ctx, kOperations[i]);
  for (int i = 0; i < 4; ++i) {
    SharedText& value = object.values[i];
    // More than kEnvyValueMax (32) characters rejects the record.
    if (value.size() > kEnvyValueMax) load_error(ctx, "Reading object values", "Value to long--Check file format");
    // Spell values are written as names already.
    if (library.ValueMeaning(object.type_name, i) == "spell") continue;
    // A value with no leading number is looked up as 0.
    const int32_t number = static_cast<int32_t>(leading_decimal(value).value_or(0));
    std::string word;
    // Only a value with a list word is replaced; any other keeps its text as read.
    if (value_word(library, object.type_name, i, number, word)) value = word;
  }
}

void read_apply(LoadContext& ctx, TObject& object) {
  TAffect apply;
  apply.location = read_number16(ctx, "Reading object apply location");
  apply.modifier = read_number16(ctx, "Reading object apply amount");
  object.applies.push_back(apply);
}

void read_extra_descr(LoadContext& ctx, TObject& object) {
  TExtraDescr extra;
  extra.keyword = read_string(ctx, "Reading object extra description keyword");
  extra.description = read_string(ctx, "Reading object extra description");
  object.extra_descrs.push_back(std::move(extra));
}

// F <vector> location modifier bits
void read_flag_line(LoadContext& ctx, TObject& object) {
  uint32_t* vector = nullptr;
  switch (skip_blanks(ctx)) {
    case 'A':
      vector = &object.affect_bits;
      break;
    case 'I':
      vector = &object.immune_bits;
      break;
    case 'R':
      vector = &object.resist_bits;
      break;
    case 'V':
      vector = &object.vuln_bits;
      break;
    default:
      load_error(ctx, "Reading object F modifier", "Modifier not one of: AIRV");
  }
  int32_t location = read_number(ctx, "Reading ROM Object Flag Location");
  int32_t modifier = read_number(ctx, "Reading ROM object Flag Modifier");
  *vector |= read_flags(ctx, "Reading ROM Object Flag Bit Vector");
  // A zero location and zero modifier add no apply: "F A 0 0 B" only sets bits.
  if (location != 0 || modifier != 0) object.applies.push_back(TAffect{cut16(location), cut16(modifier)});
}

// A, E and (ROM 2.4) F lines; anything else ends the record.
void read_object_extras(LoadContext& ctx, TObject& object, bool flag_lines) {
  for (;;) {
    int c = skip_blanks(ctx);
    if (c == 'A') {
      read_apply(ctx, object);
    } else if (c == 'E') {
      read_extra_descr(ctx, object);
    } else if (c == 'F' && flag_lines) {
      read_flag_line(ctx, object);
    } else {
      // The character is put back so the section loop sees the '#' of the next record.
      put_back(ctx);
      return;
    }
  }
}

void read_rom24_object(LoadContext& ctx, TObject& object) {
  object.name = read_string(ctx, "Reading object name");
  object.short_descr = read_string(ctx, "Reading object short description");
  object.long_descr = read_string(ctx, "Reading object description");
  object.material = read_string(ctx, "Reading object material");
  object.type_name = read_word(ctx, "Reading ROM 2.4 object type");
  // The item type is the name's position in the ROM 2.4 type table.
  object.item_type = int16_t(rom24_item_type_position(object.type_name));
  object.extra_flags = read_flags(ctx, "Reading object extra flags");
  object.wear_flags = read_flags(ctx, "Reading object wear position bits");
  static constexpr const char* kOperations[] = {"Reading object value0", "Reading object value1",
                                                "Reading object value2", "Reading object value3",
                                                "Reading object value4"};
  // Values are kept as the words written, with no lookup.
  for (int i = 0; i < kObjectValueCount; ++i) object.values[i] = read_word(ctx, kOperations[i]);
  object.level = read_number16(ctx, "Reading object level");
  object.weight = read_number(ctx, "Reading object weight");
  object.cost = read_number(ctx, "Reading object cost");
  // The condition is kept as the character code of the next non-blank character.
  object.condition = int16_t(skip_blanks(ctx));
  read_object_extras(ctx, object, true);
}

// Merc 2.x, TFC 1.x, Envy 1.0, Envy 2.0 and ROM 2.3 records.
void read_numeric_object(LoadContext& ctx, TObject& object, AreaFormat layout) {
  const Dialect& d = dialect(layout);
  TLibrary& library = ctx.doc.app().library();

  object.name = read_string(ctx, "Reading object name");
  object.short_descr = read_string(ctx, "Reading object short description");
  object.long_descr = read_string(ctx, "Reading object description");
  // The short description gets a lowered first letter and the long one a raised first letter.
  object.short_descr = with_first_letter(object.short_descr, ascii_lower);
  object.long_descr = with_first_letter(object.long_descr, ascii_upper);
  if (d.rom23_layout)
    object.material = read_string(ctx, "Reading object material");
  else
    read_string(ctx, "Ignoring object action description");

  object.item_type = read_number16(ctx, "Reading object item type");
  // The type name drives the value-meaning lookups below.
  object.type_name = library.TypeName(object.item_type);
  if (d.rom23_layout) {
    object.extra_flags = read_flags(ctx, "Reading object extra flags");
    object.wear_flags = read_flags(ctx, "Reading object wear position bits");
  } else if (letter_flags(ctx.current)) {
    // ROM servers read the flags of #OBJOLD records with their letter reader.
    object.extra_flags = read_old_record_flags(ctx, "Reading object extra flags");
    object.wear_flags = read_old_record_flags(ctx, "Reading object wear position bits");
  } else {
    object.extra_flags = uint32_t(read_number(ctx, "Reading object extra flags"));
    object.wear_flags = uint32_t(read_number(ctx, "Reading object wear position bits"));
  }

  if (d.envy) {
    read_envy_values(ctx, object, library);
  } else {
    // ROM 2.3 records carry five values, the other numeric dialects four.
    const int count = d.rom23_layout ? 5 : 4;
    const ServerProfile* server = find_server_profile(ctx.doc.app().reading_server());
    // A profile is used only when its dialect is the layout being read; otherwise spell numbers go
    // through the list lookup like any value.
    if (server && server->dialect != layout) server = nullptr;
    for (int i = 0; i < count; ++i)
      object.values[i] = read_numeric_value(ctx, library, object.type_name, i, "Reading object value", server);
  }

  if (d.rom23_layout) object.level = read_number16(ctx, "Reading object level");
  object.weight = read_number(ctx, "Reading object weight");
  object.cost = read_number(ctx, "Ignoring object cost");
  if (d.rom23_layout)
    object.condition = int16_t(skip_blanks(ctx));
  else
    read_number(ctx, "Ignoring object rent");

  // An item of type 1 carrying kObjInvis asks the user the light-source question; a yes clears the
  // flag before the extras are read.
  if (object.item_type == 1 && (object.extra_flags & kObjInvis) &&
      ctx.doc.app().ui().ask_yes_no(kCaptionApp,
                                    format("Object #%d: light source is invisible.  Make visible?", object.vnum)))
    object.extra_flags &= ~uint32_t(kObjInvis);

  read_object_extras(ctx, object, false);
}

}  // namespace

// #<vnum> and a record, until #0. #OBJOLD passes Merc 2.x as the layout.
void read_objects_section(LoadContext& ctx, AreaFormat layout) {
  TAreaDocument& doc = ctx.doc;
  for (;;) {
    if (skip_blanks(ctx) != '#') load_error(ctx, "Looking for a new object", "Found something other than #");
    // Vnum 0 ends the section.
    int16_t vnum = read_number16(ctx, "Reading object VNUM");
    if (vnum == 0) return;
    if (doc.find_object(vnum)) load_error(ctx, "Reading objects", format("Two objects trying to use vnum #%d", vnum));

    auto object = std::make_unique<TObject>(&doc);
    object->vnum = vnum;
    if (dialect(layout).rom24_layout)
      read_rom24_object(ctx, *object);
    else
      read_numeric_object(ctx, *object, layout);

    // The object counter is passed first here.
    note_vnum(doc.next_obj_vnum, doc.next_room_vnum, doc.next_mob_vnum, vnum);
    note_success(ctx, object->short_descr);
    doc.objects.append(std::move(object));
  }
}

}  // namespace brg
