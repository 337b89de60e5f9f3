#pragma once

#include <string>
#include <vector>

#include "core/model/merc_obj.h"
#include "core/model/mobprog.h"
#include "core/model/olc_area.h"
#include "core/model/shared_text.h"

namespace brg {

class TShopData;

// Affect flag bits that describe() shows.
enum MobileAffectFlag : uint32_t {
  kAffInvisible = 2,
  kAffDetectGood = 128,  // shown as (White Aura)
  kAffFaerieFire = 256,  // shown as (Pink Aura)
  kAffHide = 65536,
  kAffPassDoor = 1048576,  // shown as (Translucent)
};

// A ROM 2.4 "F" line of a mobile: flags the server strips from the race's
// defaults after loading (kind "act", "aff", "off", "imm", "res", "vul",
// "for" or "par"). Kept as read so that a re-save writes them back.
struct TFlagStrip {
  std::string kind;
  uint32_t bits = 0;
  bool operator==(const TFlagStrip&) const = default;
};

inline constexpr uint32_t kDefaultForm = 2101377;
inline constexpr uint32_t kDefaultParts = 63;

class TMobile : public TVNumObj {
 public:
  explicit TMobile(TAreaDocument* owner = nullptr) : TVNumObj(owner) {}
  // Copies everything but the shop link; MOBprograms are copied.
  TMobile(const TMobile& other);
  TMobile& operator=(const TMobile& other);

  // Compares what an edit can change; vnum, shop, MOBprograms and trigger
  // lines do not count.
  bool operator==(const TMobile& other) const;

  std::string describe() const override;
  void append_texts(std::string& out) const;

  // Numbers first, by size, then texts and lists, so that no gaps are left:
  // a large area holds 32,767 mobiles.
  uint32_t act_flags = 0;
  uint32_t affect_flags = 0;
  int32_t hitroll = 0;
  int32_t armor = 0;
  int32_t hit_number = 0, hit_size = 0, hit_bonus = 0;
  int32_t dam_number = 0, dam_size = 0, dam_bonus = 0;
  int32_t gold = 0;
  uint32_t off_flags = 0, imm_flags = 0, res_flags = 0, vuln_flags = 0;
  uint32_t form = kDefaultForm;
  uint32_t parts = kDefaultParts;
  int16_t sex = 1;
  int16_t level = 0;
  int16_t alignment = 0;
  int16_t mana_number = 0, mana_size = 0, mana_bonus = 0;
  int16_t ac_pierce = 0, ac_bash = 0, ac_slash = 0, ac_exotic = 0;
  int16_t dam_type = 0;
  int16_t start_pos = 0, default_pos = 0;
  int16_t race = 0;
  int16_t size = 2;
  int16_t group = 0;
  TShopData* shop = nullptr;
  SharedText spec_fun;
  SharedText spec_comment;
  SharedText name;
  SharedText short_descr;
  SharedText long_descr;
  SharedText look_descr;
  SharedText material;
  SharedText dam_type_name = "pound";
  SharedText race_name;
  std::vector<TMobProgData> mobprogs;
  std::vector<TFlagStrip> flag_strips;  // ROM 2.4 "F" lines, in file order
  std::vector<TMobTrigger> triggers;    // OLC "M" lines, in file order

 private:
  void copy_fields(const TMobile& other);
};

}  // namespace brg
