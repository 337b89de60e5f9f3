/*
 * Sounds the Qt beep and counts each one for beeps_sounded.
 */
#include "app/app/system_beep.h"

#include <QApplication>

namespace brg::app {
namespace {
int beep_count = 0;
}

void system_beep() {
  ++beep_count;
  QApplication::beep();
}

int beeps_sounded() { return beep_count; }

}  // namespace brg::app
