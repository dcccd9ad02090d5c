// Waiting for input on top of the backend.
#include "toolkit/event_wait.h"

#include <cstdlib>
#include <utility>

#include "toolkit/backend.h"
#include "toolkit/termination_signals.h"

namespace qxl {

namespace {

bool pointerSeen = false;
int pointerX = 0, pointerY = 0;

bool carriesPointer(InputKind kind)
{
    return kind == InputKind::PointerMove || kind == InputKind::PointerPress ||
           kind == InputKind::PointerRelease || kind == InputKind::Wheel;
}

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
    // Remembered so that a prompt starting with the pointer at rest can give
    // it the right shape before it moves.
    if (carriesPointer(ev.kind)) {
        pointerSeen = true;
        pointerX = ev.x;
        pointerY = ev.y;
    }
    // The window backend ends its wait for a signal with a Close event.
    actOnTermination();
    if (ev.kind == InputKind::Close && hooks.onClose) hooks.onClose();
    return ev;
}

bool lastPointerPosition(int* x, int* y)
{
    if (!pointerSeen) return false;
    *x = pointerX;
    *y = pointerY;
    return true;
}

Keystroke waitKeystroke(const EventHooks& hooks)
{
    for (;;) {
        Keystroke k{};
        InputEvent ev = waitEvent(hooks);
        if (hooks.leave && hooks.leave(ev)) return Keystroke{KEY_LEFT_PROMPT, 0};
        if (keystrokeOf(ev, &k)) return k;
    }
}

}  // namespace qxl
