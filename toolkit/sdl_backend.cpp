// The SDL2 window backend: shows the raster and hands out SDL's keyboard,
// mouse and window events as input events (translated in sdl_input.cpp).
#include "toolkit/sdl_backend.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "toolkit/graphics.h"
#include "toolkit/private_files.h"
#include "toolkit/display_failure.h"
#include "toolkit/sdl_frame_presenter.h"
#include "toolkit/sdl_input.h"
#include "toolkit/sdl_stale_wakeup.h"
#include "toolkit/sdl_wake.h"
#include "toolkit/termination_signals.h"
#include "toolkit/window_fit.h"
#include "toolkit/window_memory.h"

namespace qxl {

namespace {

constexpr const char* WINDOW_TITLE = "qxledit";

SDL_Window* window = nullptr;
// Shows the raster; sends nothing when it equals what the window shows, so a
// wait after an event nobody drew for (a pointer move the prompts pass over)
// costs no frame.
SdlFramePresenter presenter;
// After the window changed size or was uncovered the frame is shown again a
// little later, once more: a frame presented while the display was still
// resizing the window's drawable can be lost (the window stays black until
// something else is drawn), and an idle editor draws nothing else.  The
// times, from the last such event, at which it is shown again; the index of
// the next one, or SETTLE_TIMES when none is due.
constexpr Uint32 SETTLE_TIMES[] = {150, 1000};
constexpr int SETTLE_COUNT = sizeof SETTLE_TIMES / sizeof SETTLE_TIMES[0];
Uint32 settleFrom = 0;
int settleNext = SETTLE_COUNT;
SDL_Cursor* cursor = nullptr;  // the shape last set, owned here
PointerShape cursorShape = PointerShape::Arrow;  // what `cursor` shows
// Events already translated but not handed out: one text event may carry
// several characters.
std::deque<InputEvent> pendingEvents;
// Whether the space bar is down, by the key events read so far.
bool spaceBarDown = false;
// SDL's error text lives in a buffer that later SDL calls overwrite.
std::string openError;

// The config directory, where the window's size, place and full-screen
// state are kept between runs (window_memory.h); empty when there is no
// home to keep them in.
std::string memoryDirectory;
// The window's last place and size while not full screen: what full screen
// goes back to, and what is remembered while in it.
ScreenRect windowedRect{0, 0, 0, 0};
// Whether the window was fitted to its display with the window manager's
// frame included (fitWithFrame), which is done once.
bool frameFitted = false;

// Every display's usable area (the desktop less its panels).
std::vector<ScreenRect> usableAreas()
{
    std::vector<ScreenRect> areas;
    const int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; i++) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

// The last run's window while it still fits a display, else the largest
// whole enlargement on the first display, centred there.  Without any
// display to ask, 1x centred as SDL places it.
WindowMemory startingWindow()
{
    const std::vector<ScreenRect> areas = usableAreas();
    WindowMemory m;
    std::string problem;
    if (!memoryDirectory.empty() && loadWindowMemory(memoryDirectory, &m, &problem) && windowMemoryFits(m, areas))
        return m;
    if (!problem.empty()) std::fprintf(stderr, "qxledit: the window's last place is not used: %s\n", problem.c_str());
    m = WindowMemory{};
    if (areas.empty())
        m.rect = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_W, SCREEN_H};
    else
        m.rect = firstWindowRect(areas.front());
    return m;
}

bool isFullScreen()
{
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}


// Notes the window's place while it is not full screen: the top-left corner
// of the desktop's frame around it (where SDL_CreateWindow and
// SDL_SetWindowPosition put a window under a window manager) and the size of
// what it shows, so that a window put back where it was noted stays there
// instead of moving by its title bar every time.
void noteWindowedRect()
{
    if (window == nullptr || isFullScreen()) return;
    ScreenRect r{0, 0, 0, 0};
    SDL_GetWindowPosition(window, &r.x, &r.y);
    SDL_GetWindowSize(window, &r.w, &r.h);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
        r.x -= left;
        r.y -= top;
    }
    if (r.w > 0 && r.h > 0) windowedRect = r;
}

// The frame the window manager draws around the window is known only once
// it has put the window in it, some events after the window was shown: each
// window event asks again until the frame is known, and then never again.  Where the window with its frame does not fit the usable
// area of its display (a title bar pushing the picture's foot below a
// 1366 x 768 screen), it gets the size and place that do fit, frame
// included: smaller than 1x if need be, the picture then scaled smoothly.
void fitWithFrame()
{
    FrameExtents f;
    if (frameFitted || isFullScreen() || SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0)
        return;
    if (f.top == 0 && f.left == 0 && f.bottom == 0 && f.right == 0) return;
    frameFitted = true;
    noteWindowedRect();
    SDL_Rect area;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return;
    const ScreenRect usable{area.x, area.y, area.w, area.h};
    if (windowMemoryFits(WindowMemory{windowedRect, false}, {usable}, f)) return;
    const ScreenRect r = firstWindowRect(usable, f);
    SDL_SetWindowSize(window, r.w, r.h);
    // Once the frame is known SDL places the picture area, not the frame.
    SDL_SetWindowPosition(window, r.x + f.left, r.y + f.top);
    windowedRect = r;
}

// F11: full screen at the desktop's own resolution (the raster at its
// largest whole factor, centred, as in any window), or back to the window
// it was.
void toggleFullScreen()
{
    if (isFullScreen()) {
        SDL_SetWindowFullscreen(window, 0);
        if (windowedRect.w > 0) {
            SDL_SetWindowSize(window, windowedRect.w, windowedRect.h);
            SDL_SetWindowPosition(window, windowedRect.x, windowedRect.y);
        }
    } else {
        noteWindowedRect();
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    presenter.invalidate();
}

bool isFullScreenKey(const SDL_Event& ev)
{
    return ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F11 &&
           (ev.key.keysym.mod & (KMOD_SHIFT | KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0;
}

// Keeps the window's last place for the next run; a failure costs only that.
void rememberWindow()
{
    if (window == nullptr || memoryDirectory.empty()) return;
    noteWindowedRect();
    if (windowedRect.w <= 0) return;
    std::string problem;
    if (!saveWindowMemory(memoryDirectory, WindowMemory{windowedRect, isFullScreen()}, &problem))
        std::fprintf(stderr, "qxledit: the window's place is not kept: %s\n", problem.c_str());
}

bool failOpen(const char** error)
{
    openError = SDL_GetError();
    if (openError.empty()) openError = "unknown SDL error";
    // SDL names only the drivers it tried; say what is missing.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        openError = displayFailureReason(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), openError);
    *error = openError.c_str();
    backendClose();
    return false;
}

void present()
{
    presenter.show();
}

// The next event; a frame is shown only when none is waiting, so that a
// burst of keys (a held arrow, a paste) draws many rasters but sends only
// the last one, and the last key's picture is always the one left on the
// screen.  Returns false when the display is gone.
bool nextEvent(SDL_Event* ev)
{
    if (SDL_PollEvent(ev) != 0) return true;
    present();
    // While the window settles the wait wakes for each showing again; then
    // it sleeps until an event comes.
    while (settleNext < SETTLE_COUNT) {
        const Uint32 due = settleFrom + SETTLE_TIMES[settleNext];
        const Uint32 now = SDL_GetTicks();
        if (now < due && SDL_WaitEventTimeout(ev, static_cast<int>(due - now)) != 0) return true;
        settleNext++;
        presenter.invalidate();
        present();
    }
    return SDL_WaitEvent(ev) != 0;
}

// With no display in reach SDL falls back to its offscreen driver, and the
// editor would wait for keys in a window nobody can see.  So SDL is offered
// only the drivers that show something; SDL_VIDEODRIVER, when set, still
// takes precedence over this hint.  Wayland is offered only where
// WAYLAND_DISPLAY names a compositor: without one libwayland prints its own
// complaint (about XDG_RUNTIME_DIR) ahead of the editor's message.
void offerVisibleDriversOnly()
{
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool waylandNamed = wayland != nullptr && *wayland != '\0';
    std::string names;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
        const char* name = SDL_GetVideoDriver(i);
        if (SDL_strcasecmp(name, "offscreen") == 0 || SDL_strcasecmp(name, "dummy") == 0) continue;
        if (!waylandNamed && SDL_strcasecmp(name, "wayland") == 0) continue;
        if (!names.empty()) names += ',';
        names += name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, names.c_str());
}

void handleWindowEvent(const SDL_WindowEvent& ev)
{
    switch (ev.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        presenter.invalidate();
        settleFrom = SDL_GetTicks();
        settleNext = 0;
        noteWindowedRect();
        fitWithFrame();
        break;
    case SDL_WINDOWEVENT_MOVED:
        noteWindowedRect();
        fitWithFrame();
        break;
    default:
        break;
    }
}

// What the screen itself must do about an event: redraw, or rebuild what a
// lost device took along.
void handleScreenEvent(const SDL_Event& ev)
{
    switch (ev.type) {
    case SDL_WINDOWEVENT:
        handleWindowEvent(ev.window);
        break;
    case SDL_RENDER_DEVICE_RESET:
        // The texture went with the device.
        presenter.deviceReset();
        break;
    case SDL_RENDER_TARGETS_RESET:
        presenter.invalidate();
        break;
    default:
        break;
    }
}

// The window's size in points and its drawable's in pixels, for mapping the
// pointer onto the raster the way present() places it.
WindowGeometry currentGeometry()
{
    WindowGeometry g{0, 0, 0, 0};
    SDL_GetWindowSize(window, &g.windowW, &g.windowH);
    if (!presenter.outputSize(&g.outW, &g.outH)) {
        g.outW = g.windowW;
        g.outH = g.windowH;
    }
    return g;
}

SDL_SystemCursor systemCursorOf(PointerShape shape)
{
    switch (shape) {
    case PointerShape::Crosshair: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case PointerShape::Hand: return SDL_SYSTEM_CURSOR_HAND;
    case PointerShape::Arrow: break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

// The keys held as `ev` is read, for its pointer events; the space bar as
// the events read so far left it.
HeldKeys heldKeysAt(const SDL_Event& ev)
{
    HeldKeys held{static_cast<Uint16>(SDL_GetModState()), spaceBarDown};
    followSpaceBar(ev, &held);
    spaceBarDown = held.space;
    return held;
}

}  // namespace

bool backendOpen(const char** error)
{
    // Without this SDL turns SIGINT and SIGTERM into a quit event, which the
    // editor would answer with its close question.  The editor takes them
    // itself (termination_signals.h): it keeps the work, then ends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // An editor that sits waiting for keys is no reason to keep the screen
    // saver off or the compositor out.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    offerVisibleDriversOnly();
    startWakeupGuard();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return failOpen(error);
    startSignalWake();

    memoryDirectory = privateDirectoryPath(PrivatePlace::Config);
    const WindowMemory start = startingWindow();
    windowedRect = start.rect;
    // Hidden until the presenter is open: a renderer that needs OpenGL makes
    // SDL destroy the window and create another, and a window shown before
    // that would flash up and vanish (and whoever had found it, a window
    // manager or a test's xdotool, would be left holding a dead window).
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (start.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(WINDOW_TITLE, start.rect.x, start.rect.y, start.rect.w, start.rect.h, flags);
    if (window == nullptr) return failOpen(error);
    frameFitted = false;
    if (!presenter.open(window)) return failOpen(error);
    SDL_ShowWindow(window);
    fitWithFrame();
    guardWakeupsOf(window);
    pendingEvents.clear();
    spaceBarDown = false;
    SDL_StartTextInput();
    return true;
}

InputEvent backendWaitEvent()
{
    if (window == nullptr) {
        std::fprintf(stderr, "qxledit: an event was wanted but no window is open\n");
        std::abort();
    }
    while (pendingEvents.empty()) {
        // A termination signal ends the wait as a close request would; the
        // caller (event_wait.h) tells the two apart by the signal's flag.
        if (terminationSignal() != 0) return closeEvent();
        SDL_Event ev;
        if (!nextEvent(&ev)) {
            // The display is gone; there is nothing left to wait on.
            std::fprintf(stderr, "qxledit: lost the window: %s\n", SDL_GetError());
            std::exit(1);
        }
        if (isSignalWake(ev)) continue;
        if (isFullScreenKey(ev)) {
            if (ev.key.repeat == 0) toggleFullScreen();
            continue;
        }
        handleScreenEvent(ev);
        translateSdlEvent(ev, currentGeometry(), &pendingEvents, heldKeysAt(ev));
    }
    InputEvent next = pendingEvents.front();
    pendingEvents.pop_front();
    return next;
}

void backendPresent()
{
    present();
}

bool backendPollEvent(InputEvent* event)
{
    if (window == nullptr) return false;
    SDL_Event ev;
    while (pendingEvents.empty() && SDL_PollEvent(&ev) != 0) {
        if (isSignalWake(ev) || isFullScreenKey(ev)) continue;
        handleScreenEvent(ev);
        translateSdlEvent(ev, currentGeometry(), &pendingEvents, heldKeysAt(ev));
    }
    if (pendingEvents.empty()) return false;
    *event = pendingEvents.front();
    pendingEvents.pop_front();
    return true;
}

void backendSetTitle(const char* title)
{
    if (window != nullptr && title != nullptr) SDL_SetWindowTitle(window, title);
}

void backendSetPointerShape(PointerShape shape)
{
    if (window == nullptr) return;
    // Asked for on every pointer move over a prompt: only a change costs a
    // new cursor.
    if (cursor != nullptr && shape == cursorShape) return;
    SDL_Cursor* next = SDL_CreateSystemCursor(systemCursorOf(shape));
    if (next == nullptr) return;  // keep the shape there is
    SDL_SetCursor(next);
    if (cursor != nullptr) SDL_FreeCursor(cursor);
    cursor = next;
    cursorShape = shape;
}

void backendClose()
{
    if (cursor != nullptr) SDL_FreeCursor(cursor);
    cursor = nullptr;
    rememberWindow();
    presenter.close();
    windowClosing();
    if (window != nullptr) SDL_DestroyWindow(window);
    window = nullptr;
    pendingEvents.clear();
    stopSignalWake();
    if (SDL_WasInit(0) != 0) SDL_Quit();
    endWakeupGuard();
}

}  // namespace qxl
