#include "cli/cli_user.h"

#include "core/io/read/area_loader.h"

#include <cstdio>
#include <ostream>

namespace brg::cli {
namespace {

// The one question whose keep-the-data answer is Yes: going on past a
// reset letter the reader does not know keeps the reset as read.
bool is_continue_question(const std::string& text) {
  return text.find("Unknown reset") != std::string::npos && text.find("Try to continue?") != std::string::npos;
}

// Single-line form of a message for the log.
std::string one_line(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') continue;
    out += c == '\n' ? ' ' : c;
  }
  return out;
}

}  // namespace

void BatchUser::log(const std::string& kind, const std::string& text) {
  if (!context_.empty()) log_ << context_ << ": ";
  log_ << kind << ": " << one_line(text) << '\n';
}

bool BatchUser::ask_yes_no(const std::string&, const std::string& text) {
  bool yes = assume_yes_ || is_continue_question(text);
  log("question", text + (yes ? " -> Yes" : " -> No"));
  return yes;
}

Answer BatchUser::ask_yes_no_cancel(const std::string&, const std::string& text) {
  Answer answer = assume_yes_ ? Answer::Yes : Answer::No;
  log("question", text + (assume_yes_ ? " -> Yes" : " -> No"));
  return answer;
}

void BatchUser::message(const std::string& caption, const std::string& text, MessageIcon icon) {
  // Load reports are printed whole by the command that opened the file.
  if (caption == kCaptionUnhandled) return;
  int vnum = 0;
  if (std::sscanf(text.c_str(), kSpecialForMissingMobile, &vnum) == 1)
    dropped_specials_.emplace_back(context_, vnum);
  log(icon == MessageIcon::Stop ? "error" : "note", text);
}

std::optional<std::string> BatchUser::input_line(const std::string&, const std::string& prompt,
                                                 const std::string&, int) {
  log("input refused", prompt);
  return std::nullopt;
}

}  // namespace brg::cli
