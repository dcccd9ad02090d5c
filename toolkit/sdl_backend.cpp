// The SDL2 window backend: shows the raster and turns SDL's keyboard and
// window events into the key events of backend.h.
#include "toolkit/sdl_backend.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "toolkit/graphics.h"
#include "toolkit/keyboard.h"
#include "toolkit/display_failure.h"
#include "toolkit/raster_convert.h"
#include "toolkit/sdl_wake.h"
#include "toolkit/termination_signals.h"
#include "toolkit/window_fit.h"

namespace {

constexpr const char* WINDOW_TITLE = "qxledit";

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
// Keys already translated but not handed out: one text event may carry
// several characters.
std::deque<KeyEvent> pendingKeys;
// SDL's error text lives in a buffer that later SDL calls overwrite.
std::string openError;

// A window at 1x, or smaller with the same shape when the desktop has less
// room than that (the window manager would otherwise cut it off).
void initialWindowSize(int* w, int* h)
{
    *w = SCREEN_W;
    *h = SCREEN_H;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    if (usable.w >= SCREEN_W && usable.h >= SCREEN_H) return;
    RasterPlacement fit = fitRaster(usable.w, usable.h);
    if (fit.w > 0 && fit.h > 0) {
        *w = fit.w;
        *h = fit.h;
    }
}

bool createTexture()
{
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, SCREEN_W, SCREEN_H);
    if (texture == nullptr) return false;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return true;
}

bool failOpen(const char** error)
{
    openError = SDL_GetError();
    if (openError.empty()) openError = "unknown SDL error";
    // SDL names only the drivers it tried; say what is missing.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        openError = qxl::displayFailureReason(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), openError);
    *error = openError.c_str();
    backendClose();
    return false;
}

void present()
{
    if (renderer == nullptr) return;
    void* pixels = nullptr;
    int pitch = 0;
    if (texture != nullptr && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        rasterToRgba(static_cast<std::uint32_t*>(pixels), pitch / static_cast<int>(sizeof(std::uint32_t)));
        SDL_UnlockTexture(texture);
    }
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) SDL_GetWindowSize(window, &outW, &outH);
    RasterPlacement fit = fitRaster(outW, outH);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (texture != nullptr && fit.w > 0) {
        SDL_Rect dst = {fit.x, fit.y, fit.w, fit.h};
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
    }
    SDL_RenderPresent(renderer);
}

// The control keys come from the key itself; characters are left to the
// text event so that they follow the keyboard layout.
bool keyFromKeydown(const SDL_KeyboardEvent& key, KeyEvent* out)
{
    switch (key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
        *out = {KEY_ENTER, 0, false};
        return true;
    case SDLK_ESCAPE:
        *out = {KEY_ESC, 0, false};
        return true;
    case SDLK_BACKSPACE:
    case SDLK_KP_BACKSPACE:
        *out = {KEY_BACKSPACE, 0, false};
        return true;
    case SDLK_UP:
        *out = {KEY_EXTENDED, SCAN_UP, false};
        return true;
    case SDLK_DOWN:
        *out = {KEY_EXTENDED, SCAN_DOWN, false};
        return true;
    case SDLK_LEFT:
        *out = {KEY_EXTENDED, SCAN_LEFT, false};
        return true;
    case SDLK_RIGHT:
        *out = {KEY_EXTENDED, SCAN_RIGHT, false};
        return true;
    default:
        return false;
    }
}

// Printable ASCII only: a byte of a multi-byte UTF-8 character is >= 0x80,
// so letters such as å are dropped whole rather than read as garbage.
void keysFromText(const char* text)
{
    for (const char* p = text; *p != '\0'; p++) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c < 0x7F) pendingKeys.push_back({c, 0, false});
    }
}

// With no display in reach SDL falls back to its offscreen driver, and the
// editor would wait for keys in a window nobody can see.  So SDL is offered
// only the drivers that show something; SDL_VIDEODRIVER, when set, still
// takes precedence over this hint.
void offerVisibleDriversOnly()
{
    std::string names;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
        const char* name = SDL_GetVideoDriver(i);
        if (SDL_strcasecmp(name, "offscreen") == 0 || SDL_strcasecmp(name, "dummy") == 0) continue;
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
        present();
        break;
    default:
        break;
    }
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
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return failOpen(error);
    qxl::startSignalWake();

    int w = 0, h = 0;
    initialWindowSize(&w, &h);
    window = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) return failOpen(error);
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return failOpen(error);
    if (!createTexture()) return failOpen(error);
    pendingKeys.clear();
    SDL_StartTextInput();
    return true;
}

KeyEvent backendWaitKey()
{
    if (window == nullptr) {
        std::fprintf(stderr, "qxledit: a key was wanted but no window is open\n");
        std::abort();
    }
    present();
    for (;;) {
        if (!pendingKeys.empty()) {
            KeyEvent key = pendingKeys.front();
            pendingKeys.pop_front();
            return key;
        }
        // A termination signal comes back as a close request; the keyboard
        // layer tells the two apart by the signal's flag.
        if (qxl::terminationSignal() != 0) return {0, 0, true};
        SDL_Event ev;
        if (SDL_WaitEvent(&ev) == 0) {
            // The display is gone; there is nothing left to wait on.
            std::fprintf(stderr, "qxledit: lost the window: %s\n", SDL_GetError());
            std::exit(1);
        }
        if (qxl::isSignalWake(ev)) continue;
        KeyEvent key;
        switch (ev.type) {
        case SDL_QUIT:
            return {0, 0, true};
        case SDL_KEYDOWN:
            if (keyFromKeydown(ev.key, &key)) return key;
            break;
        case SDL_TEXTINPUT:
            keysFromText(ev.text.text);
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(ev.window);
            break;
        case SDL_RENDER_DEVICE_RESET:
            // The texture went with the device.
            if (texture != nullptr) SDL_DestroyTexture(texture);
            texture = nullptr;
            createTexture();
            present();
            break;
        case SDL_RENDER_TARGETS_RESET:
            present();
            break;
        default:
            break;
        }
    }
}

void backendPresent()
{
    present();
}

void backendClose()
{
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    pendingKeys.clear();
    qxl::stopSignalWake();
    if (SDL_WasInit(0) != 0) SDL_Quit();
}
