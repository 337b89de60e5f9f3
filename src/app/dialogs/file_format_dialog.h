#pragma once

#include <QDialog>
#include <QList>

#include "core/model/area_format.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace brg::app {

class thornApp;

// "File Format": the dialect areas are read and written in, MOBprogram
// support, and the size of the fixed font (used from the next start on).
class TFileFormatDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFileFormatDialog(thornApp& app, QWidget* parent = nullptr);

  // The radio buttons in their order on screen, with their formats.
  QRadioButton* format_button(AreaFormat format) const;
  QCheckBox* mobprogs_box() const { return mobprogs_; }
  // The stock server whose files are read: item data is its name, "" for none.
  QComboBox* server_box() const { return server_; }
  // How the lines of new areas end: item data is the LineEnding.
  QComboBox* line_ending_box() const { return line_ending_; }
  QLineEdit* sample() const { return sample_; }
  int tried_width() const { return x_font_; }
  int tried_height() const { return y_font_; }

  void thinner();
  void wider();
  void shorter();
  void taller();

  // The format of the checked button; ROM 2.3 when none of the others is.
  AreaFormat chosen_format() const;

  void accept() override;

 private:
  void show_sample();

  thornApp* app_;
  QList<QPair<QRadioButton*, AreaFormat>> formats_;
  QCheckBox* mobprogs_;
  QComboBox* server_;
  QComboBox* line_ending_;
  QLineEdit* sample_;
  int x_font_;
  int y_font_;
};

}  // namespace brg::app
