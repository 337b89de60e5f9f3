#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/area_format.h"
#include "core/model/olc_area.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace brg {
class TAreaDocument;
class TMobile;
}  // namespace brg

namespace brg::app {

class thornApp;

// "Mobile": one mobile prototype of an area, edited on a working copy that
// OK and browsing store (position -1 adds a new mobile). The ROM fields,
// the mobile's shop, the rooms it is placed in and its MOBprograms open in
// dialogs of their own.
class TMobDialog : public QDialog {
  Q_OBJECT

 public:
  TMobDialog(thornApp& app, TAreaDocument& doc, const TMobile& mobile, long position, QWidget* parent = nullptr);
  ~TMobDialog() override;

  // Runs a sub-dialog modally; tests answer it instead.
  std::function<int(QDialog&)> run_dialog = [](QDialog& dialog) { return dialog.exec(); };

  const TMobile& working_copy() const { return *working_; }
  long position() const { return position_; }

  QLineEdit* name() const { return name_; }
  QLineEdit* short_description() const { return short_; }
  QLineEdit* long_description() const { return long_; }
  QPlainTextEdit* look() const { return look_; }
  QLineEdit* level() const { return level_; }
  QLineEdit* alignment() const { return align_; }
  QRadioButton* sex_button(int16_t sex) const;
  // An act or affect box by its label as shown ("&Gamble", "Mute").
  QCheckBox* flag_box(const QString& label) const;
  QComboBox* race() const { return race_; }
  QComboBox* spec_fun() const { return spec_; }
  QLabel* hp() const { return hp_; }
  QLabel* ac() const { return ac_; }
  QLabel* thac0() const { return thac0_; }
  QLabel* spec_picture() const { return spec_picture_; }
  QLabel* sex_picture() const { return sex_picture_; }
  QString spec_picture_name() const;
  QString sex_picture_name() const;
  QPushButton* button(const QString& label) const;

  void accept() override;
  void browse(int step);
  void open_rom_properties();
  void open_parts();
  void open_bits();
  void open_shop();
  void open_resets();
  void open_mobprogs();

 private:
  void build();
  void fill();
  void set_up();
  void show_level_display();
  void offer_level_values();
  void show_pictures();
  // The act and affect boxes into the working copy, and back.
  void take_flag_boxes();
  void show_flag_boxes();
  // The race-change rule, when the race text changed since the fill.
  bool change_race_if_typed();
  // The fields into the working copy; false after a refusal.
  bool take_over();
  // take_over, then the copy into the document under one undo step.
  bool store();
  template <class Dialog>
  void open_rom_dialog();

  thornApp* app_;
  TAreaDocument* doc_;
  long position_;
  std::unique_ptr<TMobile> working_;
  // The area's program records as the OLC program editor left them; stored
  // with the mobile, as one step.
  std::optional<std::vector<TMobProgCode>> programs_;
  AreaFormat format_;
  std::vector<std::string> profile_spec_funs_;
  int spec_filled_ = -1;
  // The level whose typical values a new ROM 2.4 mobile was last offered.
  int values_level_ = 0;

  QLineEdit* name_;
  QLineEdit* short_;
  QLineEdit* long_;
  QPlainTextEdit* look_;
  QLabel* vnum_;
  QLineEdit* level_;
  QLineEdit* align_;
  QButtonGroup* sex_;
  QList<QPair<QCheckBox*, int>> act_boxes_;     // box, index in the act table
  QList<QPair<QCheckBox*, int>> affect_boxes_;  // box, index in the affect table
  QComboBox* race_;
  QComboBox* spec_;
  QLabel* hp_;
  QLabel* ac_;
  QLabel* thac0_;
  QList<QWidget*> level_display_;
  QLabel* spec_picture_;
  QLabel* sex_picture_;
  QString spec_picture_name_;
  QString sex_picture_name_;
  QList<QPushButton*> buttons_;
};

}  // namespace brg::app
