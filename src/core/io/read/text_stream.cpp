#include "core/io/read/text_stream.h"

#include "core/io/regular_file.h"

namespace brg {

bool TextStream::load_file(const std::string& path) {
  std::optional<std::string> bytes = read_regular_file(path);
  if (!bytes) return false;
  data_ = std::move(*bytes);
  seek_start();
  return true;
}

bool TextStream::take_until(char delim, std::string& out) {
  size_t found = data_.find(delim, pos_);
  if (found == std::string::npos) {
    out.append(data_, pos_, std::string::npos);
    pos_ = data_.size();
    at_end_ = true;
    last_was_char_ = false;
    return false;
  }
  out.append(data_, pos_, found - pos_);
  pos_ = found + 1;
  last_was_char_ = true;
  return true;
}

}  // namespace brg
