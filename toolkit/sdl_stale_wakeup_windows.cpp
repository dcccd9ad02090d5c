// The late wakeup message is an X11 window's error (sdl_stale_wakeup.h);
// a Windows window has no such message, so there is nothing to guard.
#include "toolkit/sdl_stale_wakeup.h"

namespace qxl {

void startWakeupGuard() {}

void guardWakeupsOf(SDL_Window*) {}

void windowClosing() {}

void endWakeupGuard() {}

}  // namespace qxl
