#include "app/dialogs/flag_picker_model.h"

#include <algorithm>

#include "core/flagdb/type_library.h"
#include "core/io/read/text_reader.h"

namespace brg::app {

FlagPickerModel::FlagPickerModel(TLibrary& database, std::string category, uint32_t mask, AreaFormat format)
    : database_(database), category_(std::move(category)), format_(format) {
  fill(mask);
}

void FlagPickerModel::fill(uint32_t mask) {
  lines_.clear();
  for (const TMudFlag& flag : database_.FlagList(category_)) {
    // A flag of several bits counts as chosen only when all of them are set,
    // so an unchanged OK never adds bits.
    const bool all_set = flag.value != 0 && (mask & flag.value) == flag.value;
    lines_.push_back({flag.value, flag.name, all_set, all_set});
  }
  std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) { return a.name < b.name; });
  mask_ = mask;
}

void FlagPickerModel::set_selected(size_t line, bool on) {
  if (line < lines_.size()) lines_[line].selected = on;
}

std::string FlagPickerModel::flag_text(size_t line) const {
  return line < lines_.size() ? flags_to_text(format_, lines_[line].value) : std::string();
}

bool FlagPickerModel::define_flag(const std::string& flag_text, const std::string& meaning) {
  if (!database_.AddFlag(category_, flags_from_text(flag_text), meaning)) return false;
  fill(result());
  return true;
}

bool FlagPickerModel::purge_flag(const std::string& flag_text) {
  if (!database_.RemoveFlag(category_, flags_from_text(flag_text))) return false;
  fill(result());
  return true;
}

uint32_t FlagPickerModel::result() const {
  // Bits go only with a line the user unticked; bits no line names, and the
  // bits of a several-bit flag that is only partly set, stay as they were.
  uint32_t cleared = 0;
  uint32_t chosen = 0;
  for (const Line& line : lines_) {
    if (line.selected)
      chosen |= line.value;
    else if (line.chosen_at_fill)
      cleared |= line.value;
  }
  return (mask_ & ~cleared) | chosen;
}

}  // namespace brg::app
