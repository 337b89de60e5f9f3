#include "core/io/read/text_stream.h"

#include "core/io/regular_file.h"

namespace brg {

bool TextStream::load_file(const std::string& path) {
  std::optional<FileBuffer> bytes = read_regular_file_buffer(path);
  if (!bytes) return false;
  text_.clear();
  file_ = std::move(bytes->data);
  data_ = std::string_view(file_.get(), bytes->size);
  seek_start();
  return true;
}

bool TextStream::take_until(char delim, std::string& out) {
  size_t found = data_.find(delim, pos_);
  if (found == std::string_view::npos) {
    out.append(data_.substr(pos_));
    pos_ = data_.size();
    at_end_ = true;
    last_was_char_ = false;
    return false;
  }
  out.append(data_.substr(pos_, found - pos_));
  pos_ = found + 1;
  last_was_char_ = true;
  return true;
}

}  // namespace brg
