// The signal handlers, the watcher thread and the wake hook.
#include "toolkit/termination_signals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <pthread.h>

namespace qxl {

namespace {

constexpr int SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t received = 0;
std::atomic<void (*)()> wakeFunction{nullptr};

extern "C" void recordSignal(int signo)
{
    if (received == 0) received = signo;
}

// The only thread with the signals unblocked, and only inside sigsuspend:
// the handler can never run in the middle of the editor's own work.
void* watch(void*)
{
    sigset_t open;
    sigemptyset(&open);
    while (received == 0) sigsuspend(&open);
    if (void (*wake)() = wakeFunction.load()) wake();
    // Further signals only find the request already made.
    for (;;) sigsuspend(&open);
    return nullptr;
}

bool fail(std::string* error, const char* what, int code)
{
    if (error != nullptr) *error = std::string(what) + ": " + std::strerror(code);
    return false;
}

}  // namespace

bool installTerminationSignals(std::string* error)
{
    sigset_t set;
    sigemptyset(&set);
    for (int signo : SIGNALS) sigaddset(&set, signo);
    sigset_t previous;
    if (int code = pthread_sigmask(SIG_BLOCK, &set, &previous); code != 0)
        return fail(error, "cannot block the termination signals", code);
    struct sigaction action {};
    action.sa_handler = recordSignal;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signo : SIGNALS) {
        // A signal ignored from the start (nohup, a background job's SIGINT)
        // stays ignored, as the one who started us asked.
        struct sigaction current {};
        if (sigaction(signo, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        if (sigaction(signo, &action, nullptr) != 0) {
            int code = errno;
            pthread_sigmask(SIG_SETMASK, &previous, nullptr);
            return fail(error, "cannot install a signal handler", code);
        }
    }
    pthread_t watcher;
    if (int code = pthread_create(&watcher, nullptr, watch, nullptr); code != 0) {
        // Without the watcher nobody would take the signals: give them their
        // default action back rather than lose them.
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        for (int signo : SIGNALS) sigaction(signo, &fallback, nullptr);
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return fail(error, "cannot start the signal watcher", code);
    }
    pthread_detach(watcher);
    return true;
}

int terminationSignal()
{
    return received;
}

bool terminationRequested()
{
    return received != 0;
}

void setTerminationWake(void (*wake)())
{
    wakeFunction.store(wake);
}

}  // namespace qxl
