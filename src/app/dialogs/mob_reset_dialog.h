#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/dialogs/mob_reset_dialog_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brg {
class TAreaDocument;
class TMobReset;
}

namespace brg::app {

class thornApp;
class RecordChoiceModel;
struct RecordLines;

// "Mob Reset": one mobile placement with its equipment and inventory, on a
// working copy of `mob_reset`, at `position` in the document's `mob_resets`
// (-1 for a new placement). With `room_changeable` the room may be chosen
// and the dialog may browse to the previous and next placements (opened
// from the list view or "Reset Rooms"); the room dialog passes false. The
// dialog stores the placement itself on OK and when browsing.
class TMobResetDialog : public QDialog {
  Q_OBJECT

 public:
  TMobResetDialog(thornApp& app, TAreaDocument& doc, TMobReset& mob_reset, long position,
                  bool room_changeable, QWidget* parent = nullptr);
  ~TMobResetDialog() override;

  const MobResetDialogModel& model() const { return model_; }

  QComboBox* mobile_list() const { return mobile_; }
  QComboBox* location_list() const { return location_; }
  QLineEdit* count_field() const { return count_; }
  QLineEdit* room_count_field() const { return room_count_; }
  QLineEdit* comment_field() const { return comment_; }
  QComboBox* wear_list(int location) const { return wear_[size_t(location)]; }
  QLabel* wear_label(int location) const { return wear_labels_[size_t(location)]; }
  QListWidget* inventory_list() const { return inventory_; }
  QPushButton* random_button() const { return random_; }
  QPushButton* previous_button() const { return previous_; }
  QPushButton* next_button() const { return next_; }

  // Selects the line of a vnum in a list (-1 "[none]" in a wear list);
  // false when the list does not offer it.
  static bool select_vnum(QComboBox* list, int vnum);

  // The fields as the user left them.
  MobResetFields fields() const;

  // "&<<" (-1) and "&>>" (+1): stores this placement and shows the next.
  void browse(int step);
  // "Add", "Del" and "TFC Random" of the inventory.
  void add_inventory();
  void delete_inventory();
  void add_random_object();

  // Picks an object for the inventory: the "Objects" dialog, or a test's
  // answer. Nothing, or -1, adds nothing.
  std::function<std::optional<int>()> choose_object;
  // Runs "Random Object" on (command, class, quality); false for Cancel.
  std::function<bool(char&, int&, int&)> choose_random;

  void accept() override;

 private:
  void build(bool room_changeable);
  // Shows the model's loaded placement in the fields.
  void load_fields();
  // Checks, applies and stores the fields; false when refused (the user
  // was told why and the field has the focus).
  bool store_fields();

  thornApp* app_;
  MobResetDialogModel model_;
  std::shared_ptr<const RecordLines> object_lines_;
  RecordChoiceModel* mobiles_;
  RecordChoiceModel* rooms_;
  std::array<RecordChoiceModel*, kWearLocationCount> wear_models_{};

  QComboBox* mobile_ = nullptr;
  QComboBox* location_ = nullptr;
  QLineEdit* count_ = nullptr;
  QLineEdit* room_count_ = nullptr;
  QLineEdit* comment_ = nullptr;
  std::array<QComboBox*, kWearLocationCount> wear_{};
  std::array<QLabel*, kWearLocationCount> wear_labels_{};
  QListWidget* inventory_ = nullptr;
  QPushButton* random_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
};

}  // namespace brg::app
