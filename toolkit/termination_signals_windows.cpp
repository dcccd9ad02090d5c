// Ctrl+C, Ctrl+Break and the console's close, log-off and shut-down as
// requests to end, on Windows (termination_signals.h).  The system runs the
// console control handler on a thread of its own, which records the request
// and calls the wake function, as the POSIX watcher thread does.  A closed
// console ends the process as soon as the handler returns, so the handler
// for those waits (up to the few seconds Windows grants) for the program to
// end by itself, having kept the work.
#include "toolkit/termination_signals.h"

#include <windows.h>

#include <atomic>
#include <csignal>

namespace qxl {

namespace {

// Windows has no SIGHUP; a closed console counts as SIGTERM.
std::atomic<int> received{0};
std::atomic<void (*)()> wakeFunction{nullptr};

// How long a closed console's handler waits for the program's own end:
// Windows ends the process after about five seconds in any case.
constexpr DWORD CLOSE_WAIT_MS = 4500;

BOOL WINAPI onControl(DWORD event)
{
    const int signo = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? SIGINT : SIGTERM;
    int none = 0;
    if (received.compare_exchange_strong(none, signo)) {
        if (void (*wake)() = wakeFunction.load()) wake();
    }
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        Sleep(CLOSE_WAIT_MS);
    return TRUE;
}

}  // namespace

bool installTerminationSignals(std::string* error)
{
    if (SetConsoleCtrlHandler(onControl, TRUE)) return true;
    if (error != nullptr) *error = "cannot install the console control handler (error " +
                                   std::to_string(GetLastError()) + ")";
    return false;
}

int terminationSignal()
{
    return received.load();
}

bool terminationRequested()
{
    return received.load() != 0;
}

void setTerminationWake(void (*wake)())
{
    wakeFunction.store(wake);
}

}  // namespace qxl
