#pragma once

#include "core/ui/user_interaction.h"

namespace brg::app {

// Message boxes and the one-line input box of the desktop program. Boxes
// are owned by the active window, so they stay in front of it.
class QtUserInteraction : public UserInteraction {
 public:
  bool ask_yes_no(const std::string& caption, const std::string& text) override;
  Answer ask_yes_no_cancel(const std::string& caption, const std::string& text) override;
  bool ask_ok_cancel(const std::string& caption, const std::string& text) override;
  void message(const std::string& caption, const std::string& text, MessageIcon icon) override;
  void message_with_details(const std::string& caption, const std::string& text, const std::string& details,
                            MessageIcon icon) override;
  std::optional<std::string> input_line(const std::string& caption, const std::string& prompt,
                                        const std::string& initial, int max_length) override;
  int ask_three_way(const std::string& caption, const std::string& text,
                    const std::vector<std::string>& buttons) override;
  std::optional<std::string> input_line_with_choice(const std::string& caption, const std::string& prompt,
                                                    const std::string& initial, int max_length,
                                                    const std::vector<std::string>& choices, int& choice) override;
};

// The system clipboard, as plain text.
class QtClipboard : public Clipboard {
 public:
  void set_text(const std::string& text) override;
  std::string get_text() const override;
};

}  // namespace brg::app
