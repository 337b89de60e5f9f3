#pragma once

#include <QDialog>

namespace brg {
class TAreaDocument;
}

namespace brg::app {

class thornApp;

// "Objects": pick one object of the area. exec() returns Accepted with
// chosen_vnum() the object's vnum, or -1 when no line was selected.
class TObjectListDialog : public QDialog {
  Q_OBJECT

 public:
  TObjectListDialog(thornApp& app, TAreaDocument& doc, QWidget* parent = nullptr);
  int chosen_vnum() const;
};

}  // namespace brg::app
