/*
 * Shows a container object's read-only description and the lines container_contents gives for its
 * vnum, and lets the user add items to it. Add Item calls choose_object, which by default runs an
 * object list dialog over the same document. The chosen vnum goes to add_to_container, and the
 * line it returns is appended and made current. Delete and Help are shown but disabled.
 */
#include "app/dialogs/container_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "app/app/qt_text.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/container_dialog_model.h"
#include "app/dialogs/object_list_dialog.h"
#include "core/model/area_document.h"

namespace brg::app {

TContainerDialog::TContainerDialog(thornApp& app, TAreaDocument& doc, const TObject& container, QWidget* parent)
    : QDialog(parent),
      doc_(&doc),
      container_(&container),
      name_(new QLineEdit(this)),
      contents_(new QListWidget(this)),
      delete_(new QPushButton(QStringLiteral("Delete"), this)) {
  setWindowTitle(QStringLiteral("Container"));
  // A replaceable hook; it captures app by reference, so app must outlive the dialog.
  choose_object = [this, &app]() -> std::optional<int> {
    TObjectListDialog objects(app, *doc_, this);
    if (objects.exec() != QDialog::Accepted) return std::nullopt;
    return objects.chosen_vnum();
  };

  const QString name = to_qt(container.describe());
  // The limit is at least 254 characters but never shorter than the description, so setText does
  // not cut a longer one.
  name_->setMaxLength(std::max(254, int(name.size())));
  name_->setText(name);
  name_->setReadOnly(true);
  // Putting the cursor at the start shows the beginning of a long name.
  name_->setCursorPosition(0);

  contents_->setUniformItemSizes(true);
  for (const std::string& line : container_contents(doc, container.vnum)) contents_->addItem(to_qt(line));
  if (contents_->count() > 0) contents_->setCurrentRow(0);

  auto* add = new QPushButton(QStringLiteral("Add Item"), this);
  connect(add, &QPushButton::clicked, this, &TContainerDialog::add_item);
  // Taking items out of a container is not offered here.
  delete_->setEnabled(false);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setEnabled(false);
  auto* done = new QPushButton(QStringLiteral("Done"), this);
  done->setDefault(true);
  connect(done, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(add, QDialogButtonBox::ActionRole);
  buttons->addButton(delete_, QDialogButtonBox::ActionRole);
  buttons->addButton(done, QDialogButtonBox::AcceptRole);
  buttons->addButton(help, QDialogButtonBox::HelpRole);

  auto* name_label = new QLabel(QStringLiteral("&Name:"), this);
  name_label->setBuddy(name_);
  auto* contents_label = new QLabel(QStringLiteral("&Contents:"), this);
  contents_label->setBuddy(contents_);
  auto* layout = new QGridLayout(this);
  layout->addWidget(name_label, 0, 0);
  layout->addWidget(name_, 0, 1);
  layout->addWidget(contents_label, 1, 0, Qt::AlignTop);
  layout->addWidget(contents_, 1, 1);
  layout->addWidget(buttons, 2, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(1, 1);
  // The dialog is at least about 60 average characters wide; its height comes from the size hint.
  resize(sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 60, 0)));
}

void TContainerDialog::add_item() {
  // With no hook set, the click counts as a cancel.
  const std::optional<int> vnum = choose_object ? choose_object() : std::nullopt;
  // A cancelled choice or a vnum of -1 adds nothing.
  if (!vnum || *vnum == -1) return;
  contents_->addItem(to_qt(add_to_container(*doc_, *vnum, *container_)));
  // Selecting the new last row shows what was added.
  contents_->setCurrentRow(contents_->count() - 1);
}

}  // namespace brg::app
