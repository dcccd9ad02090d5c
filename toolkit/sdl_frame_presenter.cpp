// The SDL frame path: window surface or renderer, changed rows only.
#include "toolkit/sdl_frame_presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>
#include <cstdlib>

#include "toolkit/graphics.h"
#include "toolkit/raster_convert.h"
#include "toolkit/surface_frame.h"
#include "toolkit/window_fit.h"

namespace qxl {

namespace {

// Whether the user steers SDL's renderer choice: those hints keep precedence.
bool sdlRendererHintsSet()
{
    return std::getenv("SDL_RENDER_DRIVER") != nullptr || std::getenv("SDL_FRAMEBUFFER_ACCELERATION") != nullptr;
}

// What the window's display can do for OpenGL, asked without loading any
// OpenGL: loading Mesa's llvmpipe only to read its name costs about 60 ms
// and 60 MB that stay mapped, more than a whole session of frames.
GlSupport probeGl(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
        return GlSupport::Unknown;
    // Xlib is looked up at run time, as SDL itself loads it: linking it
    // would make the editor need libX11 even on a desktop without X.  Here
    // SDL has it loaded already, so this only finds it.
    void* xlib = SDL_LoadObject("libX11.so.6");
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    auto query = xlib != nullptr ? reinterpret_cast<QueryExtension>(SDL_LoadFunction(xlib, "XQueryExtension")) : nullptr;
    if (query == nullptr) {
        if (xlib != nullptr) SDL_UnloadObject(xlib);
        return GlSupport::Unknown;
    }
    int opcode = 0, event = 0, error = 0;
    bool direct = false;
    for (const char* ext : {"DRI3", "DRI2", "NV-GLX"})
        direct = direct || query(info.info.x11.display, ext, &opcode, &event, &error) != 0;
    SDL_UnloadObject(xlib);
    return glSupportOfX11(direct, std::getenv("LIBGL_ALWAYS_SOFTWARE"), std::getenv("GALLIUM_DRIVER"));
#else
    (void)window;
#endif
    return GlSupport::Unknown;
}

bool isXrgb8888(const SDL_PixelFormat* f)
{
    return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu;
}

}  // namespace

bool SdlFramePresenter::open(SDL_Window* window)
{
    close();
    window_ = window;
    const char* override = std::getenv(RENDERER_ENV);
    path_ = chooseFramePath(override, sdlRendererHintsSet(), probeGl(window));
    if (path_ == FramePath::Surface && openSurface()) return true;
    path_ = FramePath::Renderer;
    return openRenderer();
}

bool SdlFramePresenter::openSurface()
{
    // Without this hint SDL 2 on X11 may back the window surface with an
    // OpenGL texture of its own, which is the very cost the surface path
    // avoids (under llvmpipe: about 9 ms of CPU and 100 MB per session).  Set
    // at the default priority, so SDL_FRAMEBUFFER_ACCELERATION in the
    // environment would still win; but then the renderer path is taken.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_GetWindowSurface(window_) != nullptr;
}

bool SdlFramePresenter::openRenderer()
{
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    return renderer_ != nullptr && createTexture();
}

bool SdlFramePresenter::createTexture()
{
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, SCREEN_W, SCREEN_H);
    if (texture_ == nullptr) return false;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    invalidate();
    return true;
}

void SdlFramePresenter::invalidate()
{
    shown_.invalidate();
    redraw_ = true;
}

void SdlFramePresenter::deviceReset()
{
    if (renderer_ == nullptr) return;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    createTexture();
    invalidate();
}

void SdlFramePresenter::show()
{
    if (window_ == nullptr) return;
    if (path_ == FramePath::Surface)
        showSurface();
    else
        showRenderer();
}

void SdlFramePresenter::showSurface()
{
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (s == nullptr || s->w <= 0 || s->h <= 0) return;
    if (s != surface_ || s->w != surfaceW_ || s->h != surfaceH_) {
        surface_ = s;
        surfaceW_ = s->w;
        surfaceH_ = s->h;
        if (staging_ != nullptr) SDL_FreeSurface(staging_);
        staging_ = isXrgb8888(s->format) ? nullptr
                                         : SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888);
        invalidate();
    }
    SDL_Surface* target = staging_ != nullptr ? staging_ : s;
    if (!isXrgb8888(target->format)) return;  // no staging surface could be made
    RowChanges changes = shown_.takeChanges();
    if (changes.count == 0 && !redraw_) return;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
        invalidate();
        return;
    }
    SurfaceView view{static_cast<std::uint32_t*>(target->pixels), target->pitch / 4, target->w, target->h};
    RasterPlacement at = fitRaster(target->w, target->h);
    if (redraw_) fillSurfaceBars(view, at);
    SDL_Rect rects[RowChanges::MAX_RUNS];
    int n = 0;
    for (int i = 0; i < changes.count; i++) {
        RowRun out = rasterRowsToSurface(view, at, changes.runs[i]);
        if (out.first < out.end) rects[n++] = {at.x, out.first, at.w, out.end - out.first};
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (redraw_) {
        if (staging_ != nullptr) SDL_BlitSurface(staging_, nullptr, s, nullptr);
        SDL_UpdateWindowSurface(window_);
    } else if (n > 0) {
        for (int i = 0; staging_ != nullptr && i < n; i++) {
            SDL_Rect dst = rects[i];
            SDL_BlitSurface(staging_, &rects[i], s, &dst);
        }
        SDL_UpdateWindowSurfaceRects(window_, rects, n);
    }
    redraw_ = false;
}

void SdlFramePresenter::showRenderer()
{
    if (renderer_ == nullptr) return;
    RowChanges changes = shown_.takeChanges();
    if (changes.count == 0 && !redraw_) return;
    for (int i = 0; texture_ != nullptr && i < changes.count; i++) {
        const RowRun& run = changes.runs[i];
        SDL_Rect rows = {0, run.first, SCREEN_W, run.end - run.first};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, &rows, &pixels, &pitch) != 0) {
            shown_.invalidate();  // these rows are still to be sent
            continue;
        }
        rasterRowsToRgba(static_cast<std::uint32_t*>(pixels), pitch / static_cast<int>(sizeof(std::uint32_t)),
                         run.first, run.end);
        SDL_UnlockTexture(texture_);
    }
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) SDL_GetWindowSize(window_, &outW, &outH);
    RasterPlacement fit = fitRaster(outW, outH);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_ != nullptr && fit.w > 0) {
        // Sharp blocks at 1x and more; smaller, filtered, so that every raster
        // row still counts instead of some being dropped.
        SDL_SetTextureScaleMode(texture_, fit.w < SCREEN_W ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_Rect dst = {fit.x, fit.y, fit.w, fit.h};
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
    redraw_ = false;
}

bool SdlFramePresenter::outputSize(int* w, int* h) const
{
    if (path_ == FramePath::Renderer) return renderer_ != nullptr && SDL_GetRendererOutputSize(renderer_, w, h) == 0;
    SDL_Surface* s = window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr;
    if (s == nullptr) return false;
    *w = s->w;
    *h = s->h;
    return true;
}

void SdlFramePresenter::close()
{
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (staging_ != nullptr) SDL_FreeSurface(staging_);
    texture_ = nullptr;
    renderer_ = nullptr;
    staging_ = nullptr;
    surface_ = nullptr;
    surfaceW_ = surfaceH_ = 0;
    window_ = nullptr;
    path_ = FramePath::Renderer;
    invalidate();
}

}  // namespace qxl
