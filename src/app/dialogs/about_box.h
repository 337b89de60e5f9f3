#pragma once

#include <QDialog>
#include <QStringList>

namespace brg::app {

// What the program says about itself.
struct VersionRecord {
  QString product_name;
  QString product_version;
  QString legal_notice;   // may be empty
  QString special_build;  // may be empty
};
VersionRecord version_record();

// "About BRAMBLEGATE".
class thornAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit thornAboutDlg(QWidget* parent = nullptr);

  // The lines shown under the program's name.
  static QStringList info_lines(const VersionRecord& version);
};

}  // namespace brg::app
