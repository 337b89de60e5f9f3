/*
 * Builds the one-line descriptions of resets and shops, naming referenced records through the
 * document, and implements TMobReset's ownership of its dependent resets. A placement's equipment
 * and inventory lists always hold plain pointers, and owned_ keeps the ones this record owns.
 * Copying fills owned_ with fresh copies, add_owned_* appends to it, and release_owned hands it
 * over to a new owner.
 */
#include "core/model/reset.h"

#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

// A record's own line when it is in the document, "#vnum: ???" otherwise.
template <class T>
std::string line_of(const T* record, int vnum) {
  // record is null when there is no document or the vnum is not found in it.
  return record ? record->describe() : format("#%d: ???", vnum);
}

std::string mobile_line(const TAreaDocument* doc, int vnum) {
  return line_of(doc ? doc->find_mobile(vnum) : nullptr, vnum);
}
std::string object_line(const TAreaDocument* doc, int vnum) {
  return line_of(doc ? doc->find_object(vnum) : nullptr, vnum);
}
std::string room_line(const TAreaDocument* doc, int vnum) {
  return line_of(doc ? doc->find_room(vnum) : nullptr, vnum);
}

}  // namespace

const char* random_object_class_word(int cls) {
  static constexpr const char* kClasses[] = {"WEAPON", "ARMOR", "POTION", "MISC"};
  // Class numbers 0..3 name a class; any other value, for example 4 or -1, gives "UNKNOWN".
  return cls >= 0 && cls < 4 ? kClasses[cls] : "UNKNOWN";
}

std::string TReset::describe() const {
  std::string line;
  // Each command reads its own arguments as vnums. For example, an 'M' reset with argument1 3001,
  // argument2 2 and argument3 3005 gives "<mobile 3001> to <room 3005> (2)".
  switch (command) {
    case '*':
      // A '*' line stays empty, so only the comment is returned.
      break;
    case 'M':
      line = mobile_line(doc, argument1) + " to " + room_line(doc, argument3) + format(" (%d)", argument2);
      break;
    case 'O':
      line = object_line(doc, argument1) + " to " + room_line(doc, argument3);
      break;
    case 'P':
      // argument3 is the container and argument1 the object put in it.
      line = object_line(doc, argument3) + " contains a " + object_line(doc, argument1);
      break;
    case 'G':
      line = "Inventory: " + object_line(doc, argument1) + format(" (Limit: %d)", argument2);
      break;
    case 'E':
      line = "Wields/Wears a " + object_line(doc, argument1) +
             format(" at %d (Limit: %d)", argument3, argument2);
      break;
    case 'C':
      line = format("Inventory: RANDOM %s (%d)", random_object_class_word(argument1), argument2);
      break;
    case 'F':
      line = format("Wears/Wields: RANDOM %s (%d)", random_object_class_word(argument1), argument2);
      break;
    case 'D':
      line = "Room " + room_line(doc, argument1) + format(" Door %d is %d", argument2, argument3);
      break;
    case 'R':
      line = "Room " + room_line(doc, argument1) + format(" Random doors 0-%d", argument2);
      break;
    default:
      line = format("UNKNOWN RESET %c (%d, %d, %d) ", command, argument1, argument2, argument3);
      break;
  }
  // The comment is appended as it stands, with no separator.
  return line + comment;
}

TMobReset::TMobReset(const TMobReset& other) : TReset(other) { copy_dependents(other); }

TMobReset& TMobReset::operator=(const TMobReset& other) {
  if (this != &other) {
    TReset::operator=(other);
    copy_dependents(other);
  }
  return *this;
}

TMobReset::~TMobReset() = default;

void TMobReset::copy_dependents(const TMobReset& other) {
  // Build the new lists before dropping the old ones: `other` may hold
  // references into what this record owns.
  std::vector<std::unique_ptr<TReset>> owned;
  std::vector<TReset*> new_equipment, new_inventory;
  for (const TReset* reset : other.equipment) {
    owned.push_back(std::make_unique<TReset>(*reset));
    new_equipment.push_back(owned.back().get());
  }
  for (const TReset* reset : other.inventory) {
    owned.push_back(std::make_unique<TReset>(*reset));
    new_inventory.push_back(owned.back().get());
  }
  // The old owned copies are freed only after the lists point at the new ones.
  equipment = std::move(new_equipment);
  inventory = std::move(new_inventory);
  owned_ = std::move(owned);
}

bool TMobReset::operator==(const TMobReset& other) const {
  // Dependents are compared by value, element by element, so order counts.
  auto same = [](const std::vector<TReset*>& a, const std::vector<TReset*>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!(*a[i] == *b[i])) return false;
    return true;
  };
  return TReset::operator==(other) && same(equipment, other.equipment) && same(inventory, other.inventory);
}

TReset* TMobReset::add_owned_equipment(const TReset& reset) {
  // Each copy sits in its own heap block, so the returned pointer stays valid as owned_ grows.
  owned_.push_back(std::make_unique<TReset>(reset));
  equipment.push_back(owned_.back().get());
  return equipment.back();
}

TReset* TMobReset::add_owned_inventory(const TReset& reset) {
  owned_.push_back(std::make_unique<TReset>(reset));
  inventory.push_back(owned_.back().get());
  return inventory.back();
}

std::vector<std::unique_ptr<TReset>> TMobReset::release_owned() {
  // Each listed pointer is looked up in owned_. Owned entries that neither list refers to are
  // destroyed by the clear below.
  std::vector<std::unique_ptr<TReset>> out;
  for (TReset* reset : equipment)
    for (auto& owned : owned_)
      if (owned.get() == reset) out.push_back(std::move(owned));
  for (TReset* reset : inventory)
    for (auto& owned : owned_)
      if (owned.get() == reset) out.push_back(std::move(owned));
  owned_.clear();
  return out;
}

std::string TShopData::describe() const {
  if (doc)
    if (const TMobile* keeper_mob = doc->find_mobile(keeper)) return keeper_mob->describe();
  return format("#%d (Shopkeeper is not a member of this zone)", keeper);
}

}  // namespace brg
