#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;

namespace brg {
class TMobile;
}

namespace brg::app {

class thornApp;

// "ROM Mobile Bits": the immunities, resistances and vulnerabilities of a
// copy of a mobile, a row per damage class, written into it on OK.
class TMobBitsDialog : public QDialog {
  Q_OBJECT

 public:
  enum Column { kImm, kRes, kVuln };

  TMobBitsDialog(thornApp& app, TMobile& mobile, QWidget* parent = nullptr);

  // The box of a row ("Iron:") and column; nullptr where the grid has none.
  QCheckBox* box(const QString& row, Column column) const;

  void accept() override;

 private:
  struct Box {
    QCheckBox* box;
    QString row;
    Column column;
    int bit;
  };

  TMobile* mobile_;
  QList<Box> boxes_;
};

}  // namespace brg::app
