// SIGTERM, SIGINT and SIGHUP as requests to end: the handler only records
// the signal, and the program's wait for input acts on it at a point where
// it can still keep the user's work.
//
// The signals are blocked in every thread but one watcher thread, which
// sleeps in sigsuspend and so is the only place a handler runs.  When a
// signal has been recorded the watcher calls the wake function the window
// backend registered, so that a wait blocked in the window system returns
// (a signal does not interrupt it).  Idle, nothing wakes up.
#pragma once

#include <string>

namespace qxl {

// Blocks the three signals in the calling thread (and so in every thread it
// starts later), installs their handlers and starts the watcher.  A signal
// that is ignored when this runs (nohup, a background job's SIGINT) stays
// ignored.  Call once,
// first thing in main, before any other thread exists.  Returns false with
// the reason in *error when something could not be set up; the signals then
// keep their default action (they end the program at once).
bool installTerminationSignals(std::string* error = nullptr);

// The first termination signal received, or 0 while there was none.
int terminationSignal();

// Whether a termination signal was received: the question a blocking call
// of the program asks while it waits (a write into a FIFO without a reader),
// so that the signal ends the wait as it ends a wait for input.
bool terminationRequested();

// Sets the function the watcher calls once after a signal was recorded; it
// runs on the watcher thread, so it must be safe there (pushing an event to
// the window system's queue is).  Null: nothing is called.  A signal that
// came before a wake function was set is seen by the next wait, which
// checks terminationSignal() before it blocks.
void setTerminationWake(void (*wake)());

// The exit status of a program ended by signal `signo`: 128 + signo, as a
// shell reports a process the signal killed.
constexpr int terminationStatus(int signo)
{
    return 128 + signo;
}

}  // namespace qxl
