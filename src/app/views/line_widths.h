#pragma once

#include <QFont>
#include <array>
#include <string_view>
#include <vector>

namespace brg::app {

// The pixel widths of a list's lines in one font, kept line by line, so a
// list of 32767 lines knows its widest line without shaping every line.
// A line is Latin-1 bytes: its width is the sum of its characters'
// advances, read from a table made once per font (Latin-1 text has no
// ligatures; kerning moves a line's end by a pixel or two at most).
class LineWidths {
 public:
  void set_font(const QFont& font);
  bool has_font() const { return has_font_; }

  int width_of(std::string_view line) const;

  // All lines anew, or one line added, replaced or removed.
  void reset(std::vector<int> widths);
  void insert(int row, int width);
  void replace(int row, int width);
  void remove(int row);

  int widest() const { return widest_; }
  int rows() const { return int(widths_.size()); }

 private:
  void find_widest();

  std::array<double, 256> advance_{};
  bool has_font_ = false;
  std::vector<int> widths_;
  int widest_ = 0;
  int at_widest_ = 0;  // how many lines have the widest width
};

}  // namespace brg::app
