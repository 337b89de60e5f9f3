#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "core/model/area_format.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace brg {
class TLibrary;
}

namespace brg::app {

class thornApp;
class FlagPickerModel;

// "Flags": the flags of one flag category of a working copy of the flag and
// type database, as a multiple-choice list. exec() returns Accepted with
// `mask` replaced by the chosen set; flags may be defined and purged in the
// working database on the way. The caller decides what becomes of the
// working database (commit it whole when OK left it marked modified).
class TFlagDialog : public QDialog {
  Q_OBJECT

 public:
  TFlagDialog(thornApp& app, TLibrary& database, const std::string& category, uint32_t& mask,
              AreaFormat format, QWidget* parent = nullptr);
  ~TFlagDialog() override;

  QListWidget* flag_list() const { return list_; }
  QLineEdit* flag_field() const { return flag_; }
  QLineEdit* meaning_field() const { return meaning_; }
  QPushButton* define_button() const { return define_; }
  QPushButton* purge_button() const { return purge_; }
  QPushButton* ok_button() const { return ok_; }

  void define_flag();
  void purge_flag();
  void accept() override;

 private:
  void refill();
  void selection_changed();
  void show_caret_line();

  thornApp* app_;
  uint32_t* mask_;
  std::unique_ptr<FlagPickerModel> model_;
  QListWidget* list_;
  QLineEdit* flag_;
  QLineEdit* meaning_;
  QPushButton* define_;
  QPushButton* purge_;
  QPushButton* ok_;
};

}  // namespace brg::app
