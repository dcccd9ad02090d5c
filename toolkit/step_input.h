// What a step prompt reads: keystrokes, and with a PointerSteer in the
// caller's hooks also the pointer: clicks that stand for Enter and Esc, wheel
// steps, and the unit under the pointer while a point follows it; with a
// StepView there also the events that moved the view under the step.
#pragma once

#include "toolkit/event_wait.h"
#include "toolkit/input_event.h"
#include "toolkit/pointer_steer.h"

namespace qxl {

enum class StepInputKind {
    Key,    // a keystroke, typed or a click standing for one
    Point,  // the pointer moved onto another spot of the steer's area
    Wheel,  // wheel steps
    View,   // the caller's view (EventHooks::view) took an event and moved
};

struct StepInput {
    StepInputKind kind = StepInputKind::Key;
    Keystroke key{};       // Key: Enter for a left click, Esc for a right one
    bool atUnit = false;   // Key: a left click over the area; `unit` is under it
    // Point, Key with atUnit, View with atUnit (the pointer is over the
    // steer's area where a point follows it): the grid unit there, View's on
    // the view's new grid.
    UnitPoint unit{0, 0};
    int wheel = 0;         // Wheel: steps, positive away from the user
    bool shift = false;    // Wheel: Shift was held
};

// Waits through waitEvent until an event means something to a step prompt and
// returns it.  Without hooks.steer that is a keystroke only (keystrokeOf).
// With it: clicks as steer->clicks says, wheel steps as steer->wheel says,
// and, with steer->point, every pointer move over steer->area (Point; the
// prompt skips one that leaves its point where it is).  With hooks.view,
// every event the step does not take goes to the view, and one it took
// and moved for is a View; a wheel step with Ctrl and a left press with
// Space held go to the view first (they zoom and pan it), and to the step
// only when the view does not take them.  The pointer's shape follows
// (showPointerShape) before the first wait and after every move.
StepInput waitStepInput(const EventHooks& hooks);

// Sets the pointer's shape for where it was last seen: a crosshair over the
// area where `steer` lets a point follow it, an arrow anywhere else and when
// `steer` is null (as a step ends).
void showPointerShape(const PointerSteer* steer);

}  // namespace qxl
