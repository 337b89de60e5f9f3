#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include "core/map/map_scene.h"

class QPainter;
class QPalette;

namespace brg::app {

// Colours and detail of an area map drawing. The boxes always carry their
// sector's light fill with dark ink, so they read on any window theme; the
// lines and labels between them take the window's text colour on screen.
struct AreaMapStyle {
  QColor background;  // none when invalid
  QColor line;
  QColor error;
  QColor highlight;
  bool vnums = true;
  bool names = true;
  // Far out, a box is a few pixels: plain fills, no marks, no smoothing,
  // so that a whole large area still pans and zooms at once.
  bool details = true;
  // Screen pens keep their width in pixels at any zoom; paper pens are in
  // map units, so they scale with the picture.
  bool cosmetic = true;
};

// The style for the screen at a zoom (pixels per map unit): texts only
// where they can be read.
AreaMapStyle screen_map_style(const QPalette& palette, double zoom);
// Ink on white, every text: printing and picture export.
AreaMapStyle paper_map_style();

// Draws a scene; the painter already maps map units to its device.
// `selected` is the index of the selected room, or -1.
void paint_map_scene(QPainter& painter, const AreaLayout& layout, const MapScene& scene, const AreaMapStyle& style,
                     int selected);

// Draws a whole level scaled to fit a rectangle of the device, centred
// (no larger than `max_zoom`); an empty area gets its short text instead.
void paint_level_fitted(QPainter& painter, const AreaLayout& layout, int level, const QRectF& target,
                        const AreaMapStyle& style, double max_zoom);

// What an area without rooms shows.
QString empty_map_text();

}  // namespace brg::app
