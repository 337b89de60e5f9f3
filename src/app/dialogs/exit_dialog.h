#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace brg::app {

class ExitEditModel;
class thornApp;

// "Exit": destination, key, keywords, description and door position of one
// exit of the room dialog's working copy. exec() returns Accepted with the
// exit changed and, when the user agreed, a reverse exit made pending.
class TExitDialog : public QDialog {
  Q_OBJECT

 public:
  TExitDialog(thornApp& app, ExitEditModel& model, QWidget* parent = nullptr);

  QComboBox* room_list() const { return rooms_; }
  QComboBox* key_list() const { return keys_; }
  QLineEdit* keywords() const { return keywords_; }
  QPlainTextEdit* description() const { return description_; }
  QRadioButton* door_position(int state) const { return positions_[size_t(state)]; }

  void accept() override;

 private:
  thornApp* app_;
  ExitEditModel* model_;
  QComboBox* rooms_;
  QComboBox* keys_;
  QLineEdit* keywords_;
  QPlainTextEdit* description_;
  std::array<QRadioButton*, 4> positions_{};
};

}  // namespace brg::app
