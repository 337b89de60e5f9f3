#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>

class QMimeData;

namespace brg::app {

class TAreaView;
class TDocManager;

// The local files named by a drop.
QStringList dropped_files(const QMimeData* mime);

// The client area of the main window: holds the child windows and takes
// files dropped on it.
class thornMDIClient : public QMdiArea {
  Q_OBJECT

 public:
  explicit thornMDIClient(QWidget* parent = nullptr);

  // Puts the minimized child windows in a row along the bottom.
  void arrange_icons();

 signals:
  void files_dropped(const QStringList& paths);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

// A child window holding one view; the last view of a document closes the
// document, which may ask about unsaved changes and so keep it open.
class thornMDIChild : public QMdiSubWindow {
  Q_OBJECT

 public:
  thornMDIChild(TAreaView& view, TDocManager& documents, QWidget* parent = nullptr);

  TAreaView& view() const { return *view_; }
  // The caption follows the document's title and unsaved changes.
  void update_caption();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TAreaView* view_;
  TDocManager* documents_;
};

}  // namespace brg::app
