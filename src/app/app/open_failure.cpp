/*
 * Checks whether a path names a readable file, and builds the message for a file that cannot be
 * opened.
 */
#include "app/app/open_failure.h"

#include <QFile>
#include <QFileInfo>

namespace brg::app {

bool can_open_for_reading(const QString& path) {
  const QFileInfo info(path);
  return !path.isEmpty() && info.isFile() && info.isReadable();
}

QString open_failure_text(const QString& path) {
  if (path.trimmed().isEmpty()) return QStringLiteral("Cannot open the file: no file name was given.");
  QString reason;
  if (QFileInfo(path).isDir()) {
    reason = QStringLiteral("It is a folder, not a file.");
  } else {
    // The system's own words, as the attempt to read it gives them.
    QFile file(path);
    // A path that opens although it is not a folder gets a fixed reason, because there is no
    // system error to quote.
    reason = file.open(QIODevice::ReadOnly) ? QStringLiteral("It is not a regular file.") : file.errorString();
  }
  return QStringLiteral("Cannot open the file\n%1\n\n%2").arg(path, reason);
}

}  // namespace brg::app
