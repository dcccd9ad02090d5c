// SDL's keyboard, mouse and window events as the program's input events.
#include "toolkit/sdl_input.h"

#include "toolkit/window_fit.h"

namespace qxl {

namespace {

struct KeyName {
    SDL_Keycode sym;
    unsigned char code;
    unsigned char scan;
};

// The keys that come from the key itself, not from the text it types.
constexpr KeyName NAMED_KEYS[] = {
    {SDLK_RETURN, KEY_ENTER, 0},
    {SDLK_RETURN2, KEY_ENTER, 0},
    {SDLK_KP_ENTER, KEY_ENTER, 0},
    {SDLK_ESCAPE, KEY_ESC, 0},
    {SDLK_BACKSPACE, KEY_BACKSPACE, 0},
    {SDLK_KP_BACKSPACE, KEY_BACKSPACE, 0},
    {SDLK_TAB, KEY_TAB, 0},
    {SDLK_UP, KEY_EXTENDED, SCAN_UP},
    {SDLK_DOWN, KEY_EXTENDED, SCAN_DOWN},
    {SDLK_LEFT, KEY_EXTENDED, SCAN_LEFT},
    {SDLK_RIGHT, KEY_EXTENDED, SCAN_RIGHT},
    {SDLK_HOME, KEY_EXTENDED, SCAN_HOME},
    {SDLK_END, KEY_EXTENDED, SCAN_END},
    {SDLK_PAGEUP, KEY_EXTENDED, SCAN_PAGE_UP},
    {SDLK_PAGEDOWN, KEY_EXTENDED, SCAN_PAGE_DOWN},
    {SDLK_INSERT, KEY_EXTENDED, SCAN_INSERT},
    {SDLK_DELETE, KEY_EXTENDED, SCAN_DELETE},
    {SDLK_F1, KEY_EXTENDED, SCAN_F1},
    {SDLK_F2, KEY_EXTENDED, SCAN_F1 + 1},
    {SDLK_F3, KEY_EXTENDED, SCAN_F1 + 2},
    {SDLK_F4, KEY_EXTENDED, SCAN_F1 + 3},
    {SDLK_F5, KEY_EXTENDED, SCAN_F1 + 4},
    {SDLK_F6, KEY_EXTENDED, SCAN_F1 + 5},
    {SDLK_F7, KEY_EXTENDED, SCAN_F1 + 6},
    {SDLK_F8, KEY_EXTENDED, SCAN_F1 + 7},
    {SDLK_F9, KEY_EXTENDED, SCAN_F1 + 8},
    {SDLK_F10, KEY_EXTENDED, SCAN_F10},
    {SDLK_F11, KEY_EXTENDED, SCAN_F11},
    {SDLK_F12, KEY_EXTENDED, SCAN_F12},
};

// The keys of '+' and '-' whose Shift makes a fast step.  Their text with
// Shift is another character on most layouts ('?' and '_' on a Swedish one),
// so the key itself is sent.  The '+' that Shift+'=' types on a US layout
// stays a plain '+'.
struct StepKey {
    SDL_Keycode sym;
    unsigned char code;
};

constexpr StepKey STEP_KEYS[] = {
    {SDLK_PLUS, '+'},
    {SDLK_KP_PLUS, '+'},
    {SDLK_MINUS, '-'},
    {SDLK_KP_MINUS, '-'},
};

// The character a key just sent must not also type: a step key's (the
// keypad's type theirs), or the space bar's while it repeats, since a held
// Space is one press (it toggles a wall end once, and held for a pan it
// toggles nothing after the pan).  Its text event, which SDL sends right
// after the key, is then dropped once.  0 when there is none to drop.
unsigned char textToDrop = 0;

// More steps in one event than any wheel turns between two reads.
constexpr long long MAX_WHEEL_STEPS = 1000;

bool isPrintableAscii(long c)
{
    return c >= 0x20 && c < 0x7F;
}

RasterPoint toRaster(int x, int y, const WindowGeometry& g)
{
    return windowPointToRaster(x, y, g.windowW, g.windowH, g.outW, g.outH);
}

bool buttonOf(Uint8 sdlButton, PointerButton* out)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: *out = PointerButton::Left; return true;
    case SDL_BUTTON_RIGHT: *out = PointerButton::Right; return true;
    case SDL_BUTTON_MIDDLE: *out = PointerButton::Middle; return true;
    default: return false;
    }
}

// A button event carries no modifiers of its own: Shift, Ctrl and Space are
// those held as it is read, so that Shift+click adds to the selection and
// Space with the left button pans the large view.
void pointerButton(const SDL_MouseButtonEvent& b, InputKind kind, const WindowGeometry& g, HeldKeys held,
                   std::deque<InputEvent>* out)
{
    PointerButton button;
    if (!buttonOf(b.button, &button)) return;
    RasterPoint p = toRaster(b.x, b.y, g);
    InputEvent ev = pointerEvent(kind, p.x, p.y, button);
    ev.shift = (held.mods & KMOD_SHIFT) != 0;
    ev.ctrl = (held.mods & KMOD_CTRL) != 0;
    ev.space = held.space;
    out->push_back(ev);
}

void wheel(const SDL_MouseWheelEvent& w, const WindowGeometry& g, Uint16 heldMods, std::deque<InputEvent>* out)
{
    // Negated as a long long so that no value of y overflows.
    long long steps = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -static_cast<long long>(w.y) : w.y;
    if (steps == 0) return;  // sideways only
    if (steps > MAX_WHEEL_STEPS) steps = MAX_WHEEL_STEPS;
    if (steps < -MAX_WHEEL_STEPS) steps = -MAX_WHEEL_STEPS;
    RasterPoint p = toRaster(w.mouseX, w.mouseY, g);
    InputEvent ev = wheelEvent(p.x, p.y, static_cast<int>(steps), (heldMods & KMOD_SHIFT) != 0);
    ev.ctrl = (heldMods & KMOD_CTRL) != 0;
    out->push_back(ev);
}

}  // namespace

bool keyFromKeydown(SDL_Keycode sym, Uint16 mod, InputEvent* out)
{
    bool shift = (mod & KMOD_SHIFT) != 0;
    bool ctrl = (mod & KMOD_CTRL) != 0;
    for (const KeyName& k : NAMED_KEYS)
        if (k.sym == sym) {
            *out = keyEvent(k.code, k.scan, shift, ctrl);
            return true;
        }
    if (shift && !ctrl)
        for (const StepKey& k : STEP_KEYS)
            if (k.sym == sym) {
                *out = keyEvent(k.code, 0, true, false);
                textToDrop = k.code;
                return true;
            }
    // Character keys are left to the text event so that they follow the
    // keyboard layout; with Ctrl there is no text, so the key speaks.
    if (!ctrl || !isPrintableAscii(sym)) return false;
    *out = keyEvent(static_cast<unsigned char>(sym), 0, shift, ctrl);
    return true;
}

void textEvents(const char* text, std::deque<InputEvent>* out)
{
    for (const char* p = text; *p != '\0'; p++) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (!isPrintableAscii(c)) continue;
        // The keypad's Shift'd '+' and '-' also type themselves: the step
        // key just sent says it already.
        const bool dropped = c == textToDrop;
        textToDrop = 0;
        if (!dropped) out->push_back(textEvent(c));
    }
}

void followSpaceBar(const SDL_Event& ev, HeldKeys* held)
{
    switch (ev.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (ev.key.keysym.scancode == SDL_SCANCODE_SPACE) held->space = ev.type == SDL_KEYDOWN;
        break;
    case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) held->space = false;
        break;
    default: break;
    }
}

void translateSdlEvent(const SDL_Event& ev, const WindowGeometry& geometry, std::deque<InputEvent>* out,
                       HeldKeys held)
{
    InputEvent key;
    switch (ev.type) {
    case SDL_QUIT: out->push_back(closeEvent()); break;
    case SDL_KEYDOWN:
        // A text to drop belongs to the key just before it: a key that sent
        // none (text input off, a Ctrl combination) leaves nothing behind.
        textToDrop = 0;
        if (keyFromKeydown(ev.key.keysym.sym, ev.key.keysym.mod, &key)) out->push_back(key);
        if (ev.key.repeat != 0 && ev.key.keysym.scancode == SDL_SCANCODE_SPACE) textToDrop = ' ';
        break;
    case SDL_TEXTINPUT: textEvents(ev.text.text, out); break;
    case SDL_MOUSEMOTION: {
        RasterPoint p = toRaster(ev.motion.x, ev.motion.y, geometry);
        out->push_back(pointerEvent(InputKind::PointerMove, p.x, p.y));
        break;
    }
    case SDL_MOUSEBUTTONDOWN: pointerButton(ev.button, InputKind::PointerPress, geometry, held, out); break;
    case SDL_MOUSEBUTTONUP: pointerButton(ev.button, InputKind::PointerRelease, geometry, held, out); break;
    case SDL_MOUSEWHEEL: wheel(ev.wheel, geometry, held.mods, out); break;
    case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            out->push_back(resizeEvent(geometry.outW, geometry.outH));
        break;
    default: break;
    }
}

}  // namespace qxl
