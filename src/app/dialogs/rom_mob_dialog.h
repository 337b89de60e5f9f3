#pragma once

#include <QDialog>
#include <QList>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace brg {
class TMobile;
}

namespace brg::app {

class thornApp;

// "ROM Mobile Properties": dice, armor classes, positions, size, material,
// damage noun, gold, group and the ROM act, assist and offensive bits of a
// copy of a mobile, written into it on OK.
class TNewRomMobDialog : public QDialog {
  Q_OBJECT

 public:
  TNewRomMobDialog(thornApp& app, TMobile& mobile, QWidget* parent = nullptr);

  QLineEdit* hitroll() const { return hitroll_; }
  QLineEdit* hit_dice() const { return hit_dice_; }
  QLineEdit* damage_dice() const { return damage_dice_; }
  QLineEdit* mana_dice() const { return mana_dice_; }
  QComboBox* noun() const { return noun_; }
  QComboBox* start_position() const { return start_pos_; }
  QComboBox* default_position() const { return default_pos_; }
  QComboBox* size() const { return size_; }
  QComboBox* material() const { return material_; }
  QLineEdit* gold() const { return gold_; }
  QLineEdit* group() const { return group_; }
  QLineEdit* armor_class(int which) const { return armor_[which]; }
  // The boxes of " &Assist (OFF) ", " A&ct " and " &OFF bits " by label.
  QCheckBox* box(const QString& label) const;

  void accept() override;

 private:
  bool take_over(TMobile& m);

  thornApp* app_;
  TMobile* mobile_;
  QLineEdit* hitroll_;
  QLineEdit* hit_dice_;
  QLineEdit* damage_dice_;
  QLineEdit* mana_dice_;
  QComboBox* noun_;
  QComboBox* start_pos_;
  QComboBox* default_pos_;
  QComboBox* size_;
  QComboBox* material_;
  QLineEdit* gold_;
  QLineEdit* group_;
  QLineEdit* armor_[4];
  int material_filled_ = -1;
  // Each box with the flag set it writes (0 act, 1 off).
  QList<std::pair<QCheckBox*, int>> boxes_;
};

}  // namespace brg::app
