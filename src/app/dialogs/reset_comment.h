#pragma once

#include <string>

namespace brg::app {

// A reset's comment is the rest of one line of the reset section: control
// bytes would start a new line, and a '~' is turned as the servers turn it
// in player text.
inline std::string one_line_comment(std::string text) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127)
      c = ' ';
    else if (c == '~')
      c = '-';
  }
  return text;
}

}  // namespace brg::app
