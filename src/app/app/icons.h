#pragma once

#include <QIcon>
#include <QString>

namespace brg::app {

// The program's own small icon set, drawn in code so that it scales to any
// screen: one per toolbar command, one per kind of view, and the program's.
QIcon command_icon(int command);
QIcon view_icon(const QString& view_name);
QIcon program_icon();

}  // namespace brg::app
