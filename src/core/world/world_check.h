#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brg {

class TAreaDocument;
struct ServerProfile;

// One area of a world being checked.
struct WorldArea {
  std::string file;  // as findings name it
  const TAreaDocument* doc = nullptr;
  // False for an area that only resolves references (one an area list
  // names but nobody has open): nothing is reported about it.
  bool checked = true;
  // Every area the server loads with this one is among the areas (an area
  // list named them all): a reference that none of them resolves exists
  // nowhere. Otherwise it is only "not found in the open areas", and a
  // warning.
  bool world_complete = true;
};

enum class Severity { Warning, Error };

// One problem of one record, as plain data.
struct WorldFinding {
  std::string file;
  const TAreaDocument* doc = nullptr;
  std::string kind;     // the class, a short code: "one-way-exit"
  int collection = 0;   // the record's collection code (kRooms, kResets, ...)
  int position = -1;    // its position there; -1 when no record holds it
  std::string record;   // "room #3001", "reset 12 (M 3000 1 3001)"
  int vnum = 0;
  std::string message;
  Severity severity = Severity::Warning;
};

struct WorldCheckOptions {
  // The server that boots the world; null: no finding is said to stop it.
  const ServerProfile* server = nullptr;
};

// Checks areas together, as a server that loads all of them in this order
// would see them. `dropped_specials` are (file, mobile vnum) pairs of
// #SPECIALS lines the reader could not attach within their own file.
std::vector<WorldFinding> check_world(const std::vector<WorldArea>& areas,
                                      const std::vector<std::pair<std::string, int>>& dropped_specials,
                                      const WorldCheckOptions& options = {});

// "2 errors, 14 warnings" ("1 error", "no problems").
std::string finding_counts_text(int errors, int warnings);

}  // namespace brg
