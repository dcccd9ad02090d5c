// The element list's selection under the keys and the pointer.
#include "editor/commands/list_input.h"

#include "editor/views/element_list.h"

namespace qxl {

namespace {

// Turns one input event into a move of the list's selection: keystrokes pass through, while clicks
// and wheel turns become the keystroke or jump with the same effect. Nothing is kept between
// calls, so the caller passes the highlight and scroll position now on screen.
ListInput keyInput(int code, int scan, int steps)
{
    ListInput in;
    in.move = ListMove::Key;
    in.code = code;
    in.scan = scan;
    in.steps = steps;
    return in;
}

}  // namespace

ListInput listInputOf(const Session& s, const InputEvent& ev, int entry, int first, int count, int firstShown)
{
    Keystroke k{};
    if (keystrokeOf(ev, &k)) return keyInput(k.code, k.scan, 1);
    if (ev.kind == InputKind::PointerPress && ev.button == PointerButton::Right) return keyInput(KEY_ESC, 0, 1);
    if (ev.kind == InputKind::PointerPress && ev.button == PointerButton::Left) {
        int n = listElementAt(s.pBas, entry, firstShown, ev.x, ev.y);
        if (n < first || n > count) return {};
        if (n == entry) return keyInput(KEY_ENTER, 0, 1);
        ListInput in;
        in.move = ListMove::Jump;
        in.entry = n;
        return in;
    }
    if (ev.kind == InputKind::Wheel && ev.wheel != 0) {
        // In long: no wheel value overflows.
        long turns = ev.wheel > 0 ? ev.wheel : -static_cast<long>(ev.wheel);
        // Entries 2..5 and a wheel of 9 give range 4 and 9 % 4 = 1 step up. An empty range gives 0
        // steps and never reaches the division.
        long range = count - first + 1;
        int steps = range > 0 ? static_cast<int>(turns % range) : 0;
        return keyInput(KEY_EXTENDED, ev.wheel > 0 ? SCAN_UP : SCAN_DOWN, steps);
    }
    return {};
}

}  // namespace qxl
