#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brg {

class TAreaDocument;

// The vnum range an OLC header gives: the server saves every mobile,
// object and program whose vnum lies in it into the area's file, so it
// must hold all of the area's records and overlap no other area.
struct OlcVnumRange {
  int32_t low = 0;
  int32_t high = 0;
  bool overlaps(const OlcVnumRange& other) const { return low <= other.high && other.low <= high; }
};

// VNUMs as the area holds it, widened to every room, mobile, object and
// program of the area.
OlcVnumRange olc_vnum_range(const TAreaDocument& doc);

// The records outside the area's own VNUMs ("mobile #9810"); none when it
// has no VNUMs yet.
std::vector<std::string> records_outside_vnums(const TAreaDocument& doc);

// Why the area cannot be saved in the OLC form beside the other open areas
// (its range, widened where needed, would overlap one of theirs); empty
// when it can.
std::string olc_range_problem(const TAreaDocument& doc, const std::vector<const TAreaDocument*>& others);

}  // namespace brg
