#pragma once

#include <QString>
#include <string>

namespace brg::app {

// Area files are 8-bit text of no fixed code page; Latin-1 keeps every
// byte as one character both ways.
inline QString to_qt(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }
inline std::string from_qt(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace brg::app
