#pragma once

#include <QListWidget>
#include <string>
#include <vector>

#include "core/mobprog/prog_checker.h"

class QTimer;

namespace brg::app {

class CodeEditor;

// The checker's findings of the program in a code editor, one line each
// ("Line 3: ..."), refreshed a moment after the user stops typing so that
// typing never waits for it. Activating a finding puts the cursor on its
// line.
class ProgFindingsList : public QListWidget {
  Q_OBJECT

 public:
  static constexpr int kDelayMs = 300;

  ProgFindingsList(CodeEditor* editor, QWidget* parent = nullptr);

  // The trigger the program runs under and its argument, which the checks
  // read too; checks at once.
  void set_trigger(const std::string& trigger, const std::string& argument);
  void set_delay(int ms);
  // Checks now, without waiting for the pause in typing.
  void check_now();

  const std::vector<ProgFinding>& findings() const { return findings_; }
  int error_count() const;

 signals:
  void checked();

 private:
  CodeEditor* editor_;
  QTimer* timer_;
  std::string trigger_;
  std::string argument_;
  bool has_trigger_ = false;
  std::vector<ProgFinding> findings_;
};

}  // namespace brg::app
