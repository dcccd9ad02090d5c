// Waiting for input on top of the backend.
#include "toolkit/event_wait.h"

#include "toolkit/backend.h"

namespace qxl {

InputEvent waitEvent(const EventHooks& hooks)
{
    InputEvent ev = backendWaitEvent();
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
