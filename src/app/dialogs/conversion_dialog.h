#pragma once

#include <QDialog>

#include "core/servers/conversion_check.h"

class QPushButton;
class QTreeWidget;

namespace brg::app {

// "Conversion": before a Save As into another dialect, what the target
// server would refuse or change, grouped by class.
class TConversionDialog : public QDialog {
  Q_OBJECT

 public:
  // exec() answers one of these.
  enum Choice { Cancel = 0, AdaptAndSave = 1, SaveAsIs = 2 };

  TConversionDialog(const ConversionReport& report, QWidget* parent = nullptr);

  QTreeWidget* list() const { return list_; }
  QPushButton* adapt_button() const { return adapt_; }
  QPushButton* as_is_button() const { return as_is_; }
  QPushButton* copy_button() const { return copy_; }
  // The selected lines (or all when none is) as text, one per line, each
  // finding under its group's title.
  QString lines_text() const;

 private:
  void copy_lines();

  QTreeWidget* list_;
  QPushButton* adapt_;
  QPushButton* as_is_;
  QPushButton* copy_;
};

}  // namespace brg::app
