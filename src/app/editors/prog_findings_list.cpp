/*
 * Lists the checker's findings for a CodeEditor's program. Every text change restarts a
 * single-shot timer, and its timeout runs check_now(). check_now() gathers the trigger checks
 * (only once set_trigger was called) and the program checks, rebuilds the items, and emits
 * checked(). Each item keeps its line number, so activating it can move the editor's cursor there.
 */
#include "app/editors/prog_findings_list.h"

#include <QApplication>
#include <QStyle>
#include <QTimer>

#include "app/app/qt_text.h"
#include "app/editors/code_editor.h"

namespace brg::app {

ProgFindingsList::ProgFindingsList(CodeEditor* editor, QWidget* parent) : QListWidget(parent), editor_(editor) {
  setWordWrap(true);
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  timer_->setInterval(kDelayMs);
  connect(timer_, &QTimer::timeout, this, &ProgFindingsList::check_now);
  // Each change restarts the countdown, so the check runs kDelayMs after the last keystroke.
  connect(editor_, &QPlainTextEdit::textChanged, timer_, qOverload<>(&QTimer::start));
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    int line = item->data(Qt::UserRole).toInt();
    if (line > 0) editor_->go_to_line(line);
  });
}

void ProgFindingsList::set_trigger(const std::string& trigger, const std::string& argument) {
  trigger_ = trigger;
  argument_ = argument;
  has_trigger_ = true;
  check_now();
}

void ProgFindingsList::set_delay(int ms) { timer_->setInterval(ms); }

int ProgFindingsList::error_count() const {
  int errors = 0;
  // Each error adds 1 through bool-to-int conversion.
  for (const ProgFinding& f : findings_) errors += f.error;
  return errors;
}

void ProgFindingsList::check_now() {
  // Stopping the timer keeps a pending timeout from checking the same text again.
  timer_->stop();
  findings_.clear();
  if (const ProgLanguage* language = editor_->language()) {
    if (has_trigger_) findings_ = check_trigger(*language, trigger_, argument_);
    // Program checks run even before set_trigger, with trigger_ still empty.
    std::vector<ProgFinding> text = check_program(*language, trigger_, from_qt(editor_->toPlainText()));
    findings_.insert(findings_.end(), text.begin(), text.end());
  }
  clear();
  const QIcon error_icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
  const QIcon warning_icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (const ProgFinding& f : findings_) {
    const QString where = f.line > 0 ? QStringLiteral("Line %1").arg(f.line) : QStringLiteral("Trigger");
    auto* item = new QListWidgetItem(f.error ? error_icon : warning_icon,
                                     QStringLiteral("%1: %2: %3")
                                         .arg(where, f.error ? QStringLiteral("error") : QStringLiteral("warning"),
                                              to_qt(f.message)),
                                     this);
    // The line is stored for itemActivated.
    item->setData(Qt::UserRole, f.line);
    item->setToolTip(item->text());
  }
  emit checked();
}

}  // namespace brg::app
