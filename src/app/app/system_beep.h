#pragma once

namespace brg::app {

// The system beep, counted so that tests can see it sounded.
void system_beep();
int beeps_sounded();

}  // namespace brg::app
