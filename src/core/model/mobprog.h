#pragma once

#include <string>

#include "core/model/merc_obj.h"

namespace brg {

// One MOBprogram trigger of a mobile.
class TMobProgData : public TMercObj {
 public:
  explicit TMobProgData(TAreaDocument* owner = nullptr) : TMercObj(owner) {}

  bool operator==(const TMobProgData& other) const {
    return trigger == other.trigger && argument == other.argument && commands == other.commands &&
           file_name == other.file_name;
  }
  std::string describe() const override { return trigger + " " + argument + " " + commands; }

  std::string trigger;
  std::string argument;
  std::string commands;
  std::string file_name;  // empty for a program written inline
};

}  // namespace brg
