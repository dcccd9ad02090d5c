// The X11 window's one harmless protocol error.  While the editor waits for
// an event, SDL wakes its own wait by sending the window a client message
// over a second connection to the X server, one for every event that
// arrives during the wait.  When that event ends the program, the window is
// destroyed over the first connection, and a server that has both requests
// waiting may take the destruction first: it answers the message with
// BadWindow, and Xlib's default handler ends the program with status 1
// while SDL_Quit closes the second connection.  Seen under load, on the key
// that answers the quit question.  No round trip on the first connection
// orders the two, so that one error is passed over, and every other goes to
// the handler there was before.
#pragma once

#include <SDL.h>

namespace qxl {

// Puts the guard in front of Xlib's error handler.  Call before SDL_Init:
// SDL keeps the handler it finds and sets it again when it quits, before it
// closes its connections.  Harmless when called twice.
void startWakeupGuard();
// The window whose late wakeups are passed over; nothing when it is not an
// X11 window.
void guardWakeupsOf(SDL_Window* window);
// From now on (the window is about to be destroyed) a SendEvent to it that
// fails with BadWindow is that error.
void windowClosing();
// Puts the handler from before startWakeupGuard() back; call after SDL_Quit.
// Harmless without a guard.
void endWakeupGuard();

}  // namespace qxl
