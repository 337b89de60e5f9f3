#pragma once

#include "core/ui/user_interaction.h"

namespace brg {

// A user who is never there: every question is answered No, every message
// goes unseen, every input is cancelled.
class SilentUser : public UserInteraction {
 public:
  bool ask_yes_no(const std::string&, const std::string&) override { return false; }
  Answer ask_yes_no_cancel(const std::string&, const std::string&) override { return Answer::No; }
  void message(const std::string&, const std::string&, MessageIcon) override {}
  std::optional<std::string> input_line(const std::string&, const std::string&, const std::string&, int) override {
    return std::nullopt;
  }
};

// A clipboard that forgets what it is given.
class NoClipboard : public Clipboard {
 public:
  void set_text(const std::string&) override {}
};

}  // namespace brg
