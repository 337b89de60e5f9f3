#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;

namespace brg {
class TMobile;
}

namespace brg::app {

class thornApp;

// "ROM Mobile Parts/Form": the body form and the body parts of a copy of a
// mobile, one box per bit, written into it on OK.
class TMobPartsDialog : public QDialog {
  Q_OBJECT

 public:
  TMobPartsDialog(thornApp& app, TMobile& mobile, QWidget* parent = nullptr);

  // The box of a label; "Poison" and "Tail" name a form and a parts box,
  // so the set is named too.
  QCheckBox* box(const QString& label, bool on_parts) const;

  void accept() override;

 private:
  struct Box {
    QCheckBox* box;
    bool on_parts;
    int bit;
  };

  TMobile* mobile_;
  QList<Box> boxes_;
};

}  // namespace brg::app
