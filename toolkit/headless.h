// The headless backend: the raster is never shown, and input events come from
// a script that a test (or a batch program) fills in advance.  What the
// program asks of the window (title, pointer shape) is recorded for tests.
#pragma once

#include <cstddef>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/input_event.h"

namespace qxl {

// Forgets every scripted event, the open-failure setting and the recorded
// title and pointer shape.
void headlessReset();

// Prefix bytes of a key script: the next key comes with Shift or Ctrl held.
constexpr unsigned char SCRIPT_SHIFT = 0x0E;
constexpr unsigned char SCRIPT_CTRL = 0x11;

// Appends keys the way a window delivers them: a printable byte (and any
// byte from 0x7F up) as a Text event, a 0 byte and the scan code after it as
// an extended key ("\0H" is the up arrow), any other control byte (Enter,
// Esc, Backspace, Tab, ...) as a key without modifiers.  After SCRIPT_SHIFT
// and/or SCRIPT_CTRL the next key carries those modifiers, and a character
// then comes as a key, not as text (Ctrl+Z is "\x11z", the Shift'd + key
// "\x0e+").
void pushKeys(const std::string& bytes);

// Appends any event as it is, for example keyEvent('z', 0, false, true) for
// Ctrl+Z or pointerEvent(InputKind::PointerPress, 10, 20, PointerButton::Left).
void pushEvent(const InputEvent& ev);

// Appends a window-close request.
void pushClose();

// Appends an event that arrives while the program is busy: backendPollEvent
// returns it after `pollsBefore` polls that found nothing.  The wait for
// input (backendWaitEvent) never sees these.
void pushWhileBusy(const InputEvent& ev, int pollsBefore = 0);

// Called at every backendPresent (a frame shown without waiting), so that a
// test can look at the raster as the user would see it during long work.
// Null: nothing is called.
void setPresentHandler(void (*handler)());

// Events not read yet.
std::size_t pendingKeys();

// Makes the next backendOpen fail with `reason` (null: succeed again).
void setHeadlessOpenFailure(const char* reason);

// Called when an event is wanted but the script is empty.  The default prints
// a message and aborts: a script that runs dry is a broken test, and waiting
// would hang it.
void setKeysExhaustedHandler(void (*handler)());

// The last title and pointer shape the program set ("" and Arrow after a
// reset).
const std::string& headlessTitle();
PointerShape headlessPointerShape();

}  // namespace qxl
