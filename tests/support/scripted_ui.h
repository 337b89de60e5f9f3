/*
 * ScriptedUi stands in for a user: each prompt or message appends an Entry to log, then a prompt
 * answers from the front of its own queue (answers, inputs, choices) and falls back to
 * default_answer or default_input once that queue is empty. Queues are consumed in call order, so
 * a test fills them in the order the prompts will come. TestClipboard keeps the last text set and
 * counts how often it was set.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/user_interaction.h"

namespace brg {

// A user who answers from a script and remembers everything said to them.
class ScriptedUi : public UserInteraction {
 public:
  enum class Kind { YesNo, YesNoCancel, Message, Input };
  struct Entry {
    Kind kind;
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::Information;
    std::string details = {};  // what stood behind a details button
  };

  // Answers used, in order, before the defaults below.
  std::deque<Answer> answers;
  std::deque<std::optional<std::string>> inputs;
  // Choices taken beside an input line, in order; without one the choice
  // offered first is kept.
  std::deque<int> choices;
  Answer default_answer = Answer::No;
  std::optional<std::string> default_input;  // nullopt: the user cancels

  std::vector<Entry> log;

  bool ask_yes_no(const std::string& caption, const std::string& text) override {
    // Yes/no prompts are always logged with the Question icon, whatever the caller would show.
    log.push_back({Kind::YesNo, caption, text, MessageIcon::Question});
    // Any answer but Yes, Cancel included, counts as no here.
    return next_answer() == Answer::Yes;
  }
  Answer ask_yes_no_cancel(const std::string& caption, const std::string& text) override {
    log.push_back({Kind::YesNoCancel, caption, text, MessageIcon::Question});
    return next_answer();
  }
  void message(const std::string& caption, const std::string& text, MessageIcon icon) override {
    log.push_back({Kind::Message, caption, text, icon});
  }
  void message_with_details(const std::string& caption, const std::string& text, const std::string& details,
                            MessageIcon icon) override {
    log.push_back({Kind::Message, caption, text, icon, details});
  }
  std::optional<std::string> input_line(const std::string& caption, const std::string& prompt,
                                        const std::string& initial, int max_length) override {
    // The entry text joins prompt, initial value and length limit with bars, so prompt "Name",
    // initial "x" and limit 20 log "Name|x|20".
    log.push_back({Kind::Input, caption, prompt + "|" + initial + "|" + std::to_string(max_length)});
    if (inputs.empty()) return default_input;
    auto value = inputs.front();
    inputs.pop_front();
    return value;
  }

  std::optional<std::string> input_line_with_choice(const std::string& caption, const std::string& prompt,
                                                    const std::string& initial, int max_length,
                                                    const std::vector<std::string>& offered, int& choice) override {
    if (!choices.empty() && choices.front() >= 0 && size_t(choices.front()) < offered.size()) choice = choices.front();
    if (!choices.empty()) choices.pop_front();
    return input_line(caption, prompt, initial, max_length);
  }

  // Texts of the entries of one kind, in order.
  std::vector<std::string> texts(Kind kind) const {
    std::vector<std::string> out;
    for (const Entry& e : log)
      if (e.kind == kind) out.push_back(e.text);
    return out;
  }
  std::vector<std::string> questions() const {
    // All yes/no texts come before all yes/no/cancel texts, so this list does not keep the order
    // the two kinds were asked in.
    std::vector<std::string> out = texts(Kind::YesNo);
    for (const std::string& t : texts(Kind::YesNoCancel)) out.push_back(t);
    return out;
  }
  std::vector<std::string> messages() const { return texts(Kind::Message); }

 private:
  Answer next_answer() {
    if (answers.empty()) return default_answer;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
};

class TestClipboard : public Clipboard {
 public:
  std::string text;
  int writes = 0;
  void set_text(const std::string& t) override {
    text = t;
    ++writes;
  }
  std::string get_text() const override { return text; }
};

}  // namespace brg
