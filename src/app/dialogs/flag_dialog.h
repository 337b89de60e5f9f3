#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "core/model/area_format.h"

namespace brg {
class TLibrary;
}

namespace brg::app {

class thornApp;

// "Flags": the flags of one flag category of a working copy of the flag and
// type database, as a multiple-choice list. exec() returns Accepted with
// `mask` replaced by the chosen set; flags may be defined and purged in the
// working database on the way. The caller decides what becomes of the
// working database (commit it whole when OK left it marked modified).
class TFlagDialog : public QDialog {
  Q_OBJECT

 public:
  TFlagDialog(thornApp& app, TLibrary& database, const std::string& category, uint32_t& mask,
              AreaFormat format, QWidget* parent = nullptr);
};

}  // namespace brg::app
