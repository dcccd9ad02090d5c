// What a screen backend provides: a place to show the raster and a source of
// input events.  One backend is linked into each program: the SDL window into
// the editor, the headless one (headless.h) into the tests and the tool.
#pragma once

#include "toolkit/input_event.h"

namespace qxl {

// The pointer's look over the window: Hand while a drag pans the view.
enum class PointerShape { Arrow, Crosshair, Hand };

// Opens the screen.  Returns false and a reason in *error on failure.
bool backendOpen(const char** error);
// Shows the raster and blocks until the next input event.
InputEvent backendWaitEvent();
// Shows the raster without waiting (used before long work and at exit).
void backendPresent();
// Takes the next input event when one is waiting, without blocking (for
// long work that must see Esc, such as a transfer to the calculator).
// Returns false when none is.
bool backendPollEvent(InputEvent* event);
// Sets the window's title (UTF-8); harmless when no window is open.
void backendSetTitle(const char* title);
// Sets the pointer's look over the window; harmless when no window is open.
void backendSetPointerShape(PointerShape shape);
// Closes the screen; harmless when it is not open.
void backendClose();

}  // namespace qxl
