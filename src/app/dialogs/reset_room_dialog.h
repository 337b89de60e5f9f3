#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class QListWidget;

namespace brg {
class TAreaDocument;
class TMobReset;
}

namespace brg::app {

class thornApp;

// "Reset Rooms": the rooms one mobile is placed in; "Equip" opens the
// mobile reset dialog on a placement, "Place New" on a new one.
class TResetRoomDialog : public QDialog {
  Q_OBJECT

 public:
  TResetRoomDialog(thornApp& app, TAreaDocument& doc, int mobile_vnum, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }

  // "Equip": the selected placement in the mobile reset dialog.
  void equip();
  // "Place New": a new placement of this mobile in the mobile reset dialog.
  void place_new();

  // Runs the mobile reset dialog on a placement at a position of
  // `mob_resets` (-1 new), the room changeable; tests replace it.
  std::function<void(TMobReset& placement, long position)> run_mob_reset_dialog;

 private:
  // The list is filled again after each dialog: the rooms may have changed.
  void fill();

  TAreaDocument* doc_;
  int mobile_vnum_;
  QListWidget* list_;
  std::vector<const TMobReset*> placements_;
};

}  // namespace brg::app
