// SDL's events as input events: hand-made SDL events through the window
// backend's translation, without opening a window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <deque>
#include <vector>

#include "toolkit/sdl_input.h"

namespace qxl {

namespace {

// Feeds hand-made key presses, text, pointer, wheel and window events to the translation functions
// and checks which InputEvents come out. Small helpers build zeroed SDL events or gather the
// output queue, and tables of cases drive most tests. A key press yields either a key event at
// once or nothing, in which case its character is expected from the text event that follows. The
// translation remembers some things between calls outside its arguments, namely a step key just
// sent and a repeating space bar, so the order of calls within a test matters. Held modifiers and
// the space bar reach pointer events through HeldKeys instead.
struct KeydownCase {
    const char* name;
    SDL_Keycode sym;
    Uint16 mod;
    bool delivered;
    int code, scan;
    bool shift, ctrl;
};

// Splits the keyboard into keys that must arrive as key events and those left to text. Were a
// plain letter delivered here too, typing it would give two events, one from the key and one from
// its text.
TEST(SdlInputTest, KeysDownBecomeKeysWithTheirModifiers)
{
    // Left and right Shift or Ctrl count alike, while Num Lock and Caps Lock set neither flag:
    // left with KMOD_NUM expects shift and ctrl both false. Keys told apart by scan carry
    // KEY_EXTENDED as their code, and the others expect scan 0. A letter with Ctrl keeps its
    // lower-case keycode even with Shift, so Ctrl+Shift+Z is 'z' with both flags set.
    const KeydownCase cases[] = {
        {"Enter", SDLK_RETURN, KMOD_NONE, true, KEY_ENTER, 0, false, false},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, true, KEY_ENTER, 0, false, false},
        {"Ctrl+Enter", SDLK_RETURN, KMOD_LCTRL, true, KEY_ENTER, 0, false, true},
        {"Esc", SDLK_ESCAPE, KMOD_NONE, true, KEY_ESC, 0, false, false},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, true, KEY_BACKSPACE, 0, false, false},
        {"Shift+Tab", SDLK_TAB, KMOD_RSHIFT, true, KEY_TAB, 0, true, false},
        {"up", SDLK_UP, KMOD_NONE, true, KEY_EXTENDED, SCAN_UP, false, false},
        {"Shift+down", SDLK_DOWN, KMOD_LSHIFT, true, KEY_EXTENDED, SCAN_DOWN, true, false},
        {"left", SDLK_LEFT, KMOD_NUM, true, KEY_EXTENDED, SCAN_LEFT, false, false},
        {"right", SDLK_RIGHT, KMOD_CAPS, true, KEY_EXTENDED, SCAN_RIGHT, false, false},
        {"F1", SDLK_F1, KMOD_NONE, true, KEY_EXTENDED, SCAN_F1, false, false},
        {"F10", SDLK_F10, KMOD_NONE, true, KEY_EXTENDED, SCAN_F10, false, false},
        {"F12", SDLK_F12, KMOD_NONE, true, KEY_EXTENDED, SCAN_F12, false, false},
        {"Home", SDLK_HOME, KMOD_NONE, true, KEY_EXTENDED, SCAN_HOME, false, false},
        {"End", SDLK_END, KMOD_NONE, true, KEY_EXTENDED, SCAN_END, false, false},
        {"Page Up", SDLK_PAGEUP, KMOD_NONE, true, KEY_EXTENDED, SCAN_PAGE_UP, false, false},
        {"Page Down", SDLK_PAGEDOWN, KMOD_NONE, true, KEY_EXTENDED, SCAN_PAGE_DOWN, false, false},
        {"Delete", SDLK_DELETE, KMOD_NONE, true, KEY_EXTENDED, SCAN_DELETE, false, false},
        {"Ctrl+Z", SDLK_z, KMOD_LCTRL, true, 'z', 0, false, true},
        {"Ctrl+Shift+Z", SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, true, 'z', 0, true, true},
        {"Ctrl+1", SDLK_1, KMOD_RCTRL, true, '1', 0, false, true},
        // The + and - keys with Shift are fast steps, whatever they type.
        {"Shift+plus", SDLK_PLUS, KMOD_LSHIFT, true, '+', 0, true, false},
        {"Shift+minus", SDLK_MINUS, KMOD_RSHIFT, true, '-', 0, true, false},
        {"Shift+keypad plus", SDLK_KP_PLUS, KMOD_LSHIFT | KMOD_NUM, true, '+', 0, true, false},
        {"Shift+keypad minus", SDLK_KP_MINUS, KMOD_LSHIFT, true, '-', 0, true, false},
        {"Ctrl+Shift+minus", SDLK_MINUS, KMOD_LCTRL | KMOD_LSHIFT, true, '-', 0, true, true},
        // Left to the text event:
        {"a", SDLK_a, KMOD_NONE, false, 0, 0, false, false},
        {"Shift+a", SDLK_a, KMOD_LSHIFT, false, 0, 0, false, false},
        {"space", SDLK_SPACE, KMOD_NONE, false, 0, 0, false, false},
        {"plus", SDLK_PLUS, KMOD_NONE, false, 0, 0, false, false},
        {"keypad minus", SDLK_KP_MINUS, KMOD_NONE, false, 0, 0, false, false},
        // Shift+= types '+' on a US layout: a plain '+', as text.
        {"Shift+equals", SDLK_EQUALS, KMOD_LSHIFT, false, 0, 0, false, false},
        {"Alt+a", SDLK_a, KMOD_LALT, false, 0, 0, false, false},
        // Nothing at all:
        {"Ctrl+å", 0xE5, KMOD_LCTRL, false, 0, 0, false, false},
        {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, false, 0, 0, false, false},
        {"Ctrl alone", SDLK_LCTRL, KMOD_LCTRL, false, 0, 0, false, false},
        {"F13", SDLK_F13, KMOD_NONE, false, 0, 0, false, false},
    };
    for (const KeydownCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as a text event holding '?', so a translation that returned true without filling
        // in the kind and code would fail the checks below.
        InputEvent ev = textEvent('?');
        // A fatal check: a wrong answer ends the whole test, so the cases after it do not run. The
        // trace above names the case that failed.
        ASSERT_EQ(keyFromKeydown(c.sym, c.mod, &ev), c.delivered);
        // When no key is delivered the contents of ev are not checked, and the zeros in those rows
        // are just fillers.
        if (!c.delivered) continue;
        EXPECT_EQ(ev.kind, InputKind::Key);
        EXPECT_EQ(ev.code, c.code);
        EXPECT_EQ(ev.scan, c.scan);
        EXPECT_EQ(ev.shift, c.shift);
        EXPECT_EQ(ev.ctrl, c.ctrl);
    }
}

// Each call starts with an empty queue, so the result holds this text's events alone. What
// textEvents remembers from an earlier key press still carries over into the call.
std::deque<InputEvent> fromText(const char* text)
{
    std::deque<InputEvent> out;
    textEvents(text, &out);
    return out;
}

// Joins the codes of the queued events into a string in queue order, so one comparison checks the
// count, the order and the values together. An empty queue gives an empty string.
std::string characters(const std::deque<InputEvent>& events)
{
    std::string s;
    for (const InputEvent& ev : events) {
        // EXPECT rather than ASSERT, because gtest's fatal checks return without a value and so
        // cannot be used in a function that returns a string.
        EXPECT_EQ(ev.kind, InputKind::Text);
        s += static_cast<char>(ev.code);
    }
    return s;
}

// Bytes outside printable ASCII give no event, and they do not stop the characters after them from
// being queued.
TEST(SdlInputTest, TextBecomesOneEventPerPrintableAsciiCharacter)
{
    EXPECT_EQ(characters(fromText("Hx+- 9")), "Hx+- 9");
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the 'b' would become part of \xA5. The two bytes are å in UTF-8, and neither may show
    // up as a character of its own.
    EXPECT_EQ(characters(fromText("a\xC3\xA5"
                                  "b")),
              "ab")
        << "å is dropped whole";
    // Delete, Tab and carriage return are control characters. Tab and Enter are already delivered
    // as key events, so their text must add nothing.
    EXPECT_EQ(characters(fromText("\x7F\t\r")), "");
    EXPECT_EQ(characters(fromText("")), "");
}

// The keypad's Shift'd '+' types '+' too: that text is already the step key
// just sent.  What a Swedish '+' key types with Shift ('?') stays text, and
// so does a '+' that no step key came before.
TEST(SdlInputTest, TheTextOfAStepKeyIsNotSentTwice)
{
    InputEvent key;
    // The call matters for what it leaves behind as well as for its result: it marks '+' as
    // already sent, and the next textEvents call looks at that mark.
    ASSERT_TRUE(keyFromKeydown(SDLK_KP_PLUS, KMOD_LSHIFT, &key));
    EXPECT_EQ(characters(fromText("+")), "") << "typed by the step key";
    // The mark is good for one text. The call before used it up, so this '+' comes through.
    EXPECT_EQ(characters(fromText("+")), "+") << "a '+' typed after it is text again";

    ASSERT_TRUE(keyFromKeydown(SDLK_PLUS, KMOD_LSHIFT, &key));
    EXPECT_EQ(characters(fromText("?")), "?") << "what the Swedish key types with Shift stays text";
    // The '?' did not match the expected '+', yet it still ended the wait, so a '+' typed later is
    // not swallowed.
    EXPECT_EQ(characters(fromText("+")), "+");

    ASSERT_TRUE(keyFromKeydown(SDLK_KP_MINUS, KMOD_RSHIFT, &key));
    // Just the matching first character is dropped, not the whole text: of "-9" the '-' was sent
    // as a step key and the '9' remains.
    EXPECT_EQ(characters(fromText("-9")), "9");
}

// A 1024x768-point window with a 2x HiDPI drawable.
constexpr WindowGeometry HIDPI = {1024, 768, 2048, 1536};
// A 1500x1000 window at 1: the 1x picture sits at 238, 116.
constexpr WindowGeometry BARS = {1500, 1000, 1500, 1000};

// An SDL_Event is a union, so clearing all of it gives every field a helper does not set a known
// value: no modifiers, no repeat, position 0, 0.
SDL_Event sdlEvent(Uint32 type)
{
    SDL_Event ev;
    SDL_memset(&ev, 0, sizeof ev);
    ev.type = type;
    return ev;
}

// Serves presses and releases alike, as both use the union's button member. The position is in
// window points, as SDL reports it, not in drawable pixels.
SDL_Event button(Uint32 type, Uint8 which, int x, int y)
{
    SDL_Event ev = sdlEvent(type);
    ev.button.button = which;
    ev.button.x = x;
    ev.button.y = y;
    return ev;
}

// A positive y is a turn away from the user. With SDL_MOUSEWHEEL_FLIPPED the sign is reversed,
// which the translation has to undo. The pointer position travels in the event itself, so the
// expected coordinates do not depend on where the real mouse is.
SDL_Event wheel(int y, Uint32 direction, int x, int py)
{
    SDL_Event ev = sdlEvent(SDL_MOUSEWHEEL);
    ev.wheel.y = y;
    ev.wheel.direction = direction;
    ev.wheel.mouseX = x;
    ev.wheel.mouseY = py;
    return ev;
}

SDL_Event windowEvent(Uint8 what)
{
    SDL_Event ev = sdlEvent(SDL_WINDOWEVENT);
    ev.window.event = what;
    return ev;
}

struct TranslateCase {
    const char* name;
    SDL_Event sdl;
    WindowGeometry geometry;
    bool delivered;
    // Compared when delivered is true; the other rows leave it as an empty value.
    InputEvent want;
};

// Checks the event kinds together with the change from window points to picture coordinates, which
// depends on the geometry given with each case.
TEST(SdlInputTest, PointerWindowAndQuitEventsBecomeInputEvents)
{
    SDL_Event motion = sdlEvent(SDL_MOUSEMOTION);
    motion.motion.x = 100;
    motion.motion.y = 50;
    SDL_Event keydown = sdlEvent(SDL_KEYDOWN);
    keydown.key.keysym.sym = SDLK_z;
    keydown.key.keysym.mod = KMOD_LCTRL;
    // Copied from the key-down so that the two differ in type alone: the same Ctrl+Z must give an
    // event going down and none going up.
    SDL_Event keyup = keydown;
    keyup.type = SDL_KEYUP;
    // With HIDPI the picture fills the window and a point maps to one picture unit, so 300, 200
    // stays as it is despite the 2x drawable. With BARS the offset is taken away: 100 - 238 = -138
    // and 50 - 116 = -66, so positions over the bars go negative and are not clamped. A size
    // change reports the drawable's 2048 by 1536, not the window's points. The most negative int
    // has no positive counterpart, so flipping it must not be a plain negation; the result is
    // limited to 1000.
    const TranslateCase cases[] = {
        {"quit", sdlEvent(SDL_QUIT), HIDPI, true, closeEvent()},
        {"Ctrl+Z down", keydown, HIDPI, true, keyEvent('z', 0, false, true)},
        {"a key going up", keyup, HIDPI, false, {}},
        {"move, HiDPI", motion, HIDPI, true, pointerEvent(InputKind::PointerMove, 100, 50)},
        {"move, bars", motion, BARS, true, pointerEvent(InputKind::PointerMove, -138, -66)},
        {"left press", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 200), HIDPI, true,
         pointerEvent(InputKind::PointerPress, 300, 200, PointerButton::Left)},
        {"right release", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1023, 767), HIDPI, true,
         pointerEvent(InputKind::PointerRelease, 1023, 767, PointerButton::Right)},
        {"middle press on the picture", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 238, 116), BARS, true,
         pointerEvent(InputKind::PointerPress, 0, 0, PointerButton::Middle)},
        {"side button", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 10), HIDPI, false, {}},
        {"wheel away", wheel(1, SDL_MOUSEWHEEL_NORMAL, 512, 384), HIDPI, true, wheelEvent(512, 384, 1)},
        {"wheel towards, two steps", wheel(-2, SDL_MOUSEWHEEL_NORMAL, 512, 384), HIDPI, true,
         wheelEvent(512, 384, -2)},
        {"natural scrolling", wheel(1, SDL_MOUSEWHEEL_FLIPPED, 248, 136), BARS, true, wheelEvent(10, 20, -1)},
        {"the most negative step, flipped", wheel(-2147483647 - 1, SDL_MOUSEWHEEL_FLIPPED, 0, 0), HIDPI, true,
         wheelEvent(0, 0, 1000)},
        {"sideways only", wheel(0, SDL_MOUSEWHEEL_NORMAL, 1, 1), HIDPI, false, {}},
        {"size changed", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), HIDPI, true, resizeEvent(2048, 1536)},
        {"exposed", windowEvent(SDL_WINDOWEVENT_EXPOSED), HIDPI, false, {}},
        {"focus", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), HIDPI, false, {}},
    };
    for (const TranslateCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<InputEvent> out;
        translateSdlEvent(c.sdl, c.geometry, &out);
        // Checks for exactly one event or none, and being fatal it also keeps front() below from
        // being called on an empty queue.
        ASSERT_EQ(out.size(), c.delivered ? 1u : 0u);
        if (!c.delivered) continue;
        const InputEvent& got = out.front();
        EXPECT_EQ(got.kind, c.want.kind);
        EXPECT_EQ(got.code, c.want.code);
        EXPECT_EQ(got.ctrl, c.want.ctrl);
        EXPECT_EQ(got.x, c.want.x);
        EXPECT_EQ(got.y, c.want.y);
        EXPECT_EQ(got.button, c.want.button);
        EXPECT_EQ(got.wheel, c.want.wheel);
    }
}

// SDL's wheel event has no modifier field, so Shift has to come in through HeldKeys. Either Shift
// key counts, and Ctrl alone does not set it.
TEST(SdlInputTest, AWheelStepTakesShiftFromTheKeysHeld)
{
    const struct {
        Uint16 mods;
        bool shift;
    } cases[] = {{KMOD_NONE, false}, {KMOD_LSHIFT, true}, {KMOD_RSHIFT | KMOD_LCTRL, true}, {KMOD_LCTRL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mods);
        std::deque<InputEvent> out;
        translateSdlEvent(wheel(-1, SDL_MOUSEWHEEL_NORMAL, 40, 30), HIDPI, &out, HeldKeys{c.mods});
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out.front().wheel, -1);
        EXPECT_EQ(out.front().shift, c.shift);
    }
}

TEST(SdlInputTest, APressAndReleaseTakeShiftCtrlAndSpaceFromTheKeysHeld)
{
    // Space and the modifiers are independent: Space alone sets neither flag, and Shift with Space
    // sets both shift and space. The lock keys count as nothing held.
    const struct {
        Uint16 mods;
        bool spaceHeld;
        bool shift, ctrl;
    } cases[] = {{KMOD_NONE, false, false, false},
                 {KMOD_LSHIFT, false, true, false},
                 {KMOD_RSHIFT, false, true, false},
                 {KMOD_LCTRL, false, false, true},
                 {KMOD_RSHIFT | KMOD_RCTRL, false, true, true},
                 {KMOD_NUM | KMOD_CAPS, false, false, false},
                 {KMOD_NONE, true, false, false},
                 {KMOD_LSHIFT, true, true, false}};
    for (const auto& c : cases) {
        // A release reads the held keys afresh just as a press does, so each row runs for both
        // types.
        for (Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
            SCOPED_TRACE(std::to_string(c.mods) + (c.spaceHeld ? " space" : "") +
                         (type == SDL_MOUSEBUTTONDOWN ? " press" : " release"));
            std::deque<InputEvent> out;
            translateSdlEvent(button(type, SDL_BUTTON_LEFT, 40, 30), HIDPI, &out, HeldKeys{c.mods, c.spaceHeld});
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(out.front().shift, c.shift);
            EXPECT_EQ(out.front().ctrl, c.ctrl);
            EXPECT_EQ(out.front().space, c.spaceHeld);
        }
    }
}

// Sets the scancode, which names the physical key, as well as the keycode, which depends on the
// layout. The modifiers stay zero, and a non-zero repeat marks a key-down that the keyboard
// produced by itself while the key was held.
SDL_Event keyOf(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint8 repeat = 0)
{
    SDL_Event ev = sdlEvent(type);
    ev.key.keysym.scancode = scancode;
    ev.key.keysym.sym = sym;
    ev.key.repeat = repeat;
    return ev;
}

// The space bar as a run of events leaves it, read in their order: a press
// read after Space's key-up is a press without Space, even when both were
// queued before it was read.
TEST(SdlInputTest, TheSpaceBarIsHeldFromItsKeyDownToItsKeyUpOrTheLostFocus)
{
    const SDL_Event spaceDown = keyOf(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE);
    const SDL_Event spaceRepeat = keyOf(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE, 1);
    const SDL_Event spaceUp = keyOf(SDL_KEYUP, SDL_SCANCODE_SPACE, SDLK_SPACE);
    const SDL_Event aDown = keyOf(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a);
    const SDL_Event aUp = keyOf(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a);
    const SDL_Event press = button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 30);
    const SDL_Event release = button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 30);
    // Each run ends in a press or release, whose space flag is the result. Repeats and other keys
    // going up leave the hold alone, while Space going up or the focus being lost ends it. A
    // release answers for its own moment: with Space let go between press and release, the release
    // has no space.
    const struct {
        const char* name;
        std::vector<SDL_Event> events;  // the last is the button event
        bool space;
    } cases[] = {
        {"nothing before", {press}, false},
        {"space down", {spaceDown, press}, true},
        {"space repeating, another key up", {spaceDown, spaceRepeat, aDown, aUp, press}, true},
        {"released with space held", {spaceDown, press, release}, true},
        {"space up before the release", {spaceDown, press, spaceUp, release}, false},
        {"space up", {spaceDown, spaceUp, press}, false},
        {"focus lost", {spaceDown, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), press}, false},
        {"focus gained keeps it", {spaceDown, windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), press}, true},
        {"another key's scancode", {aDown, press}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so a space bar left down by one run does not leak into the next.
        HeldKeys held;
        std::deque<InputEvent> out;
        for (const SDL_Event& ev : c.events) {
            // Each event updates held before it is translated, one at a time, so a button event
            // sees the state as of its place in the run and not the state after all the events.
            followSpaceBar(ev, &held);
            // Drops what earlier events queued, leaving the last event's output alone. In the case
            // of a press followed by a release, the queue would otherwise hold two events.
            out.clear();
            translateSdlEvent(ev, HIDPI, &out, held);
        }
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out.front().space, c.space);
    }
}

// A held space bar types one blank: its repeats' text is dropped, and the
// next press types again.  Other keys repeat as ever.
TEST(SdlInputTest, AHeldSpaceBarTypesOneBlank)
{
    const auto textOf = [](const char* t) {
        SDL_Event text = sdlEvent(SDL_TEXTINPUT);
        // The event's text is a fixed-size array, so the copy is bounded by its size and always
        // ends in a zero byte.
        SDL_strlcpy(text.text.text, t, sizeof text.text.text);
        return text;
    };
    // Traced through: the first real press types a blank, its two repeats type nothing, 'a' types
    // once for its press and once for its repeat, and the second press of Space types a blank
    // again. That makes " aa ".
    const SDL_Event events[] = {
        // A repeat whose text never came drops no later blank.
        keyOf(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE, 1), keyOf(SDL_KEYUP, SDL_SCANCODE_SPACE, SDLK_SPACE),
        keyOf(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE),    textOf(" "),
        keyOf(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE, 1), textOf(" "),
        keyOf(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE, 1), textOf(" "),
        keyOf(SDL_KEYUP, SDL_SCANCODE_SPACE, SDLK_SPACE),      keyOf(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a),
        textOf("a"),                                           keyOf(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, 1),
        textOf("a"),                                           keyOf(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE),
        textOf(" "),
    };
    std::deque<InputEvent> out;
    // One queue collects the whole run. No HeldKeys is passed, so dropping the repeats' text does
    // not rely on the caller tracking the space bar.
    for (const SDL_Event& ev : events) translateSdlEvent(ev, HIDPI, &out);
    // Since characters also checks that each event is text, this shows that the plain key-downs of
    // Space and 'a' queued no key events of their own.
    EXPECT_EQ(characters(out), " aa ");
}

// One SDL text event can carry a whole string, so the translation may queue more than one event
// per call and callers must drain the queue. The '+' in the middle has no step key before it and
// stays text.
TEST(SdlInputTest, ATextEventWithSeveralCharactersQueuesThemAll)
{
    SDL_Event text = sdlEvent(SDL_TEXTINPUT);
    SDL_strlcpy(text.text.text, "J+n", sizeof text.text.text);
    std::deque<InputEvent> out;
    translateSdlEvent(text, HIDPI, &out);
    EXPECT_EQ(characters(out), "J+n");
}

}  // namespace

}  // namespace qxl
