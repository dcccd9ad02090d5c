// A view that may move while a step runs: the picture a point step's
// pointer is mapped onto (PointerSteer::grid), which its owner pans and
// zooms with the events the step has no use for, and which follows a point
// that leaves it.  A caller hands it to the step prompts through
// EventHooks::view; without one nothing moves under a step, as before.
#pragma once

#include <functional>

#include "toolkit/input_event.h"
#include "toolkit/pointer_steer.h"

namespace qxl {

struct StepView {
    // Takes an event a step prompt does not take itself (a wheel step where
    // the step has no wheel, one with Ctrl, a middle press, a left press with
    // Space held, Ctrl with '+', '=', '-' or '0') and returns whether it was
    // the view's and the view moved.  It may wait for more events itself (a
    // drag runs to its release).
    std::function<bool(const InputEvent&)> take;
    // Moves the view, where needed, so that `unit` of its grid, once wholly
    // out of sight, is in sight again; returns whether the view moved.
    std::function<bool(const UnitPoint& unit)> reveal;
    // The grid the view shows its units on now.
    std::function<UnitGrid()> grid;
};

}  // namespace qxl
