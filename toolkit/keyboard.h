// The console keyboard: getch and the start-up failure output.
#pragma once

// Key codes as getch delivers them.
enum : int {
    KEY_BACKSPACE = 8,
    KEY_ENTER = 13,
    KEY_ESC = 27,
    KEY_SPACE = 32,
    KEY_EXTENDED = 0,  // an extended key: the next getch gives its scan code
    SCAN_UP = 72,
    SCAN_LEFT = 75,
    SCAN_RIGHT = 77,
    SCAN_DOWN = 80,
};

// Waits for one key and returns it without echo; an extended key returns 0
// and the following call its scan code.  A close request from the window is
// handed to the close handler and is not returned.
int getch();

// Called when the user asks to close the window while the program waits for a
// key.  It may end the program; when it returns, getch waits on.
void setCloseHandler(void (*handler)());

// Called when a termination signal (termination_signals.h) was received
// while the program waits for a key, with the signal's number.  It should
// keep what must be kept; the program then ends with status 128 + signo
// whether or not the handler returns.  Null: it just ends.
void setTerminationHandler(void (*handler)(int));

// Console text output, used only when graphics cannot start.
int cprintf(const char* format, ...);

// Waits for one key on the text console when standard input is a terminal;
// returns at once otherwise (no terminal, nobody to press a key).
void consoleWaitKey();
