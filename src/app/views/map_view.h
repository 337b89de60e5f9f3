#pragma once

#include <QHash>
#include <QPixmap>

#include "app/views/area_view.h"
#include "app/views/map_geometry.h"
#include "core/ui/document_observer.h"

class QListView;

namespace brg {
class TRoom;
}

namespace brg::app {

class EditorRegistry;
class TAreaListModel;

// "Map": the neighbourhood of the current room as a small fixed diagram,
// with the list of every room beside it. A click on a neighbour, an arrow
// key (Page Up and Page Down for up and down) or a line of the list walks;
// the middle box, Enter or a double click opens the room.
class TMapView : public TAreaView, public DocumentObserver {
  Q_OBJECT

 public:
  TMapView(TAreaDocument& doc, EditorRegistry& editors, QWidget* parent = nullptr);
  ~TMapView() override;

  const TRoom* current_room() const { return current_; }
  // Makes a room current (nullptr: none), selects its line and repaints.
  void set_current_room(const TRoom* room);
  // What is drawn now.
  MapDiagram diagram() const;
  QListView& room_list() const { return *list_; }
  // The line selected in the room list, or -1.
  int selected_row() const;

  // Walks through the current room's exit in a direction when it leads to
  // a room of this area; false (nothing changes) otherwise.
  bool walk(int direction);
  // A press in the diagram: a neighbour's cell walks, the middle cell edits.
  void press_at(QPoint point);
  // The tooltip of the box at a point: the room and its flags.
  QString tooltip_at(QPoint point) const;

  bool command_enabled(int command) const override;
  void run_command(int command) override;
  void paint_page(QPainter& painter, const QRect& page) override;

  void edit_current();
  void add_room();
  void copy_current();

  void document_changed(int event, const ChangeHint& hint) override;
  void document_reverted() override;
  void document_reloaded() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Position of the current room in the room list, or -1.
  long current_position() const;
  void select_current_line();
  void line_chosen(int row);
  void paint_diagram(QPainter& painter);
  QPixmap picture_for(const QString& path);

  EditorRegistry* editors_;
  std::unique_ptr<TAreaListModel> model_;
  QListView* list_;
  const TRoom* current_ = nullptr;
  bool selecting_ = false;  // the program selects a line, not the user
  QHash<QString, QPixmap> pictures_;
};

}  // namespace brg::app
