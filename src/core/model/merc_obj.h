#pragma once

#include <cstdint>
#include <string>

namespace brg {

class TAreaDocument;

// Base of every record that belongs to a document.
class TMercObj {
 public:
  explicit TMercObj(TAreaDocument* owner = nullptr) : doc(owner) {}
  TMercObj(const TMercObj&) = default;
  TMercObj& operator=(const TMercObj&) = default;
  virtual ~TMercObj() = default;

  // One line that list views and dialogs show for the record.
  virtual std::string describe() const = 0;

  TAreaDocument* doc;
};

// Base of rooms, objects and mobiles: records addressed by a 16-bit vnum.
class TVNumObj : public TMercObj {
 public:
  explicit TVNumObj(TAreaDocument* owner = nullptr) : TMercObj(owner) {}
  TVNumObj(const TVNumObj& other) : TMercObj(other), vnum(other.vnum) {}
  TVNumObj& operator=(const TVNumObj& other) {
    TMercObj::operator=(other);
    vnum = other.vnum;
    return *this;
  }

  int16_t vnum = -1;
  int16_t new_vnum = 0;  // working value while renumbering
};

}  // namespace brg
