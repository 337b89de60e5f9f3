#pragma once

#include <string>
#include <vector>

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

// A MOBprogram file read with the area: where it was found and the
// programs it held, so that a save writes it back only when they changed.
struct TProgramFile {
  std::string name;  // as the area names it
  std::string path;  // where the reader found it
  std::string line_end = "\n";  // of the file as read
  std::vector<TMobProgData> programs;  // as read
};

}  // namespace brg
