/*
 * Draws the program's icons with QPainter at several pixel sizes, in place of loading image files.
 * Each paint_ function draws on a shared 32-unit grid with the outline pen that make_icon sets up.
 * They build on helper shapes: page, text lines, badge, magnifier and window frame. The helpers
 * that change the pen wrap that change in save and restore, while the brush set by page or
 * window_frame carries over to whatever is drawn next. command_icon maps a command id to its
 * painter and view_icon maps a view name to one; both build a fresh QIcon on every call.
 */
#include "app/app/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "app/app/commands.h"
#include "app/app/pictures.h"

namespace brg::app {
namespace {

// Every icon is drawn on a 32 by 32 grid and scaled; one palette keeps the
// set consistent.
const QColor kOutline(0x3a, 0x3f, 0x44);
const QColor kPaper(0xfb, 0xfb, 0xf6);
const QColor kBlue(0x3b, 0x78, 0xc2);
const QColor kGreen(0x3c, 0x9a, 0x4a);
const QColor kGold(0xe8, 0xb3, 0x2e);
const QColor kBrown(0xa8, 0x6b, 0x32);
const QColor kRed(0xc8, 0x3c, 0x32);
const QColor kGrey(0x9a, 0xa3, 0xab);

using Painter = std::function<void(QPainter&)>;

// Draws the same picture once per size so that QIcon can pick the closest pixmap. The transparent
// fill gives each pixmap a clear background, since a new QPixmap's contents are undefined.
QIcon make_icon(const Painter& paint) {
  QIcon icon;
  for (int size : {16, 20, 24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The grid is scaled to the pixmap. At 16 px the factor is 0.5, so the 1.6-unit outline comes
    // out 0.8 px wide; at 64 px it is 3.2 px.
    p.scale(size / 32.0, size / 32.0);
    // The default pen for every painter that does not set its own.
    p.setPen(QPen(kOutline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paint(p);
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// A sheet whose top-right corner is cut off by fold units, plus two lines that draw the folded
// flap. The brush is left as kPaper.
void page(QPainter& p, QRectF r) {
  QPainterPath path;
  const qreal fold = 7;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - fold, r.top());
  path.lineTo(r.right(), r.top() + fold);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setBrush(kPaper);
  p.drawPath(path);
  p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
  p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void text_lines(QPainter& p, QRectF r, int count) {
  p.save();
  p.setPen(QPen(kGrey, 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < count; ++i) {
    qreal y = r.top() + i * 3.5;
    p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (i % 2) * 3, y));
  }
  p.restore();
}

// The plus sign's arms reach 0.55 of the radius from the centre, which keeps them inside the disc.
void plus_badge(QPainter& p, QPointF centre, qreal radius) {
  p.save();
  p.setBrush(kGreen);
  p.setPen(QPen(kGreen.darker(140), 1.2));
  p.drawEllipse(centre, radius, radius);
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre - QPointF(radius * 0.55, 0), centre + QPointF(radius * 0.55, 0));
  p.drawLine(centre - QPointF(0, radius * 0.55), centre + QPointF(0, radius * 0.55));
  p.restore();
}

// The handle starts 0.72 radius along each axis, about 1.02 radius away along the diagonal, so it
// begins at the rim. It is drawn before the lens so the lens's fill covers its inner end.
void magnifier(QPainter& p, QPointF centre, qreal radius) {
  p.save();
  p.setPen(QPen(kOutline, 3.2, Qt::SolidLine, Qt::RoundCap));
  QPointF handle = centre + QPointF(radius * 0.72, radius * 0.72);
  p.drawLine(handle, handle + QPointF(radius * 0.8, radius * 0.8));
  p.setPen(QPen(kOutline, 2.0));
  p.setBrush(QColor(0xcf, 0xe4, 0xf7));
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

// The title strip is inset 0.8 units on each side and is 4.5 units tall, so it stays inside the
// rounded outline.
void window_frame(QPainter& p, QRectF r, const QColor& title) {
  p.setBrush(kPaper);
  p.drawRoundedRect(r, 2, 2);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(title);
  p.drawRect(QRectF(r.left() + 0.8, r.top() + 0.8, r.width() - 1.6, 4.5));
  p.restore();
}

void paint_new(QPainter& p) {
  // The rectangles are x, y, width, height. The page spans (6,3) to (25,28), and the badge
  // overlaps its bottom-right corner.
  page(p, {6, 3, 19, 25});
  text_lines(p, {9, 12, 12, 0}, 3);
  plus_badge(p, {23, 23}, 6.5);
}

// The darker back panel is drawn first so the front flap, slanted to the right, overlaps it.
void paint_open(QPainter& p) {
  p.setBrush(kGold.darker(115));
  QPainterPath back;
  back.moveTo(3, 8);
  back.lineTo(11, 8);
  back.lineTo(14, 11);
  back.lineTo(26, 11);
  back.lineTo(26, 26);
  back.lineTo(3, 26);
  back.closeSubpath();
  p.drawPath(back);
  p.setBrush(kGold);
  QPainterPath front;
  front.moveTo(3, 26);
  front.lineTo(8, 15);
  front.lineTo(30, 15);
  front.lineTo(26, 26);
  front.closeSubpath();
  p.drawPath(front);
}

// The blue body has its top-right corner cut. It carries a paper shutter with a grey slot and a
// label with two text lines.
void paint_save(QPainter& p) {
  p.setBrush(kBlue);
  QPainterPath body;
  body.moveTo(4, 4);
  body.lineTo(24, 4);
  body.lineTo(28, 8);
  body.lineTo(28, 28);
  body.lineTo(4, 28);
  body.closeSubpath();
  p.drawPath(body);
  p.setBrush(kPaper);
  p.drawRect(QRectF(9, 4, 13, 9));
  p.setBrush(kGrey);
  p.drawRect(QRectF(17, 6, 3, 5));
  p.setBrush(kPaper);
  p.drawRect(QRectF(8, 17, 16, 11));
  text_lines(p, {11, 21, 10, 0}, 2);
}

// The blades are drawn first and the red rings after them. With NoBrush the rings stay hollow.
void paint_cut(QPainter& p) {
  p.setPen(QPen(kOutline, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(11, 4), QPointF(20, 20));
  p.drawLine(QPointF(21, 4), QPointF(12, 20));
  p.setPen(QPen(kRed, 2.4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(9, 24), 4.2, 4.2);
  p.drawEllipse(QPointF(23, 24), 4.2, 4.2);
}

// The second page is drawn after the first, so it lies in front and hides part of it.
void paint_copy(QPainter& p) {
  page(p, {4, 3, 16, 20});
  text_lines(p, {7, 10, 9, 0}, 3);
  page(p, {12, 10, 16, 20});
  text_lines(p, {15, 17, 9, 0}, 3);
}

void paint_add_view(QPainter& p) {
  window_frame(p, {3, 4, 19, 15}, kBlue.lighter(130));
  window_frame(p, {9, 11, 19, 15}, kBlue);
  plus_badge(p, {24.5, 24.5}, 6);
}

void paint_find(QPainter& p) { magnifier(p, {13, 13}, 8.5); }

// The arrow's shaft runs from x 18 to 29 at y 27, and both head strokes meet at the tip (29,27).
void paint_find_next(QPainter& p) {
  magnifier(p, {12, 12}, 7);
  p.setPen(QPen(kGreen, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(18, 27), QPointF(29, 27));
  p.drawLine(QPointF(25, 23), QPointF(29, 27));
  p.drawLine(QPointF(25, 31), QPointF(29, 27));
}

// A list with a line being added to it.
void paint_add(QPainter& p) {
  p.setBrush(kPaper);
  // Three rows sit 7 units apart, at y 4, 11 and 18. The badge covers the lower-right corner of
  // the last row.
  for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(3, 4 + i * 7, 20, 5), 1.5, 1.5);
  plus_badge(p, {23, 23}, 7.5);
}

void paint_printer(QPainter& p) {
  p.setBrush(kPaper);
  p.drawRect(QRectF(9, 3, 14, 10));
  p.setBrush(kGrey.lighter(115));
  p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
  p.setBrush(kPaper);
  p.drawRect(QRectF(9, 19, 14, 10));
  text_lines(p, {11.5, 23, 9, 0}, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  // The small green dot sits on the printer body, to the right of the paper.
  p.drawEllipse(QPointF(25, 16), 1.4, 1.4);
}

void paint_preview(QPainter& p) {
  page(p, {4, 3, 18, 25});
  text_lines(p, {7, 10, 11, 0}, 4);
  magnifier(p, {19, 19}, 6);
}

void paint_help(QPainter& p) {
  p.setBrush(kBlue);
  p.setPen(QPen(kBlue.darker(140), 1.4));
  p.drawEllipse(QPointF(16, 16), 13, 13);
  // If the family is missing, Qt's font matching substitutes another. The pixel size is in grid
  // units, so the glyph scales with the painter.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(20);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(3, 3, 26, 27), Qt::AlignCenter, QStringLiteral("?"));
}

// Four wall strokes, with a gap in the bottom wall from x 12 to 20. The brown stroke from (12,27)
// is the open door.
void paint_room(QPainter& p) {
  p.setBrush(QColor(0xe9, 0xdc, 0xc4));
  p.drawRect(QRectF(5, 5, 22, 22));
  p.setPen(QPen(kOutline, 3.0, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(QPointF(5, 5), QPointF(27, 5));
  p.drawLine(QPointF(27, 5), QPointF(27, 27));
  p.drawLine(QPointF(5, 27), QPointF(12, 27));
  p.drawLine(QPointF(20, 27), QPointF(27, 27));
  p.drawLine(QPointF(5, 5), QPointF(5, 27));
  p.setPen(QPen(kBrown, 2.0));
  p.drawLine(QPointF(12, 27), QPointF(17, 23));
}

void paint_object(QPainter& p) {
  p.setBrush(kBrown);
  p.drawRoundedRect(QRectF(4, 13, 24, 14), 1.5, 1.5);
  p.setBrush(kBrown.lighter(120));
  QPainterPath lid;
  lid.moveTo(4, 13);
  lid.cubicTo(4, 5, 28, 5, 28, 13);
  lid.closeSubpath();
  p.drawPath(lid);
  p.setBrush(kGold);
  p.drawRect(QRectF(13.5, 11, 5, 6));
}

void paint_mobile(QPainter& p) {
  p.setBrush(kGreen.lighter(125));
  QPainterPath body;
  body.moveTo(5, 29);
  body.cubicTo(5, 17, 27, 17, 27, 29);
  body.closeSubpath();
  p.drawPath(body);
  p.setBrush(QColor(0xf1, 0xc9, 0x9d));
  p.drawEllipse(QPointF(16, 11), 6.5, 6.5);
}

void paint_resets(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGreen, 3.0, Qt::SolidLine, Qt::RoundCap));
  // drawArc takes angles in sixteenths of a degree. The first arc starts at 30° and runs 150°; the
  // second covers the opposite half. The two arrowheads sit at the gaps between them.
  p.drawArc(QRectF(5, 5, 22, 22), 30 * 16, 150 * 16);
  p.drawArc(QRectF(5, 5, 22, 22), 210 * 16, 150 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  p.drawPolygon(QPolygonF({QPointF(26, 4), QPointF(27.5, 14), QPointF(18, 11)}));
  p.drawPolygon(QPolygonF({QPointF(6, 28), QPointF(4.5, 18), QPointF(14, 21)}));
}

void paint_helps(QPainter& p) {
  p.setBrush(kRed);
  p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
  p.setBrush(kPaper);
  p.drawRect(QRectF(9, 25, 17, 4));
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setBold(true);
  font.setPixelSize(15);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(6, 3, 20, 21), Qt::AlignCenter, QStringLiteral("?"));
}

void paint_shop(QPainter& p) {
  p.setBrush(kGold);
  // The discs are drawn from y 20 up to y 10, 5 units apart, so each higher disc covers the one
  // below. The larger disc at the right is drawn last and lies in front.
  for (int i = 0; i < 3; ++i) p.drawEllipse(QRectF(4, 20 - i * 5, 16, 7));
  p.drawEllipse(QRectF(14, 18, 15, 11));
  p.setPen(QPen(kBrown, 1.4));
  p.drawEllipse(QRectF(18, 20.5, 7, 6));
}

void paint_panel(QPainter& p) {
  p.setBrush(kPaper);
  p.drawRoundedRect(QRectF(3, 4, 26, 24), 2, 2);
  // The knob's x position on each of the three sliders, taken in order.
  const qreal knobs[] = {10, 20, 14};
  for (int i = 0; i < 3; ++i) {
    qreal y = 10 + i * 7;
    p.setPen(QPen(kGrey, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, y), QPointF(25, y));
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(knobs[i] - 2, y - 3, 4, 6), 1, 1);
  }
}

void paint_other_view(QPainter& p) {
  window_frame(p, {4, 5, 24, 22}, kGrey);
  text_lines(p, {8, 14, 16, 0}, 3);
}

}  // namespace

// Any id not listed, including 0, yields a null QIcon, which menus and toolbars show as no icon at
// all.
QIcon command_icon(int command) {
  switch (command) {
    case kCmFileNew: return make_icon(paint_new);
    case kCmFileOpen: return make_icon(paint_open);
    case kCmFileSave: return make_icon(paint_save);
    case kCmEditCut: return make_icon(paint_cut);
    case kCmEditCopy: return make_icon(paint_copy);
    case kCmAddView: return make_icon(paint_add_view);
    case kCmFind: return make_icon(paint_find);
    case kCmFindNext: return make_icon(paint_find_next);
    case kCmEditAdd: return make_icon(paint_add);
    case kCmFilePrint: return make_icon(paint_printer);
    case kCmFilePrintPreview: return make_icon(paint_preview);
    case kCmHelpContents: return make_icon(paint_help);
    default: return {};
  }
}

// The comparisons are exact and case-sensitive. Several view names share one picture, and any
// other name falls back to a generic window picture.
QIcon view_icon(const QString& view_name) {
  if (view_name == QLatin1String("Rooms") || view_name == QLatin1String("Map") || view_name == QLatin1String("Area Map"))
    return make_icon(paint_room);
  if (view_name == QLatin1String("Objects")) return make_icon(paint_object);
  if (view_name == QLatin1String("Mobiles")) return make_icon(paint_mobile);
  if (view_name == QLatin1String("Resets") || view_name == QLatin1String("Mob Resets"))
    return make_icon(paint_resets);
  if (view_name == QLatin1String("Helps")) return make_icon(paint_helps);
  if (view_name == QLatin1String("Shops")) return make_icon(paint_shop);
  if (view_name == QLatin1String("Control Panel")) return make_icon(paint_panel);
  return make_icon(paint_other_view);
}

// The program's own picture, also installed as its icon in the desktop's theme.
QIcon program_icon() { return picture_icon(QStringLiteral("app/bramblegate")); }

}  // namespace brg::app
