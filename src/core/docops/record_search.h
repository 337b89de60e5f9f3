#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brg {

class TAreaDocument;

// One line of a record's text that holds what was searched for.
struct SearchHit {
  long position = -1;  // of the record in its collection
  std::string field;   // "Name", "Exit North description", "Program", ...
  std::string line;    // the line of the field's text that matched

  bool operator==(const SearchHit&) const = default;
};

// Whether `text` holds `needle`, letters compared without regard to case
// (the Latin-1 letters too, as area files are Latin-1). An empty needle is
// found everywhere.
bool contains_ignoring_case(std::string_view text, std::string_view needle);

// Whether any text of the record at a position matches: its list line and
// every text it holds (names, descriptions, extra descriptions and their
// keywords, exit keywords and descriptions, help texts, program code,
// comments).
bool record_matches(const TAreaDocument& doc, int collection, long position, std::string_view needle);

// The first record at or after `from` that matches, or -1.
long find_record(const TAreaDocument& doc, int collection, long from, std::string_view needle);

// Every matching line of every record of a collection, in list order. A
// record that matches only by its list line (its vnum, say) gives one hit
// for that line.
std::vector<SearchHit> search_records(const TAreaDocument& doc, int collection, std::string_view needle);

}  // namespace brg
