// Headless backend: scripted input events, nothing shown.
#include "toolkit/headless.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace qxl {

namespace {

// Stands in for a window by feeding the program events queued beforehand and recording what it
// sets. Blocking waits take from one queue and polls from the other, so neither uses up the
// other's events; both run first in, first out. The title and pointer shape are kept for reading
// back, and headlessReset returns all this shared state to its starting values.
std::deque<InputEvent> script;
// Events that arrive while the program is busy, each after a number of polls
// that found nothing.
struct BusyEvent {
    InputEvent event;
    int pollsBefore;
};
std::deque<BusyEvent> busyScript;
void (*presentHandler)() = nullptr;
// Only the pointer is kept, so the text must outlive its use; null lets backendOpen succeed.
const char* openFailure = nullptr;
std::string title;
PointerShape pointerShape = PointerShape::Arrow;

void abortOnEmptyScript()
{
    std::fprintf(stderr, "headless backend: an event was wanted but the event script is empty\n");
    std::abort();
}

void (*exhaustedHandler)() = abortOnEmptyScript;

}  // namespace

void headlessReset()
{
    script.clear();
    busyScript.clear();
    presentHandler = nullptr;
    openFailure = nullptr;
    exhaustedHandler = abortOnEmptyScript;
    title.clear();
    pointerShape = PointerShape::Arrow;
}

void pushKeys(const std::string& bytes)
{
    bool shift = false, ctrl = false;
    for (std::size_t i = 0; i < bytes.size(); i++) {
        unsigned char code = static_cast<unsigned char>(bytes[i]);
        if (code == SCRIPT_SHIFT || code == SCRIPT_CTRL) {
            (code == SCRIPT_SHIFT ? shift : ctrl) = true;
            continue;
        }
        if (code == KEY_EXTENDED) {
            // The scan byte is consumed here, so it is not read as a key itself; a string that
            // ends early gives scan code 0.
            unsigned char scan = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[++i]) : 0;
            script.push_back(keyEvent(KEY_EXTENDED, scan, shift, ctrl));
        } else if (code < 0x20 || shift || ctrl) {
            // With a modifier a character is a key, as the window sends it.
            script.push_back(keyEvent(code, 0, shift, ctrl));
        } else {
            script.push_back(textEvent(code));
        }
        // Modifiers add up until a key takes them, then lapse: SCRIPT_CTRL, 'a', 'b' gives a Key
        // event with Ctrl, then a plain Text event.
        shift = ctrl = false;
    }
}

void pushEvent(const InputEvent& ev)
{
    script.push_back(ev);
}

void pushClose()
{
    script.push_back(closeEvent());
}

std::size_t pendingKeys()
{
    return script.size();
}

void setHeadlessOpenFailure(const char* reason)
{
    openFailure = reason;
}

void setKeysExhaustedHandler(void (*handler)())
{
    exhaustedHandler = handler != nullptr ? handler : abortOnEmptyScript;
}

const std::string& headlessTitle()
{
    return title;
}

PointerShape headlessPointerShape()
{
    return pointerShape;
}

bool backendOpen(const char** error)
{
    if (openFailure != nullptr) {
        *error = openFailure;
        return false;
    }
    return true;
}

// The handler runs until the script has an event, so it must push one or not return.
InputEvent backendWaitEvent()
{
    while (script.empty()) exhaustedHandler();
    InputEvent ev = script.front();
    script.pop_front();
    return ev;
}

void pushWhileBusy(const InputEvent& ev, int pollsBefore)
{
    busyScript.push_back({ev, pollsBefore});
}

void setPresentHandler(void (*handler)())
{
    presentHandler = handler;
}

void backendPresent()
{
    if (presentHandler) presentHandler();
}

// Only the front event counts down: with pollsBefore 2, two polls return false and the third
// delivers it. The next event's count starts after that.
bool backendPollEvent(InputEvent* event)
{
    if (busyScript.empty()) return false;
    if (busyScript.front().pollsBefore > 0) {
        busyScript.front().pollsBefore--;
        return false;
    }
    *event = busyScript.front().event;
    busyScript.pop_front();
    return true;
}

void backendSetTitle(const char* text)
{
    title = text != nullptr ? text : "";
}

void backendSetPointerShape(PointerShape shape)
{
    pointerShape = shape;
}

void backendClose() {}

}  // namespace qxl
