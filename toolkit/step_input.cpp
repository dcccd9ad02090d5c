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

}  // namespace

StepInput waitStepInput(const EventHooks& hooks)
{
    if (hooks.steer != nullptr) showPointerShape(hooks.steer);
    for (;;) {
        InputEvent ev = waitEvent(hooks);
        StepInput in;
        if (keystrokeOf(ev, &in.key)) return in;
        if (hooks.steer != nullptr && pointerInput(*hooks.steer, ev, &in)) return in;
    }
}

void showPointerShape(const PointerSteer* steer)
{
    int x = 0, y = 0;
    bool over = steer != nullptr && lastPointerPosition(&x, &y) && overArea(*steer, x, y);
    backendSetPointerShape(over ? PointerShape::Crosshair : PointerShape::Arrow);
}

}  // namespace qxl
