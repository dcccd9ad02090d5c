// The text console, for the message that graphics cannot start: waiting
// for a key on POSIX (the output is console_common.cpp).
#include "toolkit/console.h"

#include <termios.h>
#include <unistd.h>

namespace qxl {

void consoleWaitKey()
{
    if (!isatty(STDIN_FILENO)) return;
    termios saved{};
    bool raw = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (raw) {
        termios t = saved;
        // Without ICANON a read returns after one byte instead of a whole line; without ECHO the
        // key isn't printed.
        t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        t.c_cc[VMIN] = 1;
        t.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &t);
    }
    char c;
    while (::read(STDIN_FILENO, &c, 1) < 0) {
    }
    if (raw) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

}  // namespace qxl
