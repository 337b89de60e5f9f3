/*
 * Keeps one dialect's object types, word lists and flag categories, reads them from an ini store
 * and writes them back. Load reads the index section named after the database: each entry names a
 * type whose own section gives five meanings, each with an optional ':word', ':list' or ':flag'
 * suffix, and a list or flag suffix pulls in the category section of that name. If the index
 * section is empty, the compiled defaults for the format are copied in instead and the library is
 * marked modified, so the next Save writes them out. The public setters also set modified, and
 * Save does nothing without it. Copies of the library copy Impl but share the one store.
 */
#include "core/flagdb/type_library.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "core/flagdb/defaults.h"
#include "core/io/read/text_reader.h"
#include "core/model/text_util.h"
#include "core/settings/ini_file.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

// Pairs a type's name with its number and its five meanings and kinds.
struct TypeEntry {
  std::string name;
  TTypeData data;
};

// The words of one list category in order, with indexes for both lookups.
struct ListCategory {
  std::string name;
  std::vector<TListItem> items;
  // The position in items of each word; a word appears at most once in a category.
  std::unordered_map<std::string, size_t> by_word;
  // The position of the first item added with each number; a later word with the same number never
  // replaces it.
  std::unordered_map<int32_t, size_t> first_by_number;

  // A duplicate word is rejected, leaving the list unchanged. A repeated number keeps its earlier
  // index entry: adding "hit" 0 and then "none" 0 indexes 0 at position 0 only.
  bool add(const std::string& word, int32_t number) {
    if (!by_word.try_emplace(word, items.size()).second) return false;
    first_by_number.try_emplace(number, items.size());
    items.push_back(TListItem{number, word});
    return true;
  }
};

struct FlagCategory {
  std::string name;
  std::vector<TMudFlag> flags;

  // Exact-value linear search, so 0x3 matches neither a flag of 1 nor one of 2.
  const TMudFlag* find(uint32_t value) const {
    for (const TMudFlag& flag : flags)
      if (flag.value == value) return &flag;
    return nullptr;
  }
  // Values stay unique within a category: a second name for the same bit is dropped and false is
  // returned.
  bool add(uint32_t value, const std::string& flag_name) {
    if (find(value)) return false;
    flags.push_back(TMudFlag{value, flag_name});
    return true;
  }
};

// Elements never move once added: TypeData hands out pointers, and the
// name indexes hold positions.
template <typename T>
struct Named {
  std::deque<T> items;
  std::unordered_map<std::string, size_t> index;

  T* find(const std::string& name) {
    auto it = index.find(name);
    return it == index.end() ? nullptr : &items[it->second];
  }
  const T* find(const std::string& name) const {
    auto it = index.find(name);
    return it == index.end() ? nullptr : &items[it->second];
  }
  // The first of a name wins: a later one is dropped.
  T* add(T item) {
    // items.size() is the position the item is about to take, recorded before the push so that the
    // index and the deque agree.
    auto [it, inserted] = index.try_emplace(item.name, items.size());
    if (!inserted) return nullptr;
    items.push_back(std::move(item));
    return &items.back();
  }
  // add cannot return null here, because find has just failed for this name.
  T& get_or_add(const std::string& name) {
    if (T* found = find(name)) return *found;
    T item;
    item.name = name;
    return *add(std::move(item));
  }
};

// The leading decimal number of a text (optional sign) cut to 32 bits; 0
// when there is none.
int32_t leading_number(std::string_view text) { return static_cast<int32_t>(leading_decimal(text).value_or(0)); }

// Maps a kind to the suffix Save appends to a meaning. Kind none, and any unknown kind, gets no
// suffix, and Load reads that back as kValueNone.
const char* kind_suffix(int kind) {
  switch (kind) {
    case kValueFlag:
      return ":flag";
    case kValueWord:
      return ":word";
    case kValueList:
      return ":list";
    default:
      return "";
  }
}

// The key a flag is written under, which Load must read back as the same
// value. Bit 31 has no letter in area files, so its key would be "0", which
// reads back as no flag at all; 'f' is the letter the reader takes for it.
// Decimal keys are read as one leading number, so a value of several bits
// (only a hand-edited file holds one) keeps its plain number rather than
// the '|' form, which would read back as its lowest bit.
std::string flag_key(AreaFormat format, uint32_t value) {
  if (!letter_flags(format)) return std::to_string(value);
  if (value == 0x80000000u) return "f";
  return flags_to_text(format, value);
}

// The bit a flag key stands for; nothing for a letter-form key whose first
// character is not a flag letter.
std::optional<uint32_t> flag_value_of_key(AreaFormat format, const std::string& key) {
  // A decimal key gives its leading number, so "12abc" is 12 and a key with no digits is 0.
  if (!letter_flags(format)) return static_cast<uint32_t>(leading_number(key));
  if (key.empty()) return std::nullopt;
  // Only the first character of a letter key counts; flag_letter_bit decides whether it is a flag
  // letter.
  return flag_letter_bit(key[0]);
}

}  // namespace

struct TObjTypeLibrary::Impl {
  Named<TypeEntry> types;
  Named<ListCategory> lists;
  Named<FlagCategory> flags;

  void read_list(const IniFile& store, const std::string& db_name, const std::string& category);
  void read_flags(const IniFile& store, const std::string& db_name, AreaFormat format,
                  const std::string& category);
  void install_defaults(AreaFormat format);
};

// Each category is read at most once, by the first slot that names it. Entries have the form
// word:number; without a colon the whole text is the word and the number is 0. Keys are ignored,
// and an empty or absent section defines no category.
void TObjTypeLibrary::Impl::read_list(const IniFile& store, const std::string& db_name,
                                      const std::string& category) {
  if (lists.find(category)) return;
  ListCategory list;
  list.name = category;
  for (const auto& [key, text] : store.read_section(db_name + "-" + category)) {
    size_t colon = text.find(':');
    int32_t number =
        colon == std::string::npos ? 0 : leading_number(std::string_view(text).substr(colon + 1));
    list.add(text.substr(0, colon), number);
  }
  if (!list.items.empty()) lists.add(std::move(list));
}

// The key carries the bit and the value carries the name. Keys that yield no bit are skipped, as
// are repeated bits, and an empty section leaves the category undefined.
void TObjTypeLibrary::Impl::read_flags(const IniFile& store, const std::string& db_name, AreaFormat format,
                                       const std::string& category) {
  if (flags.find(category)) return;
  FlagCategory found;
  found.name = category;
  for (const auto& [key, flag_name] : store.read_section(db_name + "-" + category))
    if (auto value = flag_value_of_key(format, key)) found.add(*value, flag_name);
  if (!found.flags.empty()) flags.add(std::move(found));
}

// A type name that is already present keeps its earlier entry. A list or flag category that
// already exists is skipped whole rather than merged.
void TObjTypeLibrary::Impl::install_defaults(AreaFormat format) {
  const DefaultDatabase& defaults = default_database(format);
  for (const DefaultType& type : defaults.types) {
    TypeEntry entry{type.name, {}};
    entry.data.number = type.number;
    for (size_t i = 0; i < 5; ++i) {
      entry.data.meanings[i] = type.values[i].meaning;
      entry.data.kinds[i] = type.values[i].kind;
    }
    types.add(std::move(entry));
  }
  for (const DefaultList& list : defaults.lists) {
    if (lists.find(list.name)) continue;
    ListCategory& category = lists.get_or_add(list.name);
    for (const DefaultListItem& item : list.items) category.add(item.word, item.value);
  }
  for (const DefaultFlagCategory& set : defaults.flags) {
    if (flags.find(set.name)) continue;
    FlagCategory& category = flags.get_or_add(set.name);
    for (const DefaultFlag& flag : set.flags) category.add(flag.value, flag.name);
  }
}

// The constructor loads at once, so a new library is already filled, either from the store or from
// the defaults.
TObjTypeLibrary::TObjTypeLibrary(std::string db_name, AreaFormat db_format, IniFile& store)
    : TLibrary(std::move(db_name), db_format), impl_(std::make_unique<Impl>()), store_(&store) {
  Load();
}

// The tables are copied deeply but the store pointer is shared, so both copies save into the same
// IniFile.
TObjTypeLibrary::TObjTypeLibrary(const TObjTypeLibrary& other)
    : TLibrary(other), impl_(std::make_unique<Impl>(*other.impl_)), store_(other.store_) {}

TObjTypeLibrary& TObjTypeLibrary::operator=(const TObjTypeLibrary& other) {
  if (this != &other) {
    TLibrary::operator=(other);
    impl_ = std::make_unique<Impl>(*other.impl_);
    store_ = other.store_;
  }
  return *this;
}

TObjTypeLibrary::~TObjTypeLibrary() = default;

// Returns 0 both for an unknown name and for a type whose number is 0.
int16_t TObjTypeLibrary::TypeNumber(const std::string& type) const {
  const TypeEntry* entry = impl_->types.find(type);
  return entry ? entry->data.number : 0;
}

// Returns the first type in table order that has the number, or an empty string if none does. With
// the ROM defaults, 0 gives "clothing".
std::string TObjTypeLibrary::TypeName(int number) const {
  // A plain walk: callers may change a type's number in place through
  // TypeData, so an index by number could go stale.
  for (const TypeEntry& entry : impl_->types.items)
    if (entry.data.number == number) return entry.name;
  return {};
}

// An unknown type is created with number 12. An index outside 0..4 still creates the type and sets
// modified, but stores no meaning.
void TObjTypeLibrary::SetValueMeaning(const std::string& type, int index, const std::string& meaning,
                                      int kind) {
  TypeEntry* entry = impl_->types.find(type);
  if (!entry) {
    TypeEntry made{type, {}};
    made.data.number = 12;
    entry = impl_->types.add(std::move(made));
  }
  if (index >= 0 && index < 5) {
    entry->data.meanings[index] = meaning;
    entry->data.kinds[index] = kind;
  }
  modified = true;
}

std::string TObjTypeLibrary::ValueMeaning(const std::string& type, int index) const {
  const TypeEntry* entry = impl_->types.find(type);
  // These marker texts let a caller tell an unknown type or a bad index apart from a real empty
  // meaning.
  if (!entry) return "? Type";
  if (index < 0 || index >= 5) return "? V";
  return entry->data.meanings[index];
}

int TObjTypeLibrary::ValueKind(const std::string& type, int index) const {
  const TypeEntry* entry = impl_->types.find(type);
  if (!entry || index < 0 || index >= 5) return kValueNone;
  return entry->data.kinds[index];
}

// The pointer stays valid until the library is assigned to or destroyed, because types live in a
// deque that only grows.
TTypeData* TObjTypeLibrary::TypeData(const std::string& type) {
  TypeEntry* entry = impl_->types.find(type);
  return entry ? &entry->data : nullptr;
}

bool TObjTypeLibrary::AddFlag(const std::string& category, uint32_t value, const std::string& flag_name) {
  // x & (x - 1) clears the lowest set bit, so 0x20 passes while 0x30 and 0 fail.
  const bool one_bit = value != 0 && (value & (value - 1)) == 0;
  if (!one_bit) return false;
  if (const FlagCategory* existing = impl_->flags.find(category); existing && existing->find(value))
    return false;
  // Marked, so that the picker commits its working copy and Save writes it.
  if (!impl_->flags.get_or_add(category).add(value, flag_name)) return false;
  modified = true;
  return true;
}

// A word already present is ignored, yet modified is still set.
void TObjTypeLibrary::AddListItem(const std::string& category, const std::string& word, int32_t number) {
  impl_->lists.get_or_add(category).add(word, number);
  modified = true;
}

// Values are unique within a category, so at most one flag is erased. Its ini key disappears only
// at the next Save.
bool TObjTypeLibrary::RemoveFlag(const std::string& category, uint32_t value) {
  FlagCategory* found = impl_->flags.find(category);
  if (!found) return false;
  for (auto it = found->flags.begin(); it != found->flags.end(); ++it)
    if (it->value == value) {
      found->flags.erase(it);
      modified = true;
      return true;
    }
  return false;
}

bool TObjTypeLibrary::HasListItem(const std::string& category, const std::string& word) const {
  const ListCategory* list = impl_->lists.find(category);
  return list && list->by_word.count(word) != 0;
}

// Tells the user which of the two lookups failed. Only an exact defined value passes, so a
// combined value such as 0x3 fails.
bool TObjTypeLibrary::CheckFlag(const std::string& category, uint32_t value, UserInteraction& ui) const {
  const FlagCategory* found = impl_->flags.find(category);
  if (!found) {
    ui.message(kCaptionBRGNoDot, brg::format("%s is not defined as a list category.", category.c_str()),
               MessageIcon::Stop);
    return false;
  }
  if (!found->find(value)) {
    ui.message(kCaptionBRG, brg::format("0x%x is not defined in category %s", value, category.c_str()),
               MessageIcon::Stop);
    return false;
  }
  return true;
}

bool TObjTypeLibrary::ListValue(const std::string& category, const std::string& word, int32_t& number) const {
  const ListCategory* list = impl_->lists.find(category);
  if (!list) return false;
  auto it = list->by_word.find(word);
  if (it == list->by_word.end()) return false;
  number = list->items[it->second].value;
  return true;
}

// When several words share a number, the first one added is returned.
bool TObjTypeLibrary::ListName(const std::string& category, int32_t number, std::string& word) const {
  const ListCategory* list = impl_->lists.find(category);
  if (!list) return false;
  auto it = list->first_by_number.find(number);
  if (it == list->first_by_number.end()) return false;
  word = list->items[it->second].name;
  return true;
}

// The index gets keys type1..typeN, each holding name:number, or the bare name when the number is
// 0. Each type's own section then gets v0..v4.
void TObjTypeLibrary::Save() {
  if (!modified) return;
  IniFile& store = *store_;
  int counter = 0;
  for (const TypeEntry& entry : impl_->types.items) {
    const TTypeData& data = entry.data;
    store.write_string(name, brg::format("type%d", ++counter),
                       data.number ? brg::format("%s:%d", entry.name.c_str(), data.number) : entry.name);
    const std::string section = name + "-" + entry.name;
    for (int i = 0; i < 5; ++i)
      store.write_string(section, brg::format("v%d", i), data.meanings[i] + kind_suffix(data.kinds[i]));
  }
  for (const ListCategory& list : impl_->lists.items) {
    const std::string section = name + "-" + list.name;
    // read_list ignores keys, so only the order of the entries matters when they are read back.
    for (size_t i = 0; i < list.items.size(); ++i)
      store.write_string(section, brg::format("%zu", i + 1),
                         brg::format("%s:%d", list.items[i].name.c_str(), list.items[i].value));
  }
  for (const FlagCategory& category : impl_->flags.items) {
    const std::string section = name + "-" + category.name;
    // Letter keys differ by case alone (A is bit 0, a is bit 26).
    std::unordered_set<std::string> keys;
    for (const TMudFlag& flag : category.flags) {
      keys.insert(flag_key(format, flag.value));
      store.write_string_exact_key(section, flag_key(format, flag.value), flag.name);
    }
    // A purged flag must not come back with the next load.
    for (const auto& [key, flag_name] : store.read_section(section))
      if (!keys.count(key)) store.remove_exact_key(section, key);
  }
  // The store writes all the sections out together here.
  store.flush();
}

void TObjTypeLibrary::Load() {
  IniFile& store = *store_;
  // The whole section, however long: entries are never cut off.
  const auto index = store.read_section(name);
  // An index that is absent or empty counts as a first run for this dialect.
  if (index.empty()) {
    impl_->install_defaults(format);
    modified = true;
    return;
  }
  for (const auto& [key, type_entry] : index) {
    TypeEntry entry;
    size_t colon = type_entry.find(':');
    entry.name = type_entry.substr(0, colon);
    // The number after the colon is cut to 16 bits. Without a colon, the number keeps the value
    // TTypeData starts with.
    if (colon != std::string::npos)
      entry.data.number = cut16(leading_number(std::string_view(type_entry).substr(colon + 1)));

    const std::string section = name + "-" + entry.name;
    for (int i = 0; i < 5; ++i) {
      // A missing v entry reads as empty, which gives an empty meaning of kind none.
      std::string text = store.read_string(section, brg::format("v%d", i), "");
      size_t cut = text.find(':');
      std::string meaning = text.substr(0, cut);
      int kind = kValueNone;
      if (cut != std::string::npos) {
        std::string suffix = text.substr(cut + 1);
        // Suffixes match without regard to case. An unknown suffix leaves kind none but keeps the
        // text before the colon as the meaning.
        if (iequals(suffix, "flag")) {
          kind = kValueFlag;
          impl_->read_flags(store, name, format, meaning);
        } else if (iequals(suffix, "word")) {
          kind = kValueWord;
        } else if (iequals(suffix, "list")) {
          kind = kValueList;
          impl_->read_list(store, name, meaning);
        }
      }
      entry.data.meanings[i] = std::move(meaning);
      entry.data.kinds[i] = kind;
    }
    // A type listed twice in the index keeps its first entry.
    impl_->types.add(std::move(entry));
  }
}

std::vector<std::string> TObjTypeLibrary::ListWords(const std::string& category) const {
  std::vector<std::string> words;
  if (const ListCategory* list = impl_->lists.find(category))
    for (const TListItem& item : list->items) words.push_back(item.name);
  return words;
}

std::vector<TMudFlag> TObjTypeLibrary::FlagList(const std::string& category) const {
  const FlagCategory* found = impl_->flags.find(category);
  // Returns a copy, so editing it does not change the library.
  return found ? found->flags : std::vector<TMudFlag>{};
}

std::vector<std::string> TObjTypeLibrary::TypeNames() const {
  std::vector<std::string> names;
  // Names come in table order: the defaults' order, or the order in which Load added them.
  for (const TypeEntry& entry : impl_->types.items) names.push_back(entry.name);
  return names;
}

}  // namespace brg
