// Input events: which of them the prompts read as keystrokes, and the
// headless backend's script of every kind, through the one event wait.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/backend.h"
#include "toolkit/event_wait.h"
#include "toolkit/headless.h"
#include "toolkit/input_event.h"

namespace qxl {

namespace {

// Checks how input events become keystrokes and how the headless script delivers them. keystrokeOf
// is tested alone on a table of events. The fixture tests then queue events with pushEvent,
// pushKeys and pushClose and take them out with waitEvent, which returns each kind, or
// waitKeystroke, which skips to the next keystroke. The script, title and pointer shape are state
// shared by the tests, so the fixture resets the backend around each one.
struct KeystrokeCase {
    const char* name;
    InputEvent ev;
    bool isKeystroke;
    int code, scan;
};

TEST(InputEventTest, KeystrokesAreTheKeysAndCharactersThePromptsKnow)
{
    // Printable characters count when they come as text, from space to ~, so text 'a' passes while
    // the key event 'j' does not. The + and - keys are the exception: with Shift held the key
    // event itself counts, but not with Ctrl as well. On Enter and PageDown, Ctrl makes no
    // difference.
    const KeystrokeCase cases[] = {
        {"Enter", keyEvent(KEY_ENTER), true, KEY_ENTER, 0},
        {"Ctrl+Enter is still Enter", keyEvent(KEY_ENTER, 0, false, true), true, KEY_ENTER, 0},
        {"Esc", keyEvent(KEY_ESC), true, KEY_ESC, 0},
        {"Shift+Backspace", keyEvent(KEY_BACKSPACE, 0, true, false), true, KEY_BACKSPACE, 0},
        {"up", keyEvent(KEY_EXTENDED, SCAN_UP), true, KEY_EXTENDED, SCAN_UP},
        {"Shift+right", keyEvent(KEY_EXTENDED, SCAN_RIGHT, true, false), true, KEY_EXTENDED, SCAN_RIGHT},
        {"PageUp", keyEvent(KEY_EXTENDED, SCAN_PAGE_UP), true, KEY_EXTENDED, SCAN_PAGE_UP},
        {"Ctrl+PageDown", keyEvent(KEY_EXTENDED, SCAN_PAGE_DOWN, false, true), true, KEY_EXTENDED, SCAN_PAGE_DOWN},
        {"the + key with Shift", keyEvent('+', 0, true, false), true, '+', 0},
        {"the - key with Shift", keyEvent('-', 0, true, false), true, '-', 0},
        {"Ctrl+Shift+-", keyEvent('-', 0, true, true), false, 0, 0},
        {"a + key without Shift", keyEvent('+'), false, 0, 0},
        {"text a", textEvent('a'), true, 'a', 0},
        {"text space", textEvent(' '), true, ' ', 0},
        {"text ~", textEvent('~'), true, '~', 0},
        {"Tab", keyEvent(KEY_TAB), false, 0, 0},
        {"F1", keyEvent(KEY_EXTENDED, SCAN_F1), false, 0, 0},
        {"Delete", keyEvent(KEY_EXTENDED, SCAN_DELETE), false, 0, 0},
        {"Home", keyEvent(KEY_EXTENDED, SCAN_HOME), false, 0, 0},
        {"Ctrl+Z", keyEvent('z', 0, false, true), false, 0, 0},
        {"a key with a character", keyEvent('j'), false, 0, 0},
        {"text DEL", textEvent(0x7F), false, 0, 0},
        {"text control character", textEvent('\r'), false, 0, 0},
        {"text byte of a UTF-8 letter", textEvent(0xC3), false, 0, 0},
        {"close", closeEvent(), false, 0, 0},
        {"pointer move", pointerEvent(InputKind::PointerMove, 1, 2), false, 0, 0},
        {"press", pointerEvent(InputKind::PointerPress, 1, 2, PointerButton::Left), false, 0, 0},
        {"release", pointerEvent(InputKind::PointerRelease, 1, 2, PointerButton::Left), false, 0, 0},
        {"wheel", wheelEvent(1, 2, 1), false, 0, 0},
        {"resize", resizeEvent(800, 600), false, 0, 0},
    };
    for (const KeystrokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects -1, so a value still at -1 shows that keystrokeOf wrote nothing.
        Keystroke k{-1, -1};
        EXPECT_EQ(keystrokeOf(c.ev, &k), c.isKeystroke);
        if (c.isKeystroke) {
            EXPECT_EQ(k.code, c.code);
            EXPECT_EQ(k.scan, c.scan);
            // Shift is kept where it makes a fast step: the arrows, + and -.
            const bool fastStep = c.ev.shift && (c.code == KEY_EXTENDED || c.code == '+' || c.code == '-');
            // Shift+right must report shift, while Shift+Backspace must not, although the event
            // carries it.
            EXPECT_EQ(k.shift, fastStep);
        } else {
            EXPECT_EQ(k.code, -1) << "untouched when no keystroke";
        }
    }
}

bool sameEvent(const InputEvent& a, const InputEvent& b)
{
    // Fields are compared one by one, so a field added to InputEvent goes unchecked until it is
    // added here.
    return a.kind == b.kind && a.code == b.code && a.scan == b.scan && a.shift == b.shift && a.ctrl == b.ctrl &&
           a.x == b.x && a.y == b.y && a.button == b.button && a.wheel == b.wheel;
}

class HeadlessInputTest : public ::testing::Test {
protected:
    void SetUp() override { headlessReset(); }
    void TearDown() override { headlessReset(); }
};

// Every kind goes through the script unchanged and in order, modifiers and
// positions included, and pushKeys makes the events a window would send.
TEST_F(HeadlessInputTest, EveryKindOfEventIsScriptedInOrder)
{
    const std::vector<InputEvent> script = {
        keyEvent('z', 0, true, true),
        keyEvent(KEY_EXTENDED, SCAN_PAGE_DOWN, true, false),
        textEvent('+'),
        closeEvent(),
        pointerEvent(InputKind::PointerMove, -3, 800),
        pointerEvent(InputKind::PointerPress, 100, 50, PointerButton::Right),
        pointerEvent(InputKind::PointerRelease, 100, 50, PointerButton::Middle),
        wheelEvent(7, 8, -2),
        resizeEvent(2048, 1536),
    };
    for (const InputEvent& ev : script) pushEvent(ev);
    // The length is given because the string holds a zero byte, where a plain C string would end.
    // Zero and H together are one up arrow, so the five bytes make four events.
    pushKeys(std::string("a\r\0H\t", 5));
    const std::vector<InputEvent> typed = {textEvent('a'), keyEvent(KEY_ENTER), keyEvent(KEY_EXTENDED, SCAN_UP),
                                           keyEvent(KEY_TAB)};
    // Nine scripted events and four typed ones make 13 pending.
    EXPECT_EQ(pendingKeys(), script.size() + typed.size());

    // The typed events come second because they were queued after the script.
    for (const std::vector<InputEvent>* part : {&script, &typed})
        for (const InputEvent& want : *part) {
            InputEvent got = waitEvent(EventHooks{});
            EXPECT_TRUE(sameEvent(got, want)) << "kind " << static_cast<int>(want.kind);
        }
    EXPECT_EQ(pendingKeys(), 0u);
}

// A close request goes to the hooks and is still returned; keystroke waits
// pass it over with everything else that is no keystroke.
TEST_F(HeadlessInputTest, CloseRunsTheHookOnceAndKeystrokeWaitsPassItOver)
{
    int asked = 0;
    // The hook only counts its calls, which shows how many close requests reached it.
    EventHooks hooks{[&] { asked++; }};
    pushClose();
    pushEvent(keyEvent('z', 0, false, true));
    pushEvent(wheelEvent(0, 0, 1));
    // Zero and P are one down arrow, the only keystroke among the four queued events.
    pushKeys(std::string("\0P", 2));
    // One call goes past the close request, Ctrl+Z and the wheel to reach the arrow, and the hook
    // runs on the way.
    Keystroke k = waitKeystroke(hooks);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(k.code, KEY_EXTENDED);
    EXPECT_EQ(k.scan, SCAN_DOWN);

    pushClose();
    // Unlike waitKeystroke, waitEvent hands the close request back to its caller, and the count
    // goes from 1 to 2.
    EXPECT_EQ(waitEvent(hooks).kind, InputKind::Close);
    EXPECT_EQ(asked, 2);
    pushClose();
    EXPECT_EQ(waitEvent(EventHooks{}).kind, InputKind::Close) << "without a hook the request is only returned";
    // The third request was taken with empty hooks, so the count stays at 2.
    EXPECT_EQ(asked, 2);
}

TEST_F(HeadlessInputTest, TitleAndPointerShapeAreRecordedUntilReset)
{
    EXPECT_EQ(headlessTitle(), "");
    EXPECT_EQ(headlessPointerShape(), PointerShape::Arrow);
    backendSetTitle("qxledit – BANOR.QXL");
    backendSetPointerShape(PointerShape::Crosshair);
    EXPECT_EQ(headlessTitle(), "qxledit – BANOR.QXL");
    EXPECT_EQ(headlessPointerShape(), PointerShape::Crosshair);
    // A null title is accepted and reads back as an empty one.
    backendSetTitle(nullptr);
    EXPECT_EQ(headlessTitle(), "");
    backendSetPointerShape(PointerShape::Arrow);
    EXPECT_EQ(headlessPointerShape(), PointerShape::Arrow);
    // The shape is already Arrow here, so it is changed first to give the reset something to undo.
    backendSetPointerShape(PointerShape::Crosshair);
    headlessReset();
    EXPECT_EQ(headlessPointerShape(), PointerShape::Arrow);
}

}  // namespace

}  // namespace qxl
