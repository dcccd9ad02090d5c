// Waiting for input on top of the backend.
#include "toolkit/event_wait.h"

#include "toolkit/backend.h"

namespace qxl {

namespace {

bool pointerSeen = false;
int pointerX = 0, pointerY = 0;

bool carriesPointer(InputKind kind)
{
    return kind == InputKind::PointerMove || kind == InputKind::PointerPress ||
           kind == InputKind::PointerRelease || kind == InputKind::Wheel;
}

}  // namespace

InputEvent waitEvent(const EventHooks& hooks)
{
    InputEvent ev = backendWaitEvent();
    // Remembered so that a prompt starting with the pointer at rest can give
    // it the right shape before it moves.
    if (carriesPointer(ev.kind)) {
        pointerSeen = true;
        pointerX = ev.x;
        pointerY = ev.y;
    }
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
        if (keystrokeOf(waitEvent(hooks), &k)) return k;
    }
}

}  // namespace qxl
