#pragma once

#include <cstddef>
#include <string>

#include "core/io/atomic_file.h"

namespace brg {

// Where a save's text goes while the writers make it. The writers append to
// a buffer; between records a buffer past a quarter of a megabyte is handed on
// and emptied, so a large area never stands in memory whole (a bigger
// buffer saves no time and adds to the peak of a large conversion). The pieces get
// their line ends on the way, exactly as if the whole text had been turned
// at once: a CR at the end of a piece waits for what follows it.
class OutputSink {
 public:
  static constexpr size_t kSpillSize = size_t(1) << 18;

  // `lf_passes` is how many times CR LF pairs are turned into LF, one after
  // the other (0 keeps CR LF; at most 2).
  OutputSink(const ByteSink& sink, int lf_passes, size_t spill_size = kSpillSize)
      : sink_(sink), lf_passes_(lf_passes < 2 ? lf_passes : 2), spill_size_(spill_size) {}

  // Hands the buffer on once it holds enough to be worth a write.
  void spill(std::string& text) {
    if (text.size() >= spill_size_) pass_on(text, false);
  }
  // Hands on everything left; false when any write failed.
  bool finish(std::string& text) {
    pass_on(text, true);
    return ok_;
  }

 private:
  void pass_on(std::string& text, bool last);

  const ByteSink& sink_;
  int lf_passes_;
  size_t spill_size_;
  bool held_cr_[2] = {false, false};
  bool ok_ = true;
};

}  // namespace brg
