#include "core/io/read/text_stream.h"

#include <algorithm>
#include <cstring>

namespace brg {
namespace {

// Counted in blocks of at most 255 bytes into a byte-wide sum, which the
// compiler turns into wide compares: every byte of a file passes here once,
// and a plain std::count of them costs ten times as much.
size_t count_newlines(const char* from, const char* to) {
  size_t total = 0;
  while (from < to) {
    const size_t block = std::min<size_t>(size_t(to - from), 255);
    unsigned char in_block = 0;
    for (size_t i = 0; i < block; ++i) in_block += from[i] == '\n';
    total += in_block;
    from += block;
  }
  return total;
}

}  // namespace

static_assert(TextStream::kWindowBytes >= kLineEndingSampleBytes, "the first window decides the line ends");

TextStream::TextStream(std::string bytes) : text_(std::move(bytes)) {
  window_ = next_ = text_.data();
  end_ = window_ + text_.size();
}

bool TextStream::load_file(const std::string& path) {
  std::optional<RegularFileReader> file = RegularFileReader::open(path);
  if (!file) return false;
  // A small file is held whole in a buffer of its size; the buffer is never
  // zero-filled first (on a large area the filling cost as much as the
  // reading).
  const size_t first = std::min(file->size(), kWindowBytes);
  auto buffer = std::make_unique_for_overwrite<char[]>(std::max<size_t>(first, 1));
  if (!file->read_exactly(buffer.get(), first)) return false;

  text_ = std::string();
  buffer_ = std::move(buffer);
  capacity_ = std::max<size_t>(first, 1);
  unread_ = file->size() - first;
  file_.reset();
  if (unread_ > 0) file_.emplace(std::move(*file));
  from_file_ = true;
  window_ = next_ = buffer_.get();
  end_ = window_ + first;
  file_line_ending_ = detect_line_ending(std::string_view(window_, first));
  start_ = 0;
  dropped_newlines_ = 0;
  held_ = std::numeric_limits<size_t>::max();
  at_end_ = false;
  last_was_char_ = false;
  failed_ = false;
  return true;
}

int TextStream::get_after_refill() {
  if (refill()) return get();
  last_was_char_ = false;
  at_end_ = true;
  return kEof;
}

bool TextStream::take_until(char delim, std::string& out) {
  for (;;) {
    const size_t left = size_t(end_ - next_);
    const char* found = left ? static_cast<const char*>(std::memchr(next_, delim, left)) : nullptr;
    if (found) {
      out.append(next_, found);
      next_ = found + 1;
      last_was_char_ = true;
      return true;
    }
    out.append(next_, end_);
    next_ = end_;
    if (!refill()) {
      at_end_ = true;
      last_was_char_ = false;
      return false;
    }
  }
}

bool TextStream::refill() {
  if (!file_) return false;
  // The byte before the place stays too: it may be put back, and a load
  // report counts the lines up to it.
  const size_t place = std::min(tell(), held_);
  const size_t keep_from = place > start_ ? place - 1 : start_;
  const size_t drop = keep_from - start_;
  const size_t kept = size_t(end_ - window_) - drop;
  const size_t next_at = size_t(next_ - window_) - drop;
  dropped_newlines_ += count_newlines(window_, window_ + drop);
  if (kept == capacity_) {
    // A mark holds the whole window: it grows.
    const size_t capacity = std::min(capacity_ * 2, kept + unread_);
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    std::memcpy(grown.get(), window_, kept);
    buffer_ = std::move(grown);
    capacity_ = capacity;
  } else if (drop > 0) {
    std::memmove(buffer_.get(), window_ + drop, kept);
  }
  start_ += drop;
  window_ = buffer_.get();
  next_ = window_ + next_at;
  end_ = window_ + kept;
  return fill();
}

bool TextStream::fill() {
  const size_t filled = size_t(end_ - window_);
  const size_t count = std::min(capacity_ - filled, unread_);
  if (!file_->read_exactly(buffer_.get() + filled, count)) {
    failed_ = true;
    file_.reset();
    unread_ = 0;
    return false;
  }
  end_ += count;
  unread_ -= count;
  // Read to its end: the descriptor is not kept while the readers work on.
  if (unread_ == 0) file_.reset();
  return count > 0;
}

size_t TextStream::newlines_before(size_t pos) const {
  assert(pos >= start_ && "the place was let go of");
  const size_t in_window = std::min(pos - start_, size_t(end_ - window_));
  return dropped_newlines_ + count_newlines(window_, window_ + in_window);
}

LineEnding TextStream::line_ending() const { return from_file_ ? file_line_ending_ : detect_line_ending(text_); }

}  // namespace brg
