#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/model/merc_obj.h"
#include "core/model/shared_text.h"

namespace brg {

// Class words of the random-object resets 'C' and 'F' (TFC 1.x).
const char* random_object_class_word(int cls);

class TReset : public TMercObj {
 public:
  explicit TReset(TAreaDocument* owner = nullptr, char letter = '*') : TMercObj(owner), command(letter) {}
  TReset(const TReset&) = default;
  TReset& operator=(const TReset&) = default;

  bool operator==(const TReset& other) const {
    return command == other.command && argument1 == other.argument1 && argument2 == other.argument2 &&
           argument3 == other.argument3 && argument4 == other.argument4 && comment == other.comment;
  }
  std::string describe() const override;

  // 'E', 'G', 'C' and 'F' resets belong to the mobile placed before them.
  bool is_dependent() const { return command == 'E' || command == 'G' || command == 'C' || command == 'F'; }

  char command = '*';
  int16_t argument1 = 0;
  int16_t argument2 = 0;
  int16_t argument3 = 0;
  SharedText comment;
  int16_t argument4 = -1;
};

// An 'M' reset with the resets that equip it and give it objects.
// In a document the dependents are owned by the document's reset list and
// merely referred to here; a copy (a dialog's working copy) owns copies.
class TMobReset : public TReset {
 public:
  explicit TMobReset(TAreaDocument* owner = nullptr) : TReset(owner, 'M') {}
  TMobReset(const TMobReset& other);
  TMobReset& operator=(const TMobReset& other);
  ~TMobReset() override;

  bool operator==(const TMobReset& other) const;

  // Adds a dependent this record owns (working copies and new placements).
  TReset* add_owned_equipment(const TReset& reset);
  TReset* add_owned_inventory(const TReset& reset);
  // Hands the owned dependents over to a new owner, in the order
  // equipment then inventory; the lists keep referring to them.
  std::vector<std::unique_ptr<TReset>> release_owned();

  std::vector<TReset*> equipment;  // 'E' resets, in order
  std::vector<TReset*> inventory;  // 'G', 'C', 'F' resets, in order

 private:
  void copy_dependents(const TMobReset& other);
  std::vector<std::unique_ptr<TReset>> owned_;
};

class TShopData : public TMercObj {
 public:
  explicit TShopData(TAreaDocument* owner = nullptr) : TMercObj(owner) {}
  TShopData(const TShopData&) = default;
  TShopData& operator=(const TShopData&) = default;

  bool operator==(const TShopData& other) const {
    return keeper == other.keeper && buy_types == other.buy_types && profit_buy == other.profit_buy &&
           profit_sell == other.profit_sell && open_hour == other.open_hour &&
           close_hour == other.close_hour && shop_comment == other.shop_comment;
  }
  std::string describe() const override;

  int16_t keeper = -1;
  std::array<int16_t, 5> buy_types{};
  int16_t profit_buy = 100;
  int16_t profit_sell = 100;
  int16_t open_hour = 0;
  int16_t close_hour = 23;
  std::string shop_comment;
};


}  // namespace brg
