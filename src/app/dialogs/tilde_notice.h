#pragma once

#include <string_view>

class QObject;

namespace brg {
class UserInteraction;
}

namespace brg::app {

inline constexpr const char* kTildeWrittenAsDash = "'~' ends a text in an area file; it was written as '-'.";

// A dialog's OK turns every '~' typed into a text into '-' (area_text);
// the user is told once in the dialog's life. While a watch lives, the
// text rules report each typed text they turn into record text to it; the
// dialog then tells what its watch saw.
class TildeWatch {
 public:
  TildeWatch();
  ~TildeWatch();
  TildeWatch(const TildeWatch&) = delete;
  TildeWatch& operator=(const TildeWatch&) = delete;

  // Called by the text rules with each typed text on its way into a record.
  static void saw(std::string_view typed);

  bool seen() const { return seen_; }
  // Says kTildeWrittenAsDash when a '~' was seen, unless `dialog` said it before.
  void tell(QObject* dialog, UserInteraction& ui, const char* caption) const;

 private:
  TildeWatch* outer_;
  bool seen_ = false;
};

}  // namespace brg::app
