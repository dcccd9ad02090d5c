// Events the prompts pass over, mixed into key scripts.
#include "tests/support/input_noise.h"

#include "toolkit/headless.h"

namespace qxl {

namespace {

// Mixes events that are not plain keystrokes into a key script. One function queues a fixed table
// of them, filtered by the caller's flags, and the other calls it before each key of the script.
bool isClick(const InputEvent& ev)
{
    return ev.kind == InputKind::PointerPress || ev.kind == InputKind::Wheel;
}

}  // namespace

void pushNonKeystrokes(bool withClose, bool withShortcuts, bool withClicks)
{
    const InputEvent noise[] = {
        pointerEvent(InputKind::PointerMove, 10, 20),
        pointerEvent(InputKind::PointerPress, 10, 20, PointerButton::Left),
        pointerEvent(InputKind::PointerRelease, 10, 20, PointerButton::Left),
        pointerEvent(InputKind::PointerPress, -5, 900, PointerButton::Right),
        pointerEvent(InputKind::PointerRelease, -5, 900, PointerButton::Right),
        wheelEvent(100, 100, 1),
        wheelEvent(100, 100, -1),
        resizeEvent(2048, 1536),
        keyEvent(KEY_TAB),
        keyEvent(KEY_TAB, 0, true, false),
        keyEvent(KEY_EXTENDED, SCAN_F1),
        keyEvent(KEY_EXTENDED, SCAN_DELETE),
        keyEvent('j', 0, false, true),
        keyEvent('k', 0, false, true),
        keyEvent('a', 0, true, true),
        keyEvent('z', 0, false, true),
        textEvent(0xE5),
        textEvent(0x7F),
        textEvent('\t'),
    };
    for (const InputEvent& ev : noise) {
        const bool shortcut = ev.kind == InputKind::Key && ((ev.code == KEY_EXTENDED && ev.scan == SCAN_F1) ||
                                                            (ev.code == 'z' && ev.ctrl));
        // Without clicks, presses and wheel steps are dropped but moves and releases stay, so a
        // release then arrives with no press before it. Only F1 and Ctrl+Z count as shortcuts; the
        // other Ctrl+letters are always pushed.
        if ((withShortcuts || !shortcut) && (withClicks || !isClick(ev))) pushEvent(ev);
    }
    if (withClose) pushClose();
}

void pushKeysAmidNoise(const std::string& keys, bool withClose, bool withShortcuts, bool withClicks)
{
    for (std::size_t i = 0; i < keys.size(); i++) {
        pushNonKeystrokes(withClose, withShortcuts, withClicks);
        // An extended key is a 0 byte plus a scan code and must not be split by noise: "\0H\r" is
        // pushed as "\0H" and then "\r". A 0 as the very last byte goes alone.
        std::size_t length = keys[i] == '\0' && i + 1 < keys.size() ? 2 : 1;
        pushKeys(keys.substr(i, length));
        i += length - 1;
    }
}

}  // namespace qxl
