#pragma once

#include <QDialog>

class QButtonGroup;

namespace brg::app {

class thornApp;

// "Random Object": the three properties of a TFC random-object reset,
// where it goes ('C' inventory, 'F' worn or wielded), its class (0 weapon,
// 1 armor, 2 potion, 3 misc) and its quality (0 shoddy .. 3 extraordinary).
// The values come in and, on OK, go back changed; a group without a checked
// button leaves its value as it was.
class TRandomDialog : public QDialog {
  Q_OBJECT

 public:
  TRandomDialog(thornApp& app, char& command, int& object_class, int& quality, QWidget* parent = nullptr);

  QButtonGroup* type_group() const { return type_; }
  QButtonGroup* quality_group() const { return quality_; }
  QButtonGroup* position_group() const { return position_; }

  void accept() override;

 private:
  char* command_;
  int* object_class_;
  int* quality_value_;
  QButtonGroup* type_;
  QButtonGroup* quality_;
  QButtonGroup* position_;
};

}  // namespace brg::app
