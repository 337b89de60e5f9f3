#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brg {

enum class MessageIcon { Stop, Information, Question, Warning };
enum class Answer { Yes, No, Cancel };

// The only way the core talks to the user. The desktop program answers with
// message boxes, the command-line tool with its answer policy, tests with a
// script.
class UserInteraction {
 public:
  virtual ~UserInteraction() = default;

  // Yes/No question (question icon unless stated otherwise).
  virtual bool ask_yes_no(const std::string& caption, const std::string& text) = 0;
  virtual Answer ask_yes_no_cancel(const std::string& caption, const std::string& text) = 0;
  // OK/Cancel question; true for OK. Users without such a box answer it
  // as a Yes/No question.
  virtual bool ask_ok_cancel(const std::string& caption, const std::string& text) {
    return ask_yes_no(caption, text);
  }

  // A message with an OK button.
  virtual void message(const std::string& caption, const std::string& text, MessageIcon icon) = 0;
  // A message whose `details` (a reader's report, say) stay behind a
  // details button; users without one show them below the text.
  virtual void message_with_details(const std::string& caption, const std::string& text, const std::string& details,
                                    MessageIcon icon) {
    message(caption, details.empty() ? text : text + "\r\n\r\n" + details, icon);
  }

  // One line of input; nullopt when the user cancels.
  virtual std::optional<std::string> input_line(const std::string& caption, const std::string& prompt,
                                                const std::string& initial, int max_length) = 0;

  // A question answered with one of three buttons named by the caller
  // (`buttons` holds three texts, the first the default); answers the
  // index of the button, 2 when the box is closed. Users without such a box
  // answer it as a Yes/No/Cancel question.
  virtual int ask_three_way(const std::string& caption, const std::string& text,
                            const std::vector<std::string>& buttons) {
    (void)buttons;
    switch (ask_yes_no_cancel(caption, text)) {
      case Answer::Yes: return 0;
      case Answer::No: return 1;
      case Answer::Cancel: break;
    }
    return 2;
  }

  // One line of input with a choice of one of `choices` beside it;
  // `choice` holds the choice offered first and receives the one taken.
  // Users without such a box are asked for the line alone.
  virtual std::optional<std::string> input_line_with_choice(const std::string& caption, const std::string& prompt,
                                                            const std::string& initial, int max_length,
                                                            const std::vector<std::string>& choices, int& choice) {
    (void)choices;
    (void)choice;
    return input_line(caption, prompt, initial, max_length);
  }

  void inform(const std::string& caption, const std::string& text) {
    message(caption, text, MessageIcon::Information);
  }
  void error(const std::string& caption, const std::string& text) {
    message(caption, text, MessageIcon::Stop);
  }
};

// Where Copy puts a record's text.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void set_text(const std::string& text) = 0;
  // The plain text the clipboard holds now ("" when none).
  virtual std::string get_text() const { return {}; }
};

// Message captions used across the program.
inline constexpr const char* kCaptionApp = "BRAMBLEGATE";
inline constexpr const char* kCaptionBRG = "B.R.G.";
inline constexpr const char* kCaptionBRGNoDot = "B.R.G";
inline constexpr const char* kCaptionShort = "BRG";
inline constexpr const char* kCaptionUnhandled = "Unhandled Exception";

}  // namespace brg
