#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace brg::app {

// The program's pictures are SVG files compiled into the resources under
// ":/pictures/<kind>/<name>.svg". They are rendered at the size asked for
// and the screen's pixel ratio, so they stay sharp on any display.

// The picture at `path` (for example "sector/inside"), `size` device-
// independent pixels square; a null pixmap when there is no such picture.
QPixmap picture(const QString& path, int size, qreal pixel_ratio = 0);

// The same picture as an icon that renders itself at whatever size a
// widget asks for.
QIcon picture_icon(const QString& path);

}  // namespace brg::app
