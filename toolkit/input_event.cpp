// The keystrokes the prompts take from input events.
#include "toolkit/input_event.h"

namespace qxl {

namespace {

// The arrows, and PageUp and PageDown: the length and value steps' fast
// step on every keyboard layout.
bool isStepScan(int scan)
{
    return scan == SCAN_UP || scan == SCAN_DOWN || scan == SCAN_LEFT || scan == SCAN_RIGHT || scan == SCAN_PAGE_UP ||
           scan == SCAN_PAGE_DOWN;
}

}  // namespace

bool keystrokeOf(const InputEvent& ev, Keystroke* out)
{
    if (ev.kind == InputKind::Text) {
        // Characters come only as text, so that they follow the keyboard
        // layout and a Ctrl combination never reads as its letter.
        if (ev.code < 0x20 || ev.code >= 0x7F) return false;
        *out = {ev.code, 0, false};
        return true;
    }
    if (ev.kind != InputKind::Key) return false;
    if (ev.code == KEY_ENTER || ev.code == KEY_ESC || ev.code == KEY_BACKSPACE) {
        *out = {ev.code, 0, false};
        return true;
    }
    if (ev.code == KEY_EXTENDED && isStepScan(ev.scan)) {
        *out = {KEY_EXTENDED, ev.scan, ev.shift};
        return true;
    }
    if ((ev.code == '+' || ev.code == '-') && ev.shift && !ev.ctrl) {
        *out = {ev.code, 0, true};
        return true;
    }
    return false;
}

}  // namespace qxl
