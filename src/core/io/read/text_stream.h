#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace brg {

// An area file held in memory and scanned one byte at a time, with one
// character of put-back. Bytes come out as 0..255; the end is kEof.
class TextStream {
 public:
  static constexpr int kEof = -1;

  TextStream() = default;
  explicit TextStream(std::string bytes) : text_(std::move(bytes)), data_(text_) {}
  // The view points into the stream's own storage.
  TextStream(const TextStream&) = delete;
  TextStream& operator=(const TextStream&) = delete;

  // Reads a whole regular file; false when it is none or cannot be read.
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

  // Appends every byte up to `delim` to `out` and consumes the delimiter.
  // At the end of the data everything left is appended and false returned.
  bool take_until(char delim, std::string& out);

  size_t tell() const { return pos_; }
  // Goes back to a place tell() gave (a reader that looked ahead).
  void seek(size_t pos) {
    pos_ = pos < data_.size() ? pos : data_.size();
    at_end_ = false;
    last_was_char_ = false;
  }
  void seek_start() {
    pos_ = 0;
    at_end_ = false;
    last_was_char_ = false;
  }
  // True once a read has met the end of the data, the only way an in-memory
  // stream can stop.
  bool eof() const { return at_end_; }

  std::string_view data() const { return data_; }

 private:
  // The bytes are either a given text or a file's, read into a buffer of
  // exactly its size that is never zero-filled first (on a large area the
  // filling cost as much as the reading).
  std::string text_;
  std::unique_ptr<char[]> file_;
  std::string_view data_;
  size_t pos_ = 0;
  bool at_end_ = false;
  bool last_was_char_ = false;
};

}  // namespace brg
