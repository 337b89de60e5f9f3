#pragma once

#include <QDialog>

#include "app/dialogs/rom_room_dialog_model.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace brg::app {

class thornApp;

// "ROM Room Properties": law and no-where flags, regeneration rates, OLC
// owner and clan of a room. exec() returns Accepted with `room` written back.
class TRomRoomDialog : public QDialog {
  Q_OBJECT

 public:
  TRomRoomDialog(thornApp& app, TRoom& room, QWidget* parent = nullptr);

  QCheckBox* law_box() const { return law_; }
  QCheckBox* no_where_box() const { return no_where_; }
  QSpinBox* heal_rate() const { return heal_; }
  QSpinBox* mana_rate() const { return mana_; }
  QLineEdit* owner() const { return owner_; }
  QLineEdit* clan() const { return clan_; }

  void accept() override;

 private:
  thornApp* app_;
  TRoom* room_;
  RomRoomFields fields_;
  QCheckBox* law_;
  QCheckBox* no_where_;
  QSpinBox* heal_;
  QSpinBox* mana_;
  QLineEdit* owner_;
  QLineEdit* clan_;
};

}  // namespace brg::app
