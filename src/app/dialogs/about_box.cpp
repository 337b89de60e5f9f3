/*
 * Builds the About dialog. version_record fills in the product name, the build's version, a notice
 * and the Qt version. info_lines turns a record into one name-and-version line plus one line per
 * non-empty notice. The dialog lays those lines beside the program icon, under an enlarged bold
 * name.
 */
#include "app/dialogs/about_box.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/app/icons.h"

namespace brg::app {

VersionRecord version_record() {
  VersionRecord version;
  version.product_name = QStringLiteral("BRAMBLEGATE");
  version.product_version = QStringLiteral(BRG_VERSION);
  version.legal_notice = QStringLiteral("An editor for the area files of Merc, Envy, ROM, TFC and Ogham MUDs.");
  version.special_build = QStringLiteral("Built with Qt %1").arg(QStringLiteral(QT_VERSION_STR));
  return version;
}

QStringList thornAboutDlg::info_lines(const VersionRecord& version) {
  QStringList lines;
  // For example, name BRAMBLEGATE and version 1.0 give "BRAMBLEGATE Version 1.0".
  lines << QStringLiteral("%1 %2 %3").arg(version.product_name, QStringLiteral("Version"), version.product_version);
  if (!version.legal_notice.isEmpty()) lines << version.legal_notice;
  if (!version.special_build.isEmpty()) lines << version.special_build;
  return lines;
}

thornAboutDlg::thornAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About BRAMBLEGATE"));
  auto* icon = new QLabel(this);
  icon->setPixmap(program_icon().pixmap(48, 48));
  icon->setAlignment(Qt::AlignTop);

  auto* name = new QLabel(QStringLiteral("BRAMBLEGATE"), this);
  QFont big = name->font();
  // The name is 1.6 times the label's default size, so a 9-point font becomes 14.4 points.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  name->setFont(big);

  auto* text = new QVBoxLayout;
  text->addWidget(name);
  for (const QString& line : info_lines(version_record())) text->addWidget(new QLabel(line, this));

  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addSpacing(12);
  top->addLayout(text, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
  // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace brg::app
