#pragma once

#include <QFont>
#include <QWidget>
#include <optional>
#include <string>

namespace brg {
struct ProgLanguage;
}

namespace brg::app {

class CodeEditor;
class CodeSearchBar;
class ProgFindingsList;

// A program's code with what goes with it: the code editor, its search bar
// (Ctrl+F, F3 for the next match) and, below, the findings of the checker.
class ProgramCodePane : public QWidget {
  Q_OBJECT

 public:
  ProgramCodePane(const QFont& fixed_font, QWidget* parent = nullptr);

  // The program to edit: the server's language (null: plain text, no
  // checks), the trigger with its argument, and the text as the record holds
  // it (line ends LF or CR LF).
  void set_program(const ProgLanguage* language, const std::string& trigger, const std::string& argument,
                   const std::string& text);
  void set_trigger(const std::string& trigger, const std::string& argument);
  // The text in the record's line ends, the very bytes given when nothing
  // was changed; nothing when it holds a character outside Latin-1.
  std::optional<std::string> text() const;
  bool changed() const;

  CodeEditor* editor() const { return editor_; }
  CodeSearchBar* search_bar() const { return search_; }
  ProgFindingsList* findings() const { return findings_; }

 private:
  CodeEditor* editor_;
  CodeSearchBar* search_;
  ProgFindingsList* findings_;
  std::string original_;
  QString original_shown_;
};

}  // namespace brg::app
