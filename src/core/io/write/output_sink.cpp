/*
 * Hands buffered text to the byte sink, converting CR LF to LF once per pass.
 */
#include "core/io/write/output_sink.h"

#include "core/io/line_ending.h"

namespace brg {

void OutputSink::pass_on(std::string& text, bool last) {
  for (int pass = 0; pass < lf_passes_; ++pass) {
    if (held_cr_[pass]) text.insert(text.begin(), '\r');
    // A trailing CR waits for the next piece, where its LF may follow; the last piece keeps it.
    held_cr_[pass] = !last && !text.empty() && text.back() == '\r';
    if (held_cr_[pass]) text.pop_back();
    apply_line_ending(text, LineEnding::LF);
  }
  // After the first failed write, nothing more is written.
  if (ok_ && !text.empty()) ok_ = sink_(text);
  text.clear();
}

}  // namespace brg
