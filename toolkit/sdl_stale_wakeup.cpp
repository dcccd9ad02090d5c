// An Xlib error handler in front of the one there was, for the wakeup
// message that reaches the window after it is gone.
#include "toolkit/sdl_stale_wakeup.h"

#include <SDL_syswm.h>
#include <X11/Xproto.h>

namespace qxl {

namespace {

// Xlib has one error handler per process, and the editor one window.
struct Guard {
    bool started = false;
    XErrorHandler previous = nullptr;
    Window window = 0;  // 0: no X11 window to guard
    bool closing = false;
};
Guard guard;

int passOverLateWakeup(Display* display, XErrorEvent* error)
{
    if (guard.closing && guard.window != 0 && error->error_code == BadWindow &&
        error->request_code == X_SendEvent && error->resourceid == guard.window)
        return 0;
    return guard.previous != nullptr ? guard.previous(display, error) : 0;
}

}  // namespace

void startWakeupGuard()
{
    if (guard.started) return;
    guard = Guard{};
    guard.previous = XSetErrorHandler(passOverLateWakeup);
    guard.started = true;
}

void guardWakeupsOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    guard.closing = false;
    guard.window = 0;
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        guard.window = info.info.x11.window;
}

void windowClosing()
{
    guard.closing = true;
}

void endWakeupGuard()
{
    if (!guard.started) return;
    XSetErrorHandler(guard.previous);
    guard = Guard{};
}

}  // namespace qxl
