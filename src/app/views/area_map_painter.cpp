/*
 * Draws a map scene with a QPainter that is already set to map units: links first, room boxes over
 * them, and link labels last. screen_map_style takes its colours from the window palette and turns
 * texts and details on only above set zooms. paper_map_style is fixed ink on white with everything
 * on. paint_level_fitted sets up the transform for a whole level inside a device rectangle, for
 * printing and export.
 */
#include "app/views/area_map_painter.h"

#include <QPainter>
#include <algorithm>
#include <QPainterPath>
#include <QPalette>

#include "app/app/qt_text.h"
#include "core/model/room.h"

namespace brg::app {
namespace {

// Below these zooms a box is too small for its texts.
constexpr double kVnumZoom = 0.3;
constexpr double kNameZoom = 0.85;
// Below this zoom a box is a plain fill, with no outline, marks or texts.
constexpr double kDetailZoom = 0.2;
// Text sizes are in map units, because the painter is already scaled: at zoom 0.85 the 10-unit
// name font is about 8.5 pixels high.
constexpr double kVnumPixels = 13;
constexpr double kNamePixels = 10;
constexpr double kLabelPixels = 11;
constexpr double kTextInset = 4;

// Forces full alpha onto a 0xRRGGBB value, since QRgb keeps alpha in its top byte.
QColor rgb(uint32_t value) { return QColor::fromRgb(QRgb(0xff000000u | value)); }
QPointF at(const MapPoint& p) { return {p.x, p.y}; }
QRectF rect_of(const MapRect& r) { return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)); }

QPen pen(const QColor& colour, double width, const AreaMapStyle& style) {
  QPen p(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setCosmetic(style.cosmetic);
  return p;
}

QFont map_font(double pixels, bool bold = false) {
  QFont font;
  font.setPixelSize(int(pixels));
  font.setBold(bold);
  return font;
}

void paint_link(QPainter& painter, const SceneLink& link, const AreaMapStyle& style) {
  const QColor colour = link.error ? style.error : style.line;
  painter.setPen(pen(colour, 1.5, style));
  painter.setBrush(Qt::NoBrush);
  // A curved link is a cubic Bezier through its two control points.
  if (link.curved) {
    QPainterPath path(at(link.a));
    path.cubicTo(at(link.c1), at(link.c2), at(link.b));
    painter.drawPath(path);
  } else {
    painter.drawLine(at(link.a), at(link.b));
  }
  if (!style.details) return;
  if (link.arrow) {
    painter.drawLine(at(link.arrow_left), at(link.b));
    painter.drawLine(at(link.arrow_right), at(link.b));
  }
  if (link.door) {
    // A door value of 2 gets a 6-wide bar; any other nonzero value gets 3.5.
    painter.setPen(pen(colour, link.door == 2 ? 6 : 3.5, style));
    painter.drawLine(at(link.door_from), at(link.door_to));
  }
}

void paint_label(QPainter& painter, const SceneLink& link, const AreaMapStyle& style) {
  painter.setPen(link.error ? style.error : style.line);
  const QPointF centre = at(link.label_at);
  // The label is centred in a 120 by 16 box around the label point; the caller has already set the
  // font.
  painter.drawText(QRectF(centre - QPointF(60, 8), QSizeF(120, 16)), Qt::AlignCenter, to_qt(link.label));
}

void paint_marker(QPainter& painter, const MapRect& box, bool up, bool error, const AreaMapStyle& style) {
  // Draws a filled triangle 10 wide and 8 high, 12 in from the right edge. An up marker points up
  // to 4 below the top: a box top of 0 gives tip 4 and base 12. A down marker points down to 4
  // above the bottom.
  const double x = box.right - 12, tip = up ? box.top + 4 : box.bottom - 4, base = up ? tip + 8 : tip - 8;
  const QPointF points[] = {{x - 5, base}, {x, tip}, {x + 5, base}};
  painter.setPen(Qt::NoPen);
  painter.setBrush(error ? style.error : rgb(kMapInk));
  painter.drawPolygon(points, 3);
}

void paint_room(QPainter& painter, const LaidRoom& room, const SceneRoom& shown, bool selected,
                const AreaMapStyle& style) {
  const QRectF box = rect_of(shown.box);
  if (!style.details) {
    // Without details, the selection shows as a highlight fill instead of an outline.
    painter.fillRect(box, selected ? style.highlight : rgb(sector_fill(room.room->sector)));
    return;
  }
  painter.setPen(pen(rgb(kMapInk), 1.2, style));
  painter.setBrush(rgb(sector_fill(room.room->sector)));
  painter.drawRoundedRect(box, 4, 4);
  if (selected) {
    painter.setPen(pen(style.highlight, 4, style));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(-3, -3, 3, 3), 6, 6);
  }
  if (shown.up) paint_marker(painter, shown.box, true, shown.up_error, style);
  if (shown.down) paint_marker(painter, shown.box, false, shown.down_error, style);
  if (!style.vnums) return;
  painter.setPen(rgb(kMapInk));
  painter.setFont(map_font(kVnumPixels, true));
  const QRectF inner = box.adjusted(kTextInset, kTextInset, -kTextInset, -kTextInset);
  painter.drawText(inner, Qt::AlignHCenter | Qt::AlignTop, QString::number(room.vnum));
  // Names also need vnums, because the return above comes first.
  if (!style.names) return;
  painter.save();
  // The name is wrapped and clipped to the box, starting below the vnum line. save and restore
  // keep the clip from reaching later rooms.
  painter.setClipRect(inner);
  painter.setFont(map_font(kNamePixels));
  painter.drawText(inner.adjusted(0, kVnumPixels + 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   to_qt(room.room->name));
  painter.restore();
}

}  // namespace

AreaMapStyle screen_map_style(const QPalette& palette, double zoom) {
  AreaMapStyle style;
  style.background = palette.color(QPalette::Base);
  style.line = palette.color(QPalette::Text);
  // A red that reads on the window's own background, light or dark.
  style.error = style.background.lightnessF() < 0.5 ? QColor(0xff, 0x6e, 0x6e) : rgb(kMapErrorColour);
  style.highlight = palette.color(QPalette::Highlight);
  // kDetailZoom is below kVnumZoom, so zoom 0.25 gives outlined boxes without text, 0.5 adds vnums
  // and 0.85 adds names.
  style.vnums = zoom >= kVnumZoom;
  style.names = zoom >= kNameZoom;
  style.details = zoom >= kDetailZoom;
  style.cosmetic = true;
  return style;
}

AreaMapStyle paper_map_style() {
  AreaMapStyle style;
  style.background = Qt::white;
  style.line = rgb(kMapInk);
  style.error = rgb(kMapErrorColour);
  style.highlight = rgb(kMapInk);
  // vnums, names and details keep their true defaults.
  style.cosmetic = false;
  return style;
}

void paint_map_scene(QPainter& painter, const AreaLayout& layout, const MapScene& scene, const AreaMapStyle& style,
                     int selected) {
  painter.save();
  // Smoothing is on only with details. save and restore leave the caller's painter as it was.
  painter.setRenderHint(QPainter::Antialiasing, style.details);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const SceneLink& link : scene.links) paint_link(painter, link, style);
  for (const SceneRoom& shown : scene.rooms)
    paint_room(painter, layout.rooms[shown.room], shown, shown.room == selected, style);
  // Labels last, so that no box hides one.
  if (style.vnums && style.details) {
    painter.setFont(map_font(kLabelPixels));
    for (const SceneLink& link : scene.links)
      if (!link.label.empty()) paint_label(painter, link, style);
  }
  painter.restore();
}

void paint_level_fitted(QPainter& painter, const AreaLayout& layout, int level, const QRectF& target,
                        const AreaMapStyle& style, double max_zoom) {
  painter.save();
  // An invalid background leaves the target unfilled.
  if (style.background.isValid()) painter.fillRect(target, style.background);
  if (layout.empty()) {
    painter.setPen(style.line);
    painter.drawText(target, Qt::AlignCenter, empty_map_text());
    painter.restore();
    return;
  }
  const MapRect extent = level_extent(layout, level);
  // Example: a 600x400 target and a 1200x400 level with max_zoom 1 give zoom 0.5. The translations
  // then put the level's centre on the target's centre.
  const double zoom = std::min({max_zoom, target.width() / extent.width(), target.height() / extent.height()});
  painter.translate(target.center());
  painter.scale(zoom, zoom);
  painter.translate(-(extent.left + extent.right) / 2, -(extent.top + extent.bottom) / 2);
  // Draws the whole level, not cut to a visible part, with no room selected.
  paint_map_scene(painter, layout, map_scene(layout, level), style, -1);
  painter.restore();
}

QString empty_map_text() { return QStringLiteral("This area has no rooms."); }

}  // namespace brg::app
