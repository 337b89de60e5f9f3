#pragma once

#include <QDialog>

namespace brg {
class TAreaDocument;
}

namespace brg::app {

class thornApp;

// "Reset Rooms": the rooms one mobile is placed in; "Equip" opens the
// mobile reset dialog on a placement, "Place New" on a new one.
class TResetRoomDialog : public QDialog {
  Q_OBJECT

 public:
  TResetRoomDialog(thornApp& app, TAreaDocument& doc, int mobile_vnum, QWidget* parent = nullptr);
};

}  // namespace brg::app
