/*
 * Renders SVG resources into pixmaps at a requested size and pixel ratio, and gathers several such
 * renderings into one icon.
 */
#include "app/app/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace brg::app {
namespace {

QString resource_path(const QString& path) { return QStringLiteral(":/pictures/") + path + QStringLiteral(".svg"); }

}  // namespace

QPixmap picture(const QString& path, int size, qreal pixel_ratio) {
  QSvgRenderer renderer(resource_path(path));
  if (!renderer.isValid() || size <= 0) return {};
  // A ratio of zero or less means the application's ratio, or 1 when no application object exists.
  if (pixel_ratio <= 0) pixel_ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  // For example, 24 pixels at ratio 1.5 give a 36-pixel bitmap that still reports 24 through its
  // device pixel ratio.
  const int device_size = qRound(size * pixel_ratio);
  QPixmap pixmap(device_size, device_size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  pixmap.setDevicePixelRatio(pixel_ratio);
  return pixmap;
}

QIcon picture_icon(const QString& path) {
  // Rendered here at the usual sizes and at twice them, so no icon-engine
  // plug-in is needed.
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) {
    for (qreal ratio : {1.0, 2.0}) {
      const QPixmap pixmap = picture(path, size, ratio);
      if (pixmap.isNull()) return {};
      icon.addPixmap(pixmap);
    }
  }
  return icon;
}

}  // namespace brg::app
