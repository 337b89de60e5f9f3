#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "app/dialogs/room_dialog_model.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace brg::app {

class thornApp;

// "Room": one room of an area with its exits, the neighbours' reverse
// exits and the room's resets; browses the rooms, walks through exits and
// makes new rooms behind them. It stores its results itself.
class TRoomDialog : public QDialog {
  Q_OBJECT

 public:
  // `position` is the room's position in `rooms`, -1 for the pending new
  // room.
  TRoomDialog(thornApp& app, TAreaDocument& doc, TRoom& room, long position, QWidget* parent = nullptr);
  ~TRoomDialog() override;

  RoomEditModel& model() { return *model_; }

  QLineEdit* name_field() const { return name_; }
  QPlainTextEdit* description_field() const { return description_; }
  QLineEdit* randomize_field() const { return randomize_; }
  QCheckBox* flag_box(uint32_t bit) const;
  QRadioButton* sector_button(int sector) const;
  QPushButton* direction_button(int direction) const { return directions_[size_t(direction)]; }
  QCheckBox* door_box() const { return door_; }
  QCheckBox* pick_proof_box() const { return pick_proof_; }
  QCheckBox* bash_proof_box() const { return bash_proof_; }
  QCheckBox* no_pass_box() const { return no_pass_; }
  QPushButton* go_button() const { return go_; }
  QPushButton* set_button() const { return set_; }
  QPushButton* del_button() const { return del_; }
  QRadioButton* walk_button() const { return walk_; }
  QRadioButton* create_button() const { return create_; }
  QLabel* to_text() const { return to_; }
  QListWidget* mobile_list() const { return mobiles_; }
  QListWidget* object_list() const { return objects_; }
  QPushButton* mobile_add_button() const { return mobile_add_; }
  QPushButton* object_add_button() const { return object_add_; }
  QPushButton* container_button() const { return container_; }
  QPushButton* rom_button() const { return rom_; }

  // The buttons' actions, as a click runs them.
  void previous_room();
  void next_room();
  void go_or_make();
  void set_exit();
  void delete_exit();
  void rom_properties();

  void accept() override;
  void reject() override;

 private:
  void build_window();
  void show_room();
  void show_directions();
  void show_extras(int selected);
  void show_object_lines();
  void pull_door_boxes();
  // Reads the fields into the working copy; false (with the message shown
  // and the field focused) when one is refused.
  bool read_fields();
  void pull_flag_boxes();
  void show_flag_boxes();
  void show_sector_picture();

  thornApp* app_;
  TAreaDocument* doc_;
  std::unique_ptr<RoomEditModel> model_;

  QLineEdit* name_ = nullptr;
  QPlainTextEdit* description_ = nullptr;
  QLabel* vnum_ = nullptr;
  std::vector<std::pair<QCheckBox*, uint32_t>> flag_boxes_;
  QButtonGroup* sectors_ = nullptr;
  QLabel* sector_picture_ = nullptr;
  std::array<QPushButton*, kDirectionCount> directions_{};
  QCheckBox* door_ = nullptr;
  QCheckBox* pick_proof_ = nullptr;
  QCheckBox* bash_proof_ = nullptr;
  QCheckBox* no_pass_ = nullptr;
  QLabel* to_ = nullptr;
  QLabel* key_ = nullptr;
  QLabel* words_ = nullptr;
  QLabel* descr_ = nullptr;
  QPushButton* go_ = nullptr;
  QPushButton* set_ = nullptr;
  QPushButton* del_ = nullptr;
  QRadioButton* walk_ = nullptr;
  QRadioButton* create_ = nullptr;
  QLabel* door_picture_ = nullptr;
  QListWidget* extras_ = nullptr;
  QListWidget* mobiles_ = nullptr;
  QListWidget* objects_ = nullptr;
  QPushButton* mobile_add_ = nullptr;
  QPushButton* object_add_ = nullptr;
  QPushButton* container_ = nullptr;
  QLineEdit* randomize_ = nullptr;
  QPushButton* rom_ = nullptr;
};

// Edit and Add of a room: runs the room dialog on a room of the document,
// or on the pending new room for position -1 (refused when its vnum is no
// valid room vnum).
void run_room_dialog(thornApp& app, TAreaDocument& doc, TRoom& room, long position);

}  // namespace brg::app
