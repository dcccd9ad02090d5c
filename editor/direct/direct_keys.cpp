// The key table of direct editing.
#include "editor/direct/direct_keys.h"

namespace qxl {

namespace {

// A Shift'd arrow moves this far.
constexpr long FAST_MOVE = 10;

// directKeyOf takes the first row that fits an event, so no two rows may fit the same one.
struct DirectKeyDef {
    unsigned char code;  // the character (lower case), or KEY_EXTENDED; a letter without Ctrl comes as typed text
    // Rows for characters hold 0 here, and it is compared as well, except for letters without
    // Ctrl, where only the typed character counts.
    unsigned char scan;
    bool ctrl;
    int shift;  // 0 without, 1 with, -1 either
    bool needsSelection;
    DirectKey key;
};

// V stands here twice without a clash: the Ctrl row fits only a Key event, the plain row only a
// Text event.
constexpr DirectKeyDef DIRECT_KEYS[] = {
    {KEY_ESC, 0, false, -1, true, DirectKey::Clear},
    {KEY_TAB, 0, false, 0, false, DirectKey::Next},
    {KEY_TAB, 0, false, 1, false, DirectKey::Previous},
    {KEY_EXTENDED, SCAN_LEFT, false, -1, true, DirectKey::Move},
    {KEY_EXTENDED, SCAN_RIGHT, false, -1, true, DirectKey::Move},
    {KEY_EXTENDED, SCAN_UP, false, -1, true, DirectKey::Move},
    {KEY_EXTENDED, SCAN_DOWN, false, -1, true, DirectKey::Move},
    {KEY_EXTENDED, SCAN_DELETE, false, -1, true, DirectKey::Delete},
    {'a', 0, true, 0, false, DirectKey::All},
    {'c', 0, true, 0, false, DirectKey::Copy},
    {'x', 0, true, 0, false, DirectKey::Cut},
    {'v', 0, true, 0, false, DirectKey::Paste},
    {'d', 0, true, 0, false, DirectKey::Duplicate},
    {'h', 0, false, -1, true, DirectKey::MirrorLeftRight},
    {'v', 0, false, -1, true, DirectKey::MirrorTopBottom},
};

struct ArrowDef {
    unsigned char scan;
    long dx, dy;
};

constexpr ArrowDef ARROWS[] = {
    {SCAN_LEFT, -1, 0},
    {SCAN_RIGHT, 1, 0},
    {SCAN_UP, 0, 1},
    {SCAN_DOWN, 0, -1},
};
static_assert(sizeof ARROWS / sizeof ARROWS[0] == 4, "one step per arrow");

}  // namespace

// A letter typed without Ctrl reaches the bar as text, in either case.
bool typedLetter(const InputEvent& ev, unsigned char letter)
{
    // The capital is reckoned by offset, 'h' giving 104 - 97 + 65 = 72, 'H', so `letter` must lie
    // within a to z.
    return ev.kind == InputKind::Text && (ev.code == letter || ev.code == letter - 'a' + 'A');
}

DirectKey directKeyOf(const InputEvent& ev, bool selected)
{
    for (const DirectKeyDef& d : DIRECT_KEYS) {
        const bool letter = d.code >= 'a' && d.code <= 'z' && !d.ctrl;
        if (letter) {
            if (!typedLetter(ev, d.code)) continue;
            // Stopping with None leaves the key to the menu bar, since takesDirectEvent then
            // refuses the event.
            if (!selected) return DirectKey::None;
            return d.key;
        }
        if (ev.kind != InputKind::Key) continue;
        if (ev.code != d.code || ev.scan != d.scan || ev.ctrl != d.ctrl) continue;
        // Tab depends on this test: its two rows differ only in shift, while a row with -1 skips
        // it.
        if (d.shift >= 0 && ev.shift != (d.shift == 1)) continue;
        if (d.needsSelection && !selected) return DirectKey::None;
        return d.key;
    }
    return DirectKey::None;
}

void arrowStep(const InputEvent& ev, long* dx, long* dy)
{
    *dx = *dy = 0;
    if (ev.kind != InputKind::Key || ev.code != KEY_EXTENDED) return;
    // Shift+Left thus gives (-10, 0) and a plain Up (0, 1).
    const long factor = ev.shift ? FAST_MOVE : 1;
    for (const ArrowDef& a : ARROWS)
        if (ev.scan == a.scan) {
            *dx = a.dx * factor;
            *dy = a.dy * factor;
        }
}

}  // namespace qxl
