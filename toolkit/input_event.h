// The one kind of event every screen backend delivers: keys with their
// modifiers, typed text, the window's close request, the pointer and the
// window's size.  The editor's waits read these; what they make of them
// lives with them (see keystrokeOf for the keys the prompts know).
#pragma once

#include <cstdint>

namespace qxl {

// Key codes as the prompts and the menu know them: the character itself, or
// KEY_EXTENDED with a scan code for a key that has no character.
enum : int {
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_ESC = 27,
    KEY_SPACE = 32,
    KEY_EXTENDED = 0,  // a key without a character: its scan code says which
    SCAN_F1 = 59,      // F1..F10 are 59..68
    SCAN_F2 = 60,
    SCAN_F3 = 61,
    SCAN_F4 = 62,
    SCAN_F10 = 68,
    SCAN_HOME = 71,
    SCAN_UP = 72,
    SCAN_PAGE_UP = 73,
    SCAN_LEFT = 75,
    SCAN_RIGHT = 77,
    SCAN_END = 79,
    SCAN_DOWN = 80,
    SCAN_PAGE_DOWN = 81,
    SCAN_INSERT = 82,
    SCAN_DELETE = 83,
    SCAN_F11 = 133,
    SCAN_F12 = 134,
};

enum class InputKind : std::uint8_t {
    Key,             // a key went down (also each repeat while it is held)
    Text,            // one printable character typed
    Close,           // the window is asked to close
    PointerMove,     // the pointer moved
    PointerPress,    // a pointer button went down
    PointerRelease,  // a pointer button went up
    Wheel,           // one wheel step
    Resize,          // the window's drawable changed size
};

enum class PointerButton : std::uint8_t { None, Left, Right, Middle };

struct InputEvent {
    InputKind kind = InputKind::Key;
    // Key: `code` and `scan` as in the enum above; a key with Ctrl held that
    // stands for a character has that character in `code` (lower case for
    // letters), so that Ctrl+Z can be told apart.  Text: the character in
    // `code`.
    unsigned char code = 0;
    unsigned char scan = 0;
    bool shift = false;  // Key, Wheel, PointerPress and PointerRelease: held as it came
    bool ctrl = false;   // Key, Wheel, PointerPress and PointerRelease
    // PointerPress and PointerRelease: whether the space bar was held as the
    // button went down or up.  There are no key-up events to tell it by, and
    // Space held with the left button pans the large view.
    bool space = false;
    // Pointer events and Wheel: the raster position under the pointer; it
    // lies outside 0..SCREEN_W-1, 0..SCREEN_H-1 over the black bars around
    // the picture.  Resize: the new drawable size in pixels.
    int x = 0;
    int y = 0;
    PointerButton button = PointerButton::None;  // PointerPress/PointerRelease
    int wheel = 0;  // Wheel: +1 a step away from the user, -1 towards
};

// Constructors for each kind; they set the fields the kind uses and leave the
// others at their defaults.  Inline, because the backends build events and
// must not need the rest of the toolkit to link.
inline InputEvent keyEvent(unsigned char code, unsigned char scan = 0, bool shift = false, bool ctrl = false)
{
    InputEvent ev;
    ev.kind = InputKind::Key;
    ev.code = code;
    ev.scan = scan;
    ev.shift = shift;
    ev.ctrl = ctrl;
    return ev;
}

inline InputEvent textEvent(unsigned char character)
{
    InputEvent ev;
    ev.kind = InputKind::Text;
    ev.code = character;
    return ev;
}

inline InputEvent closeEvent()
{
    InputEvent ev;
    ev.kind = InputKind::Close;
    return ev;
}

inline InputEvent pointerEvent(InputKind kind, int x, int y, PointerButton button = PointerButton::None)
{
    InputEvent ev;
    ev.kind = kind;
    ev.x = x;
    ev.y = y;
    ev.button = button;
    return ev;
}

inline InputEvent wheelEvent(int x, int y, int step, bool shift = false)
{
    InputEvent ev;
    ev.kind = InputKind::Wheel;
    ev.x = x;
    ev.y = y;
    ev.wheel = step;
    ev.shift = shift;
    return ev;
}

inline InputEvent resizeEvent(int w, int h)
{
    InputEvent ev;
    ev.kind = InputKind::Resize;
    ev.x = w;
    ev.y = h;
    return ev;
}

// A key as the prompts, the menu and the record list read it.
struct Keystroke {
    int code;            // character, or KEY_EXTENDED
    int scan;            // scan code of an extended key, else 0
    bool shift = false;  // an arrow, '+' or '-' with Shift: a fast step
};

// The keystroke an event means to the prompts and the menu: Enter, Esc and
// Backspace keys, the four arrows, PageUp and PageDown (whatever modifiers
// are held; they keep their Shift), each printable ASCII character typed, and the '+' and
// '-' keys with Shift (the window sends those as keys, since their text
// depends on the layout) as '+' and '-' with shift set.  Returns false for
// every other event, including keys such as Tab, F1 or Ctrl+Z, which only
// the menu bar reads (menu_shortcuts in the editor).
bool keystrokeOf(const InputEvent& ev, Keystroke* out);

}  // namespace qxl
