// Waiting for input on top of the backend.
#include "toolkit/event_wait.h"

#include <cstdlib>

#include "toolkit/backend.h"
#include "toolkit/termination_signals.h"

namespace {

void (*terminationHandler)(int) = nullptr;

// Acted on here, in the wait, where the program is between two steps of its
// work and can still keep it.
void actOnTermination()
{
    int signo = qxl::terminationSignal();
    if (signo == 0) return;
    if (terminationHandler != nullptr) terminationHandler(signo);
    std::exit(qxl::terminationStatus(signo));
}

}  // namespace

void setTerminationHandler(void (*handler)(int))
{
    terminationHandler = handler;
}

InputEvent waitEvent(const EventHooks& hooks)
{
    actOnTermination();
    InputEvent ev = backendWaitEvent();
    // The window backend ends its wait for a signal with a Close event.
    actOnTermination();
    if (ev.kind == InputKind::Close && hooks.onClose) hooks.onClose();
    return ev;
}

Keystroke waitKeystroke(const EventHooks& hooks)
{
    for (;;) {
        Keystroke k{};
        if (keystrokeOf(waitEvent(hooks), &k)) return k;
    }
}
