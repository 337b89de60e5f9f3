#include "core/io/read/text_stream.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace brg {

bool TextStream::load_file(const std::string& path) {
  // A folder "opens" as a stream whose size reads as huge, and a pipe or a
  // device may never end: only regular files are read.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0, std::ios::beg);
  std::string bytes(static_cast<size_t>(size), '\0');
  if (size > 0 && !in.read(bytes.data(), size)) return false;
  data_ = std::move(bytes);
  name_ = path;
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
