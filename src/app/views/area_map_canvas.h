#pragma once

#include <QPointF>
#include <QWidget>

#include "core/map/map_scene.h"

namespace brg::app {

class TAreaMapView;

// The drawing surface of the area map: where the view looks (a map point at
// its centre and a zoom, in pixels per map unit), the mouse and the keys.
// Only the part of the level in sight is drawn.
class AreaMapCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit AreaMapCanvas(TAreaMapView& view);

  double zoom() const { return zoom_; }
  // Zooms keeping the map point under `anchor` (a canvas point) in place.
  void set_zoom(double zoom, QPointF anchor);
  void set_zoom(double zoom) { set_zoom(zoom, QPointF(width() / 2.0, height() / 2.0)); }
  void zoom_in();
  void zoom_out();
  // Shows the whole level, at most at the natural size.
  void fit();

  QPointF centre() const { return centre_; }
  void set_centre(QPointF map_point);
  void centre_on_room(int room);
  // Brings a room into sight when it is not.
  void reveal_room(int room);

  QPointF to_map(QPointF canvas_point) const;
  QPointF to_canvas(QPointF map_point) const;
  // The room under a canvas point on the shown level, or -1.
  int room_at(QPoint canvas_point) const;
  // The part of the level in sight, in map units.
  MapRect visible_map_rect() const;
  // The tooltip at a canvas point: the room's description and exits.
  QString tooltip_at(QPoint canvas_point) const;

  static constexpr double kMinZoom = 0.02;
  static constexpr double kMaxZoom = 4.0;
  static constexpr double kZoomStep = 1.25;
  static constexpr int kPanStep = 48;  // pixels per arrow key

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  TAreaMapView* view_;
  double zoom_ = 1.0;
  QPointF centre_;
  bool placed_ = false;  // fitted once it had a size
  QPoint drag_from_;
  bool dragging_ = false;
};

}  // namespace brg::app
