/*
 * Keeps each line's pixel width and the widest of them, with a count of lines at that width, so
 * insert, replace and remove update the maximum without a scan, rescanning only when the last
 * widest line shrinks or goes. width_of() sums a 256-entry advance table, which set_font() must
 * fill first.
 */
#include "app/views/line_widths.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace brg::app {

void LineWidths::set_font(const QFont& font) {
  const QFontMetricsF metrics(font);
  // Control bytes are shown as blanks.
  const double blank = metrics.horizontalAdvance(QLatin1Char(' '));
  // Each byte is read as Latin-1, so its value is its own character code.
  for (int c = 0; c < 256; ++c)
    advance_[size_t(c)] = (c < 0x20 || c == 0x7f) ? blank : metrics.horizontalAdvance(QChar(char16_t(c)));
  has_font_ = true;
}

int LineWidths::width_of(std::string_view line) const {
  double width = 0;
  for (const char c : line) width += advance_[static_cast<unsigned char>(c)];
  // Rounded up so the widest line is not cut by a fraction of a pixel.
  return int(std::ceil(width));
}

void LineWidths::reset(std::vector<int> widths) {
  widths_ = std::move(widths);
  find_widest();
}

void LineWidths::insert(int row, int width) {
  widths_.insert(widths_.begin() + row, width);
  if (width > widest_) {
    widest_ = width;
    at_widest_ = 1;
  } else if (width == widest_) {
    ++at_widest_;
  }
}

void LineWidths::replace(int row, int width) {
  const int before = std::exchange(widths_[size_t(row)], width);
  if (width > widest_) {
    widest_ = width;
    at_widest_ = 1;
  } else if (width == widest_) {
    if (before != widest_) ++at_widest_;
  } else if (before == widest_ && --at_widest_ == 0) {
    find_widest();
  }
}

void LineWidths::remove(int row) {
  const int before = widths_[size_t(row)];
  widths_.erase(widths_.begin() + row);
  if (before == widest_ && --at_widest_ == 0) find_widest();
}

void LineWidths::find_widest() {
  widest_ = 0;
  at_widest_ = 0;
  for (const int width : widths_) {
    if (width > widest_) {
      widest_ = width;
      at_widest_ = 1;
    } else if (width == widest_) {
      ++at_widest_;
    }
  }
}

}  // namespace brg::app
