/*
 * Declares the dialog that edits one object prototype of an area document through a working copy
 * of the record. Besides the copy it keeps the item type name, item type number and values the
 * record was loaded with, which the rules in object_dialog_model use to keep an unchanged type
 * that has no button. Its public accessors give callers the widgets and the state derived from the
 * type and wear choices.
 */
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "core/model/area_format.h"
#include "core/model/object.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brg {
class TAreaDocument;
}

namespace brg::app {

class thornApp;

// "Object": one object prototype of a document, edited in a working copy
// and stored through the document operations on OK and when browsing to a
// neighbour. `position` is the record's place in the document's objects,
// -1 for a new object.
class TObjDialog : public QDialog {
  Q_OBJECT

 public:
  TObjDialog(thornApp& app, TAreaDocument& doc, const TObject& record, long position, QWidget* parent = nullptr);

  // Stores the working copy; false when a refusal kept it back.
  bool store();
  void accept() override;
  void browse_previous() { browse(-1); }
  void browse_next() { browse(+1); }

  void add_apply();
  void delete_apply();
  void add_extra();
  void edit_extra();
  void delete_extra();
  void pick_flags(int row);
  void edit_rom_fields();
  void define_type();

  const TObject& working_copy() const { return working_; }
  long position() const { return position_; }
  const std::string& type_name() const { return type_name_; }
  int type_code() const { return type_code_; }
  int wear_picture_index() const { return wear_picture_; }

  QLineEdit* name_field() const { return name_; }
  QLineEdit* short_field() const { return short_; }
  QLineEdit* long_field() const { return long_; }
  QLineEdit* type_field() const { return type_field_; }
  // The row must lie in 0 to 4, the size of the value arrays; only the first value_rows() rows
  // exist in non-ROM dialects.
  QComboBox* value_field(int row) const { return values_[size_t(row)]; }
  QLabel* value_label(int row) const { return value_labels_[size_t(row)]; }
  QPushButton* flag_button(int row) const { return flag_buttons_[size_t(row)]; }
  QPushButton* rom_button() const { return rom_; }
  QPushButton* cust_button() const { return cust_; }
  // The type button of an item type number, or "Other" for 27.
  QAbstractButton* type_button(int number) const;
  // Looks a box up by its wear_flags bit, as listed in wear_boxes(), rather than by its place in
  // the layout.
  QCheckBox* wear_box(uint32_t bit) const;
  QCheckBox* extra_box(uint32_t bit) const;
  QLineEdit* weight_field() const { return weight_; }
  QLineEdit* cost_field() const { return cost_; }
  QListWidget* apply_list() const { return applies_; }
  QLineEdit* by_field() const { return by_; }
  QListWidget* extra_list() const { return extras_; }

 private:
  void build();
  void fill_fields();
  void enable_wear();
  void show_wear_picture();
  void refresh_type(bool set_values);
  void type_clicked();
  void type_field_left();
  void apply_selected();
  bool keep_modifier();
  void browse(int step);
  bool validate_values();
  void refuse(QWidget* field, const std::string& text);
  AreaFormat file_format() const;

  thornApp* app_;
  TAreaDocument* doc_;
  long position_;
  TObject working_;
  // These three are kept from the loaded record so item_type_without_button can return the old
  // number while the type name is still the loaded one, for types no button covers.
  std::string loaded_type_name_;
  int16_t loaded_item_type_ = 0;
  std::array<SharedText, kObjectValueCount> loaded_values_;
  std::string type_name_;
  // The type number of the checked button, 1 to 26 or kOtherTypeCode (27).
  int type_code_ = 0;
  // A picture number from wear_picture(), 0 to 17, named through wear_picture_name().
  int wear_picture_ = 0;
  // Starts at -1, before any apply line is selected.
  int selected_apply_ = -1;

  QLineEdit* name_ = nullptr;
  QLabel* vnum_ = nullptr;
  QLineEdit* short_ = nullptr;
  QLineEdit* long_ = nullptr;
  // Five slots so the fifth ROM value row has widgets; value_rows() gives four for other dialects.
  std::array<QLabel*, 5> value_labels_{};
  std::array<QComboBox*, 5> values_{};
  std::array<QPushButton*, 5> flag_buttons_{};
  QButtonGroup* types_ = nullptr;
  QLineEdit* type_field_ = nullptr;
  QPushButton* cust_ = nullptr;
  QLabel* type_picture_ = nullptr;
  // One box for each entry of wear_boxes(), in the same order.
  std::array<QCheckBox*, 16> wear_boxes_{};
  QLabel* wear_picture_label_ = nullptr;
  // One box for each entry of extra_boxes(), in the same order.
  std::array<QCheckBox*, 11> extra_boxes_{};
  QLineEdit* weight_ = nullptr;
  QLineEdit* cost_ = nullptr;
  QListWidget* applies_ = nullptr;
  QLineEdit* by_ = nullptr;
  QListWidget* extras_ = nullptr;
  QPushButton* rom_ = nullptr;
};

}  // namespace brg::app
