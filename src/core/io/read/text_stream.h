#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brg {

// An area file held in memory and scanned one byte at a time, with one
// character of put-back. Bytes come out as 0..255; the end is kEof.
class TextStream {
 public:
  static constexpr int kEof = -1;

  TextStream() = default;
  explicit TextStream(std::string bytes) : data_(std::move(bytes)) {}

  // Reads a whole file; false when it cannot be opened or read.
  bool load_file(const std::string& path);

  int get() {
    if (pos_ < data_.size()) {
      last_was_char_ = true;
      return static_cast<unsigned char>(data_[pos_++]);
    }
    last_was_char_ = false;
    at_end_ = true;
    return kEof;
  }
  // Puts back the character just read; putting back the end is a no-op.
  void unget() {
    if (last_was_char_ && pos_ > 0) {
      --pos_;
      last_was_char_ = false;
    }
  }
  int peek() const { return pos_ < data_.size() ? static_cast<unsigned char>(data_[pos_]) : kEof; }

  // Appends every byte up to `delim` to `out` and consumes the delimiter.
  // At the end of the data everything left is appended and false returned.
  bool take_until(char delim, std::string& out);

  size_t tell() const { return pos_; }
  void seek_start() {
    pos_ = 0;
    at_end_ = false;
    last_was_char_ = false;
  }
  // True once a read has met the end of the data.
  bool eof() const { return at_end_; }
  // An in-memory stream never fails: reaching the end is not a failure.
  bool failed() const { return false; }

  std::string_view data() const { return data_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

 private:
  std::string data_;
  std::string name_;
  size_t pos_ = 0;
  bool at_end_ = false;
  bool last_was_char_ = false;
};

}  // namespace brg
