#pragma once

#include <QString>

namespace brg::app {

// Why a file cannot be opened for reading, for the message that refuses
// it: the file's name and the system's reason ("No such file or
// directory"), or that no name was given.
QString open_failure_text(const QString& path);

// Whether the path names a file that can be read.
bool can_open_for_reading(const QString& path);

}  // namespace brg::app
