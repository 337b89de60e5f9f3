#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/area_format.h"

namespace brg {
class TLibrary;
}

namespace brg::app {

// The rules of the flag picker without its widgets: the lines of one flag
// category of a working database, which of them are chosen, and the mask
// that OK returns. Bits of the caller's mask that no listed flag names are
// kept through every refill and in the result.
class FlagPickerModel {
 public:
  struct Line {
    uint32_t value = 0;
    std::string name;
    bool selected = false;
    bool chosen_at_fill = false;
  };

  FlagPickerModel(TLibrary& database, std::string category, uint32_t mask, AreaFormat format);

  // Sorted by name.
  const std::vector<Line>& lines() const { return lines_; }
  void set_selected(size_t line, bool on);

  // The value of a line as the "&Flag:" field shows it for the format.
  std::string flag_text(size_t line) const;

  // Define and purge on the working database; on success the list is
  // filled again from the choice of this moment. False when the database
  // refuses (the list is then left as it was).
  bool define_flag(const std::string& flag_text, const std::string& meaning);
  bool purge_flag(const std::string& flag_text);

  // The mask the list was filled from, less the values of the lines
  // unticked since, with the values of the ticked lines.
  uint32_t result() const;

 private:
  void fill(uint32_t mask);

  TLibrary& database_;
  std::string category_;
  AreaFormat format_;
  uint32_t mask_ = 0;
  std::vector<Line> lines_;
};

}  // namespace brg::app
