#pragma once

#include <cassert>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/io/line_ending.h"
#include "core/io/regular_file.h"

namespace brg {

// An area file scanned one byte at a time, with one character of put-back.
// Bytes come out as 0..255; the end is kEof. A given text is held whole; a
// file is read in windows as the readers consume it, so that a large area
// never sits in memory twice (once as bytes, once as records). Positions
// are counted from the start of the file in either case.
class TextStream {
 public:
  static constexpr int kEof = -1;
  // How much of a file is held at a time; more while a Mark holds a place.
  static constexpr size_t kWindowBytes = 256 * 1024;

  // Holds the stream's place while it lives, so that a reader can look
  // ahead and come back: the bytes from the place on stay in memory.
  class Mark {
   public:
    explicit Mark(TextStream& in) : in_(in), place_(in.tell()), outer_(in.held_) {
      if (place_ < in.held_) in.held_ = place_;
    }
    ~Mark() { in_.held_ = outer_; }
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;

    void go_back() { in_.seek(place_); }

   private:
    TextStream& in_;
    size_t place_;
    size_t outer_;
  };

  TextStream() = default;
  explicit TextStream(std::string bytes);
  // The window points into the stream's own storage.
  TextStream(const TextStream&) = delete;
  TextStream& operator=(const TextStream&) = delete;

  // Opens a regular file and reads its first window; false when it is no
  // regular file or cannot be read, and the stream is then unchanged.
  bool load_file(const std::string& path);

  int get() {
    if (next_ < end_) [[likely]] {
      last_was_char_ = true;
      return static_cast<unsigned char>(*next_++);
    }
    return get_after_refill();
  }
  // Puts back the character just read; putting back the end is a no-op.
  void unget() {
    if (last_was_char_ && next_ > window_) {
      --next_;
      last_was_char_ = false;
    }
  }

  // Appends every byte up to `delim` to `out` and consumes the delimiter.
  // At the end of the data everything left is appended and false returned.
  bool take_until(char delim, std::string& out);

  size_t tell() const { return start_ + size_t(next_ - window_); }
  // Goes back to a place a Mark holds (anywhere in a given text).
  void seek(size_t pos) {
    assert(pos >= start_ && "the place was let go of");
    const size_t held = size_t(end_ - window_);
    next_ = window_ + (pos - start_ < held ? pos - start_ : held);
    at_end_ = false;
    last_was_char_ = false;
  }
  void seek_start() { seek(0); }
  // True once a read has met the end of the data (or a failure of reading).
  bool eof() const { return at_end_; }
  // True once the file could not be read on: it shrank while it was read,
  // or reading failed. The stream then ends where the failure came.
  bool failed() const { return failed_; }

  // The number of line feeds before `pos`, a place still held: the byte
  // just read or any place a Mark holds.
  size_t newlines_before(size_t pos) const;

  // The line ends of the file's first lines.
  LineEnding line_ending() const;

  // A given text, whole.
  std::string_view data() const {
    assert(!from_file_);
    return {window_, size_t(end_ - window_)};
  }

 private:
  int get_after_refill();
  // Lets go of the bytes no one may come back to and reads on; false when
  // nothing more comes.
  bool refill();
  // Reads into the free room of the window.
  bool fill();

  std::string text_;
  // A file's window: the bytes from start_ on, read as far as end_.
  std::unique_ptr<char[]> buffer_;
  size_t capacity_ = 0;
  std::optional<RegularFileReader> file_;
  size_t unread_ = 0;
  bool from_file_ = false;
  LineEnding file_line_ending_ = LineEnding::LF;

  const char* window_ = nullptr;
  const char* next_ = nullptr;
  const char* end_ = nullptr;
  size_t start_ = 0;
  size_t dropped_newlines_ = 0;
  size_t held_ = std::numeric_limits<size_t>::max();
  bool at_end_ = false;
  bool last_was_char_ = false;
  bool failed_ = false;
};

}  // namespace brg
