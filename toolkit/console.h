// The text console: the start-up failure output and its key wait.  Input in
// the window comes as events (event_wait.h).
#pragma once

namespace qxl {

// Console text output, used only when graphics cannot start.
int cprintf(const char* format, ...);

// Waits for one key on the text console when standard input is a terminal;
// returns at once otherwise (no terminal, nobody to press a key).
void consoleWaitKey();

}  // namespace qxl
