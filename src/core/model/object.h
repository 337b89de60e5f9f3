#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/extra_descr.h"
#include "core/model/merc_obj.h"

namespace brg {

// An apply: what an object modifies, and by how much.
struct TAffect {
  int16_t location = 0;
  int16_t modifier = 0;
  bool operator==(const TAffect&) const = default;
};

inline constexpr int kObjectValueCount = 5;
inline constexpr int kRom24ItemTypeCount = 27;

// ROM 2.4 item type word at a table position ("0", "light", ... "pill").
const char* rom24_item_type_word(int position);
// Position of a ROM 2.4 item type word (exact comparison), 0 when unknown.
int rom24_item_type_position(std::string_view word);

// Extra flag bits that describe() shows.
enum ObjectExtraFlag : uint32_t {
  kObjGlow = 1,
  kObjHum = 2,
  kObjEvil = 16,
  kObjInvis = 32,
  kObjMagic = 64,
  kObjPoisonedOrMetallic = 16384,
};

class TObject : public TVNumObj {
 public:
  explicit TObject(TAreaDocument* owner = nullptr) : TVNumObj(owner) {}
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;

  // Every field but the vnum.
  bool operator==(const TObject& other) const;

  std::string describe() const override;
  void append_texts(std::string& out) const;

  // Numbers first, by size, then texts and lists, so that no gaps are left:
  // a large area holds 32,767 objects.
  uint32_t extra_flags = 0;
  uint32_t wear_flags = 0;
  int32_t reset_limit = 100;
  int32_t weight = 0;
  int32_t cost = 0;
  uint32_t affect_bits = 0;
  uint32_t immune_bits = 0;
  uint32_t resist_bits = 0;
  uint32_t vuln_bits = 0;
  int16_t item_type = 0;
  int16_t condition = 'P';
  int16_t level = 0;
  std::vector<TExtraDescr> extra_descrs;
  std::vector<TAffect> applies;
  SharedText name;
  SharedText short_descr;
  SharedText long_descr;
  std::array<SharedText, kObjectValueCount> values;
  SharedText material;
  SharedText type_name;
};

}  // namespace brg
