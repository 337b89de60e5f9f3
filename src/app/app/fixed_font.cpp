#include "app/app/fixed_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace brg::app {

QFont make_fixed_font(int x_font, int y_font) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // "Courier New" where it exists; otherwise the nearest monospace family.
  font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                    QStringLiteral("DejaVu Sans Mono"), font.family()});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setWeight(QFont::Normal);
  if (y_font < 0) font.setPixelSize(-y_font);
  if (x_font < 0) {
    // Qt has no character width of its own: stretch the font until its
    // average character is as wide as asked.
    qreal natural = QFontMetricsF(font).averageCharWidth();
    if (natural > 0) font.setStretch(qBound(1, qRound(100.0 * -x_font / natural), 4000));
  }
  return font;
}

}  // namespace brg::app
