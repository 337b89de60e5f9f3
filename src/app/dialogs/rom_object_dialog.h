#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <span>

#include "app/dialogs/bit_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace brg {
class TObject;
}

namespace brg::app {

class thornApp;

// "ROM object properties": condition, material, level, the four enchantment
// sets and the ROM extra flags of a copy of an object. The enchantment
// lists change the copy at once; OK writes the other fields.
class TRomObjectDialog : public QDialog {
  Q_OBJECT

 public:
  TRomObjectDialog(thornApp& app, TObject& object, QWidget* parent = nullptr);

  enum Enchantment { kAffects, kImmunities, kResistances, kVulnerabilities };
  QComboBox* condition_field() const { return condition_; }
  QComboBox* material_field() const { return material_; }
  QLineEdit* level_field() const { return level_; }
  QListWidget* enchantment_list(Enchantment which) const { return lists_[which].list; }
  QCheckBox* rom_bit_box(uint32_t bit) const;

  void add_enchantment(Enchantment which);
  void remove_enchantment(Enchantment which);
  void accept() override;

 private:
  struct EnchantmentList {
    std::span<const BitName> table;
    uint32_t* field = nullptr;
    QListWidget* list = nullptr;
  };
  void show_enchantments(Enchantment which);

  thornApp* app_;
  TObject* object_;
  QComboBox* condition_;
  QComboBox* material_;
  QLineEdit* level_;
  std::array<EnchantmentList, 4> lists_;
  std::array<QCheckBox*, 8> rom_bits_{};
};

}  // namespace brg::app
