#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/ui/user_interaction.h"

namespace brg::cli {

// The user of a batch run: never waits for input. By default the data stay
// as read (No to every repair, Yes to go on past an unknown reset letter);
// with assume_yes every question is answered Yes. Every question with its
// answer, and every message, goes to the log stream (stderr).
class BatchUser : public UserInteraction {
 public:
  BatchUser(std::ostream& log, bool assume_yes) : log_(log), assume_yes_(assume_yes) {}

  bool ask_yes_no(const std::string& caption, const std::string& text) override;
  Answer ask_yes_no_cancel(const std::string& caption, const std::string& text) override;
  void message(const std::string& caption, const std::string& text, MessageIcon icon) override;
  std::optional<std::string> input_line(const std::string& caption, const std::string& prompt,
                                        const std::string& initial, int max_length) override;

  // Prefixes every line logged from now on (the file being worked on).
  void set_context(std::string file) { context_ = std::move(file); }

  // Vnums of specials the reader dropped because their mobile was not in
  // the file being read; a world check looks for them in the other files.
  const std::vector<std::pair<std::string, int>>& dropped_specials() const { return dropped_specials_; }

 private:
  void log(const std::string& kind, const std::string& text);

  std::ostream& log_;
  bool assume_yes_;
  std::string context_;
  std::vector<std::pair<std::string, int>> dropped_specials_;
};

}  // namespace brg::cli
