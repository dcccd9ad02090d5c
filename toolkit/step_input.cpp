// The step prompts' input: keystrokes, and the pointer as a PointerSteer
// lets it steer a step.
#include "toolkit/step_input.h"

#include "toolkit/backend.h"

namespace qxl {

namespace {

bool overArea(const PointerSteer& steer, int x, int y)
{
    return steer.point && rectContains(steer.area, x, y);
}

// What a pointer or wheel event means to a step, or false for nothing.
bool pointerInput(const PointerSteer& steer, const InputEvent& ev, StepInput* out)
{
    switch (ev.kind) {
    case InputKind::PointerMove:
        showPointerShape(&steer);
        if (!overArea(steer, ev.x, ev.y)) return false;
        out->kind = StepInputKind::Point;
        out->unit = unitAt(steer.grid, ev.x, ev.y);
        return true;
    case InputKind::PointerPress:
        if (!steer.clicks) return false;
        if (ev.button == PointerButton::Left) {
            out->kind = StepInputKind::Key;
            out->key = {KEY_ENTER, 0};
            out->atUnit = overArea(steer, ev.x, ev.y);
            if (out->atUnit) out->unit = unitAt(steer.grid, ev.x, ev.y);
            return true;
        }
        if (ev.button == PointerButton::Right) {
            out->kind = StepInputKind::Key;
            out->key = {KEY_ESC, 0};
            return true;
        }
        return false;
    case InputKind::Wheel:
        if (!steer.wheel || ev.wheel == 0) return false;
        out->kind = StepInputKind::Wheel;
        out->wheel = ev.wheel;
        out->shift = ev.shift;
        return true;
    default: return false;
    }
}

// Whether the view has the first say on `ev`: the wheel with Ctrl zooms it
// and a left press with Space held pans it, also where the step reads the
// wheel or clicks.
bool viewFirst(const InputEvent& ev)
{
    return (ev.kind == InputKind::Wheel && ev.ctrl) ||
           (ev.kind == InputKind::PointerPress && ev.button == PointerButton::Left && ev.space);
}

// `ev` offered to the view; true (with *out a View) when it moved.  The unit
// under the pointer is read on the view's grid as it is now, so that a
// point following the pointer lands where the pointer shows.
bool viewInput(const EventHooks& hooks, const InputEvent& ev, StepInput* out)
{
    if (hooks.view == nullptr || !hooks.view->take || !hooks.view->take(ev)) return false;
    out->kind = StepInputKind::View;
    int x = 0, y = 0;
    out->atUnit = hooks.steer != nullptr && hooks.view->grid && lastPointerPosition(&x, &y) &&
                  overArea(*hooks.steer, x, y);
    if (out->atUnit) out->unit = unitAt(hooks.view->grid(), x, y);
    return true;
}

}  // namespace

StepInput waitStepInput(const EventHooks& hooks)
{
    if (hooks.steer != nullptr) showPointerShape(hooks.steer);
    for (;;) {
        InputEvent ev = waitEvent(hooks);
        StepInput in;
        if (keystrokeOf(ev, &in.key)) return in;
        if (viewFirst(ev) && viewInput(hooks, ev, &in)) return in;
        if (hooks.steer != nullptr && pointerInput(*hooks.steer, ev, &in)) return in;
        if (!viewFirst(ev) && viewInput(hooks, ev, &in)) return in;
    }
}

void showPointerShape(const PointerSteer* steer)
{
    int x = 0, y = 0;
    bool over = steer != nullptr && lastPointerPosition(&x, &y) && overArea(*steer, x, y);
    backendSetPointerShape(over ? PointerShape::Crosshair : PointerShape::Arrow);
}

}  // namespace qxl
