#include "app/dialogs/conversion_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/app/pictures.h"
#include "app/dialogs/conversion_dialog_model.h"

namespace brg::app {

TConversionDialog::TConversionDialog(const ConversionReport& report, QWidget* parent)
    : QDialog(parent), list_(new QTreeWidget(this)) {
  setWindowTitle(QStringLiteral("Conversion"));
  auto* intro = new QLabel(QString::fromStdString(conversion_intro(report)), this);
  intro->setWordWrap(true);

  list_->setHeaderHidden(true);
  list_->setRootIsDecorated(true);
  list_->setMinimumSize(560, 280);
  for (const ConversionGroup& group : conversion_groups(report.findings)) {
    auto* top = new QTreeWidgetItem(list_, {QString::fromStdString(group.title)});
    // The same pictures as the Problems list: an error stops the server.
    for (size_t i = 0; i < group.lines.size(); ++i) {
      auto* item = new QTreeWidgetItem(top, {QString::fromStdString(group.lines[i])});
      item->setIcon(0, picture_icon(group.stops[i] ? QStringLiteral("problem/error") : QStringLiteral("problem/warning")));
    }
    top->setExpanded(true);
  }

  auto* buttons = new QDialogButtonBox(this);
  adapt_ = buttons->addButton(QStringLiteral("&Adapt and Save"), QDialogButtonBox::AcceptRole);
  as_is_ = buttons->addButton(QStringLiteral("Save As &Is"), QDialogButtonBox::ApplyRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  adapt_->setDefault(true);
  connect(adapt_, &QPushButton::clicked, this, [this] { done(AdaptAndSave); });
  connect(as_is_, &QPushButton::clicked, this, [this] { done(SaveAsIs); });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(Cancel); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
}

}  // namespace brg::app
