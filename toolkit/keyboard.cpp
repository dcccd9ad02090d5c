// getch on top of the backend's key events.
#include "toolkit/keyboard.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

#include "toolkit/backend.h"
#include "toolkit/termination_signals.h"

namespace {
int pendingScan = -1;  // scan code owed to the next getch after a 0
void (*closeHandler)() = nullptr;
void (*terminationHandler)(int) = nullptr;

// A termination signal is acted on here, in the wait, where the program can
// still keep its work: the handler does that and ends the program.
void actOnTermination()
{
    int signo = qxl::terminationSignal();
    if (signo == 0) return;
    if (terminationHandler != nullptr) terminationHandler(signo);
    std::exit(qxl::terminationStatus(signo));
}

}  // namespace

int getch()
{
    if (pendingScan >= 0) {
        int scan = pendingScan;
        pendingScan = -1;
        return scan;
    }
    for (;;) {
        actOnTermination();
        KeyEvent key = backendWaitKey();
        actOnTermination();
        if (key.close) {
            if (closeHandler != nullptr) closeHandler();
            continue;
        }
        if (key.code == 0) pendingScan = key.scan;
        return key.code;
    }
}

void setCloseHandler(void (*handler)())
{
    closeHandler = handler;
}

void setTerminationHandler(void (*handler)(int))
{
    terminationHandler = handler;
}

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
