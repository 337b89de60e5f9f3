/*
 * Draws the area map and turns the mouse and keys into panning, zooming, selecting and editing.
 * Where it looks is a map point shown at the widget's centre plus a zoom in pixels per map unit.
 * to_map and to_canvas convert between the two, and every hit test, pan and zoom goes through
 * them. Painting builds a scene from the view's layout and level, cut to the visible rectangle.
 * Selecting and editing rooms go back to the view, which owns the layout and the selection.
 */
#include "app/views/area_map_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/app/commands.h"
#include "app/app/qt_text.h"
#include "app/app/system_beep.h"
#include "app/views/area_map_painter.h"
#include "app/views/area_map_view.h"
#include "app/views/map_geometry.h"
#include "app/views/view_tooltip.h"
#include "core/map/map_text.h"
#include "core/model/room.h"

namespace brg::app {
namespace {

QPointF centre_of(const MapRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

AreaMapCanvas::AreaMapCanvas(TAreaMapView& view) : QWidget(&view), view_(&view) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  setMinimumSize(80, 60);
}

void AreaMapCanvas::set_zoom(double zoom, QPointF anchor) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  // Taken under the old zoom, before zoom_ changes. Example: a 200x100 canvas centred on (0,0) at
  // zoom 1 with anchor (150,50) gives fixed (50,0). At zoom 2 the centre becomes (50,0) - (50,0)/2
  // = (25,0), and to_canvas maps (50,0) back to (150,50).
  const QPointF fixed = to_map(anchor);
  zoom_ = zoom;
  // The anchor's map point stays under the anchor.
  centre_ = fixed - (anchor - QPointF(width() / 2.0, height() / 2.0)) / zoom_;
  update();
}

void AreaMapCanvas::zoom_in() { set_zoom(zoom_ * kZoomStep); }
void AreaMapCanvas::zoom_out() { set_zoom(zoom_ / kZoomStep); }

void AreaMapCanvas::fit() {
  const AreaLayout& layout = view_->layout();
  // Does nothing until the widget has a size; resizeEvent calls it the first time there is one.
  if (layout.empty() || width() <= 0 || height() <= 0) return;
  const MapRect extent = level_extent(layout, view_->level());
  // Takes the lower of the two fits, and never more than 1, so a small level is not enlarged: a
  // 400x300 canvas and an 800x200 level give min(1, 0.5, 1.5) = 0.5.
  zoom_ = std::clamp(std::min({1.0, width() / extent.width(), height() / extent.height()}), kMinZoom, kMaxZoom);
  centre_ = centre_of(extent);
  update();
}

void AreaMapCanvas::set_centre(QPointF map_point) {
  centre_ = map_point;
  update();
}

void AreaMapCanvas::centre_on_room(int room) {
  const AreaLayout& layout = view_->layout();
  if (room < 0 || room >= int(layout.rooms.size())) return;
  set_centre(centre_of(room_box(layout.rooms[room])));
}

void AreaMapCanvas::reveal_room(int room) {
  const AreaLayout& layout = view_->layout();
  if (room < 0 || room >= int(layout.rooms.size())) return;
  const MapRect box = room_box(layout.rooms[room]);
  const MapRect seen = visible_map_rect();
  // Recentres also when the box is only partly in sight.
  if (!(box.left >= seen.left && box.right <= seen.right && box.top >= seen.top && box.bottom <= seen.bottom))
    centre_on_room(room);
}

QPointF AreaMapCanvas::to_map(QPointF canvas_point) const {
  return centre_ + (canvas_point - QPointF(width() / 2.0, height() / 2.0)) / zoom_;
}

QPointF AreaMapCanvas::to_canvas(QPointF map_point) const {
  return (map_point - centre_) * zoom_ + QPointF(width() / 2.0, height() / 2.0);
}

int AreaMapCanvas::room_at(QPoint canvas_point) const {
  const QPointF p = to_map(canvas_point);
  return room_at_point(view_->layout(), view_->level(), {p.x(), p.y()});
}

MapRect AreaMapCanvas::visible_map_rect() const {
  // The canvas corners give the top-left and bottom-right in map units; the zoom is positive, so
  // left stays less than right.
  const QPointF a = to_map(QPointF(0, 0)), b = to_map(QPointF(width(), height()));
  return {a.x(), a.y(), b.x(), b.y()};
}

QString AreaMapCanvas::tooltip_at(QPoint canvas_point) const {
  const int room = room_at(canvas_point);
  return room < 0 ? QString() : to_qt(map_room_tip(view_->layout(), room));
}

void AreaMapCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const AreaMapStyle style = screen_map_style(palette(), zoom_);
  // The whole widget is filled first, since it is marked as opaquely painted and Qt does not clear
  // it.
  painter.fillRect(rect(), style.background);
  const AreaLayout& layout = view_->layout();
  if (layout.empty()) {
    painter.setPen(style.line);
    painter.drawText(rect(), Qt::AlignCenter, empty_map_text());
    return;
  }
  // The same mapping as to_canvas, so the scene is drawn in map units.
  painter.translate(width() / 2.0, height() / 2.0);
  painter.scale(zoom_, zoom_);
  painter.translate(-centre_);
  const MapScene scene = map_scene(layout, view_->level(), visible_map_rect());
  paint_map_scene(painter, layout, scene, style, layout.index_of(view_->selected_room()));
}

void AreaMapCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // placed_ makes this happen once; later resizes keep the zoom and centre.
  if (!placed_ && width() > 0 && height() > 0) {
    placed_ = true;
    fit();
    reveal_room(view_->layout().index_of(view_->selected_room()));
  }
}

void AreaMapCanvas::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  drag_from_ = event->position().toPoint();
  dragging_ = false;
  // A press selects the room under it even when it goes on to become a drag.
  const int room = room_at(drag_from_);
  if (room >= 0) view_->select_room(view_->layout().rooms[room].room);
}

void AreaMapCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint now = event->position().toPoint();
  // A press becomes a drag only after moving 4 pixels (Manhattan length), so a slightly shaky
  // click does not pan.
  if (!dragging_ && (now - drag_from_).manhattanLength() < 4) return;
  dragging_ = true;
  setCursor(Qt::ClosedHandCursor);
  // The centre moves against the mouse by the pixel step over the zoom, so the map point under the
  // cursor follows it. drag_from_ moves too, so each event applies only its own step.
  set_centre(centre_ - QPointF(now - drag_from_) / zoom_);
  drag_from_ = now;
}

void AreaMapCanvas::mouseReleaseEvent(QMouseEvent*) {
  if (dragging_) unsetCursor();
  dragging_ = false;
}

void AreaMapCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int room = room_at(event->position().toPoint());
  if (room < 0) return;
  view_->select_room(view_->layout().rooms[room].room);
  view_->edit_selected();
}

void AreaMapCanvas::wheelEvent(QWheelEvent* event) {
  const int steps = event->angleDelta().y();
  if (steps == 0) return;
  // Qt reports 120 units per usual wheel notch, so one notch multiplies the zoom by 1.25, two by
  // 1.5625, and a negative delta divides. The point under the mouse stays put.
  set_zoom(zoom_ * std::pow(kZoomStep, steps / 120.0), event->position());
  event->accept();
}

void AreaMapCanvas::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const auto mods = event->modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::ControlModifier) {
    switch (key) {
      case Qt::Key_Plus:
      case Qt::Key_Equal: zoom_in(); return;
      case Qt::Key_Minus: zoom_out(); return;
      case Qt::Key_F: view_->run_command(kCmFind); return;
      default: break;
    }
  }
  // Arrow keys pan; with Shift, like Page Up and Page Down, they walk.
  const int direction = map_direction_of_key(key);
  const bool vertical = direction == kUp || direction == kDown;
  // kUp and kDown walk with any modifiers; the other directions walk only with Shift alone.
  if (direction >= 0 && (vertical || mods == Qt::ShiftModifier)) {
    if (!view_->walk(direction)) system_beep();
    return;
  }
  if (direction >= 0 && mods == Qt::NoModifier) {
    // Indexed by direction: unit steps up, right, down and left on screen. kPanStep is divided by
    // the zoom, so a press always moves the picture 48 pixels.
    const QPointF step[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    set_centre(centre_ + step[direction] * (kPanStep / zoom_));
    return;
  }
  switch (key) {
    case Qt::Key_Home: {
      const int room = view_->layout().index_of(view_->selected_room());
      // With no room selected, this uses the layout's start room. centre_on_room ignores an index
      // outside the rooms.
      centre_on_room(room >= 0 ? room : view_->layout().start);
      return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: view_->edit_selected(); return;
    default: break;
  }
  // Keys not used here go on to QWidget, and so to the parent widgets.
  QWidget::keyPressEvent(event);
}

bool AreaMapCanvas::event(QEvent* event) {
  return show_view_tooltip(*this, event, [this](QPoint at) { return tooltip_at(at); }) || QWidget::event(event);
}

}  // namespace brg::app
