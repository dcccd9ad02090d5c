// Waiting for input on top of the backend.
#include "toolkit/event_wait.h"

#include <cstdlib>
#include <utility>

#include "toolkit/backend.h"
#include "toolkit/termination_signals.h"

namespace qxl {

namespace {

std::function<void(int)>& terminationHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

// Acted on here, in the wait, where the program is between two steps of its
// work and can still keep it.
void actOnTermination()
{
    int signo = terminationSignal();
    if (signo == 0) return;
    if (terminationHandler()) terminationHandler()(signo);
    std::exit(terminationStatus(signo));
}

}  // namespace

void setTerminationHandler(std::function<void(int)> handler)
{
    terminationHandler() = std::move(handler);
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

}  // namespace qxl
