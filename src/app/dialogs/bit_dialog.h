#pragma once

#include <QDialog>
#include <cstdint>

class QListWidget;

namespace brg::app {

// An entry of a fixed name-and-bits table (enchantments, resistances).
struct BitName {
  const char* name;
  uint32_t bits;
};

// "Enchantments": offers the entries of `table` not yet set in `field`;
// exec() returns Accepted with the chosen entry's bits added to `field`.
class TBitDialog : public QDialog {
  Q_OBJECT

 public:
  TBitDialog(const BitName* table, int count, uint32_t& field, QWidget* parent = nullptr);

  QListWidget* entry_list() const { return list_; }
  void accept() override;

 private:
  uint32_t* field_;
  QListWidget* list_;
};

}  // namespace brg::app
