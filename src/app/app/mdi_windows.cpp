/*
 * Supplies the main window's client area and its child windows. A drop on the area is reduced to
 * local file paths by dropped_files() and passed on through the files_dropped signal. Each child
 * window holds one view and takes its caption from the document manager. Before a child closes it
 * asks that manager, and it tells the manager once the close has gone through.
 */
#include "app/app/mdi_windows.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QUrl>

#include "app/app/document_manager.h"
#include "app/app/icons.h"
#include "app/views/area_view.h"
#include "core/model/area_document.h"

namespace brg::app {

QStringList dropped_files(const QMimeData* mime) {
  QStringList paths;
  if (!mime) return paths;
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  return paths;
}

thornMDIClient::thornMDIClient(QWidget* parent) : QMdiArea(parent) {
  setAcceptDrops(true);
  // The viewport is the widget that actually receives the drag events, so it must accept drops as
  // well.
  viewport()->setAcceptDrops(true);
  setBackground(QColor(0x6e, 0x7b, 0x86));
}

void thornMDIClient::arrange_icons() {
  QRect area = viewport()->rect();
  int x = 0;
  for (QMdiSubWindow* child : subWindowList()) {
    if (!child->isMinimized()) continue;
    QSize size = child->size();
    // The row wraps to the left edge only when it already holds an icon, so an icon wider than the
    // area is still placed.
    if (x > 0 && x + size.width() > area.width()) x = 0;
    child->move(x, area.height() - size.height());
    x += size.width();
  }
}

void thornMDIClient::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void thornMDIClient::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void thornMDIClient::dropEvent(QDropEvent* event) {
  QStringList paths = dropped_files(event->mimeData());
  // A drop made only of non-local URLs is left unaccepted and sends no signal.
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  emit files_dropped(paths);
}

thornMDIChild::thornMDIChild(TAreaView& view, TDocManager& documents, QWidget* parent)
    : QMdiSubWindow(parent), view_(&view), documents_(&documents) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWidget(&view);
  setWindowIcon(view_icon(view.view_name()));
  setWindowTitle(view.view_name());
}

void thornMDIChild::update_caption() {
  // "[*]" marks where Qt shows the modified sign that setWindowModified() switches on.
  setWindowTitle(documents_->caption_of(*view_) + QStringLiteral("[*]"));
  setWindowModified(view_->document().is_dirty());
}

void thornMDIChild::closeEvent(QCloseEvent* event) {
  if (!documents_->may_close_view(*view_)) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
  // The manager hears of the close only when the base class accepted it, so a refused close leaves
  // the view registered.
  if (event->isAccepted()) documents_->view_closed(*view_);
}

}  // namespace brg::app
