// key_echo: opens the real window and prints every input event on its own
// line, so that a test script can check what the window makes of the keys
// and pointer actions it sends.  Runs until it is killed.
//   - a keystroke the prompts know: its code, and for an extended key its
//     scan code on the next line (as the prompts read them); a line "+shift",
//     "+ctrl" or "+shift+ctrl" follows a key with modifiers held;
//   - any other key: key:CODE:SCAN with +shift and +ctrl appended;
//   - close; move X Y; press|release left|right|middle X Y, with " +shift",
//     " +ctrl", " +space" or their combination ("+shift+space") after it
//     for what was held; wheel STEPS X Y; resize W H (raster positions,
//     drawable size).
#include <cstdio>
#include <string>

#include "toolkit/event_wait.h"
#include "toolkit/graphics.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

namespace {

std::string modifiers(const InputEvent& ev)
{
    return std::string(ev.shift ? "+shift" : "") + (ev.ctrl ? "+ctrl" : "");
}

const char* buttonName(PointerButton b)
{
    switch (b) {
    case PointerButton::Left: return "left";
    case PointerButton::Right: return "right";
    case PointerButton::Middle: return "middle";
    case PointerButton::None: break;
    }
    return "none";
}

// What a press or release had held, as " +shift+ctrl+space", or "".
std::string heldWithButton(const InputEvent& ev)
{
    const std::string held = modifiers(ev) + (ev.space ? "+space" : "");
    return held.empty() ? held : " " + held;
}

void printKey(const InputEvent& ev)
{
    Keystroke k{};
    if (!keystrokeOf(ev, &k)) {
        std::printf("key:%d:%d%s\n", ev.code, ev.scan, modifiers(ev).c_str());
        return;
    }
    std::printf("%d\n", k.code);
    if (k.code == KEY_EXTENDED) std::printf("%d\n", k.scan);
    if (ev.kind == InputKind::Key && (ev.shift || ev.ctrl)) std::printf("%s\n", modifiers(ev).c_str());
}

void print(const InputEvent& ev)
{
    switch (ev.kind) {
    case InputKind::Key:
    case InputKind::Text: printKey(ev); break;
    case InputKind::Close: std::printf("close\n"); break;
    case InputKind::PointerMove: std::printf("move %d %d\n", ev.x, ev.y); break;
    case InputKind::PointerPress:
        std::printf("press %s %d %d%s\n", buttonName(ev.button), ev.x, ev.y, heldWithButton(ev).c_str());
        break;
    case InputKind::PointerRelease:
        std::printf("release %s %d %d%s\n", buttonName(ev.button), ev.x, ev.y, heldWithButton(ev).c_str());
        break;
    case InputKind::Wheel: std::printf("wheel %d %d %d\n", ev.wheel, ev.x, ev.y); break;
    case InputKind::Resize: std::printf("resize %d %d\n", ev.x, ev.y); break;
    }
    std::fflush(stdout);
}

}  // namespace

int main()
{
    int driver = 0, mode = 0;
    initgraph(&driver, &mode, "");
    if (graphresult() != 0) {
        std::printf("open failed: %s\n", grapherrormsg(graphresult()));
        return 1;
    }
    setcolor(LIGHTGREEN);
    outtextxy(8, 8, "key_echo");
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) print(waitEvent(EventHooks{}));
}
