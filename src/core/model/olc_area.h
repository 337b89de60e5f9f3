#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brg {

// A key of an OLC #AREADATA block that no reader here knows, kept with the
// rest of its line as written so that a save gives it back.
struct TAreaKey {
  std::string key;
  std::string value;
  bool operator==(const TAreaKey&) const = default;
};

// What the OLC header adds to a ROM 2.4 area. The area's name and credits
// line live where the classic #AREA block keeps them (short_name and name
// of the document), so both forms convert into each other.
struct TOlcHeader {
  std::string builders = "None";
  int32_t security = 9;
  // VNUMs as read (0 0 when the file gave none); the writer widens it to
  // every record of the area.
  int32_t vnum_low = 0;
  int32_t vnum_high = 0;
  bool has_flags = false;  // a Flags key was read: written back even when 0
  std::vector<TAreaKey> other_keys;

  bool operator==(const TOlcHeader&) const = default;
};

// One program of the OLC #MOBPROGS section. Program vnums are a space of
// their own, apart from mobile, object and room vnums.
struct TMobProgCode {
  int32_t vnum = 0;
  std::string code;
  bool operator==(const TMobProgCode&) const = default;
};

// An "M trigger vnum phrase~" line of an OLC mobile record.
struct TMobTrigger {
  std::string trigger;  // the word as written ("SPEECH", "gr", "SURRENDER")
  int32_t program = 0;  // the vnum of its code record
  std::string phrase;
  bool operator==(const TMobTrigger&) const = default;
};

}  // namespace brg
