// Showing the raster in an SDL window: the SDL half of the frame path
// (frame_path.h says which path and why).  SDL is used in the backend files
// only; this is one of them.
//
// Either path sends only what changed since the last frame (shown_raster.h):
// - surface: the raster is drawn scaled straight into the window's own pixel
//   surface and only the changed rows go to the display;
// - renderer: the changed rows go into a streaming texture, which the
//   renderer scales into the window (nearest pixel) and presents.
#pragma once

#include "toolkit/frame_path.h"
#include "toolkit/shown_raster.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace qxl {

class SdlFramePresenter {
public:
    // Sets up the path chosen for `window` (not owned; it must outlive
    // close()).  Returns false when neither path can be set up; SDL_GetError
    // tells why.  Resets what was shown.
    bool open(SDL_Window* window);

    // Shows the raster: converts and sends the rows that changed, or
    // everything after invalidate().  Does nothing when nothing changed and
    // nothing was lost, or when the window has no pixels (minimised).
    void show();

    // The window lost its picture (exposed, resized) or the renderer its
    // texture contents: the next show() draws and sends the whole frame.
    void invalidate();

    // The renderer lost its device and with it the texture: makes a new one
    // and invalidates.  Harmless on the surface path.
    void deviceReset();

    // Releases the renderer, texture and staging surface; harmless when not
    // open.
    void close();

    // The size in pixels of what frames are drawn into (the renderer's
    // output, or the window surface), as placement and the pointer need it.
    // Returns false when it cannot be told (not open, or SDL fails).
    bool outputSize(int* w, int* h) const;

    // The path in use; meaningful after a successful open().
    FramePath path() const { return path_; }

private:
    bool openSurface();
    bool openRenderer();
    bool createTexture();
    void showSurface();
    void showRenderer();

    SDL_Window* window_ = nullptr;
    FramePath path_ = FramePath::Renderer;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    // The window surface of the last frame, to notice a new one (resize).
    SDL_Surface* surface_ = nullptr;
    int surfaceW_ = 0, surfaceH_ = 0;
    // Where the window surface is not 32-bit XRGB, frames are drawn here
    // and blitted over, SDL converting.
    SDL_Surface* staging_ = nullptr;
    bool redraw_ = true;
    ShownRaster shown_;
};

}  // namespace qxl
