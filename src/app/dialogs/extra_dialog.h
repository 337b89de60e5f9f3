#pragma once

#include <QDialog>

namespace brg {
struct TExtraDescr;
}

namespace brg::app {

class thornApp;

// "Extra Description": keywords and text of one extra description of an
// object or a room. exec() returns Accepted with `extra` written back.
class TExtraDialog : public QDialog {
  Q_OBJECT

 public:
  TExtraDialog(thornApp& app, TExtraDescr& extra, QWidget* parent = nullptr);
};

}  // namespace brg::app
