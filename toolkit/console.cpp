// The text console, for the message that graphics cannot start.
#include "toolkit/console.h"

#include <cstdarg>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace qxl {

// Output is flushed after each call, so it appears without waiting for a newline; the key wait
// borrows the terminal's settings and puts them back.
int cprintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vfprintf(stdout, format, args);
    va_end(args);
    std::fflush(stdout);
    return n;
}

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
