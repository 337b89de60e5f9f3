/*
 * Shows a conversion report as a tree, with one top item per finding class and one child per
 * finding. The three outcome buttons close the dialog through done() with the Choice codes, so
 * exec() answers Cancel, AdaptAndSave or SaveAsIs. The Copy button, the context menu and the copy
 * shortcut all go through lines_text.
 */
#include "app/dialogs/conversion_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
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

  // Lines are shown whole: the column is as wide as the longest line and
  // the list scrolls sideways. They can be selected and copied.
  list_->setHeaderHidden(true);
  // Top items keep their expand arrows, so a group can be folded.
  list_->setRootIsDecorated(true);
  list_->setMinimumSize(560, 280);
  // This works with the next two lines: no eliding, no stretch of the last section and
  // resize-to-contents. Together they make the one column grow to the longest line instead of
  // cutting it.
  list_->setTextElideMode(Qt::ElideNone);
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* copy = new QAction(QStringLiteral("&Copy"), list_);
  copy->setShortcut(QKeySequence::Copy);
  // The shortcut only fires while the list has focus, so it does not clash with other copy
  // shortcuts.
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, &TConversionDialog::copy_lines);
  list_->addAction(copy);
  // A right-click on the list shows the Copy action added above.
  list_->setContextMenuPolicy(Qt::ActionsContextMenu);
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
  // The roles only place the buttons. The result comes from the done() lambdas below, and
  // AdaptAndSave equals QDialog::Accepted (1).
  adapt_ = buttons->addButton(QStringLiteral("&Adapt and Save"), QDialogButtonBox::AcceptRole);
  as_is_ = buttons->addButton(QStringLiteral("Save As &Is"), QDialogButtonBox::ApplyRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  copy_ = buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
  connect(copy_, &QPushButton::clicked, this, &TConversionDialog::copy_lines);
  adapt_->setDefault(true);
  connect(adapt_, &QPushButton::clicked, this, [this] { done(AdaptAndSave); });
  connect(as_is_, &QPushButton::clicked, this, [this] { done(SaveAsIs); });
  // Escape goes through QDialog::reject, which also ends with 0, the same as Cancel.
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(Cancel); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  // The stretch of 1 gives the list all the extra height.
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
}

QString TConversionDialog::lines_text() const {
  // Every line when none is selected; a group title brings its lines.
  const bool all = list_->selectedItems().isEmpty();
  QStringList lines;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* group = list_->topLevelItem(i);
    const bool whole_group = all || group->isSelected();
    // A child that is selected alone comes without its title. With group A selected, everything in
    // A is copied.
    if (whole_group) lines << group->text(0);
    for (int j = 0; j < group->childCount(); ++j)
      if (whole_group || group->child(j)->isSelected()) lines << QStringLiteral("  ") + group->child(j)->text(0);
  }
  // The text always ends in a newline, even when nothing matched.
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Replaces whatever text the clipboard held.
void TConversionDialog::copy_lines() { QGuiApplication::clipboard()->setText(lines_text()); }

}  // namespace brg::app
