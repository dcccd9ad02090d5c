// The one place the program waits for input: the menu, the prompts and the
// record list all read their events through waitEvent.  What happens on a
// close request is the caller's to say, through the hooks it passes.
#pragma once

#include <functional>

#include "toolkit/input_event.h"
#include "toolkit/pointer_steer.h"
#include "toolkit/step_view.h"

namespace qxl {

struct TypedNumber;

// What a wait does with events that are not its own to answer.
struct EventHooks {
    // Runs when the window asks to close, before the Close event is returned.
    // It may end the program.  Empty: the request is only returned.
    std::function<void()> onClose;
    // How the step prompts take the pointer (not owned; it must outlive the
    // prompt).  Null: they pass every pointer event over.  The other waits
    // never look at it.
    const PointerSteer* steer = nullptr;
    // Events that end the prompt waiting for them (the first course-size
    // question's file shortcuts): waitKeystroke returns KEY_LEFT_PROMPT for
    // one it takes.  Empty: none.
    std::function<bool(const InputEvent&)> leave = nullptr;
    // Where the step prompts that change a length or an angle open a typed
    // field on a digit (typed_number.h; not owned, it must outlive the
    // prompt).  Null: digits are passed over as ever.
    const TypedNumber* typed = nullptr;
    // The view under a step that its owner pans and zooms while the step
    // runs (step_view.h; not owned, it must outlive the prompt).  The step
    // prompts hand it the events they do not take and return as after a
    // step when it moved, so that the caller reads its steer's grid again
    // and redraws.  Null: nothing moves under a step.
    const StepView* view = nullptr;
};

// The keystroke of an event hooks.leave took; the entry field getInt ends
// on it, the other prompts pass it over.
constexpr int KEY_LEFT_PROMPT = -1;

// Shows the raster, blocks until the backend has the next event and returns
// it; a Close event first goes to hooks.onClose.  A termination signal
// (termination_signals.h) received before or during the wait goes to the
// termination handler instead, and the program ends with 128 + its number:
// every wait acts on it, whatever hooks it was given.
InputEvent waitEvent(const EventHooks& hooks);

// The function a termination signal runs in the wait, with the signal's
// number: it keeps what must be kept.  The program ends after it whether or
// not it returns.  Empty (the default): the program just ends.
void setTerminationHandler(std::function<void(int)> handler);

// The raster position of the last pointer or wheel event any wait has
// returned; false (and *x, *y untouched) before the first one.
bool lastPointerPosition(int* x, int* y);

// Waits (through waitEvent) until an event is a keystroke the prompts know
// (keystrokeOf) or one hooks.leave takes (KEY_LEFT_PROMPT) and returns it;
// every other event is passed over.
Keystroke waitKeystroke(const EventHooks& hooks);

}  // namespace qxl
